// File-system paths: the one resolver for existing files (which also matches other letter cases, as the
// program's files were named on a case-blind system), the program folder, and the per-user XDG folders.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The path of an existing file or folder. "\" counts as a separator like "/". When the path exists as
// written it is returned (with "/" separators); otherwise each missing component is matched against its
// folder's entries without regard to case (equalsNoCase) and the real path is returned. When no match is
// found the path is returned as given (with "/" separators), so that the caller's open fails normally.
std::string resolvePath(std::string_view path);

// Folder of the running executable, without a trailing "/".
std::string programFolder();
// Makes programFolder() return the given folder (tests); an empty text restores the real one.
void setProgramFolderForTests(std::string_view folder);

// Per-user folders by the XDG base-directory rules: the variable ($XDG_CONFIG_HOME, $XDG_DATA_HOME,
// $XDG_CACHE_HOME) when it holds an absolute path, else ~/.config, ~/.local/share and ~/.cache. Read anew
// on every call, without a trailing "/".
std::string configHome();
std::string dataHome();
std::string cacheHome();

// Creates the folder and every missing folder above it, level by level ("\" also separates). True when
// the folder exists at the end; folders created before a failure stay.
bool makeDirs(std::string_view path);

} // namespace platform
