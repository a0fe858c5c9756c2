// The Feed tab: the water-source lists with their mirroring guard, the ion-analysis switch, ion entries
// and the balancing buttons, the feed tabs, the number of feeds, and the combo cells that exist only
// while their cell is active.
#include "app/input/frmSubMain.h"

#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/chemistry/gCalcIon_units.h"
#include "app/chemistry/ion_column.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gLanguage.h"
#include "app/input/feed_box_format.h"
#include "app/input/feed_totals.h"
#include "app/input/feed_values.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "app/tables/tables_globals.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"

#include <stdexcept>

namespace app {

using namespace platform::forms;
using namespace app::tables;

namespace {

constexpr double kNaMolarMass = 23.0;
constexpr double kClMolarMass = 35.5;
constexpr double kNaClMolarMass = 58.5;

// The water-source lists mirror each other with their Locked flag as the guard; the guard goes on every
// way out of the handler, also when the automatic design fails.
class WaterSourceGuard {
public:
    explicit WaterSourceGuard(frmSubMain& w) : w_(w) {}
    ~WaterSourceGuard() {
        for (int f = 0; f <= 2; ++f)
            w_.cboFeed[f].setLocked(false);
    }
    WaterSourceGuard(const WaterSourceGuard&) = delete;
    WaterSourceGuard& operator=(const WaterSourceGuard&) = delete;

private:
    frmSubMain& w_;
};

// The charge the ion table holds for an ion; the balancing divides by it.
double ionCharge(frmSubMain& w, int ion) {
    const auto z = w.grdSSData.grid().number(DATA_COL_ION(ion), DATA_ROW_ION_CHARGE);
    if (!z || *z == 0.0)
        throw std::runtime_error("The ion table of the data file holds no charge for ion " +
                                 std::to_string(ion) + ".");
    return *z;
}

// The ion grids' locks with ion analysis on: the computed rows stay locked, the rest is open but for the
// unit columns of boron and silica, which hold no value.
void openIonGrid(platform::Grid& g) {
    g.setLocked(-1, -1, false);
    for (int row : {ION_CO3, ION_CO2, ION_BOH3, ROW_TOT_ALK})
        g.setLocked(-1, row, true);
    for (int row : {ION_B, ION_SIO2})
        for (int col : {IONS_COL_CACO3, IONS_COL_MEQ})
            g.setLocked(col, row, true);
}

// The feeds' controls lie on one another; the ion tables differ in width (the total's grows with a second
// feed), so the tables behind the front one are hidden rather than left to show an edge.
void showFrontIonTable(frmSubMain& w, int front) {
    for (int f = 0; f <= 2; ++f)
        w.grdSSIons[f].setVisible(f == front);
}

} // namespace

// ---- Water source -----------------------------------------------------------------------------------

void frmSubMain::cboFeed_Click(int index) {
    gCalcIon::mCheckTdsWaterType(index);
    if (cboFeed[index].locked()) return; // a list set by the mirroring below
    const WaterSourceGuard guard(*this);
    if (index == 0) {
        for (int f = 1; f <= 2; ++f) {
            cboFeed[f].setLocked(true);
            cboFeed[f].setListIndex(cboFeed[0].listIndex());
        }
    } else if (index == 1) {
        cboFeed[0].setLocked(true);
        cboFeed[0].setListIndex(cboFeed[1].listIndex());
    }
    gInit::mSetFoulingByWaterType(index);
    // A new water source changes the design fluxes and the recommended model, so the arrays follow. A
    // design that cannot be made for this water leaves the tables as they are; the notice then has
    // nothing to tell.
    if (!gArray::designWhenAutomatic()) return;
    if (index > 0) gArray::mCalcPassFlux(index);
    if (!gblnFeedInit) gLanguage::mShowMessage("F", 5, "", "", "Infomation");
}

// ---- Ion analysis -------------------------------------------------------------------------------------

void frmSubMain::chkIonAnalysis_Click() {
    const int front = sstFeed.tab();
    const bool on = chkIonAnalysis.isChecked();
    for (int f = 0; f <= 2; ++f) {
        platform::Grid& g = grdSSIons[f].grid();
        if (on)
            openIonGrid(g);
        else
            g.setLocked(-1, -1, true);
        grdSSIons[f].setEnabled(on);
        // The total's pH is the blend's, computed as its TDS and flow are: it looks as they do.
        txtFeedpH[f].setEnabled(on && f != 0);
        if (on) txtTDS[f].setEnabled(false);
    }
    if (on) {
        platform::Grid& total = grdSSIons[0].grid();
        for (int row : {ION_CO3, ION_CO2, ROW_TOT_ALK})
            total.setLocked(IONS_COL_UNIT, row, false);
        for (int row : {ION_B, ION_BOH3, ION_SIO2})
            total.setLocked(IONS_COL_UNIT, row, true);
    } else {
        // The total's TDS box keeps its state: the total is computed from the feeds.
        txtTDS[1].setEnabled(true);
        txtTDS[2].setEnabled(true);
    }
    input::reachSecondPassPh(*this);
    grdSSIons[front].zOrder(0);
    txtFeedpH[front].zOrder(0);
}

// ---- Ion entries ---------------------------------------------------------------------------------------

void frmSubMain::grdSSIons_EditChange(int index, int col, int row) {
    gCalcIon::mConvertIonEntry(index, col, row);
    if (row == ION_B) {
        // Total boron splits into boric acid and borate at the feed's own pH.
        platform::Grid& g = grdSSIons[index].grid();
        const double boron = g.numberOr(IONS_COL_MGL, ION_B, 0.0);
        const platform::Calc acid = gCalcIon::mCalcBoricAcid(feedvalues::boxNumber(txtFeedpH[index]), boron);
        if (acid) {
            const platform::Grid& data = grdSSData.grid();
            chem::writeKept(g, IONS_COL_MGL, ION_BOH3, acid.value);
            chem::writeKept(g, IONS_COL_CACO3, ION_BOH3,
                            acid.value * data.numberOr(DATA_COL_ION(ION_BOH3), DATA_ROW_ION_CACO3, 0.0));
            chem::writeKept(g, IONS_COL_MEQ, ION_BOH3,
                            acid.value * data.numberOr(DATA_COL_ION(ION_BOH3), DATA_ROW_ION_MEQ, 0.0));
        }
    }
    feedtotals::refreshFeedChemistry(index);
}

void frmSubMain::grdSSIons_Change(int index, int col, int row) {
    // A unit cell emptied and left shows the 0 it counts as, as its other unit cells do.
    platform::Grid& g = grdSSIons[index].grid();
    if (col >= IONS_COL_MGL && col <= IONS_COL_MEQ && platform::trimBlanks(g.text(col, row)).empty())
        g.setNumber(col, row, 0.0);
    grdSSIons_EditChange(index, col, row);
}

// ---- Balancing ------------------------------------------------------------------------------------------

void frmSubMain::cmdFeed_Click(int index) {
    if (index < 1 || index > 4) return;
    const int f = sstFeed.tab();
    platform::Grid& g = grdSSIons[f].grid();
    if (index == 4) {
        g.setNumber(-1, -1, 0.0);
        g.setText(IONS_COL_CACO3, ROW_TOT_ALK, " ");
        g.setText(IONS_COL_MEQ, ROW_TOT_ALK, " ");
        feedtotals::refreshFeedChemistry(f);
        return;
    }
    // The balance the buttons work from is the number the extra-ion box holds; another text changes
    // nothing.
    const std::optional<double> extra = platform::toNumber(txtExtraIon[f].text());
    if (!extra) {
        gLanguage::mShowMessage("G", 1, "", "", "Error");
        return;
    }
    const double x = *extra;
    const double na = g.numberOr(IONS_COL_MGL, ION_NA, 0.0);
    const double cl = g.numberOr(IONS_COL_MGL, ION_CL, 0.0);
    double newNa = na, newCl = cl;
    if (index == 1 || index == 3) {
        const double zNa = ionCharge(*this, ION_NA);
        newNa = index == 1
                    ? na - x / zNa * kNaMolarMass
                    : na - platform::roundHalfEven(x * kClMolarMass / kNaClMolarMass / zNa * kNaMolarMass, 2);
        if (newNa < 0.0) {
            gLanguage::mShowMessage("F", 1, "", "", "Error");
            return;
        }
    }
    if (index == 2 || index == 3) {
        const double zCl = ionCharge(*this, ION_CL);
        newCl = index == 2
                    ? cl + x / zCl * kClMolarMass
                    : cl + platform::roundHalfEven(x * kNaMolarMass / kNaClMolarMass / zCl * kClMolarMass, 2);
        if (newCl < 0.0) {
            gLanguage::mShowMessage("F", 2, "", "", "Error");
            return;
        }
    }
    if (index != 2) {
        g.setNumber(IONS_COL_MGL, ION_NA, newNa);
        grdSSIons_EditChange(f, IONS_COL_MGL, ION_NA);
    }
    if (index != 1) {
        g.setNumber(IONS_COL_MGL, ION_CL, newCl);
        grdSSIons_EditChange(f, IONS_COL_MGL, ION_CL);
    }
    feedtotals::refreshFeedChemistry(f);
}

// ---- Feed tabs and the number of feeds ---------------------------------------------------------------

void frmSubMain::sstFeed_Click(int) {
    const int front = sstFeed.tab();
    gInit::mShowFeedControls(front);
    showFrontIonTable(*this, front);
    if (front == 0) gCalcIon::mRecalcFeedWater();
}

void frmSubMain::showFeedTabs(int feeds) {
    const bool two = feeds == 2;
    if (!two && sstFeed.tab() != 1) sstFeed.setTab(1); // the tab in front is about to go
    sstFeed.setTabVisible(0, two);
    sstFeed.setTabVisible(2, two);
    grdSSIons[0].grid().setColumnHidden(IONS_COL_BLEND, !two);
    grdSSIons[0].setWidth(two ? 6405 : 5405);
    grdSSIons[0].refreshView();
    showFrontIonTable(*this, sstFeed.tab());
    txtGPM[1].setEnabled(true);
    txtGPM[2].setEnabled(two);
    if (!two) txtGPM[0].setEnabled(false);
}

void frmSubMain::udcFeed_UpClick() {
    const int n = static_cast<int>(feedvalues::boxNumber(txtFeedQty));
    if (n + 1 > 2) return;
    platform::Grid& pass = grdSSPass.grid();
    for (int col : {PASS_COL_DISPLAY(1), PASS_COL_INTERNAL(1)}) {
        pass.setNumber(col, PASS_ROW_FLUX_DECLINE, 5);
        pass.setNumber(col, PASS_ROW_SP_INCREASE, 8);
    }
    txtFeedQty.setText(std::to_string(n + 1));
    showFeedTabs(n + 1);
    txtFeedpH[2].setText(txtFeedpH[1].text());
    feedsFollowPassTable();
    feedsFromTheirBoxes();
}

// The feeds' flows add up to what the pass table asks of them again after their count changed: the
// pass-1 feed is the total, shared as the feeds' flows share it. The pass table itself stays as it is:
// balancing it again from its two-decimal cells would change the plant.
void frmSubMain::feedsFollowPassTable() {
    settlePassTable();
}

void frmSubMain::udcFeed_DownClick() {
    const int n = static_cast<int>(feedvalues::boxNumber(txtFeedQty));
    if (n - 1 <= 0) return;
    gInit::mSetFoulingByWaterType(n - 1);
    txtFeedQty.setText(std::to_string(n - 1));
    showFeedTabs(n - 1);
    // The hidden feed no longer counts: no flow, no share, and the total is feed 1 alone.
    gInit::detail::setInternal(txtGPM[2], 0, "GPM = ");
    txtGPM[2].setText(feedformat::flowText(0));
    txtPercent[2].setText(platform::formatNumber(0, "###.00"));
    txtPercent[1].setText(platform::formatNumber(100, "###.00"));
    feedtotals::totalFlowFromFeeds(*this);
    feedtotals::temperatureFollowUp(*this, 1);
    gCalcIon::mBlendFeedSources(1);
    feedsFollowPassTable();
    feedsFromTheirBoxes();
}

// A feed shown again takes feed 1's pH but keeps its own temperature: its water, the boron's split
// included, is worked out again from what its boxes show, as entering them does, and the total after it.
void frmSubMain::feedsFromTheirBoxes() {
    const int feeds = static_cast<int>(feedvalues::boxNumber(txtFeedQty));
    for (int f = 1; f <= feeds; ++f) {
        feedtotals::feedChemistry(*this, f);
        grdSSIons_EditChange(f, IONS_COL_MGL, ION_B);
    }
}

// ---- Combo cells and focus of the grids ----------------------------------------------------------------

void frmSubMain::grdSSIons_LeaveCell(int index, int, int, int newCol, int newRow, bool&) {
    if (index != 0) return;
    platform::Grid& total = grdSSIons[0].grid();
    if (newCol != IONS_COL_UNIT) {
        total.setCellType(IONS_COL_UNIT, -1, platform::CellType::edit(platform::HAlign::Center, 10));
    } else if (newRow != 0) {
        total.setCellType(IONS_COL_UNIT, newRow, platform::CellType::combo(gstrIonUnitList));
    }
    grdSSIons[0].refreshView();
}

void frmSubMain::grdSSFeedInfo_LeaveCell(int, int, int newCol, int newRow, bool&) {
    platform::Grid& info = grdSSFeedInfo.grid();
    if (newCol == FEEDINFO_COL_UNIT && newRow == FEEDINFO_ROW_SDI)
        info.setCellType(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI, platform::CellType::combo(gstrSdiTimeList));
    else
        info.setCellType(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI,
                         platform::CellType::edit(platform::HAlign::Center, 10));
    grdSSFeedInfo.refreshView();
}

// The grids keep their display setting off while they hold the focus.
void frmSubMain::grdSSIons_GotFocus(int index) {
    grdSSIons[index].grid().setDisplaySetting(false);
}

void frmSubMain::grdSSIons_LostFocus(int index) {
    grdSSIons[index].grid().setDisplaySetting(true);
}

void frmSubMain::grdSSFeedInfo_GotFocus() {
    grdSSFeedInfo.grid().setDisplaySetting(false);
}

void frmSubMain::grdSSFeedInfo_LostFocus() {
    grdSSFeedInfo.grid().setDisplaySetting(true);
}

} // namespace app
