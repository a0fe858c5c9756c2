// POSIX temp-file-and-rename replacement.
#include "platform/ini/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A temporary file of ours: ".<name>.tmp-<pid>-<n>".
std::optional<pid_t> temporaryOwner(std::string_view name) {
    const std::size_t mark = name.rfind(".tmp-");
    if (!name.starts_with('.') || mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view rest = name.substr(mark + 5);
    const std::size_t dash = rest.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (dash == std::string_view::npos || !digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)))
        return std::nullopt;
    pid_t pid = 0;
    if (std::from_chars(rest.data(), rest.data() + dash, pid).ec != std::errc() || pid <= 0)
        return std::nullopt;
    return pid;
}

// A write killed half-way leaves its temporary file behind; the next write to the folder removes those
// whose process is gone. A temporary of a live process (or of one we may not signal) is left alone.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<pid_t> owner = temporaryOwner(it->path().filename().native());
        if (!owner || *owner == ::getpid()) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        if (::kill(*owner, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
    }
}

fs::path followLink(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return file;
    fs::path target = fs::canonical(file, ec);
    return ec ? file : target;
}

} // namespace

std::error_code writeFileAtomically(const fs::path& requested, std::string_view bytes) {
    static std::atomic<unsigned> counter{0};
    const fs::path file = followLink(requested);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");

    struct stat original {};
    const bool exists = ::stat(file.c_str(), &original) == 0;
    removeStaleTemporaries(folder);

    fs::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = folder / ("." + file.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                         std::to_string(counter.fetch_add(1)));
        // 0666 lets the user's umask decide for a new file, as any editor would.
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) return lastError();
    }
    if (raw < 0) return std::make_error_code(std::errc::file_exists);
    FileDescriptor fd(raw);

    std::error_code error;
    if (!writeAll(fd.get(), bytes)) error = lastError();
    if (!error && exists && ::fchmod(fd.get(), original.st_mode & 07777) != 0) error = lastError();
    if (!error && ::fsync(fd.get()) != 0) error = lastError();
    if (fd.close() != 0 && !error) error = lastError();
    if (!error && ::rename(temp.c_str(), file.c_str()) != 0) error = lastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

} // namespace platform
