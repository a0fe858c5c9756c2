// The average flux of a pass: the permeate through its membranes over their area, converted once and
// shown with the cell's decimals, so that it reads as the pass's flows and area give it by hand.
#include "app/engine/catalogue.h"
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"

#include <optional>
#include <string>

namespace gArray {

using namespace app::tables;
using app::input::needNumber;
using app::input::needWhole;

namespace {

// The membrane area of a pass in ft2: the elements of the models its table names, each model's area
// taken from the catalogue as the projection takes it, never from the table's hidden copy of the
// model's data, which a case put back, a file opened or a model name typed leaves as it was. The columns
// counted are the projection's: one per array, or with "Hybrid" one per element kind of each array, in
// the order of the arrays; a column beyond them holds no membrane of this plant.
double passAreaFt2(app::frmSubMain& w, int pass) {
    const bool hybrid = w.chkSystem[app::input::kHybrid].isChecked();
    const platform::Grid& arrays = w.grdSSArray[pass].grid();
    const platform::Grid& table = hybrid ? w.grdSSHybrid[pass].grid() : arrays;
    const platform::Grid& data = w.grdSSData.grid();
    const int arrayCount = needWhole(w.grdSSPass.grid(), PASS_COL_DISPLAY(pass), PASS_ROW_ARRAY_COUNT);
    double areaFt2 = 0;
    int col = 0;
    for (int a = 1; a <= arrayCount; ++a) {
        const int kinds = hybrid ? needWhole(arrays, a, ARRAY_ROW_KINDS) : 1;
        if (kinds < 1) throw app::input::InputFault("array " + std::to_string(a) + " has no element kind");
        for (int k = 1; k <= kinds; ++k) {
            if (++col > table.columnCount()) throw app::input::InputFault("the table lacks a column");
            const std::string model = table.text(col, ARRAY_ROW_MODEL);
            const int row = app::engine::findModelRow(data, model, true);
            if (row == 0)
                throw app::input::InputFault("model " + model + " is not in the catalogue", model,
                                             app::input::InputFault::Subject::Model);
            areaFt2 += needWhole(table, col, ARRAY_ROW_VESSELS) * needNumber(data, DATA_COL_AREA, row) *
                       needWhole(table, col, ARRAY_ROW_ELEMENTS);
        }
    }
    return areaFt2;
}

// The flux in gfd, or none when the pass's area or flows cannot be read.
std::optional<double> passFluxGfd(app::frmSubMain& w, int pass) {
    const platform::Grid& t = w.grdSSPass.grid();
    try {
        const double areaFt2 = passAreaFt2(w, pass);
        // The pass's own flows in gpm, as the balance keeps them, not their two-decimal display cells:
        // pass 1's permeate with the split its membranes also make, pass 2's without it. The blending
        // bypasses the membranes while it counts.
        double gpm = needNumber(t, PASS_COL_INTERNAL(pass), PASS_ROW_PERMEATE);
        if (w.chkSystem[app::input::kBlending].isChecked())
            gpm -= needNumber(t, PASS_COL_INTERNAL(pass), PASS_ROW_BLENDING);
        return app::input::finite(app::input::quotient(gpm * 1440, areaFt2));
    } catch (const app::input::InputFault&) {
        return std::nullopt;
    }
}

} // namespace

void mCalcPassFlux(int pass) {
    app::frmSubMain& w = app::engine::designWindow();
    platform::Grid& t = w.grdSSPass.grid();
    // A flux unit that is none of the list's leaves the row as it was.
    const int unit = w.cboUnit[gUnit::kFlux].listIndex();
    if (unit != 0 && unit != 1) return;
    const auto flux = passFluxGfd(w, pass);
    if (!flux) {
        // A flux the tables cannot give (a model the catalogue lacks, a half-typed count) is shown as
        // none: the figure of the plant before the edit would read as this plant's.
        for (int col : {PASS_COL_INTERNAL(pass), PASS_COL_DISPLAY(pass)})
            app::tables::markUnknown(t, col, PASS_ROW_AVG_FLUX);
        return;
    }
    double shown = *flux;
    gUnit::mConvertUnit(gUnit::kFlux, *flux, shown, true);
    t.setNumber(PASS_COL_INTERNAL(pass), PASS_ROW_AVG_FLUX, *flux);
    t.setNumber(PASS_COL_DISPLAY(pass), PASS_ROW_AVG_FLUX, shown);
}

} // namespace gArray
