// The pass tables (one row per array, and the totals row) and the pass buttons, which switch the whole
// tables tab to a pass.
#include "app/engine/engine_tables.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gUnit.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

// Rejection in % from two TDS values as shown; none to tell without a feed TDS.
double rejection(double permeateTds, double feedTds) {
    return feedTds == 0.0 ? 0.0 : 100.0 * (1.0 - permeateTds / feedTds);
}

// The number cells read the formatted texts with the locale's separators.
void takeSeparators(platform::Grid& table) {
    if (gstrDecimalSep.empty()) return;
    table.setNumberSeparators(-1, -1, gstrDecimalSep, gstrThousandSep);
}

} // namespace

void mSetPassResultGrid(int pass, int arrays) {
    app::frmResult& w = resultWindow();
    for (int t = 0; t <= 2; ++t)
        takeSeparators(w.grdSSPassRes[t].grid());
    platform::Grid& table = w.grdSSPassRes[pass].grid();
    platform::Grid& totals = w.grdSSPassRes[0].grid();
    const platform::Grid& streams = engine::arrayTable();
    const platform::Grid& arrayRes = engine::arrayResTable();
    const int firstRecord = pass == 1 ? 0 : arraysOfPass(1);
    auto in = [&](int kind, int col, int row) { return toDisplay(kind, cellValue(streams, col, row)); };
    auto at = [&](int col, int row) { return cellValue(table, col, row); };

    for (int a = 1; a <= arrays; ++a) {
        const int r = firstRecord + a;
        writeShown(table, PASSRES_COL_FEED, a, in(gUnit::kFlow, STREAM_COL_FEED(r), ROW_FLOW));
        writeShown(table, PASSRES_COL_PERM, a, in(gUnit::kFlow, STREAM_COL_PERM(r), ROW_FLOW));
        // The concentrate as the difference of the two flows shown, so that the row adds up.
        writeShown(table, PASSRES_COL_CONC, a, at(PASSRES_COL_FEED, a) - at(PASSRES_COL_PERM, a));
    }
    for (int a = 1; a <= arrays; ++a) {
        const int r = firstRecord + a;
        writeShown(table, PASSRES_COL_FEED_PRESS, a, in(gUnit::kPressure, STREAM_COL_FEED(r), ROW_PRESSURE));
        writeShown(table, PASSRES_COL_CONC_PRESS, a, in(gUnit::kPressure, STREAM_COL_CONC(r), ROW_PRESSURE));
    }
    for (int a = 1; a <= arrays; ++a) {
        const int r = firstRecord + a;
        writeShown(table, PASSRES_COL_FEED_TDS, a, cellValue(streams, STREAM_COL_FEED(r), ROW_TDS));
        writeShown(table, PASSRES_COL_PERM_TDS, a, cellValue(streams, STREAM_COL_PERM(r), ROW_TDS));
        writeShown(table, PASSRES_COL_CONC_TDS, a, cellValue(streams, STREAM_COL_CONC(r), ROW_TDS));
    }
    for (int a = 1; a <= arrays; ++a) {
        // Arrays beyond the sixth have no element table to take the polarisation from.
        double cp = 0.0;
        if (a <= MAX_ARRAYS_PER_PASS) {
            const platform::Grid& elements = w.grdSSArrRes[ELEMTAB_INDEX(pass, a)].grid();
            cp =
                engine::textNumber(elements.text(elements.columnCount(), ELEMTAB_ROW_CONC_POL)).value_or(0.0);
        }
        writeShown(table, PASSRES_COL_CONC_POL, a, cp);
        writeShown(table, PASSRES_COL_FLUX, a,
                   toDisplay(gUnit::kFlux, cellValue(arrayRes, firstRecord + a, ARRAYRES_ROW_AVG_FLUX)));
    }

    // Row values and the totals from the texts as shown.
    std::int64_t vessels = 0, elements = 0;
    double permeate = 0.0, pressureDrop = 0.0;
    const platform::Grid& design = engine::designArrays(pass);
    const int rows = table.rowCount();
    for (int g = 1; g <= rows; ++g) {
        writeShown(table, PASSRES_COL_RECOVERY, g,
                   100.0 * ratio(at(PASSRES_COL_PERM, g), at(PASSRES_COL_FEED, g)));
        writeShown(table, PASSRES_COL_DIFF_P, g,
                   at(PASSRES_COL_FEED_PRESS, g) - at(PASSRES_COL_CONC_PRESS, g));
        writeShown(table, PASSRES_COL_REJECTION, g,
                   rejection(at(PASSRES_COL_PERM_TDS, g), at(PASSRES_COL_FEED_TDS, g)));
        const int rowVessels = cellCount(table, PASSRES_COL_VESSELS, g);
        vessels += rowVessels;
        // Arrays may hold different numbers of elements per vessel: the total counts each array's own.
        elements += static_cast<std::int64_t>(rowVessels) * cellCount(design, g, ARRAY_ROW_ELEMENTS);
        permeate += at(PASSRES_COL_PERM, g);
        pressureDrop += at(PASSRES_COL_DIFF_P, g);
        if (g == 1) {
            totals.setText(PASSRES_COL_MODEL, 1, table.text(PASSRES_COL_MODEL, 1));
            for (int col : {PASSRES_COL_FEED, PASSRES_COL_FEED_PRESS, PASSRES_COL_FEED_TDS})
                writeShown(totals, col, 1, at(col, 1));
        }
        if (g == rows) {
            totals.setNumber(PASSRES_COL_VESSELS, 1, static_cast<double>(vessels));
            totals.setText(PASSRES_COL_ELEMENTS, 1,
                           std::to_string(elements) + "/" +
                               std::to_string(cellCount(design, 1, ARRAY_ROW_ELEMENTS)));
            totals.setNumber(PASSRES_COL_PERM, 1, permeate);
            writeShown(totals, PASSRES_COL_RECOVERY, 1,
                       100.0 * ratio(cellValue(totals, PASSRES_COL_PERM, 1),
                                     cellValue(totals, PASSRES_COL_FEED, 1)));
            totals.setNumber(PASSRES_COL_CONC_POL, 1, at(PASSRES_COL_CONC_POL, g));
            for (int col : {PASSRES_COL_CONC, PASSRES_COL_CONC_PRESS, PASSRES_COL_CONC_TDS})
                writeShown(totals, col, 1, at(col, g));
            writeShown(totals, PASSRES_COL_DIFF_P, 1, pressureDrop);
        }
    }
    totals.setNumber(PASSRES_COL_PERM_TDS, 1,
                     cellValue(engine::mainTable(), MAIN_COL_PASS_PROD(pass), ROW_TDS));
    writeShown(
        totals, PASSRES_COL_REJECTION, 1,
        rejection(cellValue(totals, PASSRES_COL_PERM_TDS, 1), cellValue(totals, PASSRES_COL_FEED_TDS, 1)));
    for (int t = 0; t <= 2; ++t)
        w.grdSSPassRes[t].refreshView();
}

void mShowPass(int pass) {
    app::frmResult& w = resultWindow();
    const std::string name = "Pass" + std::to_string(pass);
    w.framSystemData[1].setCaption(name + " Data");
    w.grdSSPassRes[pass].setVisible(true);
    w.grdSSPassRes[pass].zOrder(0);
    w.grdSSPassRes[0].setVisible(true);
    w.grdSSPassRes[0].zOrder(0);
    w.grdSSPassRes[3 - pass].setVisible(false);
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a)
            w.grdSSArrRes[ELEMTAB_INDEX(p, a)].setVisible(false);
    const int arrays = arraysOfPass(pass);
    platform::Grid& totals = w.grdSSPassRes[0].grid();
    totals.setRowCount(0);
    totals.setRowCount(1);
    totals.setText(0, 1, "Tot");
    platform::Grid& table = w.grdSSPassRes[pass].grid();
    table.setRowCount(0);
    table.setRowCount(arrays);
    w.lblElementPath.setCaption("[" + name + "]");
    step([&] { mResPassSet(pass == 1 ? arrays : 0, pass == 1 ? 0 : arrays); });
    step([&] { mSetPassData(pass); });
    for (int a = 1; a <= std::min(arrays, MAX_ARRAYS_PER_PASS); ++a)
        step([&] { mSetArrayResult(pass, a); });
    step([&] { mSetPassResultGrid(pass, arrays); });
    step([&] { mSetScaleResult(pass); });
    step([&] { mSetIonResult(engine::mainTable(), MAIN_COL_PASS_FEED(pass)); });
}

} // namespace gDisplay
