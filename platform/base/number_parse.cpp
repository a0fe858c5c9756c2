// Number reading without the C library's locale: the text is scanned here; up to 15 digits are converted
// exactly in place, longer numbers through the plain form "-123.45e6" and std::from_chars. Both reads run
// in the calculations' inner loops, so the common case allocates nothing.
#include "platform/base/number_parse.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace platform {

namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr bool isExponentLetter(char c) {
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

bool startsWithAt(std::string_view text, std::size_t pos, std::string_view part) {
    return !part.empty() && text.size() - pos >= part.size() && text.compare(pos, part.size(), part) == 0;
}

// The plain form is never longer than the text it comes from (separators shrink, nothing grows), so a
// buffer of the text's length always suffices.
class PlainBuffer {
public:
    explicit PlainBuffer(std::size_t textSize) {
        if (textSize > sizeof(inline_)) {
            heap_.resize(textSize);
            data_ = heap_.data();
        }
    }
    char* data() { return data_; }

private:
    char inline_[96];
    std::string heap_;
    char* data_ = inline_;
};

enum class Convert { Ok, Overflow };

struct Scan {
    std::size_t end = 0;   // first byte after the number
    bool anyDigit = false; // the mantissa holds at least one digit
    bool negative = false;
    char* out = nullptr; // end of the plain form
    // value = (the digits from the first nonzero one, as a whole number) * 10^power10.
    long significantDigits = 0;
    long power10 = 0;
    std::uint64_t mantissa = 0; // those digits while there are at most 19 of them

    // Decimal position of the leading digit: tells overflow from underflow when from_chars reports a
    // value out of range.
    long magnitude() const { return significantDigits + power10; }
};

// Scans sign, digits, separators and the exponent from pos. The thousands separator is accepted after the
// first digit of the integer part only. An exponent letter without digits after it is not part of the
// number: the scan ends before the letter, which the leading read ignores and the whole conversion refuses.
// Works on locals and fills the result at the end: writes through `out` could alias the result's fields.
Scan scanNumber(std::string_view text, std::size_t pos, std::string_view decimal, std::string_view thousands,
                char* out) {
    const std::size_t size = text.size();
    char* w = out;
    bool negative = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        if (negative) *w++ = '-';
        ++pos;
    }
    bool seenDecimal = false;
    bool anyDigit = false;
    long significantDigits = 0;
    long fractionDigits = 0;
    std::uint64_t mantissa = 0;
    while (pos < size) {
        const char c = text[pos];
        if (isDigit(c)) {
            *w++ = c;
            anyDigit = true;
            if (seenDecimal) ++fractionDigits;
            if (significantDigits > 0 || c != '0') {
                if (++significantDigits <= 19) mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
            }
            ++pos;
        } else if (!seenDecimal && startsWithAt(text, pos, decimal)) {
            seenDecimal = true;
            *w++ = '.';
            pos += decimal.size();
        } else if (!seenDecimal && anyDigit && startsWithAt(text, pos, thousands)) {
            pos += thousands.size();
        } else {
            break;
        }
    }
    long exponent = 0;
    if (anyDigit && pos < size && isExponentLetter(text[pos])) {
        std::size_t p = pos + 1;
        char* e = w;
        *e++ = 'e';
        bool negativeExponent = false;
        if (p < size && (text[p] == '+' || text[p] == '-')) {
            negativeExponent = text[p] == '-';
            if (negativeExponent) *e++ = '-';
            ++p;
        }
        const std::size_t firstDigit = p;
        while (p < size && isDigit(text[p])) {
            *e++ = text[p];
            if (exponent < 1'000'000) exponent = exponent * 10 + (text[p] - '0');
            ++p;
        }
        if (p > firstDigit) {
            w = e;
            pos = p;
            if (negativeExponent) exponent = -exponent;
        } else {
            exponent = 0;
        }
    }
    Scan s;
    s.end = pos;
    s.anyDigit = anyDigit;
    s.negative = negative;
    s.out = w;
    s.significantDigits = significantDigits;
    s.mantissa = mantissa;
    // The whole number holds the fraction digits after the first nonzero digit; leading zeros of the
    // fraction only shift it.
    s.power10 = exponent - fractionDigits;
    return s;
}

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Up to 15 digits are exact in a double, and so are the powers of ten up to 1e22: one multiplication or
// division then rounds once, giving the correctly rounded value.
bool convertFast(const Scan& s, double& value) {
    if (s.significantDigits == 0) {
        value = 0.0; // "-0" too: a signed zero would only surface as "-0" in some later text
        return true;
    }
    if (s.significantDigits > 15 || s.power10 < -22 || s.power10 > 22) return false;
    const double m = static_cast<double>(s.mantissa);
    value = s.power10 >= 0 ? m * kExactPowersOfTen[s.power10] : m / kExactPowersOfTen[-s.power10];
    if (s.negative) value = -value;
    return true;
}

Convert convert(const char* first, const char* last, bool overflowPossible, double& value) {
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (overflowPossible) return Convert::Overflow;
        value = 0.0; // too small for a double: zero, as the runtime gives
        return Convert::Ok;
    }
    if (result.ec != std::errc()) value = 0.0; // cannot happen for a scanned number; keep it harmless
    return Convert::Ok;
}

std::optional<double> wholeNumber(std::string_view text, std::string_view decimal,
                                  std::string_view thousands) {
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    PlainBuffer buffer(text.size());
    const Scan s = scanNumber(text, pos, decimal, thousands, buffer.data());
    if (!s.anyDigit) return std::nullopt;
    pos = s.end;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos != text.size()) return std::nullopt;
    double value = 0.0;
    if (convertFast(s, value)) return value;
    if (convert(buffer.data(), s.out, s.magnitude() > 0, value) == Convert::Overflow) {
        return std::nullopt;
    }
    return value;
}

} // namespace

double leadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (isBlank(text[pos]) || text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    PlainBuffer buffer(text.size());
    const Scan s = scanNumber(text, pos, ".", {}, buffer.data());
    if (!s.anyDigit) return 0.0;
    double value = 0.0;
    if (convertFast(s, value)) return value;
    if (convert(buffer.data(), s.out, s.magnitude() > 0, value) == Convert::Overflow) return 0.0;
    return value;
}

std::optional<double> toNumber(std::string_view text, const NumberLocale& locale) {
    std::optional<double> value = localeToNumber(text, locale);
    if (!value && locale.decimal != ".") value = wholeNumber(text, ".", {});
    return value;
}

std::optional<double> localeToNumber(std::string_view text, const NumberLocale& locale) {
    return wholeNumber(text, locale.decimal, locale.thousands);
}

std::optional<double> fileToNumber(std::string_view text) {
    return wholeNumber(text, ".", {});
}

} // namespace platform
