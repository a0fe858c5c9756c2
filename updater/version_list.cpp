// Reading the version list and choosing its entries.
#include "updater/version_list.h"

#include "app/frame/gIni.h"
#include "platform/base/text.h"
#include "updater/updater_paths.h"

namespace updater {

namespace {

// Splits the server's list into entries and decides, one entry at a time, which are newer than the
// installed versions. Parsing checks only the form of a line; the file name is checked when
// readFileVerInfo chooses. The MainVersion entry is exempt from the file rules in both steps.
bool isMainVersion(std::string_view name) {
    return platform::equalsNoCase(name, kMainVersionName);
}

} // namespace

ParsedVersionList parseVersionList(std::string_view text) {
    ParsedVersionList list;
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = platform::trimBlanks(text.substr(pos, end - pos));
        // CR LF is passed as one break, so it counts as one line in error texts. After a last line
        // without a break, pos ends beyond the size and the loop stops.
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        ++lineNumber;
        if (line.empty() || line.starts_with("//")) continue;
        const std::size_t equals = line.find('=');
        const std::string where = "Version list line " + std::to_string(lineNumber);
        if (equals == std::string_view::npos) {
            list.error = where + " has no \"=\"";
            return list;
        }
        // Only the first "=" separates, so "a.ini=1=2" has the version "1=2".
        ListEntry entry{std::string(platform::trimBlanks(line.substr(0, equals))),
                        std::string(platform::trimBlanks(line.substr(equals + 1)))};
        if (!isMainVersion(entry.name) && entry.name.find('.') == std::string::npos) {
            list.error = where + " names no file: \"" + entry.name + "\"";
            return list;
        }
        list.entries.push_back(std::move(entry));
    }
    return list;
}

std::string versionKey(std::string_view name) {
    if (isMainVersion(name)) return "MAINVERSION";
    return platform::toUpper(name.substr(0, name.find('.')));
}

bool readFileVerInfo(const std::string& strNewVer, const std::string& nFileName, modMain::VersionPairs& pairs,
                     int& anUpdateCnt) {
    const bool mainVersion = isMainVersion(nFileName);
    if (!mainVersion) {
        if (!isSafeFileName(nFileName)) return false;
        // "English.ini" is looked up under "VENGLISH". An equal version is not listed again.
        const std::string installed = gIni::mRegRead(modMain::versionValue("V" + versionKey(nFileName)));
        // Kept as the program has always compared: by character code, so "1.10" is below "1.9".
        if (!installed.empty() && !(strNewVer > installed)) return false;
    }
    // The placeholder goes only once an entry is sure to be added. Pairs are flat, each name
    // followed by its version, so both pushes belong together.
    if (pairs.size() == 1 && pairs.front() == "NONE") pairs.clear();
    pairs.push_back(nFileName);
    pairs.push_back(strNewVer);
    if (mainVersion) return false;
    ++anUpdateCnt;
    return true;
}

} // namespace updater
