// The pass-data frame: the named streams of one pass with flow, TDS and pressure, its recovery and
// rejection, ageing, average flux, dose, softener, array recycle and feed temperature.
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

struct StreamShown {
    double flow = 0, tds = 0, pressure = 0; // display units, unrounded
};

StreamShown streamOf(int col) {
    const platform::Grid& m = engine::mainTable();
    return {toDisplay(gUnit::kFlow, cellValue(m, col, ROW_FLOW)), cellValue(m, col, ROW_TDS),
            toDisplay(gUnit::kPressure, cellValue(m, col, ROW_PRESSURE))};
}

void showRow(app::frmResult& w, int first, const StreamShown& s) {
    w.lblPassRes[first].setCaption(mFormatNumber(s.flow));
    w.lblPassRes[first + 1].setCaption(mFormatNumber(s.tds));
    w.lblPassRes[first + 2].setCaption(mFormatNumber(s.pressure));
}

void showDose(app::frmResult& w, app::frmSubMain& d, int pass) {
    const bool dosed = pass == 1 ? d.chkScale[1].isChecked() : d.chkSystem[5].isChecked();
    if (!dosed) {
        w.lblDoseIon.setCaption("Dose");
        w.lblPassRes[27].setCaption("0");
        return;
    }
    if (pass == 1) {
        // The chemical that moved the pH the asked way, which may be the other kind from the one chosen.
        w.lblDoseIon.setCaption(figures::dosedChemical(gCalcIon::mPretreatChemical(), d.cboDoChem) + "(" +
                                d.txtChemConce.text() + ") Dose");
        w.lblPassRes[27].setCaption(d.txtChemDoRate.text());
    } else {
        // The second pass's dose is the one the projection computed and left in its hidden box.
        w.lblDoseIon.setCaption(figures::dosedChemical(gintSys2ndDosedChem, d.cboSysChem[0]) + "(" +
                                d.txtSys2ndConc.text() + ") Dose");
        w.lblPassRes[27].setCaption(mFormatNumber(d.txtSys2ndChemDoRate.text()));
    }
}

void showRecycle(app::frmResult& w, int pass) {
    const platform::Grid& res = engine::mainResTable();
    const double recycleGpm = cellValue(res, RES_COL_PASS(pass), RES_ROW_RECIRC_FLOW);
    if (recycleGpm > 0.0) {
        w.lblPassRes[30].setCaption(mFormatNumber(toDisplay(gUnit::kFlow, recycleGpm)));
        w.lblPassRes[29].setCaption(res.text(RES_COL_PASS(pass), RES_ROW_RECIRC_FROM) + " >> " +
                                    res.text(RES_COL_PASS(pass), RES_ROW_RECIRC_TO) + ", ");
        w.lblResFlowUnit[10].setCaption(unitName(gUnit::kFlow));
    } else {
        w.lblPassRes[29].setCaption("No");
        w.lblPassRes[30].setCaption("");
        w.lblResFlowUnit[10].setCaption("");
    }
}

} // namespace

void mSetPassData(int pass) {
    app::frmResult& w = resultWindow();
    app::frmSubMain& d = engine::designWindow();
    const platform::Grid& main = engine::mainTable();
    const platform::Grid& passTable = engine::passTable();
    for (int i = 0; i <= 28; ++i)
        w.lblPassRes[i].setCaption("");

    StreamShown raw = streamOf(pass == 1 ? MAIN_COL_RAW_FEED : MAIN_COL_PASS1_LAST_PROD);
    // The second pass is fed by the first pass's permeate and its blending, each converted on its own.
    if (pass == 2) raw.flow = streamOf(MAIN_COL_PASS_PROD(1)).flow + streamOf(MAIN_COL_BLEND(1)).flow;
    showRow(w, 1, raw);
    if (pass == 1 && d.chkSystem[9].isChecked()) showRow(w, 4, streamOf(MAIN_COL_PASS2_LAST_CONC));
    if (cellValue(main, MAIN_COL_BLEND(pass), ROW_FLOW) > 0.0) showRow(w, 7, streamOf(MAIN_COL_BLEND(pass)));
    const StreamShown feed = streamOf(MAIN_COL_PASS_FEED(pass));
    const StreamShown permeate = streamOf(MAIN_COL_PASS_PROD(pass));
    showRow(w, 10, feed);
    showRow(w, 13, permeate);

    // The split leaves pass 1 as permeate too, so it counts towards the pass's recovery.
    const double split = pass == 1 ? cellValue(passTable, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT) : 0.0;
    w.lblPassRes[0].setCaption(mFormatNumber(100.0 * ratio(split + permeate.flow, feed.flow)));
    StreamShown product = streamOf(pass == 1 ? MAIN_COL_PASS1_LAST_PROD : MAIN_COL_PASS2_LAST_PROD);
    if (pass == 1) product.flow += streamOf(MAIN_COL_BLEND(2)).flow;
    showRow(w, 16, product);
    showRow(w, 19, streamOf(MAIN_COL_PASS_CONC(pass)));

    // The pass's rejection as its totals row and the report give it: against the feed its membranes get
    // (after the dose before the pass), of all the permeate they make (as the recovery, the split's too).
    const figures::PassFigures made = figures::passFigures(pass);
    w.lblPassRes[22].setCaption(mFormatNumber(made.rejectionPct));

    for (int row = PASS_ROW_FLUX_DECLINE; row < PASS_ROW_AVG_FLUX; ++row)
        w.lblPassRes[23 + row - PASS_ROW_FLUX_DECLINE].setCaption(
            mFormatNumber(cellValue(passTable, PASS_COL_DISPLAY(pass), row)));
    // The average flux the arrays made, as their rows and the report show it; the pass table's is the
    // design's target.
    const double fluxShown = toDisplay(gUnit::kFlux, made.fluxGfd);
    w.lblPassRes[23 + PASS_ROW_AVG_FLUX - PASS_ROW_FLUX_DECLINE].setCaption(mFormatNumber(fluxShown));
    writeShown(w.grdSSPassRes[0].grid(), PASSRES_COL_FLUX, 1, fluxShown);

    showDose(w, d, pass);
    w.lblResSoft.setCaption(d.chkScale[0].isChecked() ? "Yes" : "No");
    w.lblResScan[21].setCaption(engine::recycleTable().text(1, 0));
    showRecycle(w, pass);
    w.lblPassRes[28].setCaption(
        mFormatNumber(toDisplay(gUnit::kTemperature, cellValue(main, MAIN_COL_RAW_FEED, ROW_TEMP))));
}

} // namespace gDisplay
