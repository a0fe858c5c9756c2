// Text helpers shared by every layer: UTF-8 checks and decoding, the Windows-1252 fallback for legacy
// files, case-insensitive comparison of names, trimming, and the double-width rule for East Asian text.
#pragma once

#include <string>
#include <string_view>

namespace platform {

bool isValidUtf8(std::string_view bytes);

// Converts Windows-1252 bytes to UTF-8 (undefined bytes map to U+FFFD).
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 as is when valid, else read as Windows-1252.
std::string toUtf8(std::string_view bytes);

// Decodes one code point at pos and advances pos; invalid bytes yield U+FFFD and advance by one.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
std::string encodeUtf8(char32_t cp);

// Case-insensitive comparison and case mapping of names: ASCII letters and the Latin-1 letters.
bool equalsNoCase(std::string_view a, std::string_view b);
std::string toUpper(std::string_view utf8);
std::string toLower(std::string_view utf8);

// Removes blanks (space and tab) at both ends; trimAll also removes CR, LF and NUL.
std::string_view trimBlanks(std::string_view text);
std::string_view trimAll(std::string_view text);

// East Asian Width W or F: such a character takes two columns of a fixed-width font.
bool isDoubleWidth(char32_t cp);
// Number of double-width characters in the text.
int countDoubleWidth(std::string_view utf8);
// Columns the text takes: 2 per double-width character, 1 per other character.
int displayWidth(std::string_view utf8);

// Number of code points.
std::size_t codePointCount(std::string_view utf8);
// The first n code points (never cuts a character in two).
std::string_view firstCodePoints(std::string_view utf8, std::size_t n);

} // namespace platform
