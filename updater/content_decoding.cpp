// gzip and deflate bodies through zlib, decoded into a small buffer at a time.
#include "updater/content_decoding.h"

#include "platform/base/text.h"

#include <zlib.h>

namespace updater {

namespace {

constexpr int kWindowBits = 15;
constexpr int kGzipFraming = 16; // added to the window bits: a gzip header and trailer
constexpr std::size_t kOutputBytes = 16384;

// RFC 1950: the method is deflate and the two header bytes are a multiple of 31.
bool hasZlibHeader(std::string_view bytes) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    return (first & 0x0F) == 8 && (first >> 4) <= 7 && (first * 256 + second) % 31 == 0;
}

} // namespace

struct ContentDecoder::Stream {
    z_stream z{};
    bool ready = false;
    ~Stream() {
        if (ready) inflateEnd(&z);
    }
};

std::optional<ContentCoding> contentCodingOf(std::string_view header) {
    const std::string coding = platform::toLower(platform::trimAll(header));
    if (coding.empty() || coding == "identity") return ContentCoding::Identity;
    if (coding == "gzip" || coding == "x-gzip") return ContentCoding::Gzip;
    if (coding == "deflate") return ContentCoding::Deflate;
    return std::nullopt;
}

std::int64_t encodedSizeCap(std::int64_t decodedCap) {
    // Stored blocks add 5 bytes to every 65535; gzip adds its header and trailer. The rest is slack for a
    // header naming the file.
    return decodedCap + decodedCap / 1024 + 65536;
}

ContentDecoder::ContentDecoder(ContentCoding coding, std::int64_t decodedCap, Output output)
    : coding_(coding), decodedCap_(decodedCap), output_(std::move(output)) {}

ContentDecoder::~ContentDecoder() = default;

bool ContentDecoder::fail(std::string error) {
    error_ = std::move(error);
    return false;
}

bool ContentDecoder::startStream(std::string_view firstBytes) {
    stream_ = std::make_unique<Stream>();
    int windowBits = kWindowBits;
    // A deflate body should carry zlib's framing, but servers that send the bare deflate data are common.
    if (coding_ == ContentCoding::Gzip) windowBits += kGzipFraming;
    if (coding_ == ContentCoding::Deflate && !hasZlibHeader(firstBytes)) windowBits = -kWindowBits;
    if (inflateInit2(&stream_->z, windowBits) != Z_OK) return fail("The decoder could not be started.");
    stream_->ready = true;
    return true;
}

bool ContentDecoder::add(std::string_view encoded) {
    if (!error_.empty()) return false;
    if (finished_)
        return encoded.empty() || fail("The server sent more after the end of the compressed file.");
    std::string first;
    if (stream_ == nullptr) {
        pending_.append(encoded);
        if (coding_ == ContentCoding::Deflate && pending_.size() < 2) return true;
        first.swap(pending_);
        if (!startStream(first)) return false;
        encoded = first;
    }
    z_stream& z = stream_->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(encoded.data()));
    z.avail_in = static_cast<uInt>(encoded.size());
    unsigned char out[kOutputBytes];
    while (true) {
        z.next_out = out;
        z.avail_out = kOutputBytes;
        const int status = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = kOutputBytes - z.avail_out;
        if (produced > 0) {
            if (decoded_ + static_cast<std::int64_t>(produced) > decodedCap_) {
                return fail("The compressed file decodes to more than the " + std::to_string(decodedCap_) +
                            " bytes it may have.");
            }
            decoded_ += static_cast<std::int64_t>(produced);
            if (!output_(std::string_view(reinterpret_cast<const char*>(out), produced))) {
                return fail("The decoded file could not be written.");
            }
        }
        if (status == Z_STREAM_END) {
            finished_ = true;
            return z.avail_in == 0 || fail("The server sent more after the end of the compressed file.");
        }
        // No progress without more input: everything given so far is taken.
        if (status == Z_BUF_ERROR) return true;
        if (status != Z_OK) return fail("The compressed file is damaged.");
        if (z.avail_in == 0 && z.avail_out != 0) return true;
    }
}

} // namespace updater
