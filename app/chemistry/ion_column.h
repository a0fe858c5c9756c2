// Reading ion columns for the chemistry: the ion table of the element data table (charges and molar
// masses of the 18 ions), one column of 18 ion concentrations from any table, and values kept
// at full precision behind cells that show them rounded.
#pragma once

#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <array>
#include <optional>

namespace chem {

// One constant of the ion table: its value, or none when the cell does not read as a number.
using IonConstant = std::optional<double>;

// Charges and molar masses of the ion table of the element data table (ion i in column 30 + i); the
// unit factors are read where they are used.
struct IonTable {
    std::array<IonConstant, app::tables::ION_COUNT + 1> charge;
    std::array<IonConstant, app::tables::ION_COUNT + 1> mw;

    static IonTable read(const platform::Grid& elementData);
};

// The ion table as read() gives it, kept between calls: the engine asks for it several times per stream,
// and converting its 36 text cells is most of the cost of a column's chemistry. The kept copy is checked
// against the cells' texts (and the table's number separators) on every call, so a reloaded or edited
// data table is read afresh; no hook is needed for it to stay right.
IonTable cachedIonTable(const platform::Grid& elementData);

// How a column is read: table form keeps each value's sign; the feed ion grids give absolute values
// where a routine asks for them, and keep full precision behind their rounded cells.
enum class IonRead { Signed, Absolute };

// 18 concentrations (mg/L), index 1..18. A cell that does not read as a number counts as 0 and is
// marked unreadable, so no sum ever picks up a neighbour's value.
struct IonColumn {
    std::array<double, app::tables::ION_COUNT + 1> mgL{};
    std::array<bool, app::tables::ION_COUNT + 1> readable{};
    double operator[](int row) const { return mgL[static_cast<std::size_t>(row)]; }
    double& operator[](int row) { return mgL[static_cast<std::size_t>(row)]; }
};

// From a working table (numbers as the table holds them).
IonColumn readTableIons(const platform::Grid& table, int column, IonRead mode = IonRead::Signed);
// From a feed ion grid or the scaling table: full-precision values where kept.
IonColumn readGridIons(const platform::Grid& grid, int column, IonRead mode = IonRead::Signed);

// A computed value written into a cell that may round it: the cell shows it to its decimals and the
// note keeps the full value, which keptNumber returns as long as the cell still holds that value
// rounded. False (nothing written) for inf, NaN or an address outside the table.
bool writeKept(platform::Grid& grid, int col, int row, double value);
// Empties a cell whose figure cannot be computed, and the full value kept behind it: a cleared cell is
// never stale (app/tables/unknown_value.h).
void clearKept(platform::Grid& grid, int col, int row);
// The cell's number, or the full value kept behind it; none when the cell does not read as a number.
std::optional<double> keptNumber(const platform::Grid& grid, int col, int row);

} // namespace chem
