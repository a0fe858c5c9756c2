// POSIX whole-file reads that refuse what is not a regular file before reading.
#include "platform/base/whole_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
}

FileRead readWholeFile(const std::filesystem::path& file, std::string& bytes) {
    bytes.clear();
    // Without O_NONBLOCK, opening a pipe waits for a writer that may never come; for a regular file the
    // flag changes nothing.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Failed;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return FileRead::Failed;
    if (!S_ISREG(info.st_mode)) return FileRead::NotRegular;
    // The size is a hint only: another program may be growing the file while we read it.
    std::size_t used = 0;
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return FileRead::Failed;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    bytes.resize(used);
    return FileRead::Ok;
}

} // namespace platform
