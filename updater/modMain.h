// The updater's module of plain procedures: the settings values it keeps, file moves and modes, the
// rebuild of the settings from the registry-defaults file, lookups in the version pairs, and the next
// due date of the update schedule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modMain {

// The full settings path of a value of the program's Version key ("UPDATEYN" ->
// "HKCU\Software\TORVAK\VELDRA v3\Version\UPDATEYN").
std::string versionValue(std::string_view name);
// The same for the Settings key.
std::string settingsValue(std::string_view name);

// The version pairs: NAME, VERSION, NAME, VERSION, ... in list order; the single placeholder "NONE" until
// the version list is read; empty when they were never made.
using VersionPairs = std::vector<std::string>;

// True when any element, trimmed and in upper case, is "UPDATER.EXE". Throws std::runtime_error when
// the pairs were never made.
bool CheckUpdater(const VersionPairs& pairs);
// The element after the first element that equals the name (letter case ignored); "" when none.
// Throws std::runtime_error when the pairs were never made.
std::string getVerInfo(std::string_view name, const VersionPairs& pairs);

// Moves the file at source to target when the source is a file. A missing source moves nothing and
// gives true; an existing target is never replaced (false, the source stays); any error gives false.
// Works on file systems without hard links too.
bool mRenameIfExists(const std::string& source, const std::string& target);
// True when a regular file exists there (found in any letter case).
bool mFileExists(const std::string& path);

// File attributes as the installation knows them, on file modes: a file without the owner's write
// permission reads as read-only, hidden and archive (35), any other file as archive (32); -1 when it is
// missing. Setting read-only (bit 1) makes the file 0444, anything else 0644 (execute bits stay).
int GetAttributes(const std::string& path);
bool SetAttributes(const std::string& path, int attributes);

// Deletes the program's settings: its four subkeys, then the key itself when nothing else is left below it.
void mDeleteSettingsKeys();

// Writes every "KEYPATH=NAME=VALUE" line of the registry-defaults text to the settings. Blanks around a
// line are dropped, an empty line writes nothing, VALUE is everything after the second "=". Only lines
// whose KEYPATH is the program's own key or lies below it (letter case ignored) are written: the file
// lies in the program folder and must not reach any other program's settings. Returns the number of
// values written.
int mImportRegDefaults(std::string_view content);

// Today as "YYYYMMDD" (the clock service).
std::string todayText();
// A "YYYYMMDD" date plus days, as "YYYYMMDD".
std::string datePlusDays(std::string_view date, int days);
// Moves the schedule on from today, the run's "YYYYMMDD" date (read once, so that a run that goes past
// midnight keeps to one day): Version\UPDATEDATE = today + Version\UPERIOD days (30 when empty), and
// Version\UPDATEYN = "Y". A period that is not a whole number of days within a century throws
// std::runtime_error before anything is written.
void setNextUpdateDate(std::string_view today);

// A version text read as a decimal number, "." being the decimal point whatever the locale. Throws
// std::runtime_error ("Type mismatch") for a text that is no number.
double versionNumber(std::string_view version);

} // namespace modMain
