// POSIX temp-file-and-rename replacement.
#include "platform/ini/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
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
