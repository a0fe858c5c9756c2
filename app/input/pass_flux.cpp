// The average flux of a pass: the permeate through its membranes over their area, converted once and
// shown with the cell's decimals, so that it reads as the pass's flows and area give it by hand.
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"

#include <optional>

namespace gArray {

using namespace app::tables;
using app::input::needNumber;
using app::input::needWhole;

namespace {

// The flux in gfd, or none when the pass's area or flows cannot be read.
std::optional<double> passFluxGfd(app::frmSubMain& w, int pass) {
    const bool hybrid = w.chkSystem[app::input::kHybrid].isChecked();
    const platform::Grid& table = hybrid ? w.grdSSHybrid[pass].grid() : w.grdSSArray[pass].grid();
    const platform::Grid& t = w.grdSSPass.grid();
    try {
        double areaFt2 = 0;
        for (int k = 1; k <= table.columnCount(); ++k)
            areaFt2 += needWhole(table, k, ARRAY_ROW_VESSELS) * needNumber(table, k, ARRAY_ROW_AREA) *
                       needWhole(table, k, ARRAY_ROW_ELEMENTS);
        // The pass table shows pass 1's permeate without the split and pass 2's with it; the membranes of
        // pass 1 make the split too, those of pass 2 do not.
        const double split = needNumber(t, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT);
        double flow = needNumber(t, PASS_COL_DISPLAY(pass), PASS_ROW_PERMEATE);
        if (split != 0 && w.chkSystem[app::input::kSplit].isChecked()) flow += pass == 1 ? split : -split;
        const double blending = needNumber(t, PASS_COL_DISPLAY(pass), PASS_ROW_BLENDING);
        if (blending != 0 && w.chkSystem[app::input::kBlending].isChecked()) flow -= blending;
        // gpm to gallons per day; the flow is taken as the table shows it, in whatever unit it shows.
        return app::input::finite(
            app::input::quotient(app::input::toInternal(gUnit::kFlow, flow) * 1440, areaFt2));
    } catch (const app::input::InputFault&) {
        return std::nullopt;
    }
}

} // namespace

void mCalcPassFlux(int pass) {
    app::frmSubMain& w = app::engine::designWindow();
    const auto flux = passFluxGfd(w, pass);
    if (!flux) return;
    platform::Grid& t = w.grdSSPass.grid();
    // A flux unit that is none of the list's leaves the row as it was.
    const int unit = w.cboUnit[gUnit::kFlux].listIndex();
    if (unit != 0 && unit != 1) return;
    double shown = *flux;
    gUnit::mConvertUnit(gUnit::kFlux, *flux, shown, true);
    t.setNumber(PASS_COL_INTERNAL(pass), PASS_ROW_AVG_FLUX, *flux);
    t.setNumber(PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX, shown);
}

} // namespace gArray
