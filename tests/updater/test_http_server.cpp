// The test server on plain sockets, so that the client under test is the only Qt code involved.
#include "tests/updater/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace updater_test {

namespace {

// Answers HTTP requests on the loopback address with replies prepared by the tests. The
// constructor opens the listener and starts a thread; serve() takes one client at a time, and
// answer() reads a single request, looks up its path and sends the reply before the connection is
// closed. Tests fill the routes and read the request log while that thread runs, so both are
// guarded by mutex_. A Route can also spoil its reply on purpose, with a wrong length, a cut, a
// stall or dropped connections.
void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error instead of a SIGPIPE that would end the test program.
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string reasonOf(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

std::string compress(const std::string& bytes, Packing packing) {
    z_stream z{};
    // zlib picks the wrapper from this number: 15 is the window size, 16 more asks for a gzip
    // header, and a negative value gives raw deflate data.
    const int windowBits = packing == Packing::Gzip ? 31 : packing == Packing::Zlib ? 15 : -15;
    if (deflateInit2(&z, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound() is the upper limit for this input, so one deflate() call with Z_FINISH can
    // complete.
    std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // Freed before the status is checked, so the throw leaks nothing.
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw std::runtime_error("deflate");
    return out;
}

Route gzipped(const std::string& body, bool withLength) {
    Route route = answer(200, compress(body));
    route.encoding = "gzip";
    // Without a length the client learns the end of the body only from the closing connection.
    route.sendLength = withLength;
    return route;
}

TestHttpServer::TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname() then writes the real one into
    // address.
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("the test server cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the listener and port_ are ready for it.
    thread_ = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer() {
    // The flag must be set before the join, since the loops of the thread end by checking it. The
    // listener is closed only after the join, when the thread can no longer use it.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
}

std::string TestHttpServer::origin() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void TestHttpServer::set(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::vector<std::string> TestHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> TestHttpServer::requestHeads() const {
    std::lock_guard lock(mutex_);
    return requestHeads_;
}

bool TestHttpServer::wasRequested(const std::string& path) const {
    // Works on the copy from requests(), which takes the lock itself; locking mutex_ here too
    // would lock it twice.
    for (const std::string& asked : requests())
        if (asked == path) return true;
    return false;
}

void TestHttpServer::serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms limit lets the loop look at stopping_ again even when no client comes.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
    }
}

void TestHttpServer::answer(int client) {
    std::string request;
    char buffer[4096];
    // The head may arrive in pieces, so reading goes on until its closing blank line. A client
    // silent for two seconds is dropped.
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{client, POLLIN, 0};
        if (stopping_ || ::poll(&waiting, 1, 2000) <= 0) return;
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    // The path lies between the first two blanks: in "GET /x HTTP/1.1" start is 4 and the next
    // blank is at 6, which gives "/x".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Route route;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
        requestHeads_.push_back(request.substr(0, request.find("\r\n\r\n")));
        const auto found = routes_.find(path);
        if (found == routes_.end()) {
            route.status = 404;
            route.body = "not here";
        } else {
            // The request is already logged when the connection is dropped. The countdown changes
            // the stored route, not a copy: with failFirst 2, the third request is the first to
            // get an answer.
            if (found->second.failFirst > 0) {
                --found->second.failFirst;
                return;
            }
            // Copied so that the slow sending below runs without the lock.
            route = found->second;
        }
    }
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " " + reasonOf(route.status) + "\r\n";
    if (route.sendLength) {
        head += "Content-Length: " +
                std::to_string(route.announcedLength.value_or(static_cast<std::int64_t>(route.body.size()))) +
                "\r\n";
    }
    if (route.location) head += "Location: " + *route.location + "\r\n";
    if (route.encoding) head += "Content-Encoding: " + *route.encoding + "\r\n";
    head += "Connection: close\r\n\r\n";
    sendAll(client, head);
    std::string_view body = route.body;
    if (route.stallAfter) {
        sendAll(client, body.substr(0, *route.stallAfter));
        // Silent, with the connection open, until the client gives up or the test ends.
        while (!stopping_) {
            pollfd waiting{client, POLLIN, 0};
            // Anything the client still sends is thrown away; a result of 0 or less means it has
            // gone.
            if (::poll(&waiting, 1, 50) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) return;
        }
        return;
    }
    // The head was built from the full body, so unless another length was announced, the client
    // gets fewer bytes than promised.
    if (route.closeAfter) body = body.substr(0, *route.closeAfter);
    sendAll(client, body);
}

} // namespace updater_test
