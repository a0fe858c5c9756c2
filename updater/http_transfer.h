// One HTTP GET at a time, read in chunks, as the download needs it. The Qt implementation talks to the
// network; tests use the same one against a server of their own. Every wait runs `idle`, which lets the
// window's events through, so the window can be dragged and the speed display runs during a transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

enum class TransferStatus : std::uint8_t {
    Ok,
    NetworkError, // no answer, a broken connection or a time limit: worth another try
    Refused,      // the address itself is not acceptable: never retried
};

struct HttpHead {
    int status = 0;
    std::optional<std::int64_t> contentLength; // only when the header holds a whole number of 0 or more
    std::string contentEncoding;               // as sent; empty when there was none
};

// How long a transfer may take: without any data arriving, and in all.
struct TransferLimits {
    int inactivityMs = 30'000;
    int totalMs = 600'000;
};

class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    // Starts a GET and waits for the response's status line and headers. Redirects are not followed:
    // the answer of the requested address is the answer. The file is asked for as it is ("identity");
    // a server that compresses it all the same is answered by the download, which decodes the body.
    virtual TransferStatus start(const std::string& url, HttpHead& head) = 0;
    // Waits until `max` bytes of the body have arrived (fewer only at the body's end) and reads them.
    // Returns the count read, 0 at the end of the body, -1 on failure (see lastError()).
    virtual std::int64_t read(char* buffer, std::int64_t max) = 0;
    // Ends the request and releases its connection.
    virtual void cancel() = 0;
    // Why the last call failed, as a sentence for the user.
    virtual std::string lastError() const = 0;

    std::function<void()> idle; // run while waiting
};

// https, or plain http to a loopback host (127.0.0.0/8, ::1, localhost) only, with a host and no user
// part, blank or control character.
bool isAllowedUrl(std::string_view url);

// The file's name with everything but letters, digits and "-._~" percent-encoded.
std::string percentEncode(std::string_view name);

// base + name, with a "/" between them unless base ends with one.
std::string joinUrl(std::string_view base, std::string_view name);

} // namespace updater
