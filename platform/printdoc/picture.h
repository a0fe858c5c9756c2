// A picture placed in a document: its size in pixels and its content as a PNG file, the one form in which
// pictures are drawn, written into RTF and kept while the source file changes on disk.
#pragma once

#include "platform/printdoc/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::printdoc {

struct PictureData {
    int widthPixels = 0;
    int heightPixels = 0;
    std::string png; // the bytes of a PNG file
};

// Width and height from the header of PNG bytes; nothing when they are not a PNG file.
std::optional<std::pair<int, int>> pngSize(std::string_view bytes);

// The size at which a picture is placed: a fraction of its own size (pixels at kTwipsPerPixel), made
// smaller, keeping its proportions, where it would be wider than maxWidth or taller than maxHeight.
struct PlacedSize {
    Twips width = 0;
    Twips height = 0;
};
PlacedSize placedSize(const PictureData& picture, double fraction, Twips maxWidth, Twips maxHeight);

} // namespace platform::printdoc
