// The project file type on the desktop: a shared-MIME-info package for "*.zok3" and a desktop entry that
// opens such a file with this program, written for the current user under $XDG_DATA_HOME, then the
// desktop's caches refreshed. Any failure is silent: the program works without the registration.
#pragma once

#include <string>

namespace app {

inline constexpr const char* kProjectMimeType = "application/x-veldra3-project";

// Writes both files for the executable at programPath and asks the desktop to take them in.
void registerProjectFileType(const std::string& programPath);

// The Exec value of the desktop entry: the program's path quoted by the desktop-entry rules, then the
// file argument.
std::string desktopExecLine(const std::string& programPath);

} // namespace app
