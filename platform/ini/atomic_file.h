// Whole-file reads and crash-safe replacement of small text files (INI files, the settings store): a
// reader sees either the old or the new content, never a half-written file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

enum class FileRead {
    Ok,
    Missing, // no such file (or a folder on the way is missing)
    Failed,  // it exists but cannot be read, or it is not a regular file
};

// Reads the whole file into `bytes` (reusing its capacity).
FileRead readWholeFile(const std::filesystem::path& file, std::string& bytes);

// Writes the bytes to a new file beside the target, flushes it to disk and renames it over the target.
// An existing target keeps its permission bits; a symbolic link is followed, so the link stays and its
// target is replaced. The target's folder must exist. On failure the target is untouched and the temporary
// file is removed; the error is returned.
std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
