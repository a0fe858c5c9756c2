// Settings values, file moves and modes, the defaults import, the version pairs and the schedule.
#include "updater/modMain.h"

#include "app/frame/frame_support.h"
#include "app/frame/gIni.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/settings/settings_store.h"
#include "platform/settings/value_path.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace modMain {

namespace {

// The key without its closing backslash, the form that deleteKey, subkeyNames and normaliseKeyPath
// are given. It relies on kRegKey ending in exactly one backslash.
std::string programKey() {
    std::string key(gIni::kRegKey);
    key.pop_back(); // the trailing "\"
    return key;
}

// An empty list means the pairs were never made, which is an error; the placeholder "NONE" passes
// here and simply matches no file name in the lookups.
void requireMade(const VersionPairs& pairs) {
    if (pairs.empty()) throw std::runtime_error("The version list was never read");
}

} // namespace

std::string versionValue(std::string_view name) {
    return std::string(gIni::kRegKey) + "Version\\" + std::string(name);
}

std::string settingsValue(std::string_view name) {
    return std::string(gIni::kRegKey) + "Settings\\" + std::string(name);
}

bool CheckUpdater(const VersionPairs& pairs) {
    requireMade(pairs);
    for (const std::string& element : pairs) {
        if (platform::toUpper(platform::trimBlanks(element)) == "UPDATER.EXE") return true;
    }
    return false;
}

std::string getVerInfo(std::string_view name, const VersionPairs& pairs) {
    requireMade(pairs);
    // The index moves by one, not by two, so versions are compared with the name as well. The
    // bound i + 1 keeps the last element from matching, as nothing follows it; a lone "NONE"
    // therefore gives "".
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (platform::equalsNoCase(pairs[i], name)) return pairs[i + 1];
    }
    return {};
}

bool mRenameIfExists(const std::string& source, const std::string& target) {
    if (!mFileExists(source)) return true;
    // The source may be found under another letter case, so the system calls need its resolved
    // name. The target is used exactly as given.
    const std::string from = platform::resolvePath(source);
    // A hard link refuses an existing target atomically; the source name goes once the link is made.
    if (::link(from.c_str(), target.c_str()) == 0) {
        // If the old name can't be removed, the new link is taken back, so that a failed move
        // leaves the file under its source name alone.
        if (::unlink(from.c_str()) == 0) return true;
        ::unlink(target.c_str());
        return false;
    }
    // An existing target is a final answer; other link errors go on to the renames below.
    if (errno == EEXIST) return false;
    // A file system without hard links (FAT and exFAT media, some network shares): a rename that refuses
    // an existing target, and where even that is not offered, a plain one once no target is there. The
    // file is under one of its two names at every moment.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL and ENOSYS say that the flag or the call itself is not supported. Any other error, an
    // existing target included, ends the move here.
    if (errno != EINVAL && errno != ENOSYS) return false;
    struct stat existing {};
    // lstat doesn't follow links, so even a symbolic link that points nowhere counts as an
    // existing target. Only ENOENT lets the rename go ahead; a target that can't be examined gives
    // false.
    if (::lstat(target.c_str(), &existing) == 0 || errno != ENOENT) return false;
    return ::rename(from.c_str(), target.c_str()) == 0;
}

bool mFileExists(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(platform::resolvePath(path), error);
}

int GetAttributes(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(platform::resolvePath(path).c_str(), &info) != 0) return -1;
    return (info.st_mode & S_IWUSR) != 0 ? 32 : 35;
}

bool SetAttributes(const std::string& path, int attributes) {
    const std::string file = platform::resolvePath(path);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    const mode_t execute = info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH);
    // Only bit 1 of the attributes is looked at. A file of mode 0755 becomes 0555 with attributes
    // 35 and 0755 again with 32; group and other write bits are dropped in both cases.
    const mode_t mode = ((attributes & 1) != 0 ? 0444 : 0644) | execute;
    return ::chmod(file.c_str(), mode) == 0;
}

void mDeleteSettingsKeys() {
    platform::SettingsStore store(gIni::settingsFile());
    const std::string key = programKey();
    // The subkeys go first, since the test below keeps the main key while any subkey is left.
    // Their results are ignored, so one failed deletion doesn't stop the rest.
    for (std::string_view subkey : {"userinfo", "version", "FileInfo", "Settings"})
        (void)store.deleteKey(key + "\\" + std::string(subkey));
    // As a registry key with subkeys cannot be deleted, a subkey of some other use keeps the key.
    if (store.subkeyNames(key).empty()) (void)store.deleteKey(key);
}

int mImportRegDefaults(std::string_view content) {
    // Both this key and each line's key are normalised before they are compared. The result is
    // dereferenced unchecked, so kRegKey must be a path that normaliseKeyPath accepts.
    const std::string ownKey = *platform::normaliseKeyPath(programKey());
    int written = 0;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        // The last line may lack a line break; pos then ends up past the content and the loop
        // stops.
        if (end == std::string_view::npos) end = content.size();
        const std::string_view line = platform::trimAll(content.substr(pos, end - pos));
        pos = end + 1;
        const std::size_t first = line.find('=');
        if (line.empty() || first == std::string_view::npos) continue;
        // Searching from first + 1 splits at the second "=" and leaves later ones in the value:
        // "KEY=Name=a=b" gives the name "Name" and the value "a=b". A line with a single "=" is
        // skipped.
        const std::size_t second = line.find('=', first + 1);
        if (second == std::string_view::npos) continue;
        const auto keyPath = platform::normaliseKeyPath(line.substr(0, first));
        if (!keyPath || !platform::isSameOrBelowKey(*keyPath, ownKey)) continue;
        const std::string name(line.substr(first + 1, second - first - 1));
        // A failed write isn't counted and doesn't end the import. A value listed twice is written
        // twice and counts twice.
        if (gIni::mRegWrite(*keyPath + "\\" + name, line.substr(second + 1))) ++written;
    }
    return written;
}

std::string todayText() {
    return app::todayPlusDays(0);
}

std::string datePlusDays(std::string_view date, int days) {
    const auto part = [date](std::size_t at, std::size_t length) {
        return app::wholeNumberOr(date.substr(at, length), 0);
    };
    // This check has to run before part() is called, as it guarantees that the fixed positions
    // exist and hold digits: "20240131" splits into 2024, 1 and 31. Whether the month and day are
    // real is not tested here.
    if (date.size() != 8 || date.find_first_not_of("0123456789") != std::string_view::npos)
        throw std::runtime_error("Type mismatch");
    return app::datePlusDays(part(0, 4), part(4, 2), part(6, 2), days);
}

void setNextUpdateDate(std::string_view today) {
    const std::string stored = gIni::mRegRead(versionValue("UPERIOD"));
    double days = 30;
    if (!platform::trimBlanks(stored).empty()) {
        const std::optional<double> period = platform::fileToNumber(stored);
        // The limit on the size also keeps the later cast to int within range. Negative periods
        // pass and give a date before today.
        if (!period || std::fabs(*period) > 36525) throw std::runtime_error("Type mismatch");
        // Fractions are rounded, with halves going to the even number: 2.5 gives 2 days and 3.5
        // gives 4.
        days = platform::roundHalfEven(*period);
    }
    // The new date is worked out before the first write, so a malformed today throws with both
    // values still unchanged.
    gIni::mRegWrite(versionValue("UPDATEDATE"), datePlusDays(today, static_cast<int>(days)));
    gIni::mRegWrite(versionValue("UPDATEYN"), "Y");
}

// Versions are compared as decimals, not part by part: "1.10" equals "1.1" and is lower than
// "1.9".
double versionNumber(std::string_view version) {
    const std::optional<double> number = platform::fileToNumber(version);
    if (!number) throw std::runtime_error("Type mismatch");
    return *number;
}

} // namespace modMain
