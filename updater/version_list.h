// The server's version list "veldra3ver.inf": one NAME=VERSION entry a line, read into the version pairs,
// the update list and the count of files to install.
#pragma once

#include "updater/modMain.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

struct ListEntry {
    std::string name;    // trimmed
    std::string version; // trimmed
};

struct ParsedVersionList {
    std::vector<ListEntry> entries; // the entries read, in list order
    // Why reading stopped early (a line without "=", or a file name without "."); the entries before
    // that line stay.
    std::optional<std::string> error;
};

// Lines end with LF, CR LF or CR. An empty line and a line starting with "//" are skipped; NAME is the
// text before the first "=", VERSION the rest; both are trimmed.
ParsedVersionList parseVersionList(std::string_view text);

// Whether the entry is listed: the MainVersion entry always; a file when its name is a plain file name
// and VERSION is greater (as text) than the installed version value Version\V + key, or that value is
// empty. A listed entry is appended to the pairs (replacing the placeholder "NONE"); a listed file adds
// 1 to the count and gives true; the MainVersion entry gives false.
bool readFileVerInfo(const std::string& strNewVer, const std::string& nFileName, modMain::VersionPairs& pairs,
                     int& anUpdateCnt);

// The key of a listed name: "MAINVERSION" for the MainVersion entry, else the name up to its first "."
// in upper case ("English.ini" -> "ENGLISH").
std::string versionKey(std::string_view name);

} // namespace updater
