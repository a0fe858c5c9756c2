// Ion table, ion columns and full-precision cells.
#include "app/chemistry/ion_column.h"

#include "app/tables/unknown_value.h"

#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

#include <cmath>
#include <string>

namespace chem {

using namespace app::tables;

// Constants are stored under the ion number itself, so slot 0 stays empty. A cell that does not
// read stays empty too and does not become 0, which lets a caller tell a missing constant from a
// real zero.
IonTable IonTable::read(const platform::Grid& data) {
    IonTable t;
    for (int i = 1; i <= ION_COUNT; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.charge[k] = data.number(DATA_COL_ION(i), DATA_ROW_ION_CHARGE);
        t.mw[k] = data.number(DATA_COL_ION(i), DATA_ROW_ION_MW);
    }
    return t;
}

namespace {

// The texts a kept ion table was read from: charge then molar mass of each ion, and the separators
// those texts were converted with.
struct IonTableSource {
    std::array<std::string, 2 * ION_COUNT> texts;
    platform::NumberLocale separators;
    bool operator==(const IonTableSource&) const = default;
};

struct KeptIonTable {
    bool valid = false;
    IonTableSource source;
    IonTable table;
};

// Module state of the ion-table cache (single-threaded program).
KeptIonTable keptIonTable;

// Comparing texts avoids the number conversions the cache is there to save. The separators are
// compared as well, because the same text can convert to another number under other separators;
// one cell's separators stand for the whole table.
bool sameSource(const platform::Grid& data, const IonTableSource& source) {
    if (data.numberLocale(DATA_COL_ION(1), DATA_ROW_ION_MW) != source.separators) return false;
    for (int i = 1; i <= ION_COUNT; ++i) {
        // Each ion takes two neighbouring slots: ion 3 has its charge in slot 4 and its molar mass
        // in slot 5.
        const auto k = static_cast<std::size_t>(2 * (i - 1));
        if (data.text(DATA_COL_ION(i), DATA_ROW_ION_CHARGE) != source.texts[k]) return false;
        if (data.text(DATA_COL_ION(i), DATA_ROW_ION_MW) != source.texts[k + 1]) return false;
    }
    return true;
}

// The slot layout and the cell that supplies the separators must stay the same as in sameSource,
// or the kept table would not match and would be read again on each call.
IonTableSource sourceOf(const platform::Grid& data) {
    IonTableSource source;
    source.separators = data.numberLocale(DATA_COL_ION(1), DATA_ROW_ION_MW);
    for (int i = 1; i <= ION_COUNT; ++i) {
        const auto k = static_cast<std::size_t>(2 * (i - 1));
        source.texts[k] = data.text(DATA_COL_ION(i), DATA_ROW_ION_CHARGE);
        source.texts[k + 1] = data.text(DATA_COL_ION(i), DATA_ROW_ION_MW);
    }
    return source;
}

} // namespace

// Only one table is kept, so a call with different texts replaces it. The result is a copy, which
// a later refresh does not change under the caller.
IonTable cachedIonTable(const platform::Grid& data) {
    if (keptIonTable.valid && sameSource(data, keptIonTable.source)) return keptIonTable.table;
    keptIonTable.source = sourceOf(data);
    keptIonTable.table = IonTable::read(data);
    keptIonTable.valid = true;
    return keptIonTable.table;
}

namespace {

// The reader is called with ion numbers 1 to 18, which are also the grid rows. Index 0 keeps its
// defaults of 0 and unreadable.
template <typename Reader> IonColumn readColumn(IonRead mode, Reader&& read) {
    IonColumn out;
    for (int i = 1; i <= ION_COUNT; ++i) {
        const std::optional<double> v = read(i);
        const auto k = static_cast<std::size_t>(i);
        out.readable[k] = v.has_value();
        out.mgL[k] = v ? (mode == IonRead::Absolute ? std::fabs(*v) : *v) : 0.0;
    }
    return out;
}

} // namespace

IonColumn readTableIons(const platform::Grid& table, int column, IonRead mode) {
    return readColumn(mode, [&](int row) { return table.number(column, row); });
}

IonColumn readGridIons(const platform::Grid& grid, int column, IonRead mode) {
    return readColumn(mode, [&](int row) { return keptNumber(grid, column, row); });
}

namespace {

// Half a unit of the cell's last decimal, with room for the binary rounding of both values.
bool roundsTo(const platform::CellType& type, double full, double shown) {
    // With two decimals, half is 0.005: a full value of 1.23456 matches a shown 1.23 (0.00456
    // apart) but not 1.24 (0.00544 apart). The last term grows with the shown value, as binary
    // rounding error does.
    const double half = 0.5 * std::pow(10.0, -type.decimals);
    return std::fabs(full - shown) <= half * (1.0 + 1e-9) + 1e-12 * std::fabs(shown);
}

} // namespace

bool writeKept(platform::Grid& grid, int col, int row, double value) {
    if (!grid.setNumber(col, row, value)) return false;
    // The cell is read back to see what it kept. In a two-decimal cell 1.23456 comes back as 1.23
    // and gets a note, while a value that comes back unchanged has any older note erased.
    const std::optional<double> shown = grid.number(col, row);
    const bool rounded = shown && *shown != value;
    // keptNumber reads this note back with fileToNumber, so the two formats must change together.
    grid.setNote(col, row, rounded ? platform::fileNumberText(value) : std::string());
    return true;
}

void clearKept(platform::Grid& grid, int col, int row) {
    app::tables::markUnknown(grid, col, row);
    grid.setNote(col, row, {});
}

std::optional<double> keptNumber(const platform::Grid& grid, int col, int row) {
    const std::optional<double> shown = grid.number(col, row);
    // The visible cell decides first: if it does not read as a number, a note behind it is not
    // used.
    if (!shown) return shown;
    const platform::CellType& type = grid.cellType(col, row);
    // The match test below needs the cell's decimals, so for other kinds of cell the shown number
    // is the answer.
    if (type.kind != platform::CellKind::Number) return shown;
    const std::string note = grid.note(col, row);
    if (note.empty()) return shown;
    const std::optional<double> full = platform::fileToNumber(note);
    // A note that no longer matches the cell belongs to an older value: the user has typed since.
    if (full && roundsTo(type, *full, *shown)) return full;
    return shown;
}

} // namespace chem
