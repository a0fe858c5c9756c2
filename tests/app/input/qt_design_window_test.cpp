// The design window on real widgets (offscreen): each main tab with its defaults, saved as screenshots in
// the test output folder for review.
#include "qt_design_fixture.h"

#include "app/frame/frmMain.h"
#include "app/input/frmEleProp.h"
#include "app/tables/gInit.h"
#include "tests/platform/qt/readable_texts.h"

#include <QDir>
#include <QString>

namespace tables_test {
namespace {

TEST_F(QtDesignWindow, ShowsEveryTabWithItsDefaults) {
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = window();
    ASSERT_TRUE(w.visible());
    const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    const char* const names[] = {"design_feed_tab.png", "design_scaling_tab.png", "design_system_tab.png"};
    for (int tab = 0; tab <= 2; ++tab) {
        w.sstIF.setTab(tab);
        veldra_test::settle();
        platform::qt::FormWindow* view = qt->host().windowOf(w);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->grab().save(folder + "/" + names[tab]));
        EXPECT_EQ(veldra_test::describeCutTexts(veldra_test::cutTexts(*view)), "") << names[tab];
    }
    // Two passes widen the pass table by the second pass's column: every head still reads whole.
    gInit::mSetPassCount(2);
    for (platform::forms::GridControl* table : {&w.grdSSPass, &w.grdSSArrRec})
        table->refreshView(); // code writes raise nothing: the handlers that change the count say so
    veldra_test::settle();
    EXPECT_EQ(veldra_test::describeCutTexts(veldra_test::cutTexts(*qt->host().windowOf(w))), "")
        << "two passes";
    EXPECT_TRUE(qt->host().windowOf(w)->grab().save(folder + "/design_system_tab_two_passes.png"));

    // The element picker with the catalogue, shown modeless here so that the test can take its picture.
    app::frmEleProp& picker = app::appWindow<app::frmEleProp>();
    picker.show();
    veldra_test::settle();
    platform::qt::FormWindow* pickerView = qt->host().windowOf(picker);
    ASSERT_NE(pickerView, nullptr);
    EXPECT_TRUE(pickerView->grab().save(folder + "/element_picker.png"));
    picker.hide();
}

} // namespace
} // namespace tables_test
