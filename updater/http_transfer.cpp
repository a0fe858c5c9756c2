// Address rules shared by every transfer.
#include "updater/http_transfer.h"

#include "platform/base/text.h"

#include <cstdio>

namespace updater {

namespace {

bool isLoopbackHost(std::string_view host) {
    if (platform::equalsNoCase(host, "localhost") || host == "[::1]") return true;
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

} // namespace

bool isAllowedUrl(std::string_view url) {
    // The bytes are read as unsigned so that UTF-8 bytes of 0x80 and above don't count as negative
    // and fall under the 0x20 limit.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7F) return false;
    }
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string scheme = platform::toLower(url.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") return false;
    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    // An IPv6 address holds colons itself, so its end is the bracket: "[::1]:8080" gives "[::1]",
    // where a cut at the first colon would leave "[".
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        host = host.substr(0, close + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return false;
    return scheme == "https" || isLoopbackHost(host);
}

std::string percentEncode(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // Room for "%", two hex digits and the closing null. A space becomes "%20", and a "/"
            // becomes "%2F", so a name can't add path levels to the address.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string joinUrl(std::string_view base, std::string_view name) {
    std::string url(base);
    if (url.empty() || url.back() != '/') url += '/';
    return url + percentEncode(name);
}

} // namespace updater
