// Windows bitmap files (24 bits per pixel, uncompressed), the format the report reads the diagram from,
// written so that a reader never sees half a file.
#pragma once

#include "platform/forms/bitmap.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace platform::diagram {

// The file's bytes; the resolution is stored so that a reader can size the picture as the screen showed
// it. An empty bitmap gives an empty text.
std::string bmpBytes(const forms::Bitmap& picture, double dotsPerInch);

// Writes the file beside its target and renames it over the target. The folder must exist. An empty
// bitmap is refused (invalid_argument).
std::error_code saveBmp(const std::filesystem::path& file, const forms::Bitmap& picture, double dotsPerInch);

} // namespace platform::diagram
