// The result window put into shape for a new result: counter, buttons, element-table columns, pass-table
// rows and unit heads; then each array's vessels, elements and model in the pass tables. And the window
// emptied before a Result, or closed when its plant leaves the design window.
#include "app/engine/engine_tables.h"
#include "app/frame/app_windows.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/gDrow.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <cstdint>
#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

// Lays out the element table of one array: the unit column, one column per element of the array's
// representative vessel, a narrow grey separator and the vessel's total.
void layOutElementTable(platform::Grid& table, int arrayRecord) {
    const Vessel vessel = representativeVessel(arrayRecord);
    const int n = vessel.elements;
    table.setColumnCount(1);
    table.setColumnCount(n + 3);
    table.setNumber(1, ELEMTAB_ROW_INDEX, vessel.record);
    for (int c = 2; c <= n + 1; ++c) {
        table.setColumnWidth(c, 9);
        table.setText(c, 0, "Element " + std::to_string(c - 1));
        table.setNumber(c, ELEMTAB_ROW_INDEX, vessel.firstElement + c - 2);
    }
    table.setColumnWidth(n + 2, 0.5);
    table.setBackColor(n + 2, -1, COLOR_DESIGN_GREY);
    table.setColumnWidth(n + 3, 10);
    table.setText(n + 3, 0, "Total");
}

// Buttons and element tables of one pass: those of existing arrays shown and laid out, the others
// hidden and cut back to their unit column. Arrays beyond the sixth have neither.
void setUpPass(int pass, bool present, int arrays) {
    app::frmResult& w = resultWindow();
    auto& buttons = pass == 1 ? w.cmdArr1 : w.cmdArr2;
    for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
        const int index = ELEMTAB_INDEX(pass, a);
        platform::Grid& table = w.grdSSArrRes[index].grid();
        const bool shownArray = present && a <= arrays;
        buttons[index].setVisible(shownArray);
        if (shownArray)
            layOutElementTable(table, arrayRecord(pass, a));
        else
            table.setColumnCount(1);
        w.grdSSArrRes[index].refreshView();
    }
}

// Every view of the result window empty, the counter as the message table stands.
void clearViews() {
    app::frmResult& w = resultWindow();
    for (int i = 0; i <= 10; ++i)
        w.lblSysRes[i].setCaption("");
    for (int i = 0; i <= 30; ++i)
        if (w.lblPassRes.exists(i)) w.lblPassRes[i].setCaption("");
    w.lblResSoft.setCaption("");
    w.lblElementPath.setCaption("");
    for (int t = 0; t <= 2; ++t) {
        w.grdSSPassRes[t].grid().setRowCount(0);
        w.grdSSPassRes[t].grid().setRowCount(t == 0 ? 1 : 0);
        w.grdSSPassRes[t].refreshView();
    }
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
            w.grdSSArrRes[ELEMTAB_INDEX(p, a)].grid().setColumnCount(1);
            w.grdSSArrRes[ELEMTAB_INDEX(p, a)].refreshView();
        }
    for (int t = 0; t <= 1; ++t) {
        w.grdSSIonRes[t].grid().setText(-1, -1, "");
        w.grdSSIonRes[t].grid().setNote(-1, -1, "");
        w.grdSSIonRes[t].refreshView();
    }
    w.grdSSLESRes.grid().setText(-1, -1, "");
    w.grdSSLESRes.refreshView();
    step([] { gDrow::mClearDiagram(false); });
    mSetCounterCaption();
}

} // namespace

void mInitializeResult(int passes, int arrays1, int arrays2) {
    app::frmResult& w = resultWindow();
    w.cmdErrWarn.setCaption(gLanguage::mGetMessageArgs("R", 1, "0", "0"));
    w.cmdPass1.setVisible(true);
    setUpPass(1, true, arrays1);
    w.cmdPass2.setVisible(passes >= 2);
    setUpPass(2, passes >= 2, arrays2);

    // Every element table lies where the pass table and its totals row are, so that a shown one covers
    // both.
    const platform::forms::GridControl& first = w.grdSSArrRes[ELEMTAB_INDEX(1, 1)];
    const double width = first.width(), height = first.height();
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
            platform::forms::GridControl& table = w.grdSSArrRes[ELEMTAB_INDEX(p, a)];
            table.setVisible(false);
            table.move(w.grdSSPassRes[1].left(), w.grdSSPassRes[1].top(), width, height);
        }

    const int rows[] = {1, arrays1, arrays2};
    for (int t = 0; t <= 2; ++t) {
        platform::Grid& table = w.grdSSPassRes[t].grid();
        table.setRowCount(0);
        table.setRowCount(std::max(rows[t], 0));
    }

    const std::string flow = unitName(gUnit::kFlow);
    const std::string pressure = unitName(gUnit::kPressure);
    const std::string flux = unitName(gUnit::kFlux);
    for (int t = 1; t <= 2; ++t) {
        platform::Grid& table = w.grdSSPassRes[t].grid();
        table.setText(4, 0, "Flow Rate   (" + flow + ")");
        table.setText(9, 0, "Press.   (" + pressure + ")");
        table.setHeadText(12, 1, "(" + flux + ")");
    }
    w.lblResFlowUnit.forEach([&](platform::forms::Label& l) { l.setCaption(flow); });
    w.lblResPressUnit.forEach([&](platform::forms::Label& l) { l.setCaption(pressure); });
    const std::string temperature = unitName(gUnit::kTemperature);
    w.lblResTempUnit.forEach([&](platform::forms::Label& l) { l.setCaption(temperature); });
    w.lblResFluxUnit.forEach([&](platform::forms::Label& l) { l.setCaption(flux); });
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
            platform::Grid& table = w.grdSSArrRes[ELEMTAB_INDEX(p, a)].grid();
            for (int row : {ELEMTAB_ROW_FEED, ELEMTAB_ROW_PERM, ELEMTAB_ROW_CONC})
                table.setText(1, row, flow);
            for (int row : {ELEMTAB_ROW_FEED_PRESS, ELEMTAB_ROW_DIFF_P, ELEMTAB_ROW_OSM_PRESS})
                table.setText(1, row, pressure);
            table.setText(1, ELEMTAB_ROW_FLUX, flux);
        }

    platform::forms::GridControl& pass1 = w.grdSSPassRes[1];
    platform::forms::GridControl& pass2 = w.grdSSPassRes[2];
    pass2.setVisible(false);
    pass2.move(pass1.left(), pass1.top(), pass1.width(), pass1.height());
    pass1.setVisible(true);
    pass1.zOrder(0);
    for (int t = 0; t <= 2; ++t)
        w.grdSSPassRes[t].refreshView();
}

void mClearResultViews() {
    clearViews();
    // A report of those figures would outlive them.
    app::shownPlantChanged(app::ShownPlant::Projected);
}

void mShownPlantChanged(app::ShownPlant change) {
    app::frmResult* w = app::existingWindow<app::frmResult>();
    if (change != app::ShownPlant::Replaced || w == nullptr || !w->isLoaded()) return;
    // Its warnings go with its figures: the counter and the warnings window read them.
    mResetMessageTable();
    clearViews();
    w->cmdRES[0].setEnabled(false);
    w->hide();
}

void mResPassSet(int arrays1, int arrays2) {
    app::frmResult& w = resultWindow();
    for (int p = 1; p <= MAX_PASSES; ++p) {
        const int arrays = p == 1 ? arrays1 : arrays2;
        platform::Grid& table = w.grdSSPassRes[p].grid();
        // The vessels and elements the projection computed: a hybrid vessel holds all its kinds' elements.
        for (int a = 1; a <= arrays; ++a) {
            const figures::ArrayFigures f = figures::arrayFigures(p, a);
            table.setNumber(1, a, f.vessels);
            table.setText(2, a, std::to_string(f.elements) + "/" + std::to_string(f.elementsPerVessel));
            table.setText(3, a, f.models);
        }
        w.grdSSPassRes[p].refreshView();
    }
}

} // namespace gDisplay
