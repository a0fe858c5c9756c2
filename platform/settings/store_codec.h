// How settings-store values are kept in the store's INI-style file so that any text comes back exactly:
// a line break would split the file's lines, blanks at the ends would be dropped by the reader, and
// bytes that are not UTF-8 would make the whole file read as a legacy code page.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "\" -> "\\", LF -> "\n", CR -> "\r", NUL -> "\0", a byte that is not part of valid UTF-8 -> "\xHH";
// then, when the result starts or ends with a blank or a double quote, it is put in double quotes.
std::string encodeStoreValue(std::string_view value);

// The reverse. One pair of surrounding double quotes is removed; an unknown escape is kept as written,
// so that a hand-edited file still reads sensibly.
std::string decodeStoreValue(std::string_view stored);

} // namespace platform
