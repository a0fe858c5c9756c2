// Loading the design window from the staged program folder: every tab gets its defaults, the picker the
// catalogue, and the shared list texts their items.
#include "../tables/tables_fixture.h"
#include "app/frame/frame_support.h"
#include "app/input/frmEleProp.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "app/tables/tables_globals.h"

namespace tables_test {
namespace {

using namespace app::tables;

class DesignWindowLoad : public TablesTest {};

TEST_F(DesignWindowLoad, FillsEveryTabWithItsDefaults) {
    app::frmSubMain& w = window();
    w.ensureLoaded();
    EXPECT_TRUE(services.messageBoxes.shown().empty());

    // Feed tab: the eight water types of the data file, the first chosen in every list.
    for (int f = 0; f <= 2; ++f) {
        ASSERT_EQ(w.cboFeed[f].listCount(), 8) << f;
        EXPECT_EQ(w.cboFeed[f].list(0), "Well Water SDI<3");
        EXPECT_EQ(w.cboFeed[f].listIndex(), 0) << f;
    }
    EXPECT_EQ(w.txtFeedQty.text(), "1");
    EXPECT_EQ(w.sstFeed.tab(), 1);
    EXPECT_FALSE(w.sstFeed.tabVisible(0));
    EXPECT_FALSE(w.sstFeed.tabVisible(2));
    // 30 gpm x 0.22712 = 6.8136 m3/hr, shown with "###.00" (and "###,###.00" after the unit choice).
    EXPECT_EQ(w.txtGPM[0].text(), "6.81");
    EXPECT_EQ(w.txtGPM[1].text(), "6.81");
    EXPECT_EQ(w.txtGPM[1].tag(), "30");
    EXPECT_EQ(w.txtGPM[1].tipText(), "GPM = 30");
    EXPECT_EQ(w.txtGPM[2].tag(), "0");
    EXPECT_EQ(w.txtPercent[2].text(), ".00");
    EXPECT_EQ(w.txtPercent[1].text(), "100.00");
    EXPECT_TRUE(w.txtGPM[1].enabled());
    EXPECT_FALSE(w.txtGPM[0].enabled());
    EXPECT_FALSE(w.txtGPM[2].enabled());
    for (int f = 0; f <= 2; ++f) {
        EXPECT_EQ(w.txtFeedpH[f].text(), "7"); // as a typed pH shows
        EXPECT_FALSE(w.txtFeedpH[f].enabled());
        EXPECT_EQ(w.txtTemp[f].tag(), "25");
        EXPECT_EQ(w.txtTemp[f].tipText(), "C = 25");
        EXPECT_FALSE(w.grdSSIons[f].enabled());
        EXPECT_TRUE(w.grdSSIons[f].grid().isLocked(1, 1));
    }
    EXPECT_TRUE(w.grdSSIons[0].grid().isColumnHidden(IONS_COL_BLEND));
    EXPECT_EQ(w.grdSSIons[0].width(), 5405);
    const auto& total = w.grdSSIons[0].grid();
    EXPECT_EQ(total.text(IONS_COL_UNIT, ION_NA), "as Ion");
    EXPECT_EQ(total.text(IONS_COL_UNIT, ROW_TOT_ALK), "as CaCO3");
    EXPECT_EQ(total.cellType(IONS_COL_UNIT, ION_NA).kind, platform::CellKind::Edit);
    EXPECT_EQ(gstrIonUnitList, "as Ion\tas CaCO3");
    EXPECT_EQ(gstrSdiTimeList, "5 min\t15 min");
    EXPECT_EQ(w.grdSSFeedInfo.grid().text(FEEDINFO_COL_UNIT, FEEDINFO_ROW_SDI), "15 min");
    EXPECT_EQ(w.grdSSCase.grid().columnCount(), 1);
    EXPECT_EQ(w.grdSSCase.grid().cellType(1, CASE_ROW_NOTE).maxLength, CASE_NOTE_MAX_LENGTH);
    EXPECT_TRUE(w.grdSSCase.grid().cellType(1, CASE_ROW_NOTE).multiLine);

    // Scaling tab.
    EXPECT_EQ(w.txtSysRecv.text(), "75.00");
    EXPECT_EQ(w.txtCaLeakage.text(), ".1");
    EXPECT_EQ(w.txtScTemp.tipText(), "C = 25");
    EXPECT_EQ(w.cboCalOpt.listCount(), 3);
    EXPECT_EQ(w.cboDoChem.listIndex(), 0);
    EXPECT_TRUE(w.txtChemDoRate.locked());
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= SCALE_ROWS; ++row) {
            EXPECT_EQ(w.grdSSScale.grid().number(col, row), 0.0);
            EXPECT_EQ(w.grdSSScale.grid().backColor(col, row), COLOR_LOCKED);
        }

    // System tab: one pass, laid out by Auto Design Array as in a new project: at 75 % two arrays of
    // six-element vessels (22.5 gpm is too little to size the vessels, so each array keeps its one);
    // internal values in gpm, %, gfd. The average flux is the permeate shown, 5.11 m3/hr = 22.499 gpm, over
    // 2 x 6 x 400 ft2: 6.7497 gfd, kept to the cell's two decimals. The fouling rates are those of the
    // water source shown, "Well Water SDI<3": 5 and 7 %/yr (data/bin/Veldra.dat, its water-type column).
    const auto& pass = w.grdSSPass.grid();
    const double internal1[] = {22.5, 75, 30, 5, 7, 0, 6.75, 0, 2};
    for (int row = 1; row <= 9; ++row) {
        EXPECT_EQ(pass.number(PASS_COL_INTERNAL(1), row), internal1[row - 1]) << row;
        EXPECT_EQ(pass.number(PASS_COL_INTERNAL(2), row), row == 9 ? 1.0 : 0.0) << row;
    }
    EXPECT_EQ(pass.number(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT), 0.0);
    // Display column in m3/hr and lmh: 22.5 x 0.22712 = 5.11, 6.7497 x 1.697674 = 11.46.
    EXPECT_EQ(pass.number(1, PASS_ROW_PERMEATE), 5.11);
    EXPECT_EQ(pass.number(1, PASS_ROW_AVG_FLUX), 11.46);
    EXPECT_EQ(pass.text(PASS_COL_UNIT, PASS_ROW_PERMEATE), "m3/hr");
    EXPECT_EQ(pass.text(PASS_COL_UNIT, PASS_ROW_AVG_FLUX), "lmh");
    EXPECT_TRUE(pass.isColumnHidden(2));
    EXPECT_TRUE(pass.isLocked(2, PASS_ROW_RECOVERY));
    EXPECT_TRUE(pass.isLocked(1, PASS_ROW_BLENDING));
    EXPECT_TRUE(pass.isLocked(1, PASS_ROW_SPLIT));
    EXPECT_FALSE(pass.isLocked(1, PASS_ROW_RECOVERY));
    EXPECT_TRUE(pass.isRowHidden(PASS_ROW_FEED_FOR_CONV));
    EXPECT_EQ(pass.text(1, PASS_ROW_ARRAY_COUNT), "2");
    EXPECT_EQ(gstrArrayCntList, "1\t2\t3\t4\t5\t6\t");
    EXPECT_EQ(gstrHybridCntList, "1\t2\t3\t");
    EXPECT_EQ(w.txtPassQty.text(), "1");
    EXPECT_EQ(w.txtSysTemp.text(), "25.00"); // "##.0" at the defaults, "##0.00" after the unit choice
    for (auto* table : {&w.grdSSArray[1], &w.grdSSHybrid[1], &w.grdSSArray[2], &w.grdSSHybrid[2]}) {
        const auto& t = table->grid();
        const bool pass1 = table == &w.grdSSArray[1] || table == &w.grdSSHybrid[1];
        EXPECT_EQ(t.columnCount(), pass1 ? 2 : 1);
        if (pass1) {
            EXPECT_EQ(t.text(1, ARRAY_ROW_ELEMENTS), "6");
        }
        EXPECT_EQ(t.text(1, ARRAY_ROW_MODEL), "QV8040-HA"); // catalogue row 11
        EXPECT_TRUE(t.isLocked(1, ARRAY_ROW_BOOST_PRESS));
        EXPECT_EQ(t.number(1, ARRAY_ROW_BOOST_PRESS), 0.0);
        EXPECT_EQ(t.tipStyle().mode, platform::TipMode::Floating);
    }
    EXPECT_TRUE(w.grdSSArray[1].visible());
    EXPECT_FALSE(w.grdSSArray[2].visible());
    EXPECT_FALSE(w.grdSSArray[2].enabled());
    EXPECT_TRUE(w.chkSystem[7].isChecked());
    EXPECT_TRUE(w.chkSystem[3].isChecked());
    EXPECT_FALSE(w.chkSystem[8].enabled());
    EXPECT_TRUE(w.chkSelEleProp.isChecked());
    EXPECT_EQ(w.txtSys2ndAdjusted.text(), "7");
    EXPECT_FALSE(w.cboSysChem[0].enabled());

    // Project header: every unit list stands on a unit (the first ones, then the user's preferred ones).
    for (int kind = 0; kind <= 3; ++kind)
        EXPECT_GE(w.cboUnit[kind].listIndex(), 0) << kind;
    EXPECT_EQ(w.cboCase.text(), "1");
    EXPECT_EQ(w.txtPJTVer.text(), "1.0");
    EXPECT_EQ(w.txtPJTDate.text(), app::todayShortDate());

    // The picker and the model list hold the catalogue, each model once.
    const auto& picker = app::appWindow<app::frmEleProp>().grdssEleProp.grid();
    ASSERT_EQ(picker.rowCount(), 16);
    EXPECT_EQ(picker.text(1, 1), "QV8040-HA");
    EXPECT_EQ(picker.text(2, 1), "400 (37.16)");
    EXPECT_EQ(gstrModelList.substr(0, 21), "QV8040-HA\tQV8040-HA44");
    EXPECT_EQ(std::count(gstrModelList.begin(), gstrModelList.end(), '\t'), 16);

    // The result window's element and scaling tables have the tables' tip look.
    auto& result = app::appWindow<app::frmResult>();
    EXPECT_EQ(result.grdSSArrRes[ELEMTAB_INDEX(2, 6)].grid().tipStyle().fontName, "Verdana");
    EXPECT_EQ(result.grdSSLESRes.grid().tipStyle().backColor, COLOR_TIP_BACK);
}

TEST_F(DesignWindowLoad, TakesTheLocaleSeparators) {
    platform::ScopedLocale comma(platform::NumberLocale::comma());
    window().ensureLoaded();
    EXPECT_EQ(gstrDecimalSep, ",");
    EXPECT_EQ(gstrThousandSep, ".");
}

} // namespace
} // namespace tables_test
