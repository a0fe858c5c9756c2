// Stream columns between the working tables and the engine.
#include "app/engine/columns.h"

#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

namespace app::engine {

// Moves stream columns between grid cells and arrays whose index is the row number, and hands them
// on as the element model's feed. Reading and writing both stop at COLUMN_ROWS, whatever row count
// is asked for; rows beyond the requested ones keep what they held.
void readColumn(const platform::Grid& table, int col, Column& out, int rows) {
    for (int r = 1; r <= rows && r <= COLUMN_ROWS; ++r)
        out[r] = table.numberOr(col, r, 0.0);
}

void writeColumn(platform::Grid& table, int col, const Column& values, int rows) {
    writeRows(table, col, values, 1, rows);
}

void writeRows(platform::Grid& table, int col, const Column& values, int firstRow, int lastRow) {
    for (int r = firstRow; r <= lastRow && r <= COLUMN_ROWS; ++r)
        table.setNumber(col, r, values[r]);
}

StreamValues streamOf(const Column& c) {
    using namespace tables;
    // The borate slot stays 0 here; computeElement forms it from total boron less boric acid.
    StreamValues s;
    for (int i = 1; i <= ION_COUNT; ++i)
        s.ion[i] = c[i];
    s.pressurePsi = c[ROW_PRESSURE];
    s.flowGpm = c[ROW_FLOW];
    s.tdsMgL = c[ROW_TDS];
    s.tempC = c[ROW_TEMP];
    return s;
}

double tdsWithoutCarbonate(const Column& c) {
    double sum = 0.0;
    for (int i = 1; i <= tables::ION_COUNT; ++i)
        if (i != tables::ION_CO3 && i != tables::ION_CO2) sum += c[i];
    return sum;
}

} // namespace app::engine
