// PNG headers and the placing size of pictures.
#include "platform/printdoc/picture.h"

#include <algorithm>
#include <array>

namespace platform::printdoc {

namespace {
constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads four bytes, most significant first, from at; the caller makes sure they exist. 00 00 02 80
// gives 640. The unsigned cast matters: a signed char of 0x80 or more would set all the higher
// bits.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
} // namespace

std::optional<std::pair<int, int>> pngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length (4), type (4), width (4), height (4).
    if (bytes.size() < 24) return std::nullopt;
    for (std::size_t i = 0; i < kPngSignature.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kPngSignature[i]) return std::nullopt;
    if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const std::uint32_t width = bigEndian32(bytes, 16);
    const std::uint32_t height = bigEndian32(bytes, 20);
    // Zero sides are refused, and the upper limit keeps both casts to int in range.
    if (width == 0 || height == 0 || width > 1'000'000 || height > 1'000'000) return std::nullopt;
    return std::make_pair(static_cast<int>(width), static_cast<int>(height));
}

// 200 by 100 pixels at fraction 1 are 3000 by 1500 twips; with limits of 2400 and 3000 the scale
// is 0.8, giving 2400 by 1200.
PlacedSize placedSize(const PictureData& picture, double fraction, Twips maxWidth, Twips maxHeight) {
    PlacedSize size{picture.widthPixels * kTwipsPerPixel * fraction,
                    picture.heightPixels * kTwipsPerPixel * fraction};
    // Also keeps the divisions below from dividing by zero.
    if (size.width <= 0 || size.height <= 0) return {};
    const double scale = std::min({1.0, maxWidth / size.width, maxHeight / size.height});
    // A limit of zero or less leaves the size unscaled.
    if (scale > 0) {
        size.width *= scale;
        size.height *= scale;
    }
    return size;
}

} // namespace platform::printdoc
