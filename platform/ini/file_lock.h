// An exclusive advisory lock between processes (and between objects of one process) on the writes of one
// file, held for its read-modify-write so that two writers never lose each other's changes. INI files
// and the settings store take the same lock.
#pragma once

#include <chrono>
#include <filesystem>

namespace platform {

class ExclusiveFileLock {
public:
    // Takes the lock of `file`, waiting at most `timeout` so that a writer stuck elsewhere cannot hang the
    // program. The lock lives in a hidden file beside it (".name.lock"), removed again when the lock is
    // let go, so that no lock files pile up beside the user's projects.
    explicit ExclusiveFileLock(const std::filesystem::path& file,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    bool locked() const { return locked_; }
    // False when the lock file could not be opened or created (as opposed to a lock held elsewhere).
    bool opened() const { return fd_ >= 0; }

private:
    std::filesystem::path lockFile_;
    int fd_ = -1;
    bool locked_ = false;
};

} // namespace platform
