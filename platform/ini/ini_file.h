// Reading and writing single keys of INI files (language files, project files) with the private-profile
// rules: "[section]" lines, "key=value" lines, names compared ignoring case, first match wins, blanks
// around names and values dropped. Every read opens and scans the file anew, so a change made by another
// program is seen at once.
#pragma once

#include "platform/base/number_locale.h"
#include "platform/ini/ini_document.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class IniStatus {
    Ok,
    BadSection,   // empty, or holds "]", a line break or NUL, or is not UTF-8
    BadKey,       // empty, holds "=", a line break or NUL, starts with "[" or ";", or is not UTF-8
    BadValue,     // holds a line break or NUL (it would split into lines of its own), or is not UTF-8
    NoFolder,     // the file's folder is missing and the caller did not ask to create it
    FolderFailed, // the folder could not be created
    ReadFailed,   // the file exists but cannot be read: it is left alone rather than overwritten
    WriteFailed,  // the new content could not be written; the file is unchanged
    Busy,         // another writer held the file's lock too long; the file is unchanged
};

std::string_view iniStatusText(IniStatus status);

enum class CreateFolder { No, Yes };

// The stored text of the key, complete (no length cut, no number rewrite). nullopt when the file, the
// section or the key is missing, or the file cannot be read. A file that is not UTF-8 is read in the
// given legacy code page.
std::optional<std::string> readIniRaw(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key,
                                      LegacyCodePage legacyPage = LegacyCodePage::Windows1252);

// The program's everyday read: the key is looked up upper-cased, a missing file, section or key gives "",
// and the stored text goes through normaliseIniValue (749-byte cut, numbers in the locale's form).
std::string readIniNormalised(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, const NumberLocale& locale = currentLocale(),
                              LegacyCodePage legacyPage = LegacyCodePage::Windows1252);

// Writes one key: the key name is upper-cased, section and value are written as given (blanks around
// names are dropped, as a read would drop them). A value with a line break is refused: callers that need
// one encode it. The file (and, when asked, its folder) is created when missing; the file is read and
// replaced under the lock the settings store takes (file_lock.h), atomically and only when its content
// changes. Numbers are written as given: see fileFormOfNumber.
[[nodiscard]] IniStatus writeIniKey(const std::filesystem::path& file, std::string_view section,
                                    std::string_view key, std::string_view value,
                                    CreateFolder createFolder = CreateFolder::No);

// For callers that change many keys of one file at once (one read, one replace); they hold an
// ExclusiveFileLock of the file from the load to the save, as writeIniKey does.
enum class IniLoad { Loaded, Missing, Failed };
IniLoad loadIniDocument(const std::filesystem::path& file, IniDocument& document);
[[nodiscard]] IniStatus saveIniDocument(const std::filesystem::path& file, const IniDocument& document,
                                        CreateFolder createFolder = CreateFolder::No);

// The checks writeIniKey applies, for callers that edit an IniDocument themselves.
IniStatus checkIniSection(std::string_view section);
IniStatus checkIniKey(std::string_view key);
IniStatus checkIniValue(std::string_view value);

} // namespace platform
