// The updater's names: the files it fetches and reads, the folders files are installed into, and the
// check that a name from the server is a plain file name. Existing files and folders are found whatever
// their letter case, as the installation was named on a case-blind system.
#pragma once

#include <string>
#include <string_view>

namespace updater {

// On the update server, below the base address.
inline constexpr std::string_view kVersionListName = "veldra3ver.inf";
inline constexpr std::string_view kManifestName = "veldra3ver.manifest";
inline constexpr std::string_view kSignatureName = "veldra3ver.manifest.sig";
// The base address is the configured server followed by this folder.
inline constexpr std::string_view kServerFolder = "/zok_up/VELDRA/";

// In the program folder.
inline constexpr std::string_view kDefaultsFileName = "VeldraInitV3.inf";
inline constexpr std::string_view kLanguageFolder = "language";
inline constexpr std::string_view kBinFolder = "bin";
inline constexpr std::string_view kManualFolder = "Manual";
inline constexpr std::string_view kDataFileName = "bin/Veldra.dat";
inline constexpr std::string_view kProgramName = "Veldra3";
inline constexpr std::string_view kUpdaterName = "Updater";
inline constexpr std::string_view kUpdaterBackupName = "TUpdater";

// Names in the version list.
inline constexpr std::string_view kMainVersionName = "MainVersion";
inline constexpr std::string_view kUpdaterListName = "UPDATER.EXE";

// A name that may be fetched and installed: not empty, valid UTF-8, no folder part ("/", "\", ":" or
// ".."), no leading "." (no hidden or special file), no control character, and none of the characters
// that a file name of the installation could never hold (< > " | ? *).
bool isSafeFileName(std::string_view name);

// The last three characters in upper case ("INI", "DAT", "EXE", ...).
std::string fileKind(std::string_view name);

// The program folder with one trailing "/".
std::string mAppPath();

// The folder a listed file belongs in, with a trailing "/": "INI" files in the language folder, "DAT"
// files in the bin folder, "PDF", "CHM" and "HLP" files in the manual folder, anything else in the
// program folder. An existing folder is given in its own letter case.
std::string mTargetFolder(std::string_view name);

// Where a listed file is installed. Programs are listed with the ".exe" of the system they were first
// published for; here a program carries no extension ("UPDATER.EXE" is the program folder's "Updater").
// An installed copy in another letter case is the file replaced.
std::string installedPath(std::string_view name);

// The absolute path of a program of the program folder ("Veldra3", "Updater").
std::string programPath(std::string_view program);

// The language file of a language name ("English" -> program folder + "language/English.ini"); an empty
// text when the name cannot name a file of that folder.
std::string languageFilePath(std::string_view language);

} // namespace updater
