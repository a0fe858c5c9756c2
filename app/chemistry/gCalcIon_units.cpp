// Ion unit conversions of the feed grids and of the result window's ion tables.
#include "app/chemistry/gCalcIon_units.h"

#include "app/chemistry/design_access.h"
#include "app/chemistry/ion_column.h"
#include "app/results/frmResult.h"
#include "platform/base/checked.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

#include <cmath>

namespace gCalcIon {

using namespace app::tables;
using platform::Calc;

namespace {

// Multiplier from mg/L into the unit that dataRow stands for: multiply to leave mg/L, divide to
// come back to it. It is empty when the table cell does not read as a number, so callers test it
// before using it.
std::optional<double> factor(int ionRow, int dataRow) {
    return chem::elementData().number(DATA_COL_ION(ionRow), dataRow);
}

// The result tables' rounding: two decimals, an exact half to the even neighbour.
double resultRounded(double v) {
    // For example, 0.125 is shown as 0.12 and 0.375 as 0.38.
    return platform::roundHalfEven(v, 2);
}

} // namespace

bool mConvertIonEntry(int f, int d, int e) {
    // Any other column holds no concentration, so there is nothing to convert. This return comes
    // before the note is cleared, which leaves such a cell untouched.
    if (d < 1 || d > 3) return true;
    platform::Grid& grid = chem::feedIons(f);
    // The entry replaces whatever full value was kept behind the cell.
    grid.setNote(d, e, "");
    // An emptied cell is an ion the user took out: it counts as 0 in every unit column.
    const bool emptied = platform::trimBlanks(grid.text(d, e)).empty();
    const auto v = emptied ? std::optional<double>(0.0) : grid.number(d, e);
    const auto f8 = factor(e, DATA_ROW_ION_CACO3);
    const auto f9 = factor(e, DATA_ROW_ION_MEQ);
    if (!v || !f8 || !f9) return false;
    platform::Grid& total = chem::feedIons(0);
    if (d == IONS_COL_MGL) {
        // These two ions are kept in mg/L only. Their other unit cells are emptied so that no
        // earlier figure stays beside the new entry.
        if (e == ION_B || e == ION_SIO2) {
            grid.setText(IONS_COL_CACO3, e, "");
            grid.setText(IONS_COL_MEQ, e, "");
        } else {
            chem::writeKept(grid, IONS_COL_CACO3, e, *v * *f8);
            chem::writeKept(grid, IONS_COL_MEQ, e, *v * *f9);
        }
        total.setText(IONS_COL_UNIT, e, "as Ion");
        return true;
    }
    // mg/L is the pivot between the units: with a CaCO3 factor of 2.5, an entry of 100 gives 40
    // mg/L. The checked division fails on a zero factor, and the return below then leaves the
    // other unit columns unwritten.
    const Calc m = Calc(*v) / (d == IONS_COL_CACO3 ? *f8 : *f9);
    if (!m) return false;
    chem::writeKept(grid, IONS_COL_MGL, e, m.value);
    if (d == IONS_COL_CACO3) {
        // The third unit is computed from the unrounded mg/L just found, not from its rounded
        // cell, so no rounding error is passed on.
        chem::writeKept(grid, IONS_COL_MEQ, e, m.value * *f9);
        total.setText(IONS_COL_UNIT, e, "as CaCO3");
    } else {
        chem::writeKept(grid, IONS_COL_CACO3, e, m.value * *f8);
    }
    return true;
}

double mIonValueInUnit(double valueMgL, int mode, int i) {
    double v = 0.0;
    if (mode == 1) {
        v = valueMgL;
    } else if (mode == 2 || mode == 3) {
        const auto f = factor(i, mode == 2 ? DATA_ROW_ION_CACO3 : DATA_ROW_ION_MEQ);
        if (!f) return 0.0;
        v = valueMgL * *f;
    } else {
        return 0.0;
    }
    return std::isfinite(v) ? v : 0.0;
}

double mConvertIonValue(double valueMgL, int mode, int i) {
    const double shown = resultRounded(mIonValueInUnit(valueMgL, mode, i));
    return std::isfinite(shown) ? shown : 0.0;
}

// The texts are rebuilt from the mg/L in the notes and never from the texts on show, so switching
// units back and forth adds no rounding error. The notes must therefore be filled before this is
// called.
void mSetResultIonUnit(int mode) {
    if (mode < 1 || mode > 3) return;
    app::frmResult& result = app::appWindow<app::frmResult>();
    for (int table = 0; table <= 1; ++table) {
        platform::Grid& grid = result.grdSSIonRes[table].grid();
        const int columns = table == 0 ? 11 : 7;
        for (int row = 1; row <= 3; ++row) {
            for (int k = 1; k <= columns; ++k) {
                // The 18 ions are split over two grids: the first shows ions 1 to 11, and columns
                // 1 to 7 of the second show ions 12 to 18.
                const int ionRow = table == 0 ? k : k + 11;
                const std::string note = grid.note(k, row);
                // A note that does not read as a number counts as 0, so its cell shows a zero
                // figure.
                double v = platform::toNumber(note).value_or(0.0);
                if (mode > 1) {
                    const auto f = factor(ionRow, mode == 2 ? DATA_ROW_ION_CACO3 : DATA_ROW_ION_MEQ);
                    if (!f) continue;
                    v *= *f;
                }
                const double shown = resultRounded(v);
                if (std::isfinite(shown)) grid.setText(k, row, platform::formatNumber(shown, "###,##0.00"));
            }
        }
    }
}

} // namespace gCalcIon
