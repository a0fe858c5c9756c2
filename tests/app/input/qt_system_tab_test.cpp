// The System tab on real widgets (offscreen) with two passes and a hybrid array: every array table keeps
// its band, each hybrid table sits under its array table in full view; saved as a screenshot for review.
#include "qt_design_fixture.h"

#include "app/frame/frmMain.h"
#include "app/input/gArray.h"
#include "app/tables/design_tables.h"

#include <QDir>
#include <QTableView>

namespace tables_test {
namespace {

using namespace app::tables;

class QtSystemTab : public QtDesignWindow {
protected:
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

} // namespace
} // namespace tables_test
