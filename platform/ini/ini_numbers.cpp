// Number normalisation of INI values on read and on write.
#include "platform/ini/ini_numbers.h"

#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

namespace platform {

namespace {

// The byte at the cut is the first one dropped. If it is a UTF-8 continuation byte (10xxxxxx), the
// cut falls inside a character, so the end steps back to that character's lead byte. With a limit
// of 749 and a two-byte character at offsets 748 and 749, 748 bytes are kept.
std::string_view cutAtCharBoundary(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty separator is a legal argument here and changes nothing. Without this return the
    // search would match at `pos` for ever, since `pos` would not move on.
    if (from.empty()) return std::string(text);
    result.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, pos)) {
        result.append(text.substr(pos, hit - pos)).append(to);
        // The search goes on behind the match in the source text, so inserted text is never
        // searched again.
        pos = hit + from.size();
    }
    result.append(text.substr(pos));
    return result;
}

} // namespace

std::string normaliseIniValue(std::string_view stored, const NumberLocale& locale) {
    // The cut comes first, so the number test below judges only the part that is kept.
    std::string_view text = cutAtCharBoundary(stored, kIniValueMaxBytes);
    text = text.substr(0, text.find('\0'));
    if (!isNumericText(text, locale)) return std::string(text);
    return numberText(leadingNumber(replaceAll(text, ",", "")), locale);
}

std::string shownFormOfIniValue(std::string_view stored, const NumberLocale& locale) {
    std::size_t digits = 0, points = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const char ch = stored[i];
        if (ch >= '0' && ch <= '9')
            ++digits;
        else if (ch == '.')
            ++points;
        else if (!(ch == '-' && i == 0))
            return normaliseIniValue(stored, locale);
    }
    // "-2130.00" arrives here with six digits and one point and keeps them all. "1.2.3" has two
    // points and "-" has no digit, so both take the normalising read.
    if (digits == 0 || points > 1) return normaliseIniValue(stored, locale);
    return replaceAll(stored, ".", locale.decimal);
}

std::string fileFormOfNumber(std::string_view value, std::string_view decimalSep,
                             std::string_view thousandsSep, const NumberLocale& locale) {
    // A number that only the file form reads (".5" where "." groups thousands) is stored as it stands,
    // as the reader took it.
    if (!localeToNumber(value, locale)) return std::string(value);
    // The thousands separator must go first. With "." for thousands and "," for decimals,
    // "1.234,5" becomes "1234,5" and then "1234.5"; in the other order the new decimal point would
    // be removed as a separator.
    return replaceAll(replaceAll(value, thousandsSep, ""), decimalSep, ".");
}

} // namespace platform
