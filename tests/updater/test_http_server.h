// An HTTP/1.1 server inside the test, on 127.0.0.1 and a port the system picks, with a behaviour per
// path: a status, a body, a missing or false length, a content coding, a redirect, an early close or a
// stall. It serves one connection at a time on a thread of its own and records every request.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace updater_test {

struct Route {
    int status = 200;
    std::string body;
    bool sendLength = true;
    std::optional<std::int64_t> announcedLength; // a Content-Length other than the body's
    std::optional<std::string> location;         // a Location header (with a 3xx status)
    std::optional<std::string> encoding;         // a Content-Encoding header (the body is already encoded)
    std::optional<std::size_t> closeAfter;       // close the connection after this many body bytes
    std::optional<std::size_t> stallAfter;       // send this many body bytes, then send nothing more
    int failFirst = 0;                           // close without an answer this many times first
};

inline Route answer(int status, std::string body) {
    Route route;
    route.status = status;
    route.body = std::move(body);
    return route;
}

// The bytes compressed as a server would send them: gzip, zlib-framed deflate, or bare deflate data.
enum class Packing { Gzip, Zlib, RawDeflate };
std::string compress(const std::string& bytes, Packing packing = Packing::Gzip);

// 200 with the body gzip-compressed, as a content network sends a file: with its compressed length, or
// without any (the end of the body is the end of the connection).
Route gzipped(const std::string& body, bool withLength);

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string origin() const;
    void set(const std::string& path, Route route);
    // The paths asked for, in order (as sent, percent-encoding included).
    std::vector<std::string> requests() const;
    bool wasRequested(const std::string& path) const;
    // The head of every request (request line and headers), in order.
    std::vector<std::string> requestHeads() const;

private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
    std::vector<std::string> requestHeads_;
    std::thread thread_;
};

} // namespace updater_test
