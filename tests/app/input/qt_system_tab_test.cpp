// The System tab on real widgets (offscreen) with two passes and a hybrid array: every array table keeps
// its band, each hybrid table sits under its array table in full view; saved as a screenshot for review.
#include "qt_design_fixture.h"

#include "app/frame/frame_globals.h"
#include "app/frame/frmMain.h"
#include "app/input/gArray.h"
#include "app/tables/design_tables.h"
#include "tests/platform/qt/readable_texts.h"

#include <QDir>
#include <QScrollBar>
#include <QTableView>

namespace tables_test {
namespace {

using namespace app::tables;

class QtSystemTab : public QtDesignWindow {
protected:
    // What the user cannot read whole in the array and hybrid tables: heads, and the cells in sight.
    std::string cutInTables(const std::string& view) {
        veldra_test::settle();
        const platform::qt::FormWindow& shown = *qt->host().windowOf(window());
        std::vector<veldra_test::CutText> cut;
        for (const auto& list : {veldra_test::cutTexts(shown), veldra_test::cutCells(shown)})
            for (const veldra_test::CutText& c : list)
                if (!c.heightOnly &&
                    (c.where.starts_with("grdSSArray") || c.where.starts_with("grdSSHybrid")))
                    cut.push_back(c);
        return cut.empty() ? "" : view + ":\n" + veldra_test::describeCutTexts(cut);
    }
    // Every table of the two passes, first as laid out, then scrolled as far right as it goes.
    std::string cutWhileScrolling(const std::string& view) {
        app::frmSubMain& w = window();
        std::string cut = cutInTables(view);
        for (int p = 1; p <= 2; ++p)
            for (platform::forms::GridControl* table : {&w.grdSSArray[p], &w.grdSSHybrid[p]})
                if (auto* widget = veldra_test::widgetOf<QTableView>(*qt, *table))
                    widget->horizontalScrollBar()->setValue(widget->horizontalScrollBar()->maximum());
        return cut + cutInTables(view + " scrolled");
    }
    void refreshTables() {
        app::frmSubMain& w = window();
        for (platform::forms::GridControl* table :
             {&w.grdSSPass, &w.grdSSArray[1], &w.grdSSArray[2], &w.grdSSHybrid[1], &w.grdSSHybrid[2]})
            table->refreshView();
        veldra_test::settle();
    }
    QRect placeOf(const platform::forms::Control& control) {
        QWidget* widget = veldra_test::widgetOf<QTableView>(*qt, control);
        return widget == nullptr ? QRect()
                                 : QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    }
};

TEST_F(QtSystemTab, HybridTablesSitUnderTheirArrays) {
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = window();
    w.sstIF.setTab(2);
    w.udcPass.userUp();
    w.chkSystem[7].setChecked(false);
    gArray::mSetArrayCols(1, 3, true);
    w.grdSSPass.grid().setNumber(1, PASS_ROW_ARRAY_COUNT, 3);
    auto& arrays = w.grdSSArray[1].grid();
    arrays.setActiveCell(2, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays.userPickComboItem(1));
    w.chkSystem[10].setChecked(true);
    // Code writes raise nothing in the views; they catch up on their next look, a quarter second on.
    // Told now, they show what the user sees then, whatever the load on the machine.
    for (platform::forms::GridControl* table :
         {&w.grdSSPass, &w.grdSSArray[1], &w.grdSSArray[2], &w.grdSSHybrid[1], &w.grdSSHybrid[2]})
        table->refreshView();
    veldra_test::settle();

    for (int p = 1; p <= 2; ++p) {
        const QRect array = placeOf(w.grdSSArray[p]);
        const QRect hybrid = placeOf(w.grdSSHybrid[p]);
        ASSERT_TRUE(array.isValid() && hybrid.isValid()) << p;
        EXPECT_FALSE(array.intersects(hybrid)) << p;
        EXPECT_GE(hybrid.top(), array.bottom()) << p;
        // The three rows of the hybrid table are in view without scrolling.
        auto* view = veldra_test::widgetOf<QTableView>(*qt, w.grdSSHybrid[p]);
        EXPECT_LE(view->rowViewportPosition(ARRAY_ROW_ELEMENTS - 1) + view->rowHeight(ARRAY_ROW_ELEMENTS - 1),
                  view->viewport()->height())
            << p;
    }
    EXPECT_FALSE(placeOf(w.grdSSArray[2]).intersects(placeOf(w.grdSSHybrid[1])));
    EXPECT_FALSE(placeOf(w.grdSSPass).intersects(placeOf(w.grdSSArray[1])));

    const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    platform::qt::FormWindow* view = qt->host().windowOf(w);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->grab().save(folder + "/design_system_hybrid.png"));
}

// Three arrays in each pass of a two-pass plant, then Hybrid with two element kinds in array 2, in each
// shipped language: every column in sight shows its head, model name and figures whole, two arrays stand
// beside the row heads (further arrays are reached by scrolling), also with the tables scrolled to their
// last array.
class QtSystemTabLanguage : public QtSystemTab, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        QtSystemTab::SetUp();
        gstrLanguage = GetParam();
    }
};

TEST_P(QtSystemTabLanguage, ArrayAndHybridTablesShowWholeColumns) {
    app::appWindow<app::frmMain>().show();
    app::frmSubMain& w = window();
    w.sstIF.setTab(2);
    w.udcPass.userUp();
    w.chkSystem[3].setChecked(false); // each array its own model
    const auto type = [](platform::Grid& table, int col, int row, const char* text) {
        table.setActiveCell(col, row);
        return table.userBeginEdit() && table.userEditText(text) && table.userCommitEdit().ok();
    };
    for (int p = 1; p <= 2; ++p) {
        gArray::mSetArrayCols(p, 3, true);
        gArray::mSetHybridCols(p, 3, true);
        w.grdSSPass.grid().setNumber(p, PASS_ROW_ARRAY_COUNT, 3);
        auto& arrays = w.grdSSArray[p].grid();
        for (int a = 1; a <= 3; ++a) {
            EXPECT_TRUE(type(arrays, a, ARRAY_ROW_VESSELS, "128"));
            EXPECT_EQ(type(arrays, a, ARRAY_ROW_BOOST_PRESS, "999.99"), a > 1); // none before array 1
            arrays.setText(a, ARRAY_ROW_MODEL, "QV8040-SHR440"); // the catalogue's longest name
        }
    }
    refreshTables();
    ASSERT_EQ(w.grdSSArray[1].grid().columnCount(), 3);
    for (int p = 1; p <= 2; ++p) {
        auto* view = veldra_test::widgetOf<QTableView>(*qt, w.grdSSArray[p]);
        EXPECT_GE(view->viewport()->width(), view->columnWidth(0) + view->columnWidth(1)) << p;
    }
    std::string cut = cutWhileScrolling("3 arrays");

    w.chkSystem[7].setChecked(false);
    auto& arrays = w.grdSSArray[1].grid();
    arrays.setActiveCell(2, ARRAY_ROW_KINDS);
    ASSERT_TRUE(arrays.userPickComboItem(1));
    w.chkSystem[10].setChecked(true);
    refreshTables();
    ASSERT_EQ(w.grdSSHybrid[1].grid().columnCount(), 4);
    auto* hybrid = veldra_test::widgetOf<QTableView>(*qt, w.grdSSArray[1]);
    hybrid->horizontalScrollBar()->setValue(0);
    veldra_test::settle();
    EXPECT_GE(hybrid->viewport()->width(), hybrid->columnWidth(0) + hybrid->columnWidth(1));
    cut += cutWhileScrolling("hybrid");
    EXPECT_EQ(cut, "");

    const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(
        qt->host().windowOf(w)->grab().save(folder + "/design_system_scrolled_" + GetParam() + ".png"));
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, QtSystemTabLanguage,
                         ::testing::Values("English", "Korean", "Chinese", "Japanese"),
                         [](const auto& param) { return std::string(param.param); });

} // namespace
} // namespace tables_test
