// The average flux of a pass: the permeate through its membranes over their area, to a tenth of a gfd.
#include "app/engine/engine_tables.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "platform/base/rounding.h"

#include <cmath>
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
        double flux = app::input::quotient(flow, areaFt2);
        switch (w.cboUnit[0].listIndex()) {
        case 0:
            gInit::mM3hrToGpd(flux, flux);
            break;
        case 1:
            flux *= 1440;
            break;
        default:
            break;
        }
        // Up to the next tenth from a twentieth on: Whole(f x 10 + 0.5) / 10, so 12.34 gives 12.4.
        const double tenths = platform::roundHalfEven(flux * 10 + 0.5);
        if (!std::isfinite(tenths)) return std::nullopt;
        return tenths / 10;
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
    switch (w.cboUnit[2].listIndex()) {
    case 0: {
        double lmh = 0;
        gInit::mGfdToLmh(*flux, lmh);
        t.setNumber(PASS_COL_INTERNAL(pass), PASS_ROW_AVG_FLUX, *flux);
        t.setNumber(PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX, lmh);
        break;
    }
    case 1:
        t.setNumber(PASS_COL_INTERNAL(pass), PASS_ROW_AVG_FLUX, *flux);
        t.setNumber(PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX, *flux);
        break;
    default:
        break;
    }
}

} // namespace gArray
