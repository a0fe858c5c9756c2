// Small reads the frame's windows share: a stored text taken as a whole number, the language list of the
// data file, dates moved by a number of days, and the program version to show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// This program's own version: what it is when the updater never recorded one (a start without it).
inline constexpr std::string_view kOwnVersion = "4.0";

// The program version to show (window title, about box, report header): Version\VMAINVERSION as the
// updater recorded it, or this program's own version when nothing is recorded. Writes nothing.
std::string shownProgramVersion();

// The text as a whole number (rounded half to even, as a stored count always was); the fallback when it
// is empty, not a number or beyond the range of an int.
int wholeNumberOr(std::string_view text, int fallback);

// The languages the data file lists (cell (50, 1) the count, (50 + i, 1) the names); when the file is
// missing or the count is not a whole number above 0, the fixed list "Korean", "English", "Chinese",
// "Japanese". fromDataFile says which of the two it is.
struct LanguageList {
    std::vector<std::string> names;
    bool fromDataFile = false;
};
LanguageList readLanguageList(const std::string& dataFile);

// A date plus days, as "YYYYMMDD".
std::string datePlusDays(int year, int month, int day, int days);
// Today (the clock service) plus days, as "YYYYMMDD".
std::string todayPlusDays(int days);
// Today in the user's short date form.
std::string todayShortDate();

} // namespace app
