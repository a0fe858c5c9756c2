// Stream columns held as plain values while the engine works on them, and their exchange with the
// working tables. A cell that does not read as a number is taken as 0; nothing non-finite is written.
#pragma once

#include "app/engine/element_model.h"

#include <array>

namespace platform {
class Grid;
}

namespace app::engine {

// Rows 1..44 of a stream column (index = row; index 0 unused).
inline constexpr int COLUMN_ROWS = 44;
using Column = std::array<double, COLUMN_ROWS + 1>;

void readColumn(const platform::Grid& table, int col, Column& out, int rows);
void writeColumn(platform::Grid& table, int col, const Column& values, int rows);
void writeRows(platform::Grid& table, int col, const Column& values, int firstRow, int lastRow);

// The element model's view of a stream column: ions 1-18, pressure, flow, TDS and temperature.
StreamValues streamOf(const Column& c);

// Sum of ions 1-18 without CO3 and CO2 (the TDS of the split and of the product mixes).
double tdsWithoutCarbonate(const Column& c);

} // namespace app::engine
