// Crash-safe replacement of small text files (INI files, the settings store): a
// reader sees either the old or the new content, never a half-written file.
#pragma once

#include "platform/base/whole_file.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Writes the bytes to a new file beside the target, flushes it to disk and renames it over the target.
// An existing target keeps its permission bits; a symbolic link is followed, so the link stays and its
// target is replaced. The target's folder must exist. On failure the target is untouched and the temporary
// file is removed; the error is returned. Temporary files that earlier writes of processes now gone left
// in the folder (".name.tmp-PID-N") are removed first.
std::error_code writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
