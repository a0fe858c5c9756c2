// The design window on real widgets (offscreen): each main tab, with a feed analysis so that the Scaling
// tab opens, saved as screenshots in the test output folder for review.
#include "qt_design_fixture.h"

#include "app/frame/frmMain.h"
#include "app/input/frmEleProp.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "tests/platform/qt/readable_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QTest>

namespace tables_test {
namespace {

TEST_F(QtDesignWindow, ShowsEveryTab) {
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = window();
    ASSERT_TRUE(w.visible());
    const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    // The Scaling tab opens on an analysis with calcium and sulfate: a brackish well water in feed 1.
    w.chkIonAnalysis.setChecked(true);
    const std::pair<int, double> analysis[] = {{app::tables::ION_NA, 230},  {app::tables::ION_CA, 80},
                                               {app::tables::ION_MG, 24},   {app::tables::ION_CL, 350},
                                               {app::tables::ION_SO4, 190}, {app::tables::ION_HCO3, 240},
                                               {app::tables::ION_SIO2, 20}};
    for (const auto& [row, mgL] : analysis) {
        w.grdSSIons[1].grid().setNumber(app::tables::IONS_COL_MGL, row, mgL);
        w.grdSSIons_EditChange(1, app::tables::IONS_COL_MGL, row);
    }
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

TEST_F(QtDesignWindow, TypingInAnIonCellKeepsEveryKeyAndListsOpenOnTheirCell) {
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = window();
    veldra_test::settle();
    auto* check = veldra_test::widgetOf<QAbstractButton>(*qt, w.chkIonAnalysis);
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check, Qt::LeftButton);
    auto* table = veldra_test::widgetOf<QTableView>(*qt, w.grdSSIons[1]);
    ASSERT_NE(table, nullptr);
    const QModelIndex na = table->model()->index(0, 0);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(na).center());
    QTest::qWait(50);
    QTest::keyClicks(table, "4");
    QTest::qWait(700);
    ASSERT_TRUE(w.grdSSIons[1].grid().isEditing());
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "4");
    QTest::keyClicks(editor, "60");
    QTest::keyClick(editor, Qt::Key_Return);
    veldra_test::settle();
    EXPECT_EQ(w.grdSSIons[1].grid().text(1, 1), "460");

    // The SDI interval is a list only on its own active cell; a click there opens the list.
    auto* info = veldra_test::widgetOf<QTableView>(*qt, w.grdSSFeedInfo);
    ASSERT_NE(info, nullptr);
    const QModelIndex interval = info->model()->index(0, 0);
    QTest::mouseClick(info->viewport(), Qt::LeftButton, {},
                      info->visualRect(info->model()->index(1, 1)).center());
    EXPECT_EQ(info->findChild<QComboBox*>(), nullptr);
    QTest::mouseClick(info->viewport(), Qt::LeftButton, {}, info->visualRect(interval).center());
    veldra_test::settle();
    auto* list = info->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), "5 min");
    list->hidePopup();
}

} // namespace
} // namespace tables_test
