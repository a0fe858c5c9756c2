// Persistent text of the program: single keys of INI files (language and project files), string values of
// the per-user settings store, and the existence check (and level-by-level creation) of files and folders.
#pragma once

#include "platform/ini/ini_file.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace gIni {

// The program's own key in the settings store; every value the program keeps lies below it
// ("HKCU\Software\TORVAK\VELDRA v3\Settings\First").
inline constexpr std::string_view kRegKey = "HKCU\\Software\\TORVAK\\VELDRA v3\\";

// The value of the key (looked up upper-cased) in the section of the file: at most 749 bytes, and a
// number comes back in the locale's form ("0.50" -> "0,5" with a decimal comma). "" when the file, the
// section or the key is missing. A file that is not UTF-8 is read in the code page older versions wrote
// it in: 949, 936 or 932 for the Korean, Chinese and Japanese language files, else Windows-1252.
std::string mReadIni(std::string_view section, std::string_view key, const std::string& file);

// Writes the key (upper-cased) with its value; a number typed in the locale's form is stored in the file
// form (gstrThousandSep dropped, gstrDecimalSep made "."). Creates the file and the section when
// missing. Returns IniStatus::Ok or why nothing was written, so that a save can tell the user.
platform::IniStatus mWriteIni(std::string_view section, std::string_view key, std::string_view value,
                              const std::string& file);

// The string value at a full value path ("HKCU\...\Settings\First"; a trailing "\" names the key's
// default value). "" when missing or unreadable; never fails.
std::string mRegRead(std::string_view path);
// Stores the value, creating missing keys. Errors are swallowed (the value is simply not stored); the
// result only says whether it was stored.
bool mRegWrite(std::string_view path, std::string_view value);

// Mode 0: a file exists at the path. Mode 1: the folder exists, creating every missing level. Mode 2:
// the drive (the root of the path) exists. Any other mode, or an error, gives False.
bool mCheckPath(std::string_view path, int mode);

// The settings store file the two store routines use: the user's store, or the one given here (tests;
// an empty path restores the user's store).
std::filesystem::path settingsFile();
void setSettingsFileForTests(const std::filesystem::path& file);

} // namespace gIni
