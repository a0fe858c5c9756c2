// How the tables hold a figure that cannot be formed: the pH of a stream whose carbonate rounds to
// nothing at the tables' decimals, and what follows from it (total alkalinity, LSI, S&DSI, the SiO2
// saturation), or any saturation or index whose inputs do not read. Such a cell is left empty, never 0
// and never the value of an earlier calculation: number() gives none there. Readers (the result
// window, its design-limit checks, the report) show it as kUnknownMark and raise no check on it.
#pragma once

#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <string_view>

namespace app::tables {

// What the result window and both report documents show for such a figure: 0.00 would read as a value.
inline constexpr std::string_view kUnknownMark = "n/a";

inline void markUnknown(platform::Grid& table, int col, int row) {
    table.setText(col, row, "");
}

// A cell of the table that holds no number; a place outside the table is no figure at all.
inline bool isUnknown(const platform::Grid& table, int col, int row) {
    return col >= 1 && col <= table.columnCount() && row >= 1 && row <= table.rowCount() &&
           !table.number(col, row).has_value();
}

// The only cells the engine ever leaves unknown. Everywhere else an empty or unreadable cell is what it
// always was to the readers (0), so the mark stays where a figure can really be missing.
// Rows of the stream tables (stream, array, vessel and element tables).
inline bool streamRowMayBeUnknown(int row) {
    return row == ROW_PH || row == ROW_TOT_ALK;
}
// Rows of a pass column of the main-result table: the indices and the five saturations.
inline bool resultRowMayBeUnknown(int row) {
    return row >= RES_ROW_LSI && row <= RES_ROW_SAT_SRSO4;
}
// Rows of the scaling summary: pH, the indices and the five saturations.
inline bool scaleRowMayBeUnknown(int row) {
    return row == SCALE_ROW_PH || row == SCALE_ROW_LSI || row == SCALE_ROW_SDSI ||
           (row >= SCALE_ROW_CASO4 && row <= SCALE_ROW_SIO2);
}

} // namespace app::tables
