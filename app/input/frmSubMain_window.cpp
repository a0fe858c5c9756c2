// The design window's frame: the switch between the main tabs with the checks each tab needs first, the
// hidden viewer of the working tables, and the case note's select-all key.
#include "app/input/frmSubMain.h"

#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_scale.h"
#include "app/chemistry/ion_column.h"
#include "app/frame/gLanguage.h"
#include "app/input/feed_values.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "platform/base/text.h"

#include <algorithm>

namespace app {

using namespace platform::forms;
using namespace app::tables;

namespace {

constexpr int kTabFeed = 0;
constexpr int kTabScaling = 1;
constexpr int kTabSystem = 2;

// The carbonate split divides by HCO3: a total feed without it gets a trace before the tabs that need it.
void giveTotalFeedHco3(frmSubMain& w) {
    platform::Grid& total = w.grdSSIons[0].grid();
    if (chem::keptNumber(total, IONS_COL_MGL, ION_HCO3).value_or(0.0) != 0.0) return;
    chem::writeKept(total, IONS_COL_MGL, ION_HCO3, 0.001);
    gCalcIon::mRefreshFeedCarbonate(0);
}

// The scaling tab needs an analysis with calcium and sulfate; refused, the strip turns back (which runs
// this handler for the tab turned back to) before the message shows.
void enterScalingTab(frmSubMain& w, int previousTab) {
    const platform::Grid& total = w.grdSSIons[0].grid();
    const double ca = total.numberOr(IONS_COL_MGL, ION_CA, 0.0);
    const double so4 = total.numberOr(IONS_COL_MGL, ION_SO4, 0.0);
    if (!w.chkIonAnalysis.isChecked() || ca == 0.0 || so4 == 0.0) {
        w.sstIF.setTab(previousTab);
        gLanguage::mShowMessage("F", 3, "\n", "", "Error");
        return;
    }
    giveTotalFeedHco3(w);
    const double tempC = feedvalues::tagNumber(w.txtTemp[0]);
    const double pH = feedvalues::boxNumber(w.txtFeedpH[0]);
    w.grdSSScale.grid().setNumber(SCALE_COL_RAW, SCALE_ROW_PH, pH);
    gCalcIon::mCalcScaleRawFeed(tempC, tempC + 273.15, pH);
    w.txtFeedpH_LostFocus(w.sstFeed.tab());
    w.cmdScale_Click(1);
}

void enterSystemTab(frmSubMain& w) {
    if (!w.blnTdsValidated) {
        bool cancel = false;
        w.txtTDS_Validate(w.intTdsFocusIndex, cancel);
        w.blnTdsValidated = true;
    }
    giveTotalFeedHco3(w);
    w.blnPassCoupling = true;
    gDrow::mRefreshSketch();
}

} // namespace

void frmSubMain::sstIF_Click(int previousTab) {
    txtSys2ndChemDoRate.setVisible(false);
    txtSysPostChemDoRate.setVisible(false);
    switch (sstIF.tab()) {
    case kTabScaling:
        enterScalingTab(*this, previousTab);
        break;
    case kTabSystem:
        enterSystemTab(*this);
        break;
    case kTabFeed:
    default:
        break;
    }
}

// ---- The developer viewer of the working tables ------------------------------------------------------

void frmSubMain::lblPJT_Click(int index) {
    if (index != 9) return;
    const bool open = cmdView[1].visible();
    if (open) cmdView[0].setVisible(false);
    for (int i = 1; i <= 12; ++i)
        cmdView[i].setVisible(!open);
    cboWidth.setVisible(!open);
}

void frmSubMain::lblFeed_Click(int index) {
    if (index == 2 && cboWidth.visible()) cmdView[0].setVisible(true);
}

void frmSubMain::cmdView_Click(int index) {
    GridControl* const tables[] = {&grdSSData,       &grdSSError,       &grdSSpMainRes, &grdSSpMain,
                                   &grdSSpArray,     &grdSSpVessel,     &grdSSpElement, &grdSSpArrayRes,
                                   &grdSSpVesselRes, &grdSSpElementRes, nullptr,        &grdSSLesSCRes,
                                   &grdSSCase};
    if (index == 10) {
        for (GridControl* table : tables)
            if (table != nullptr) table->setVisible(false);
        return;
    }
    if (index < 0 || index > 12) return;
    ShowHiddenGrid(*tables[index]);
}

void frmSubMain::ShowHiddenGrid(GridControl& grid) {
    Twips left = 0, width = 0;
    const std::string& choice = cboWidth.text();
    if (choice == "1") {
        left = 2900;
        width = std::max<Twips>(0, framFeedMain.width() - 100);
    } else if (choice == "2") {
        left = 6600;
        width = 8595;
    } else if (choice == "3") {
        left = 10600;
        width = 4595;
    }
    grid.move(left, 2400, width, 7605);
    if (!grid.visible()) {
        grid.setVisible(true);
        grid.zOrder(0);
    } else {
        grid.setVisible(false);
    }
}

void frmSubMain::txtCaseInfo_KeyDown(int& keyCode, int shift) {
    constexpr int kKeyA = 65;
    constexpr int kCtrl = 2;
    if (keyCode != kKeyA || shift != kCtrl) return;
    txtCaseInfo.setSelStart(0);
    txtCaseInfo.setSelLength(static_cast<int>(platform::codePointCount(txtCaseInfo.text())));
}

} // namespace app
