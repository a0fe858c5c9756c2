// The element picker on real widgets (offscreen): every head and every figure of the catalogue's rows in
// sight is readable whole in the widest units (flows in GPD, pressures in kPa); saved as a screenshot.
#include "qt_design_fixture.h"

#include "app/frame/frmMain.h"
#include "app/input/frmEleProp.h"
#include "tests/platform/qt/readable_texts.h"

#include <QDir>
#include <QTableView>
#include <QTimer>

namespace tables_test {
namespace {

TEST_F(QtDesignWindow, ElementPickerShowsItsHeadsAndFiguresWhole) {
    app::appWindow<app::frmMain>().show();
    window().cboUnit[0].setListIndex(2); // GPD
    window().cboUnit[1].setListIndex(4); // kPa
    app::frmEleProp& picker = app::appWindow<app::frmEleProp>();
    std::string cut = "not shown";
    QTimer::singleShot(300, [&] {
        veldra_test::settle();
        platform::qt::FormWindow* view = qt->host().windowOf(picker);
        if (view == nullptr) return;
        std::vector<veldra_test::CutText> texts = veldra_test::cutTexts(*view);
        for (const veldra_test::CutText& c : veldra_test::cutCells(*view))
            if (!c.heightOnly) texts.push_back(c);
        cut = veldra_test::describeCutTexts(texts);
        // The list lies wholly in the window: rows under its edge could not be scrolled to.
        auto* list = veldra_test::widgetOf<QTableView>(*qt, picker.grdssEleProp);
        if (list == nullptr || !view->rect().contains(QRect(list->mapTo(view, QPoint(0, 0)), list->size())))
            cut += "the list reaches beyond the window\n";
        // Its last row can be scrolled into view.
        if (list != nullptr) {
            list->scrollToBottom();
            veldra_test::settle();
            const int last = list->model()->rowCount() - 1;
            if (list->rowViewportPosition(last) + list->rowHeight(last) > list->viewport()->height())
                cut += "the last row cannot be scrolled into view\n";
            list->scrollToTop();
        }
        const QString folder = QStringLiteral(VELDRA_TEST_OUTPUT_DIR);
        QDir().mkpath(folder);
        view->grab().save(folder + "/element_picker.png");
        picker.hide();
    });
    picker.show(platform::forms::ShowMode::Modal, &window());
    EXPECT_GT(picker.grdssEleProp.grid().rowCount(), 10);
    EXPECT_EQ(cut, "");
}

} // namespace
} // namespace tables_test
