// A development viewer, not a test: the main window with a reference design (one pass with a booster and
// back pressure, or "two": two passes with pass-2 recycle and split) run through the engine, its sketch
// on the System tab and its diagram on the result window ("result" as second argument), the diagram
// bitmap written as the report gets it. The design window's input handlers are filled in
// elsewhere; here a switched system option or an edited table cell redraws the sketch directly, so that
// the sketch can be watched following the System tab.
#include "app/engine/gResult.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/results/gDrow.h"
#include "platform/qt/qt_services.h"
#include "tests/app/engine/design_plan.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace engine_test;

namespace {

void draw(bool isSubMain) {
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    const int passes = std::stoi(w.txtPassQty.text());
    const int arrays1 =
        static_cast<int>(w.grdSSPass.grid().numberOr(PASS_COL_DISPLAY(1), PASS_ROW_ARRAY_COUNT, 0));
    int arrays2 = static_cast<int>(w.grdSSPass.grid().numberOr(PASS_COL_DISPLAY(2), PASS_ROW_ARRAY_COUNT, 0));
    gDrow::mClearDiagram(isSubMain);
    gDrow::mDrawPumpArray(passes, arrays1, arrays2, isSubMain);
    gDrow::mDrawFlowLines(passes, arrays1, arrays2, isSubMain);
    if (isSubMain) return;
    gDrow::mSetPositionTips(passes, arrays1, arrays2);
    gDrow::mSetArrayTips(passes, arrays1, arrays2);
}

template <class Slot> void thenRedraw(Slot& slot) {
    slot = [earlier = slot](auto... args) {
        if (earlier) earlier(args...);
        draw(true);
    };
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    platform::qt::QtServices services;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "veldra_diagram_preview";
    std::filesystem::create_directories(scratch);
    gIni::setSettingsFileForTests(scratch / "settings.ini");
    if (!setUpDesignWindow(VELDRA_SOURCE_DIR)) return 1;
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = app::appWindow<app::frmSubMain>();
    ensure(w.chkSystem, 0, 10);

    const std::string which = argc > 1 ? argv[1] : "one";
    DesignPlan d = brackishDesign();
    if (which == "two") {
        d = twoPassDesign();
    } else {
        d.passes[0].arrays[1].boostPsi = 50;
        d.passes[0].arrays[0].backPsi = 10;
    }
    applyDesign(d);
    clearForRun();
    gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
    gResult::mResult();
    draw(true);
    draw(false);

    for (int i = 0; i <= 10; ++i)
        thenRedraw(w.chkSystem[i].onClick);
    thenRedraw(w.grdSSPass.events().change);
    thenRedraw(w.grdSSArrRec.events().change);
    for (int p = 1; p <= 2; ++p)
        thenRedraw(w.grdSSArray[p].events().change);

    if (argc > 2 && std::string(argv[2]) == "result") {
        app::appWindow<app::frmResult>().show();
    } else {
        w.sstIF.setTab(2);
    }
    // As "Print" captures it: with the stream labels shortened, which are put back afterwards.
    app::frmResult& r = app::appWindow<app::frmResult>();
    const std::string feed = r.lblFeed.caption(), product = r.lblProd.caption(),
                      conc = r.lblConc[0].caption();
    r.lblFeed.setCaption("F");
    r.lblProd.setCaption("P");
    r.lblConc.forEach([](platform::forms::Label& label) { label.setCaption("C"); });
    const bool saved = gDrow::mSaveDiagramBitmap();
    r.lblFeed.setCaption(feed);
    r.lblProd.setCaption(product);
    r.lblConc.forEach([&](platform::forms::Label& label) { label.setCaption(conc); });
    std::printf("diagram bitmap %s: %s\n", saved ? "written" : "NOT written",
                gDrow::mDiagramBitmapPath().c_str());
    std::fflush(stdout);
    return QApplication::exec();
}
