// The code pages in which older versions wrote their text files: Windows-1252 for the Latin-script
// languages and the double-byte pages of Korean (949), Simplified Chinese (936) and Japanese (932).
// Files we ship are UTF-8; these only read what an older installation or a user's old copy left behind.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class LegacyCodePage { Windows1252, Korean949, Chinese936, Japanese932 };

// Converts text of the code page to UTF-8. A byte or byte pair the page does not define, and a lead byte
// cut off at the end, become U+FFFD; the bytes after it are decoded on their own, so a damaged character
// never swallows the line end that follows it.
std::string legacyToUtf8(std::string_view bytes, LegacyCodePage page);

} // namespace platform
