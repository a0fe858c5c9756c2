// Small reads the frame's windows share: a stored text taken as a whole number, the language list of the
// data file, and today's date moved by a number of days.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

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

// Today (the clock service) plus days, as "YYYYMMDD".
std::string todayPlusDays(int days);
// Today in the user's short date form.
std::string todayShortDate();

} // namespace app
