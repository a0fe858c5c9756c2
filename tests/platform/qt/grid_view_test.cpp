// The grid view: heads, kinds as editors, tips from the tip handler, typing and commits as the table's
// user input, and code writes that raise nothing.
#include "qt_environment.h"
#include "sample_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace veldra_test {
namespace {

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        settle();
        table = widgetOf<QTableView>(services, form.grdSSPass);
        ASSERT_NE(table, nullptr);
        QApplication::setActiveWindow(windowOf(services, form));
        form.calls.clear();
    }
    void TearDown() override {
        form.unload();
        settle();
    }
    int count(const std::string& call) const {
        return static_cast<int>(std::count(form.calls.begin(), form.calls.end(), call));
    }
    QModelIndex cell(int col, int row) const { return table->model()->index(row - 1, col - 1); }

    platform::qt::QtServices services;
    SampleForm form;
    QTableView* table = nullptr;
};

TEST_F(GridViewTest, ShowsHeadsCellsAndLocks) {
    QAbstractItemModel* model = table->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Pass 1\nvalue"); // two head rows
    EXPECT_EQ(model->headerData(2, Qt::Vertical).toString(), "Arrays");
    EXPECT_EQ(model->data(cell(1, 2)).toString(), "75.00"); // number cell, two decimals
    EXPECT_FALSE(model->flags(cell(2, 1)).testFlag(Qt::ItemIsEditable));
    EXPECT_EQ(model->data(cell(2, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(220, 220, 220));
}

TEST_F(GridViewTest, AComboCellOpensAComboEditorAndAPickRaisesItsEvents) {
    table->setFocus();
    table->setCurrentIndex(cell(1, 3));
    table->edit(cell(1, 3));
    auto* combo = table->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "2");
    QTest::keyClick(combo, Qt::Key_Down);
    settle();
    EXPECT_EQ(form.grdSSPass.grid().text(1, 3), "3");
    EXPECT_EQ(count("grdSSPass_ComboSelChange(1,3)"), 1);
    EXPECT_EQ(count("grdSSPass_Change(1,3)"), 1);
}

// A window that closes itself as soon as it is shown modal, as a picker does after a pick.
class PickerForm : public Form {
public:
    PickerForm() : Form("frmPicker") {}
    void design() override { move(0, 0, 3000, 2000); }
};

// A click on a combo cell opens its list, unless the click's handler chose the value in a modal window
// of its own (the design window's element picker): the list would then cover the choice just made.
TEST_F(GridViewTest, AComboCellClickedIntoAModalWindowOpensNoList) {
    PickerForm picker;
    bool withPicker = false;
    form.grdSSPass.events().click = [&](int, int row) {
        if (row != 3 || !withPicker) return;
        QTimer::singleShot(50, [&] { picker.hide(); });
        picker.show(ShowMode::Modal, &form);
    };
    for (const bool modal : {false, true}) {
        withPicker = modal;
        table->setFocus();
        table->setCurrentIndex(cell(1, 3));
        settle();
        const QRect r = table->visualRect(cell(1, 3));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
        settle();
        EXPECT_EQ(table->findChild<QComboBox*>() != nullptr, !modal) << (modal ? "picker" : "plain");
        QTest::keyClick(table, Qt::Key_Escape);
        if (auto* open = table->findChild<QComboBox*>(); open != nullptr)
            QTest::keyClick(open, Qt::Key_Escape);
        settle();
    }
    picker.unload();
    settle();
}

TEST_F(GridViewTest, TheTipComesFromTheTipHandler) {
    EXPECT_EQ(table->model()->data(cell(2, 1), Qt::ToolTipRole).toString(), "GPM : 200");
    EXPECT_FALSE(table->model()->data(cell(2, 2), Qt::ToolTipRole).isValid()); // the handler gives none
    const QRect r = table->visualRect(cell(1, 1));
    QHelpEvent help(QEvent::ToolTip, r.center(), table->viewport()->mapToGlobal(r.center()));
    QApplication::sendEvent(table->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "GPM : 100");
    QToolTip::hideText();
}

TEST_F(GridViewTest, TypingRaisesEditChangePerKeyAndChangeOnCommitWhileCodeWritesRaiseNothing) {
    form.grdSSPass.grid().setText(1, 2, "50"); // code
    form.grdSSPass.grid().setText(1, 1, "999");
    EXPECT_TRUE(form.calls.empty());

    table->setFocus();
    table->setCurrentIndex(cell(1, 2));
    table->edit(cell(1, 2));
    auto* editor = table->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "80");
    EXPECT_EQ(count("grdSSPass_EditChange(1,2)"), 2);
    EXPECT_EQ(count("grdSSPass_Change(1,2)"), 0);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(count("grdSSPass_Change(1,2)"), 1);
    EXPECT_EQ(form.grdSSPass.grid().text(1, 2), "80");
    EXPECT_EQ(table->model()->data(cell(1, 2)).toString(), "80.00");
}

// A text with digits wider than its cell is drawn in a font small enough to show it whole (the delegate
// sizes the text with it); a text without digits keeps the table's font and is elided as usual.
TEST_F(GridViewTest, AFigureWiderThanItsCellIsDrawnSmallerNeverCut) {
    struct Case {
        const char* text;
        bool smaller;
    };
    const Case cases[] = {{"12,680,524.80", true},
                          {"PT-2024/0173-B", true},
                          {"Concentrate of the second array", false},
                          {"7.5", false}};
    platform::Grid& grid = form.grdSSPass.grid();
    grid.setColumnWidth(1, 5);
    form.grdSSPass.refreshView();
    settle();
    const int columnPx = table->columnWidth(0);
    for (const Case& c : cases) {
        grid.setText(1, 1, c.text);
        const QVariant font = table->model()->data(cell(1, 1), Qt::FontRole);
        EXPECT_EQ(font.isValid(), c.smaller) << c.text;
        if (!c.smaller) continue;
        EXPECT_LT(qvariant_cast<QFont>(font).pointSizeF(), table->font().pointSizeF()) << c.text;
        QStyleOptionViewItem option;
        option.font = table->font();
        option.widget = table;
        const int needs = table->itemDelegate()->sizeHint(option, cell(1, 1)).width();
        // The cell paints less its grid line.
        EXPECT_LE(needs, columnPx - 1) << c.text << " in " << columnPx << " px";
        EXPECT_GT(needs, (columnPx - 1) * 3 / 4) << c.text << ": no smaller than it must be";
    }
}

// A multi-line cell keeps the table's font however long its text: it shows its own lines, breaks a line
// too wide for it at a blank, and its row grows to all its lines; the other rows keep their height.
TEST_F(GridViewTest, AMultiLineCellKeepsTheTablesFontAndItsRowGrowsToItsLines) {
    platform::Grid& grid = form.grdSSPass.grid();
    grid.setColumnWidth(1, 14);
    grid.setCellType(1, 1,
                     platform::CellType::edit(platform::HAlign::Left, 0, platform::LetterCase::None, true));
    form.grdSSPass.refreshView();
    settle();
    const int oneLine = table->rowHeight(1);
    const int lineHeight = QFontMetrics(table->font()).height();
    struct Case {
        const char* text;
        int lines;
    };
    // Model names of 9 to 13 characters, one per line; a sentence broken at its blanks (lines 0: at
    // least two).
    const Case cases[] = {{"QV8040-HA", 1},
                          {"QV8040-HA440\nQV8040-HA", 2},
                          {"QV8040-LPA440\nQV8040-HA440\nQV8040-HA", 3},
                          {"Element 12 of array 3 in pass 2 of the plant", 0}};
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (const Case& c : cases) {
        grid.setText(1, 1, c.text);
        settle();
        EXPECT_FALSE(table->model()->data(cell(1, 1), Qt::FontRole).isValid()) << c.text;
        if (c.lines > 0)
            EXPECT_EQ(table->rowHeight(0), oneLine + (c.lines - 1) * lineHeight) << c.text;
        else
            EXPECT_GE(table->rowHeight(0), oneLine + lineHeight) << c.text;
        EXPECT_EQ((table->rowHeight(0) - oneLine) % lineHeight, 0) << c.text;
        EXPECT_EQ(table->rowHeight(1), oneLine) << c.text;
        // A model name per line, each whole at the table's font.
        const QString text = QString::fromUtf8(c.text);
        if (text.contains(QLatin1Char(' '))) continue;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            EXPECT_LE(QFontMetrics(table->font()).horizontalAdvance(line),
                      table->columnWidth(0) - 1 - 2 * margin)
                << line.toStdString();
        }
    }
    // Back to one line, the row is as tall as the others again.
    grid.setText(1, 1, "QV8040-HA");
    settle();
    EXPECT_EQ(table->rowHeight(0), oneLine);
}

// Columns that run past the view's right edge: the view ends after its last whole column, at the start,
// in between and scrolled to the end, where the first column shown starts at the view's left edge.
TEST_F(GridViewTest, ColumnsPastTheRightEdgeAreShownWholeOrNotAtAll) {
    platform::Grid& grid = form.grdSSPass.grid();
    grid.setColumnCount(9);
    grid.setColumnWidth(-1, 9);
    grid.setColumnWidth(4, 14); // a wider one among them
    form.grdSSPass.refreshView();
    settle();
    const auto wholeColumnsOnly = [&](const std::string& where) {
        const int shown = table->viewport()->width();
        int first = table->columnAt(0);
        ASSERT_GE(first, 0) << where;
        EXPECT_EQ(table->columnViewportPosition(first), 0) << where;
        int right = 0;
        for (int c = first; c < table->model()->columnCount() && table->columnViewportPosition(c) < shown;
             ++c)
            right = table->columnViewportPosition(c) + table->columnWidth(c);
        EXPECT_EQ(right, shown) << where;
    };
    ASSERT_GT(table->horizontalScrollBar()->maximum(), 0);
    wholeColumnsOnly("at the start");
    table->horizontalScrollBar()->setValue(2);
    settle();
    wholeColumnsOnly("scrolled to column 3");
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    settle();
    wholeColumnsOnly("at the end");
    EXPECT_EQ(table->columnAt(table->viewport()->width() - 1), 8); // the last column is in sight
}

// The same with hidden columns before the first shown one (and one among them): the scroll bar counts
// the shown columns only, so the view starts at the first shown column, steps over the hidden ones and
// still ends with its last column whole in sight.
TEST_F(GridViewTest, HiddenColumnsBeforeTheFirstShownOneScrollByWholeShownColumns) {
    platform::Grid& grid = form.grdSSPass.grid();
    grid.setColumnCount(11);
    grid.setColumnWidth(-1, 9);
    grid.setColumnWidth(6, 14);
    for (int c : {1, 2, 7})
        grid.setColumnHidden(c, true);
    form.grdSSPass.refreshView();
    settle();
    QScrollBar* bar = table->horizontalScrollBar();
    const auto firstShown = [&] { return table->columnAt(0); };
    const auto wholeColumnsOnly = [&](const std::string& where) {
        const int shown = table->viewport()->width();
        const int first = firstShown();
        ASSERT_GE(first, 0) << where;
        EXPECT_FALSE(table->isColumnHidden(first)) << where;
        EXPECT_EQ(table->columnViewportPosition(first), 0) << where;
        int right = 0;
        for (int c = first; c < table->model()->columnCount() && table->columnViewportPosition(c) < shown;
             ++c)
            if (!table->isColumnHidden(c)) right = table->columnViewportPosition(c) + table->columnWidth(c);
        EXPECT_EQ(right, shown) << where;
    };
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->minimum(), 0);
    wholeColumnsOnly("at the start");
    EXPECT_EQ(firstShown(), 2); // view column 2 is grid column 3, the first one shown
    // Each step moves on by one shown column: grid columns 4, 5, 6, then 8 (7 is hidden).
    const int expected[] = {3, 4, 5, 7};
    for (int step = 1; step <= std::min(bar->maximum() - 1, 4); ++step) {
        bar->setValue(step);
        settle();
        wholeColumnsOnly("scrolled by " + std::to_string(step));
        EXPECT_EQ(firstShown(), expected[step - 1]) << step;
    }
    bar->setValue(bar->maximum());
    settle();
    wholeColumnsOnly("at the end");
    EXPECT_EQ(table->columnAt(table->viewport()->width() - 1), 10); // the last column is in sight
    bar->setValue(0);
    settle();
    wholeColumnsOnly("back at the start");
    EXPECT_EQ(firstShown(), 2);
}

TEST_F(GridViewTest, LayoutChangesFromCodeShowAfterRefresh) {
    platform::Grid& grid = form.grdSSPass.grid();
    grid.setRowHidden(2, true);
    grid.setColumnCount(3);
    grid.setHeadText(3, 0, "Total");
    form.grdSSPass.refreshView();
    EXPECT_TRUE(table->isRowHidden(1));
    EXPECT_EQ(table->model()->columnCount(), 3);
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), "Total\n");
    grid.setActiveCell(2, 3);
    form.grdSSPass.refreshView();
    EXPECT_EQ(table->currentIndex(), cell(2, 3));
}

// An unchanged table costs nothing: no timer of the window runs while nobody works, and what code writes
// shows as soon as the events of the moment have run, on screen at once and out of sight when shown.
TEST_F(GridViewTest, CodeWritesShowOnceWrittenAndAnIdleWindowRunsNoTimer) {
    for (const QTimer* timer : windowOf(services, form)->findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive())
            << timer->interval() << " ms timer of " << timer->parent()->metaObject()->className();

    platform::Grid& grid = form.grdSSPass.grid();
    const int narrow = table->columnWidth(0);
    grid.setRowCount(5);
    grid.setColumnWidth(1, 30);
    settle();
    EXPECT_EQ(table->verticalHeader()->count(), 5);
    EXPECT_GT(table->columnWidth(0), narrow);

    form.sstIF.setTab(2); // the table's page goes out of sight
    settle();
    ASSERT_FALSE(table->isVisible());
    grid.setRowCount(7);
    grid.setRowHidden(6, true);
    settle();
    form.sstIF.setTab(0);
    settle();
    EXPECT_EQ(table->verticalHeader()->count(), 7);
    EXPECT_TRUE(table->isRowHidden(5));
}

} // namespace
} // namespace veldra_test
