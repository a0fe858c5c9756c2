// Whole numbers from stored texts, the data file's language list and dates.
#include "app/frame/frame_support.h"

#include "app/frame/gIni.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/forms/services/services.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace app {

// These helpers keep no state of their own, and missing or unusable stored data ends in a default
// rather than an error. A stored text is parsed as a double and then narrowed to an int, and
// either step can hand back the caller's fallback. The language list puts its count through that
// same check, and todayPlusDays leaves the calendar arithmetic to datePlusDays.
int wholeNumberOr(std::string_view text, int fallback) {
    const std::optional<double> value = platform::toNumber(text);
    if (!value) return fallback;
    return platform::toInt32(*value).value_or(fallback);
}

LanguageList readLanguageList(const std::string& dataFile) {
    constexpr int kListColumn = 50;
    LanguageList list;
    platform::Grid data;
    // An empty path or a failed load skips the block, so the fixed names below fill the list.
    if (!dataFile.empty() && data.loadSheet(platform::resolvePath(dataFile)).ok) {
        // A count beyond the sheet names no more languages than the sheet holds (and cannot run away).
        const int count = std::min(wholeNumberOr(data.text(kListColumn, 1), 0),
                                   std::max(0, data.columnCount() - kListColumn));
        // Names start one column after the count: a count of 3 reads columns 51 to 53 of row 1. A
        // zero or negative count reads nothing and leaves fromDataFile false.
        for (int i = 1; i <= count; ++i)
            list.names.push_back(data.text(kListColumn + i, 1));
        list.fromDataFile = count > 0;
    }
    if (!list.fromDataFile) list.names = {"Korean", "English", "Chinese", "Japanese"};
    return list;
}

std::string shownProgramVersion() {
    const std::string recorded = gIni::mRegRead(std::string(gIni::kRegKey) + "Version\\VMAINVERSION");
    // Trimming only decides whether anything was recorded; a recorded text is returned untrimmed.
    return platform::trimBlanks(recorded).empty() ? std::string(kOwnVersion) : recorded;
}

std::string datePlusDays(int year, int month, int day, int days) {
    namespace chrono = std::chrono;
    // Counting in serial days carries over month ends and leap days: 2024-02-28 plus 2 gives
    // 20240301.
    const chrono::sys_days moved = chrono::sys_days{chrono::year{year} / month / day} + chrono::days{days};
    const chrono::year_month_day due{moved};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(due.year()),
                  static_cast<unsigned>(due.month()), static_cast<unsigned>(due.day()));
    return text;
}

std::string todayPlusDays(int days) {
    const platform::forms::DateTime today = platform::forms::clock().today();
    return datePlusDays(today.year, today.month, today.day, days);
}

std::string todayShortDate() {
    const platform::forms::DateTime today = platform::forms::clock().today();
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", today.year, today.month, today.day);
    return text;
}

} // namespace app
