// The ion tables of one stream triple with their unit button, and the scaling table of a pass's
// concentrate with its red rows and their tips; a figure the projection could not form shows its mark.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_units.h"
#include "app/engine/engine_tables.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

// Scaling-table row of each of a pass's seven scale-warning rows (base, base + 1, ...), and its note.
struct ScaleMark {
    int tableRow;
    const char* note;
};
constexpr ScaleMark kScaleMarks[7] = {{3, "Limit 100%"},
                                      {4, "Limit 100%"},
                                      {5, "Limit 100%"},
                                      {6, "Limit 100%"},
                                      {7, "Limit 100%"},
                                      {LESRES_ROW_LSI, "LSI > -0.2"},
                                      {LESRES_ROW_SDSI, "S&DSI > 0.0"}};

} // namespace

void mSetIonResult(const platform::Grid& streams, int firstCol) {
    app::frmResult& w = resultWindow();
    platform::Grid* tables[2] = {&w.grdSSIonRes[0].grid(), &w.grdSSIonRes[1].grid()};
    for (int r = 1; r <= IONRES_STREAM_ROWS; ++r)
        for (int i = 1; i <= 3; ++i) {
            const int source = firstCol + i - 1;
            const double v = cellValue(streams, source, r);
            platform::Grid& table = *tables[r <= IONRES_SPLIT_ROW ? 0 : 1];
            const int col = r <= IONRES_SPLIT_ROW ? r : r - IONRES_SPLIT_ROW;
            if (streamRowMayBeUnknown(r) && isUnknown(streams, source, r)) {
                table.setText(col, i, kUnknownMark);
                table.setNote(col, i, "");
                continue;
            }
            writeShown(table, col, i, v);
            // The unit button converts from the value as stored, not from the rounded text.
            table.setNote(col, i, platform::numberText(v));
        }
    w.cmdResScanUnit.setTag("2");
    w.cmdResScanUnit.setCaption("mg/l");
    for (int t = 0; t <= 1; ++t)
        w.grdSSIonRes[t].refreshView();
}

void mNextIonUnit() {
    app::frmResult& w = resultWindow();
    // The tag names the unit this click applies; anything else starts the cycle again at mg/L.
    const double tag = engine::textNumber(w.cmdResScanUnit.tag()).value_or(1.0);
    const int mode = tag == 2.0 || tag == 3.0 ? static_cast<int>(tag) : 1;
    gCalcIon::mSetResultIonUnit(mode);
    static const char* const kCaptions[] = {"", "mg/l", "CaCO3", "meq/l"};
    w.cmdResScanUnit.setTag(std::to_string(mode % 3 + 1));
    w.cmdResScanUnit.setCaption(kCaptions[mode]);
    for (int t = 0; t <= 1; ++t)
        w.grdSSIonRes[t].refreshView();
}

void detail::markScaleRows(int pass) {
    app::frmResult& w = resultWindow();
    platform::Grid& table = w.grdSSLESRes.grid();
    const platform::Grid& messages = engine::messageTable();
    table.setForeColor(1, -1, kBlack);
    bool marked = false;
    for (int k = 0; k < 7; ++k) {
        const ScaleMark& mark = kScaleMarks[k];
        const bool raised = cellCount(messages, MSG_COL_FLAG, MSG_ROW_SCALE_BASE(pass) + k) == 1;
        table.setNote(1, mark.tableRow, raised ? mark.note : "");
        if (raised) table.setForeColor(1, mark.tableRow, kRed);
        marked = marked || raised;
    }
    if (marked) {
        platform::TipStyle style = table.tipStyle();
        style.mode = platform::TipMode::Fixed;
        table.setTipStyle(style);
    }
    w.grdSSLESRes.refreshView();
}

void mSetScaleResult(int pass) {
    platform::Grid& table = resultWindow().grdSSLESRes.grid();
    table.setText(-1, -1, "");
    const platform::Grid& res = engine::mainResTable();
    for (int c = LESRES_ROW_LSI; c < LESRES_ROW_IONIC; ++c) {
        const int row = RES_ROW_LSI + c - LESRES_ROW_LSI;
        const bool unknown = resultRowMayBeUnknown(row) && isUnknown(res, RES_COL_PASS(pass), row);
        // These cells hold texts (they may show the mark): the number in the form the table's others show.
        table.setText(1, c,
                      unknown ? std::string(kUnknownMark)
                              : platform::formatFigure(cellValue(res, RES_COL_PASS(pass), row), 3));
    }
    // A design without an ion analysis has only placeholder ions: no ionic strength to tell.
    if (!engine::ionAnalysis()) {
        table.setText(1, LESRES_ROW_IONIC, std::string(kUnknownMark));
        markScaleRows(pass);
        return;
    }
    const int conc = MAIN_COL_PASS_CONC(pass);
    platform::Grid& main = engine::mainTable();
    double k1 = 0, k2 = 0, hco3 = 0, mwHco3 = 0, ionic = 0;
    gCalcIon::mCalcIonicStrength(conc, cellValue(main, conc, ROW_TEMP), k1, k2, hco3, mwHco3, ionic, true, 0,
                                 true, &main);
    table.setText(1, LESRES_ROW_IONIC, platform::formatFigure(ionic, 3));
    markScaleRows(pass);
}

void mScaleTip(int row, platform::TipRequest& tip) {
    tip.text = resultWindow().grdSSLESRes.grid().note(1, row);
    tip.show = !tip.text.empty();
}

} // namespace gDisplay
