// Whole-file reads of the small files the program takes in (INI files, saved sheets, the data file): only
// regular files are read, and opening one never waits, so that a pipe or a device given as a file name
// is refused instead of hanging the program.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

enum class FileRead {
    Ok,
    Missing,    // no such file (or a folder on the way is missing)
    NotRegular, // it exists but is a folder, a pipe, a device or a socket
    Failed,     // it exists but cannot be read
};

// Reads the whole file into `bytes` (reusing its capacity).
FileRead readWholeFile(const std::filesystem::path& file, std::string& bytes);

// Owns a POSIX file descriptor and closes it once.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Closing can report a delayed write error, so a writer checks it.
    int close();

private:
    int fd_;
};

} // namespace platform
