// Number and date text: the pattern formatter, the shortest general form and the file form.
#include "platform/base/number_format.h"

#include "platform/base/decimal_digits.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

using detail::DecimalDigits;

// The runtime judges display rounding on the value written to 15 significant digits, so that 1.005
// (stored as 1.00499999999999989...) formats as "1.01" with two decimals, as the user typed it.
constexpr int kDisplayDigits = 15;

// Above this, fifteen digits round beyond the largest double and the text would read as no number at
// all; such values are written with the (at most 17) digits that read back exactly.
constexpr double kLargestFifteenDigitValue = 1.79769313486231e308;

// The digits a value is shown from: fifteen significant ones, or all that read back exactly where fifteen
// would round beyond the largest double.
DecimalDigits displayDigits(double value) {
    return detail::toDecimalDigits(value, std::fabs(value) > kLargestFifteenDigitValue ? 0 : kDisplayDigits);
}

char digitAt(const DecimalDigits& d, int power) {
    // Digit of 10^power.
    const int index = d.exponent - power;
    return (index >= 0 && index < d.count) ? d.digits[index] : '0';
}

std::string nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Inf" : "-Inf";
}

std::string generalText(double value, std::string_view decimal) {
    if (!std::isfinite(value)) return nonFiniteText(value);
    const DecimalDigits d = displayDigits(value);
    if (d.count == 0) return "0";
    std::string out;
    if (d.negative) out += '-';
    if (d.exponent >= 15 || d.exponent < -4) {
        out += d.digits[0];
        if (d.count > 1) {
            out += decimal;
            out.append(d.digits + 1, d.count - 1);
        }
        out += d.exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(d.exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (d.exponent < 0) {
        out += '0';
        out += decimal;
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits, d.count);
        return out;
    }
    for (int power = d.exponent; power >= 0; --power)
        out += digitAt(d, power);
    if (d.count > d.exponent + 1) {
        out += decimal;
        out.append(d.digits + d.exponent + 1, d.count - d.exponent - 1);
    }
    return out;
}

struct NumericPattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
    int decimals = 0;
    int requiredDecimals = 0;
    bool hasDigits = false;
};

// Reads one literal character (a backslash escapes the next one, double quotes enclose literal text).
// Returns false at a character that belongs to the number.
bool takeLiteral(std::string_view pattern, std::size_t& pos, std::string& out, bool numberStarted) {
    const char c = pattern[pos];
    if (c == '\\') {
        if (pos + 1 < pattern.size()) out += pattern[pos + 1];
        pos += 2;
        return true;
    }
    if (c == '"') {
        const std::size_t close = pattern.find('"', pos + 1);
        const std::size_t stop = close == std::string_view::npos ? pattern.size() : close;
        out.append(pattern.substr(pos + 1, stop - pos - 1));
        pos = stop + 1;
        return true;
    }
    const bool startsNumber =
        c == '#' || c == '0' ||
        (c == '.' && pos + 1 < pattern.size() && (pattern[pos + 1] == '#' || pattern[pos + 1] == '0'));
    if (!numberStarted && startsNumber) return false;
    out += c;
    ++pos;
    return true;
}

NumericPattern parsePattern(std::string_view pattern) {
    NumericPattern p;
    std::size_t pos = 0;
    while (pos < pattern.size() && takeLiteral(pattern, pos, p.prefix, false)) {
    }
    // The number: a run of "#", "0", "," and one ".".
    bool zeroSeen = false;
    int placeholdersSinceFirstZero = 0;
    int decimalIndex = 0;
    for (; pos < pattern.size(); ++pos) {
        const char c = pattern[pos];
        if (c == '#' || c == '0') {
            p.hasDigits = true;
            if (!p.hasPoint) {
                if (c == '0') zeroSeen = true;
                if (zeroSeen) ++placeholdersSinceFirstZero;
            } else {
                ++decimalIndex;
                if (c == '0') p.requiredDecimals = decimalIndex;
            }
        } else if (c == ',' && !p.hasPoint) {
            p.grouping = true;
        } else if (c == '.' && !p.hasPoint) {
            p.hasPoint = true;
        } else {
            break;
        }
    }
    p.minIntegerDigits = placeholdersSinceFirstZero;
    p.decimals = decimalIndex;
    while (pos < pattern.size())
        takeLiteral(pattern, pos, p.suffix, true);
    return p;
}

void appendGrouped(std::string& out, const std::string& digits, std::string_view thousands) {
    const std::size_t n = digits.size();
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && (n - k) % 3 == 0) out += thousands;
        out += digits[k];
    }
}

} // namespace

std::string formatNumber(double value, std::string_view pattern, const NumberLocale& locale) {
    const std::string_view trimmed = trimBlanks(pattern);
    if (trimmed.empty() || equalsNoCase(trimmed, "General Number")) return numberText(value, locale);
    if (!std::isfinite(value)) return nonFiniteText(value);

    const NumericPattern p = parsePattern(pattern);
    if (!p.hasDigits) return p.prefix + p.suffix;

    DecimalDigits d = displayDigits(value);
    detail::roundDecimals(d, p.decimals, detail::TieRule::HalfAway);

    std::string integerDigits;
    for (int power = d.exponent; power >= 0 && d.count > 0; --power)
        integerDigits += digitAt(d, power);
    if (static_cast<int>(integerDigits.size()) < p.minIntegerDigits) {
        integerDigits.insert(0, static_cast<std::size_t>(p.minIntegerDigits) - integerDigits.size(), '0');
    }

    std::string fraction;
    for (int k = 1; k <= p.decimals; ++k)
        fraction += d.count > 0 ? digitAt(d, -k) : '0';
    // Optional ("#") decimals after the last "0" drop their zeros.
    while (static_cast<int>(fraction.size()) > p.requiredDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    if (d.negative && d.count > 0) out += '-';
    out += p.prefix;
    if (p.grouping) {
        appendGrouped(out, integerDigits, locale.thousands);
    } else {
        out += integerDigits;
    }
    // A pattern such as "#,###.###" leaves no dangling separator when no decimal remains ("1,234").
    if (!fraction.empty()) {
        out += locale.decimal;
        out += fraction;
    }
    out += p.suffix;
    return out;
}

std::string formatFigure(double value, int decimals, const NumberLocale& locale) {
    const int places = std::clamp(decimals, 0, 15);
    std::string pattern = "###,##0";
    if (places > 0) pattern += "." + std::string(static_cast<std::size_t>(places), '0');
    // Once rounded to its decimals the value has no tie left for the pattern's own rounding to judge.
    return formatNumber(roundHalfEven(value, places), pattern, locale);
}

std::string numberText(double value, const NumberLocale& locale) {
    return generalText(value, locale.decimal);
}

std::string fileNumberText(double value) {
    return generalText(value, ".");
}

std::string formatDate(int year, int month, int day, std::string_view pattern) {
    auto twoDigits = [](int v) {
        std::string s = std::to_string(v % 100);
        return s.size() < 2 ? "0" + s : s;
    };
    std::string out;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = static_cast<char>(pattern[pos] | 0x20);
        std::size_t run = 1;
        while (pos + run < pattern.size() && static_cast<char>(pattern[pos + run] | 0x20) == c)
            ++run;
        if (c == 'y') {
            if (run == 2) {
                out += twoDigits(year);
            } else {
                std::string y = std::to_string(year);
                if (y.size() < 4) y.insert(0, 4 - y.size(), '0');
                out += y;
            }
        } else if (c == 'm' || c == 'd') {
            const int v = c == 'm' ? month : day;
            out += run >= 2 ? twoDigits(v) : std::to_string(v);
        } else {
            out.append(pattern.substr(pos, run));
        }
        pos += run;
    }
    return out;
}

} // namespace platform
