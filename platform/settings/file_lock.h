// An exclusive advisory lock between processes (and between store objects of one process), held for the
// read-modify-write of a shared file so that two writers never lose each other's changes.
#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

class ExclusiveFileLock {
public:
    // Takes the lock on the given lock file (created when missing), waiting at most `timeout` so that a
    // writer stuck elsewhere cannot hang the program.
    explicit ExclusiveFileLock(const std::filesystem::path& lockFile,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool locked() const { return locked_; }
    // False when the lock file could not be opened or created (as opposed to a lock held elsewhere).
    bool opened() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace platform
