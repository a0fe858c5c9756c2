// The pass tables (one row per array, and the totals row) and the pass buttons, which switch the whole
// tables tab to a pass.
#include "app/engine/engine_tables.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gUnit.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/base/rounding.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

// The number cells read the formatted texts with the locale's separators.
void takeSeparators(platform::Grid& table) {
    // Without a decimal separator the table keeps the separators it has, even when a thousand
    // separator is set.
    if (gstrDecimalSep.empty()) return;
    table.setNumberSeparators(-1, -1, gstrDecimalSep, gstrThousandSep);
}

} // namespace

// Fills the figures of rows 1 to arrays in the pass's table and the single totals row. The rows
// must already exist, and their vessels, elements and models must already be in place: mResPassSet
// writes those, and the totals row copies its model from there.
void mSetPassResultGrid(int pass, int arrays) {
    app::frmResult& w = resultWindow();
    // This comes before the first figure, because the cells read each text as it is written.
    for (int t = 0; t <= 2; ++t)
        takeSeparators(w.grdSSPassRes[t].grid());
    platform::Grid& table = w.grdSSPassRes[pass].grid();
    platform::Grid& totals = w.grdSSPassRes[0].grid();
    auto flow = [](double gpm) { return toDisplay(gUnit::kFlow, gpm); };
    auto pressure = [](double psi) { return toDisplay(gUnit::kPressure, psi); };
    // The polarisation with the three decimals of its column, as the report prints it.
    auto polarisation = [](platform::Grid& t, int row, double value) {
        // An array whose highest element recovery is 12 % has exp(0.7 x 0.12) = 1.08763, shown as
        // 1.088.
        t.setNumber(PASSRES_COL_CONC_POL, row, platform::roundHalfEven(value, 3));
    };

    // Every figure of a row from the unrounded values, as the diagram and the report show them.
    for (int a = 1; a <= arrays; ++a) {
        const figures::ArrayFigures f = figures::arrayFigures(pass, a);
        writeShown(table, PASSRES_COL_FEED, a, flow(f.feedGpm));
        writeShown(table, PASSRES_COL_PERM, a, flow(f.permeateGpm));
        writeShown(table, PASSRES_COL_CONC, a, flow(f.concentrateGpm));
        writeShown(table, PASSRES_COL_RECOVERY, a, f.recoveryPct);
        polarisation(table, a, f.polarisation);
        writeShown(table, PASSRES_COL_FEED_PRESS, a, pressure(f.feedPsi));
        writeShown(table, PASSRES_COL_CONC_PRESS, a, pressure(f.concentratePsi));
        writeShown(table, PASSRES_COL_DIFF_P, a, pressure(f.dropPsi));
        writeShown(table, PASSRES_COL_FLUX, a, toDisplay(gUnit::kFlux, f.fluxGfd));
        writeShown(table, PASSRES_COL_FEED_TDS, a, f.feedTds);
        writeShown(table, PASSRES_COL_PERM_TDS, a, f.permeateTds);
        writeShown(table, PASSRES_COL_CONC_TDS, a, f.concentrateTds);
        writeShown(table, PASSRES_COL_REJECTION, a, f.rejectionPct);
    }

    // The totals run over the arrays the projection counted (projectedArrays), not over the
    // caller's arrays.
    const figures::PassFigures f = figures::passFigures(pass);
    totals.setNumber(PASSRES_COL_VESSELS, 1, static_cast<double>(f.vessels));
    // All elements of the pass, then those in one vessel of the first array: 4 and 2 vessels of 6
    // elements give "36/6".
    totals.setText(PASSRES_COL_ELEMENTS, 1,
                   std::to_string(f.elements) + "/" + std::to_string(f.elementsPerVessel));
    const std::string models = table.text(PASSRES_COL_MODEL, 1);
    totals.setText(PASSRES_COL_MODEL, 1, models);
    // One line more than there are line breaks: a hybrid vessel with two models has one break and
    // needs two lines, and an empty text still gets one.
    w.fitTotalsRow(1 + static_cast<int>(std::count(models.begin(), models.end(), '\n')));
    writeShown(totals, PASSRES_COL_FEED, 1, flow(f.feedGpm));
    writeShown(totals, PASSRES_COL_CONC, 1, flow(f.concentrateGpm));
    writeShown(totals, PASSRES_COL_PERM, 1, flow(f.permeateGpm));
    // Pass permeate over the first array's feed, not a mean of the rows: 100 gpm feed with 50 and
    // 25 gpm permeate shows 75 %, though each array recovers 50 %.
    writeShown(totals, PASSRES_COL_RECOVERY, 1, f.recoveryPct);
    polarisation(totals, 1, f.polarisation);
    writeShown(totals, PASSRES_COL_FEED_PRESS, 1, pressure(f.feedPsi));
    writeShown(totals, PASSRES_COL_CONC_PRESS, 1, pressure(f.concentratePsi));
    // The sum of the arrays' drops, so it need not equal feed less concentrate pressure where the
    // pressure changes between arrays.
    writeShown(totals, PASSRES_COL_DIFF_P, 1, pressure(f.dropPsi));
    writeShown(totals, PASSRES_COL_FEED_TDS, 1, f.feedTds);
    writeShown(totals, PASSRES_COL_PERM_TDS, 1, f.permeateTds);
    writeShown(totals, PASSRES_COL_CONC_TDS, 1, f.concentrateTds);
    writeShown(totals, PASSRES_COL_REJECTION, 1, f.rejectionPct);
    for (int t = 0; t <= 2; ++t)
        w.grdSSPassRes[t].refreshView();
}

// Takes pass 1 or 2 only, since the other pass's table is found as 3 - pass. Views are switched
// and rows emptied first, then the tables are filled.
void mShowPass(int pass) {
    app::frmResult& w = resultWindow();
    const std::string name = "Pass" + std::to_string(pass);
    w.framSystemData[1].setCaption(name + " Data");
    w.grdSSPassRes[pass].setVisible(true);
    w.grdSSPassRes[pass].zOrder(0);
    w.grdSSPassRes[0].setVisible(true);
    w.grdSSPassRes[0].zOrder(0);
    w.grdSSPassRes[3 - pass].setVisible(false);
    // The element tables lie over the pass table and its totals row, so one left visible would
    // hide both.
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a)
            w.grdSSArrRes[ELEMTAB_INDEX(p, a)].setVisible(false);
    const int arrays = arraysOfPass(pass);
    platform::Grid& totals = w.grdSSPassRes[0].grid();
    // Down to zero first, so that no figure of the pass shown before stays in the row.
    totals.setRowCount(0);
    totals.setRowCount(1);
    totals.setText(0, 1, "Tot");
    platform::Grid& table = w.grdSSPassRes[pass].grid();
    table.setRowCount(0);
    table.setRowCount(arrays);
    w.lblElementPath.setCaption("[" + name + "]");
    // A count of 0 skips the other pass, whose rows keep their contents: pass 2 with 3 arrays
    // passes (0, 3). This must run before mSetPassResultGrid, which reads the model text of row 1.
    step([&] { mResPassSet(pass == 1 ? arrays : 0, pass == 1 ? 0 : arrays); });
    step([&] { mSetPassData(pass); });
    // Only the first MAX_ARRAYS_PER_PASS arrays have an element table; later ones appear in the
    // pass table alone.
    for (int a = 1; a <= std::min(arrays, MAX_ARRAYS_PER_PASS); ++a)
        step([&] { mSetArrayResult(pass, a); });
    step([&] { mSetPassResultGrid(pass, arrays); });
    step([&] { mSetScaleResult(pass); });
    step([&] { mSetIonResult(engine::mainTable(), MAIN_COL_PASS_FEED(pass)); });
}

} // namespace gDisplay
