// The bitmap file writer: file header, information header, rows from the bottom up, each padded to four
// bytes, blue-green-red.
#include "platform/diagram/bmp_file.h"

#include "platform/ini/atomic_file.h"

#include <cmath>
#include <cstdint>

namespace platform::diagram {

namespace {

// Builds an uncompressed 24-bit BMP in memory, then saves it in one call. The two put helpers
// write the low byte first, as the format demands, whatever the machine's byte order. bmpBytes
// writes 54 bytes of headers followed by the rows, and saveBmp takes its empty result as a refused
// picture.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

std::string bmpBytes(const forms::Bitmap& picture, double dotsPerInch) {
    // The pixel count must match the dimensions exactly, since the headers and the row loops rely
    // on them.
    if (picture.empty() || picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height)
        return {};
    // Rounds up to a multiple of four: 5 pixels need 15 bytes and get 16, while 4 pixels need 12
    // and stay at 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(picture.height);
    const std::uint32_t headers = 14 + 40;
    const auto perMetre =
        static_cast<std::uint32_t>(std::lround((dotsPerInch > 0 ? dotsPerInch : 96.0) / 0.0254));
    std::string out;
    out.reserve(headers + imageBytes);
    out += "BM";
    put32(out, headers + imageBytes);
    put32(out, 0);
    put32(out, headers);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(picture.width));
    put32(out, static_cast<std::uint32_t>(picture.height)); // positive: rows from the bottom up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, imageBytes);
    put32(out, perMetre);
    put32(out, perMetre);
    put32(out, 0);
    put32(out, 0);
    for (int y = picture.height - 1; y >= 0; --y) {
        const std::size_t start = out.size();
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t argb = picture.pixel(x, y);
            // Blue sits in the lowest byte, so 0xFF112233 is written as 33 22 11 and the top byte
            // is dropped.
            out.push_back(static_cast<char>(argb & 0xFF));
            out.push_back(static_cast<char>((argb >> 8) & 0xFF));
            out.push_back(static_cast<char>((argb >> 16) & 0xFF));
        }
        out.append(rowBytes - (out.size() - start), '\0');
    }
    return out;
}

std::error_code saveBmp(const std::filesystem::path& file, const forms::Bitmap& picture, double dotsPerInch) {
    const std::string bytes = bmpBytes(picture, dotsPerInch);
    // A refused picture returns before the file is touched.
    if (bytes.empty()) return std::make_error_code(std::errc::invalid_argument);
    return writeFileAtomically(file, bytes);
}

} // namespace platform::diagram
