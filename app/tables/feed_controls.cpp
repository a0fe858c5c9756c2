// The feed tab's front feed, the tip look of the result window's element and scaling tables, the fouling
// defaults of a water type, the array-count clamp, and the clearing of the working tables.
#include "app/results/frmResult.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "app/tables/table_layouts.h"
#include "platform/base/text.h"

#include <cmath>

namespace gInit {

using namespace app::tables;

// mInitFeedTab moves the controls of feeds 1 and 2 onto the places of feed 0's, so raising one set
// covers the other two without hiding or disabling them. The list must name the same eleven
// controls as forEachFeedControl there, or a control left out here stays behind another feed's.
void mShowFeedControls(int feed) {
    auto& w = detail::window();
    if (feed < 0 || feed > 2) return;
    platform::forms::Control* const controls[] = {
        &w.txtTDS[feed],      &w.txtTemp[feed],   &w.txtGPM[feed],    &w.txtPercent[feed],
        &w.txtEcond[feed],    &w.txtFeedpH[feed], &w.txtTotCat[feed], &w.txtTotAn[feed],
        &w.txtExtraIon[feed], &w.cboFeed[feed],   &w.grdSSIons[feed]};
    for (platform::forms::Control* c : controls)
        c->zOrder(0);
}

void mInitResultTextTips() {
    auto& result = app::appWindow<app::frmResult>();
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a)
            result.grdSSArrRes[ELEMTAB_INDEX(p, a)].grid().setTipStyle(detail::tableTipStyle());
    result.grdSSLESRes.grid().setTipStyle(detail::tableTipStyle());
}

// Both the internal and the display column get the same figure, because a percentage has no unit
// to convert. Pass 1's rates are looked up by the name feed 1's list shows, so that list must be
// filled and set before the call.
void mSetFoulingByWaterType(int index) {
    auto& w = detail::window();
    auto& pass = w.grdSSPass.grid();
    if (index == 2) {
        pass.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_FLUX_DECLINE, 5);
        pass.setNumber(PASS_COL_INTERNAL(2), PASS_ROW_SP_INCREASE, 8);
        pass.setNumber(PASS_COL_DISPLAY(2), PASS_ROW_FLUX_DECLINE, 5);
        pass.setNumber(PASS_COL_DISPLAY(2), PASS_ROW_SP_INCREASE, 8);
        return;
    }
    if (index != 1) return;
    // The fouling rates belong to the eight named water types, found by name, not by list position.
    static const char* const kTypeNames[DATA_FIXED_WATER_TYPES] = {
        "Well Water SDI<3",        "Surface Water SDI<3", "Surface Water SDI<5", "Tertiary Effluent SDI<3",
        "Tertiary Effluent SDI<5", "Sea Water SDI<3",     "Sea Water SDI<5",     "RO/UF Permeate SDI<1"};
    const std::string name(platform::trimBlanks(w.cboFeed[1].text()));
    // A name outside the eight, such as "Test" in the fixed list, leaves both at 0, and the zeros
    // are still written below, so the rates of the source chosen before do not linger.
    double decline = 0.0, increase = 0.0;
    for (int k = 1; k <= DATA_FIXED_WATER_TYPES; ++k) {
        if (name != kTypeNames[k - 1]) continue;
        const auto& data = w.grdSSData.grid();
        decline = data.numberOr(DATA_COL_WATER_TYPE(k), DATA_ROW_WT_FLUX_DECLINE, 0.0);
        increase = data.numberOr(DATA_COL_WATER_TYPE(k), DATA_ROW_WT_SP_INCREASE, 0.0);
        break;
    }
    for (int col : {PASS_COL_INTERNAL(1), PASS_COL_DISPLAY(1)}) {
        pass.setNumber(col, PASS_ROW_FLUX_DECLINE, decline);
        pass.setNumber(col, PASS_ROW_SP_INCREASE, increase);
    }
}

// Rounding comes before the range check: 0.4 becomes 0 and then 1, 6.6 becomes 7 and then 6. A
// half goes to the even neighbour in the default rounding mode, so 2.5 gives 2. The cast is
// reached only by a value already in range.
int clampArrayCount(double count) {
    if (!std::isfinite(count)) return 1;
    const double whole = std::nearbyint(count);
    if (whole < 1) return 1;
    if (whole > MAX_ARRAYS_PER_PASS) return MAX_ARRAYS_PER_PASS;
    return static_cast<int>(whole);
}

void mClearWorkTables() {
    auto& w = detail::window();
    w.grdSSError.grid().setRowCount(0);
    // A projection computes one vessel per array: the tables start again from one record.
    for (platform::forms::GridControl* records : {&w.grdSSpVessel, &w.grdSSpElement}) {
        records->grid().setColumnCount(3);
        setRecordStreamKinds(records->grid(), 1, 3);
    }
    for (platform::forms::GridControl* t :
         {&w.grdSSpMain, &w.grdSSpArray, &w.grdSSpVessel, &w.grdSSpElement, &w.grdSSLesSCRes,
          &w.grdSSpArrayRes, &w.grdSSpVesselRes, &w.grdSSpElementRes})
        t->grid().setNumber(-1, -1, 0.0);
    // Only the value columns are cleared; the columns between them hold the names
    // layoutMainResultTable wrote.
    for (int col :
         {RES_COL_SYS_VALUE, RES_COL_MAIN_VALUE, RES_COL_FLOW_ION_VALUE, RES_COL_PASS(1), RES_COL_PASS(2)})
        w.grdSSpMainRes.grid().setNumber(col, -1, 0.0);
}

} // namespace gInit
