// The compressed answers the updater accepts: it asks every server for the file as it is, but web servers
// and content networks compress all the same, so a gzip or deflate body is decoded here, chunk by chunk,
// before its size and digest are checked. The decoded bytes are bounded by what the caller may accept, so
// a small answer that would decode to a huge one is stopped, not written.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

enum class ContentCoding : std::uint8_t { Identity, Gzip, Deflate };

// The coding of a Content-Encoding header: none, "identity" -> Identity; "gzip" or "x-gzip" -> Gzip;
// "deflate" -> Deflate (letter case and blanks ignored). Anything else, a list of more than one coding
// included, gives nullopt: the body cannot be read.
std::optional<ContentCoding> contentCodingOf(std::string_view header);

// The most compressed bytes a body of at most decodedCap bytes may take: a little more than the decoded
// bytes themselves, for the framing of data that does not compress.
std::int64_t encodedSizeCap(std::int64_t decodedCap);

class ContentDecoder {
public:
    // Decoded bytes go to the output as they come; false from it stops the decoding.
    using Output = std::function<bool(std::string_view)>;

    ContentDecoder(ContentCoding coding, std::int64_t decodedCap, Output output);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder&) = delete;
    ContentDecoder& operator=(const ContentDecoder&) = delete;

    // Decodes the next encoded bytes. False, with error() set, when they are damaged, when they decode to
    // more than the cap, when bytes follow the end of the stream, or when the output refused them.
    bool add(std::string_view encoded);
    // The stream came to its proper end (its check value held).
    bool finished() const { return finished_; }
    std::int64_t decodedBytes() const { return decoded_; }
    const std::string& error() const { return error_; }

private:
    struct Stream;
    bool startStream(std::string_view firstBytes);
    bool fail(std::string error);

    ContentCoding coding_;
    std::int64_t decodedCap_;
    Output output_;
    std::unique_ptr<Stream> stream_;
    std::string pending_; // the first bytes of a deflate body, until its framing can be told
    bool finished_ = false;
    std::int64_t decoded_ = 0;
    std::string error_;
};

} // namespace updater
