// The journal of partial downloads in the settings store, their names, and the removal of the recorded
// leftovers of a run stopped half-way.
#include "updater/partial_downloads.h"

#include "app/frame/gIni.h"
#include "updater/modMain.h"
#include "updater/updater_paths.h"

#include <algorithm>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace updater {

namespace {

// The random end of a partial file's name.
constexpr std::size_t kRandomPart = 6;
// The 62 characters hold neither "." nor "/", so the random end cannot be taken for part of the
// name or of the folder. partialFileTarget checks against this same set: dropping a character here
// makes it refuse names that were made with it.
constexpr std::string_view kRandomChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// One path a line: the store keeps any text, and no path the updater makes holds a line break.
std::string journalValue() {
    return modMain::versionValue("PARTIALDOWNLOADS");
}

// Splits the stored text at line breaks and passes over empty lines, so "a", an empty line and "b"
// give two paths.
std::vector<std::string> recorded() {
    std::vector<std::string> paths;
    const std::string text = gIni::mRegRead(journalValue());
    std::size_t start = 0;
    while (start < text.size()) {
        // The last path has no line break after it: find gives npos there, and min turns that into
        // the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) paths.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return paths;
}

// Replaces the whole value, so callers pass the complete list and not just what changed.
void storeRecorded(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "" : "\n") + path;
    gIni::mRegWrite(journalValue(), text);
}

// The answer decides what becomes of the record: Running keeps it, the other two drop it.
enum class Leftover { Removed, Running, NotOurs };

Leftover removeLeftover(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return Leftover::NotOurs;
    const std::optional<std::string> target = partialFileTarget(std::string_view(path).substr(slash + 1));
    // The folder is compared with its trailing "/", so a file in a subfolder of the target folder
    // does not match.
    if (!target || mTargetFolder(*target) != path.substr(0, slash + 1)) return Leftover::NotOurs;
    // O_NOFOLLOW makes the open fail on a symbolic link, and O_NONBLOCK keeps it from waiting when
    // the name belongs to a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A file that is already gone ends here too, and so its record is dropped.
    if (fd < 0) return Leftover::NotOurs;
    struct stat opened {};
    // Filled by path once the lock is held. If the name has come to mean another file since the
    // open, device or inode differ and nothing is unlinked.
    struct stat named {};
    Leftover result = Leftover::NotOurs;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid() &&
        (opened.st_mode & 07777) == 0600) {
        // A download that still runs holds its lock: only a file nobody holds is a leftover.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            result = Leftover::Running;
        } else if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
                   named.st_ino == opened.st_ino && ::unlink(path.c_str()) == 0) {
            result = Leftover::Removed;
        }
    }
    ::close(fd);
    return result;
}

} // namespace

std::optional<std::string> partialFileTarget(std::string_view fileName) {
    // For ".Extra.dat.q6jEtW" (17 characters) this is 11, the index of "q"; the "." before it is
    // at 10. The min keeps a short name from wrapping below zero.
    const std::size_t random = fileName.size() - std::min(fileName.size(), kRandomPart);
    // The length test must come first: with at least 8 characters, random is 2 or more, so random
    // - 1 and random - 2 stay in range.
    if (fileName.size() < kRandomPart + 2 || fileName.front() != '.' || fileName[random - 1] != '.')
        return std::nullopt;
    for (const char c : fileName.substr(random))
        if (kRandomChars.find(c) == std::string_view::npos) return std::nullopt;
    const std::string_view name = fileName.substr(1, random - 2);
    if (!isSafeFileName(name) || name.find('.') == std::string_view::npos) return std::nullopt;
    return std::string(name);
}

std::string newPartialFilePath(const std::string& folder, std::string_view forName) {
    static std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kRandomChars.size() - 1);
    std::string path = folder + "." + std::string(forName) + ".";
    for (std::size_t i = 0; i < kRandomPart; ++i)
        path += kRandomChars[pick(device)];
    return path;
}

void recordPartialFile(const std::string& path) {
    std::vector<std::string> paths = recorded();
    if (std::find(paths.begin(), paths.end(), path) != paths.end()) return;
    paths.push_back(path);
    storeRecorded(paths);
}

void forgetPartialFile(const std::string& path) {
    std::vector<std::string> paths = recorded();
    const auto kept = std::remove(paths.begin(), paths.end(), path);
    // Nothing matched, so the store is left unwritten.
    if (kept == paths.end()) return;
    paths.erase(kept, paths.end());
    storeRecorded(paths);
}

int removeRecordedPartialFiles() {
    int removed = 0;
    // The loop runs over its own copy of the list, so forgetting a path inside it does not disturb
    // the iteration.
    for (const std::string& path : recorded()) {
        const Leftover leftover = removeLeftover(path);
        if (leftover == Leftover::Removed) ++removed;
        // A running download's record is its updater's to forget.
        if (leftover != Leftover::Running) forgetPartialFile(path);
    }
    return removed;
}

} // namespace updater
