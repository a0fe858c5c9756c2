// The result display's driver, the system data and the two-decimal result format.
#include "app/results/gDisplay.h"

#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDrow.h"
#include "app/results/result_figures.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

// The two set-up steps tell the user when they fail, naming themselves, and the driver goes on.
void reportedStep(const char* name, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& e) {
        platform::forms::msgBox(std::string(name) + " : " + e.what());
    }
}

void letPaintThrough() {
    platform::forms::eventPump().letPaintThrough();
}

} // namespace

std::string mFormatNumber(double value) {
    return platform::formatFigure(std::isfinite(value) ? value : 0.0, 2);
}

std::string mFormatNumber(std::string_view cellText) {
    const std::string_view text = platform::trimBlanks(cellText);
    if (text.empty()) return mFormatNumber(0.0);
    return mFormatNumber(engine::textNumber(text).value_or(0.0));
}

void mSetSystemData() {
    app::frmResult& w = resultWindow();
    for (int i = 0; i <= 10; ++i)
        w.lblSysRes[i].setCaption("");
    // What enters and what leaves the plant, so that feed = product + concentrate in flow and salt.
    const figures::PlantFigures f = figures::plantFigures();
    auto stream = [&](int first, double gpm, double tds, double psi) {
        w.lblSysRes[first].setCaption(mFormatNumber(toDisplay(gUnit::kFlow, gpm)));
        w.lblSysRes[first + 1].setCaption(mFormatNumber(tds));
        w.lblSysRes[first + 2].setCaption(mFormatNumber(toDisplay(gUnit::kPressure, psi)));
    };
    stream(1, f.feedGpm, f.feedTds, f.feedPsi);
    stream(4, f.productGpm, f.productTds, f.productPsi);
    w.lblSysRes[0].setCaption(mFormatNumber(f.recoveryPct));
    stream(7, f.concentrateGpm, f.concentrateTds, f.concentratePsi);
    w.lblSysRes[10].setCaption(mFormatNumber(
        toDisplay(gUnit::kTemperature, cellValue(engine::mainTable(), MAIN_COL_RAW_FEED, ROW_TEMP))));
}

void mDisplayResult(bool isSubMain) {
    app::frmSubMain& design = engine::designWindow();
    platform::Grid& pass = engine::passTable();
    const int passes = std::clamp(
        static_cast<int>(platform::roundHalfEven(engine::textNumber(design.txtPassQty.text()).value_or(1.0))),
        1, MAX_PASSES);
    const int arrays1 = arraysOfPass(1);
    int arrays2 = arraysOfPass(2);
    pass.setNumber(PASS_COL_INTERNAL(1), PASS_ROW_ARRAY_COUNT, arrays1);
    pass.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_ARRAY_COUNT, arrays2);

    step([&] { gDrow::mClearDiagram(isSubMain); });
    step([&] { gDrow::mDrawPumpArray(passes, arrays1, arrays2, isSubMain); });
    step([&] { gDrow::mDrawFlowLines(passes, arrays1, arrays2, isSubMain); });
    if (isSubMain) {
        step([] { gDrow::mFitSketch(); });
        return;
    }
    // Whatever the drawing made of it, a single pass has no second pass's arrays to fill.
    if (passes < 2) arrays2 = 0;

    step([&] { gDrow::mSetPositionTips(passes, arrays1, arrays2); });
    step([&] { gDrow::mSetArrayTips(passes, arrays1, arrays2); });
    letPaintThrough();
    reportedStep("gResult.mInitializeResult", [&] { mInitializeResult(passes, arrays1, arrays2); });
    letPaintThrough();
    reportedStep("gResult.mResPassSet", [&] { mResPassSet(arrays1, arrays2); });
    step([] { mSetSystemData(); });
    step([] { mSetPassData(1); });
    step([&] { mSetPassResultGrid(1, arrays1); });
    step([] { mSetScaleResult(1); });
    step([&] { mCheckDesignLimits(passes); });
    step([] { mSetArrayResult(1, 1); });
    step([] { mSetIonResult(engine::mainTable(), MAIN_COL_PASS_FEED(1)); });
    step([] { resultWindow().grdSSPassRes[0].zOrder(0); });
    // The counter always tells what the message table holds, also when a check above failed midway.
    step([] { mSetCounterCaption(); });
    // A projection now exists for the report to print.
    resultWindow().cmdRES[0].setEnabled(true);
}

} // namespace gDisplay
