// The result window's wiring, design-time layout and loading. The fillers of its views and the handlers
// of its buttons belong to the result display.
#include "app/results/frmResult.h"

#include "app/frame/gLanguage.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"

namespace app {

using namespace platform::forms;
using platform::CellType;

frmResult::frmResult(WindowKey) : Form("frmResult") {
    sstResult.onTabClick = [this](int previous) { sstResult_Click(previous); };
    cmdRES.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdRES_Click(index); };
    });
    cmdErrWarn.onClick = [this] { cmdErrWarn_Click(); };
    scrGH.onChange = [this] { scrGH_Change(); };
    scrGV.onChange = [this] { scrGV_Change(); };
    vaSpread3.events().click = [this](int col, int row) { vaSpread3_Click(col, row); };
    Command3.onClick = [this] { Command3_Click(); };
    cmdPass1.onClick = [this] { cmdPass1_Click(); };
    cmdPass2.onClick = [this] { cmdPass2_Click(); };
    cmdArr1.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdArr1_Click(index); };
    });
    cmdArr2.bindEvents([this](CommandButton& button, int index) {
        button.onClick = [this, index] { cmdArr2_Click(index); };
    });
    cmdResScanUnit.onClick = [this] { cmdResScanUnit_Click(); };
    grdSSArrRes.bindEvents([this](GridControl& table, int index) {
        table.events().click = [this, index](int col, int row) { grdSSArrRes_Click(index, col, row); };
        table.events().textTipFetch = [this, index](int col, int row, platform::TipRequest& tip) {
            grdSSArrRes_TextTipFetch(index, col, row, tip);
        };
    });
    grdSSLESRes.events().textTipFetch = [this](int col, int row, platform::TipRequest& tip) {
        grdSSLESRes_TextTipFetch(col, row, tip);
    };
}

void frmResult::design() {
    setCaption("Result");
    setFont(Font{"Verdana", 9});
    setControlBox(false);
    setWindowState(WindowState::Maximized);
    move(0, 0, 14565, 10410);
    cmdRES.add(0).move(12330, 60, 1425, 555);
    cmdRES[0].setCaption("Print");
    cmdRES.add(1).move(13770, 60, 1425, 555);
    cmdRES[1].setCaption("Close");
    sstResult.move(30, 330, 15200, 9855);
    sstResult.setTabCount(2);
    Command3.setCaption("Capture View");
    Command3.move(11310, 90, 1005, 495);
    Command3.setVisible(false);
    picCopyGraph.move(120, 720, 525, 315);
    picCopyGraph.setVisible(false);
    picBuffer.move(60, 30, 345, 285);
    picBuffer.setVisible(false);
    designTablesTab();
    designDiagramTab();
    // The diagram tab is current once the window has loaded.
    sstResult.setTab(1);
}

void frmResult::designTablesTab() {
    using namespace app::tables;
    framSystemData.add(0).setCaption("System Data");
    framSystemData[0].setContainer(&sstResult, 0);
    framSystemData[0].move(90, 390, 14925, 1185);
    framSystemData.add(1).setCaption("Pass1 Data");
    framSystemData[1].setContainer(&sstResult, 0);
    framSystemData[1].move(90, 2400, 14925, 1965);
    cmdErrWarn.setContainer(&framSystemData[0]);
    cmdErrWarn.move(12210, 330, 2535, 555);
    cmdErrWarn.setCaption("0 Errors  /  0 Warnings");
    cmdErrWarn.setBackColor(Color::rgb(255, 192, 192));
    cmdPass1.setContainer(&sstResult, 0);
    cmdPass1.move(180, 1650, 975, 345);
    cmdPass1.setCaption("Pass 1");
    cmdPass2.setContainer(&sstResult, 0);
    cmdPass2.move(180, 2010, 975, 345);
    cmdPass2.setCaption("Pass 2");
    for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
        CommandButton& one = cmdArr1.add(ELEMTAB_INDEX(1, a));
        one.setContainer(&sstResult, 0);
        one.move(1200 + 1020 * (a - 1), 1650, 975, 345);
        one.setCaption("Array " + std::to_string(a));
        CommandButton& two = cmdArr2.add(ELEMTAB_INDEX(2, a));
        two.setContainer(&sstResult, 0);
        two.move(1200 + 1020 * (a - 1), 2010, 975, 345);
        two.setCaption("Array " + std::to_string(a));
    }

    grdSSEWMsg.setContainer(&sstResult, 0);
    grdSSEWMsg.move(7350, 1560, 7635, 945);
    grdSSEWMsg.setVisible(false);
    grdSSEWMsg.grid().setColumnCount(MSG_COLS);
    grdSSEWMsg.grid().setRowCount(MSG_ROWS);

    for (int t = 0; t <= 2; ++t) {
        GridControl& pass = grdSSPassRes.add(t);
        pass.setContainer(&sstResult, 0);
        pass.grid().setColumnCount(16);
        pass.grid().setRowCount(t == 0 ? 1 : 0);
        if (t > 0) pass.grid().setHeadRowCount(2);
    }
    grdSSPassRes[1].move(90, 4365, 15015, 2115);
    grdSSPassRes[2].move(0, 5040, 3645, 1545);
    grdSSPassRes[0].move(90, 6600, 14775, 315);

    for (int p = 1; p <= MAX_PASSES; ++p) {
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a) {
            GridControl& table = grdSSArrRes.add(ELEMTAB_INDEX(p, a));
            table.setContainer(&sstResult, 0);
            table.setVisible(false);
            if (p == 1 && a == 1)
                table.move(90, 4860, 15015, 2700);
            else
                table.move(0, 0, 735, 645);
            table.grid().setColumnCount(11);
            table.grid().setRowCount(16);
        }
    }

    lblElementPath.setContainer(&sstResult, 0);
    lblElementPath.move(90, 7080, 780, 210);
    lblElementPath.setCaption("[Pass1]");

    // Ion tables: row 1 feed, 2 permeate, 3 concentrate; 0 holds ions 1-11, 1 the stream rows 12-25.
    for (int t = 0; t <= 1; ++t) {
        GridControl& ions = grdSSIonRes.add(t);
        ions.setContainer(&sstResult, 0);
        ions.move(90, t == 0 ? 7350 : 8550, 11115, 1125);
        auto& g = ions.grid();
        g.setColumnCount(t == 0 ? 11 : 14);
        g.setRowCount(3);
        g.setCellType(-1, -1, CellType::number(-99999999.99, 99999999.99, 2));
        g.setText(0, 1, "Feed");
        g.setText(0, 2, "Perm.");
        g.setText(0, 3, "Conc.");
    }
    static const char* const kIonHeads[] = {"Na",  "K",   "NH4", "Ca",   "Mg",  "Fe",  "Ba", "Sr",   "Cl",
                                            "NO3", "SO4", "F",   "HCO3", "CO3", "CO2", "B",  "BOH3", "SiO2"};
    for (int i = 1; i <= 11; ++i)
        grdSSIonRes[0].grid().setHeadText(i, 0, kIonHeads[i - 1]);
    for (int i = 12; i <= 18; ++i)
        grdSSIonRes[1].grid().setHeadText(i - 11, 0, kIonHeads[i - 1]);
    for (int hidden : {9, 10, 12})
        grdSSIonRes[1].grid().setColumnHidden(hidden, true);
    cmdResScanUnit.setContainer(&sstResult, 0);
    cmdResScanUnit.move(120, 7380, 855, 345);
    cmdResScanUnit.setCaption("mg/l");
    cmdResScanUnit.setTag("1");
    cmdResScanUnit.setBackColor(Color::rgb(255, 255, 192));

    vaSpread3.setContainer(&sstResult, 0);
    vaSpread3.move(11460, 7350, 2775, 315);
    vaSpread3.grid().setColumnCount(1);
    vaSpread3.grid().setRowCount(0);
    grdSSLESRes.setContainer(&sstResult, 0);
    grdSSLESRes.move(11460, 7620, 2775, 2055);
    grdSSLESRes.grid().setColumnCount(1);
    grdSSLESRes.grid().setRowCount(8);
    grdSSLESRes.grid().setCellType(-1, -1, CellType::number(-99999999.999, 99999999.999, 3));

    static const char* const kRowLabels[] = {"FEED", "PRODUCT", "CONCENTRATE", "% RECOVERY", "TEMP."};
    for (int i = 0; i <= 21; ++i) {
        Label& label = lblResScan.add(i);
        label.setContainer(&framSystemData[i < 5 ? 0 : 1]);
        if (i < 5) label.setCaption(kRowLabels[i]);
    }
    for (int i = 0; i <= 10; ++i) {
        Label& value = lblSysRes.add(i);
        value.setContainer(&framSystemData[0]);
        value.setCaption(i == 10 ? "000.00" : "00000.00");
    }
    for (int i = 0; i <= 2; ++i) {
        lblResFlowUnit.add(i).setContainer(&framSystemData[0]);
        lblResIonUnit.add(i).setContainer(&framSystemData[0]);
        lblResIonUnit[i].setCaption("mg/l");
        lblResPressUnit.add(i).setContainer(&framSystemData[0]);
    }
    lblResTempUnit.add(0).setContainer(&framSystemData[0]);
    lblResFluxUnit.add(0).setContainer(&framSystemData[1]);
}

void frmResult::designDiagramTab() {
    picBase.setContainer(&sstResult, 1);
    picBase.move(60, 360, 14775, 9135);
    picMain.setContainer(&picBase);
    picMain.move(0, -30, 15420, 11580);
    scrGH.setContainer(&sstResult, 1);
    scrGH.setOrientation(Orientation::Horizontal);
    scrGH.move(60, 9480, 14775, 285);
    scrGH.setMax(26);
    scrGV.setContainer(&sstResult, 1);
    scrGV.move(14820, 360, 285, 9105);
    scrGV.setMax(7);
    auto hide = [this](Control& c) {
        c.setContainer(&picMain);
        c.setVisible(false);
    };
    for (auto* images :
         {&imgArray, &imgPump, &imgBoostPump, &imgArrowRight, &imgArrowLeft, &imgArrowRightTemp, &imgArrowUp,
          &imgArrowDown, &imgPermBackP, &imgA, &imgS, &imgCham})
        hide(images->add(0));
    for (auto* lines : {&linFlow, &linTemp, &linCham})
        hide(lines->add(0));
    for (auto* labels : {&lblPos, &lblConc, &lblArrRec, &lblTipIndex, &lblTipGPM, &lblTipTDS, &lblTipPress})
        hide(labels->add(0));
    for (auto* shapes : {&sapTipIndex, &sapTipGPM, &sapTipTDS, &sapTipPress})
        hide(shapes->add(0));
    lblFeed.setContainer(&picMain);
    lblProd.setContainer(&picMain);
    gDrow::mDesignResultDiagram(*this);
}

void frmResult::Form_Load() {
    picMain.setBackColor(Color::rgb(238, 248, 255));
    gLanguage::mApplyResultLanguage(); // hides the window too
    cmdErrWarn.setBackColor(Color::rgb(255, 230, 230));
    cmdRES[0].setVisible(sstResult.tab() == 1);
    scrGV.setMax(7);
    scrGH.setMax(26);
    picMain.setWidth(31000);
}

} // namespace app
