// Path resolution, the program folder and the XDG per-user folders.
#include "platform/base/paths.h"

#include "platform/base/text.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Turns path texts into real file-system paths and finds or creates the folders the program uses.
// resolvePath and makeDirs first change backslashes to slashes, then walk the path one component
// at a time from the left. The override folder is the one shared state: setProgramFolderForTests
// writes it and programFolder looks at it first. The XDG folders come from one helper that prefers
// the environment variable and falls back to the home folder.
std::string& programFolderOverride() {
    static std::string folder;
    return folder;
}

std::string withSlashes(std::string_view path) {
    std::string out(path);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

// stat follows links, so a dangling link counts as absent, and so does a path that may not be
// examined.
bool exists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The entry of `folder` whose name equals `name` without regard to case; empty when none. Names are
// compared in sorted order so that the choice is stable when several entries differ only in case.
std::string findNoCase(const std::string& folder, std::string_view name) {
    std::error_code ec;
    // An empty folder stands for the start of a relative path, so the current folder is searched.
    // A folder that cannot be opened gives no match instead of an exception.
    fs::directory_iterator it(folder.empty() ? "." : folder, ec);
    if (ec) return {};
    std::string best;
    for (const fs::directory_entry& entry : it) {
        std::string candidate = entry.path().filename().string();
        if (equalsNoCase(candidate, name) && (best.empty() || candidate < best)) best = std::move(candidate);
    }
    return best;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return "/";
}

std::string xdgFolder(const char* variable, std::string_view fallbackUnderHome) {
    // A relative value is invalid by the XDG rules and must be ignored.
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
        std::string folder = value;
        // Stops at one character, so "/" survives while "/data//" becomes "/data".
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }
    std::string home = homeFolder();
    // A home of "/" gives "/.config", not "//.config"; an empty home is treated as "/".
    if (home.empty() || home.back() != '/') home += '/';
    home += fallbackUnderHome;
    return home;
}

} // namespace

std::string resolvePath(std::string_view path) {
    const std::string given = withSlashes(path);
    if (given.empty() || exists(given)) return given;

    std::string resolved = given.front() == '/' ? "/" : "";
    std::size_t pos = given.front() == '/' ? 1 : 0;
    // `resolved` holds the real spelling of the part walked so far. With data/Sub on disk,
    // "DATA\sub" goes from "" to "data/" to "data/Sub". The <= lets a trailing slash end in an
    // empty part, which adds nothing.
    while (pos <= given.size()) {
        std::size_t slash = given.find('/', pos);
        if (slash == std::string::npos) slash = given.size();
        const std::string_view part = std::string_view(given).substr(pos, slash - pos);
        const bool last = slash == given.size();
        if (!part.empty()) {
            std::string candidate = resolved + std::string(part);
            // An exact spelling wins over other cases. "." and ".." stay as written because
            // directory iteration does not list them.
            if (part != "." && part != ".." && !exists(candidate)) {
                const std::string match = findNoCase(resolved, part);
                if (match.empty()) return given;
                candidate = resolved + match;
            }
            resolved = std::move(candidate);
            if (!last) resolved += '/';
        }
        pos = slash + 1;
    }
    return resolved;
}

std::string programFolder() {
    if (!programFolderOverride().empty()) return programFolderOverride();
    std::error_code ec;
    // This Linux link names the running executable whatever the working directory is; the working
    // directory serves just as the fallback.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return executable.parent_path().string();
}

void setProgramFolderForTests(std::string_view folder) {
    programFolderOverride() = std::string(folder);
}

std::string configHome() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}
std::string dataHome() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}
std::string cacheHome() {
    return xdgFolder("XDG_CACHE_HOME", ".cache");
}

bool makeDirs(std::string_view path) {
    const std::string target = withSlashes(path);
    if (target.empty()) return false;
    if (isFolder(target)) return true;
    std::size_t pos = target.front() == '/' ? 1 : 0;
    while (pos <= target.size()) {
        std::size_t slash = target.find('/', pos);
        if (slash == std::string::npos) slash = target.size();
        const std::string level = target.substr(0, slash);
        // Doubled and trailing slashes give empty parts, which are skipped.
        if (slash > pos && !isFolder(level)) {
            // Another process may create the folder between the check and mkdir, so a failed mkdir
            // still counts as success when the folder is there.
            if (::mkdir(level.c_str(), 0777) != 0 && !isFolder(level)) return false;
        }
        pos = slash + 1;
    }
    return isFolder(target);
}

} // namespace platform
