// How the tables hold a figure that cannot be formed: the pH of a stream whose carbonate rounds to
// nothing at the tables' decimals, and what follows from it (total alkalinity, LSI, S&DSI, the SiO2
// saturation), or any saturation or index whose inputs do not read. Such a cell is left empty, never 0
// and never the value of an earlier calculation: number() gives none there. Readers (the result
// window, its design-limit checks, the report) show it as empty and raise no check on it.
#pragma once

#include "platform/grid/grid.h"

namespace app::tables {

inline void markUnknown(platform::Grid& table, int col, int row) {
    table.setText(col, row, "");
}

inline bool isUnknown(const platform::Grid& table, int col, int row) {
    return !table.number(col, row).has_value();
}

} // namespace app::tables
