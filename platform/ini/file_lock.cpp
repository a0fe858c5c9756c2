// flock-based exclusive lock with a bounded wait, on a lock file that its last holder removes.
#include "platform/ini/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

std::filesystem::path lockFileOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return folder / ("." + file.filename().string() + ".lock");
}

// Whether the open lock file is still the one its name leads to: a holder removes the file as it lets
// go, and a waiter that then gets the lock of the removed file must take the lock of the new one.
bool stillNamed(int fd, const std::filesystem::path& lockFile) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(lockFile.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

} // namespace

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& file, std::chrono::milliseconds timeout)
    : lockFile_(lockFileOf(file)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto pause = std::chrono::microseconds(200);
    for (;;) {
        // Each object opens the file itself: flock locks belong to the open file, so two objects in one
        // process exclude each other just as two processes do.
        if (fd_ < 0) fd_ = ::open(lockFile_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) return;
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(fd_, lockFile_)) {
                locked_ = true;
                return;
            }
            ::close(fd_);
            fd_ = -1;
        } else if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) return;
        if (fd_ >= 0) {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::microseconds(5000));
        }
    }
}

ExclusiveFileLock::~ExclusiveFileLock() {
    // Removed while still held, so nobody can take the lock of a file that is about to go.
    if (locked_) ::unlink(lockFile_.c_str());
    if (fd_ >= 0) ::close(fd_); // closing releases the lock
}

} // namespace platform
