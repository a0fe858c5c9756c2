// The result window's wiring, design-time layout and loading. The fillers of its views and the handlers
// of its buttons belong to the result display.
#include "app/results/frmResult.h"

#include "app/frame/gLanguage.h"
#include "app/frame/hover_buttons.h"
#include "app/results/gDisplay.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"

namespace app {

using namespace platform::forms;

frmResult::frmResult(WindowKey) : Form("frmResult") {
    sstResult.onTabClick = [this](int previous) { sstResult_Click(previous); };
    // The index is captured by value for each button, so one handler serves the whole array: 0
    // prints and 1 closes.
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
    // The captured index tells the handlers which pass and array a table belongs to; the result
    // display splits it into those two numbers.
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
    // An element of a control array must be added before it is addressed by index, as the caption
    // line below does.
    designHoverButton(cmdRES.add(0)).move(12330, 60, 1425, 555);
    cmdRES[0].setCaption("Print");
    designHoverButton(cmdRES.add(1)).move(13770, 60, 1425, 555);
    cmdRES[1].setCaption("Close");
    sstResult.move(30, 330, 15200, 9855);
    // The tab count is set before the designs of the tabs run, because designDiagramTab places its
    // controls on tab 1.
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

void frmResult::designDiagramTab() {
    picBase.setContainer(&sstResult, 1);
    picBase.move(60, 360, 14775, 9135);
    // picMain is the drawing surface and picBase the window onto it. The surface is larger than
    // its container, which cuts off the rest, hence the two scroll bars along the edges.
    picMain.setContainer(&picBase);
    picMain.move(0, -30, 15420, 11580);
    scrGH.setContainer(&sstResult, 1);
    scrGH.setOrientation(Orientation::Horizontal);
    scrGH.move(60, 9480, 14775, 285);
    scrGH.setMax(26);
    scrGV.setContainer(&sstResult, 1);
    scrGV.setOrientation(Orientation::Vertical);
    scrGV.move(14820, 360, 285, 9105);
    scrGV.setMax(7);
    // Element 0 of each diagram array gets picMain as its container, so its position counts from
    // the drawing surface and it moves with it. It starts hidden.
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
    // These two are single labels, not arrays, and they are not hidden here.
    lblFeed.setContainer(&picMain);
    lblProd.setContainer(&picMain);
    // This comes last, when the controls it is handed through the window exist and have their
    // containers.
    gDrow::mDesignResultDiagram(*this);
}

void frmResult::Form_Load() {
    // The callback is registered at loading, so the result display hears of a change of the shown
    // plant from then on.
    app::listenToShownPlant(gDisplay::mShownPlantChanged);
    picMain.setBackColor(Color::rgb(238, 248, 255));
    gLanguage::mApplyResultLanguage(); // hides the window too
    cmdErrWarn.setBackColor(Color::rgb(255, 230, 230));
    // Printing belongs to the diagram tab, so the button's visibility follows the current tab.
    // design() left tab 1 current.
    cmdRES[0].setVisible(sstResult.tab() == 1);
    // Nothing to print until a projection has been shown.
    cmdRES[0].setEnabled(false);
    scrGV.setMax(7);
    scrGH.setMax(26);
    // The surface is widened well beyond its design width of 15420, to about twice the 14775 that
    // picBase shows, so a long plant can be reached by scrolling sideways.
    picMain.setWidth(31000);
}

} // namespace app
