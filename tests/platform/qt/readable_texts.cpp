// Measuring the shown texts of a window against the room their widgets give them.
#include "tests/platform/qt/readable_texts.h"

#include "platform/forms/control.h"
#include "platform/forms/grid_control.h"
#include "platform/qt/control_view.h"
#include "platform/qt/form_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace veldra_test {
namespace {

using platform::qt::FormWindow;

class Measure {
public:
    explicit Measure(const FormWindow& window) : window_(window) {}

    std::vector<CutText> cells() {
        for (QWidget* w : window_.findChildren<QWidget*>())
            if (auto* table = qobject_cast<QTableView*>(w);
                table != nullptr && table->isVisible() && !inSight(*w, w->rect()).isEmpty())
                tableCells(*table);
        return std::move(cut_);
    }

    std::vector<CutText> run() {
        for (QWidget* w : window_.findChildren<QWidget*>()) {
            // A control wholly covered by another (the ion tables of the feeds lie on one another, the
            // chosen one in front) shows nothing to read.
            if (!w->isVisible() || inSight(*w, w->rect()).isEmpty()) continue;
            if (auto* table = qobject_cast<QTableView*>(w))
                tableHeads(*table);
            else if (auto* label = qobject_cast<QLabel*>(w))
                labelText(*label);
            else if (auto* box = qobject_cast<QGroupBox*>(w))
                groupTitle(*box);
            else if (auto* bar = qobject_cast<QTabBar*>(w))
                tabHeads(*bar);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                buttonText(*button);
        }
        return std::move(cut_);
    }

private:
    // The part of `rect` (in the widget's coordinates) that the widget and every container up to the
    // window leave in sight, in the widget's coordinates.
    // The part of `rect` (in the widget's coordinates) that is in sight: inside the widget and every
    // container up to the window, and under no control drawn over it.
    QRegion inSight(const QWidget& widget, const QRect& rect) const {
        QRegion seen(rect & widget.rect());
        QPoint offset; // the widget's origin in the coordinates of the container reached so far
        for (const QWidget* w = &widget; w != &window_ && w->parentWidget() != nullptr;) {
            const QWidget* parent = w->parentWidget();
            const QObjectList& siblings = parent->children();
            for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(w)) + 1; i < siblings.size(); ++i) {
                const auto* above = qobject_cast<const QWidget*>(siblings[i]);
                if (above != nullptr && above->isVisible() && !above->isWindow())
                    seen -= above->geometry().translated(-offset - w->pos());
            }
            offset += w->pos();
            w = parent;
            seen &= QRect(-offset, w->size());
        }
        return seen;
    }

    std::string nameOf(const QWidget& widget) const {
        platform::qt::ControlView* view = window_.viewOfWidget(const_cast<QWidget*>(&widget));
        if (view == nullptr) return widget.metaObject()->className();
        const platform::forms::Control& c = view->control();
        return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
    }

    // A text needs `needed` (its own size, placed in `room` as the widget aligns it); it is cut when it
    // is larger than the room or when part of it is out of sight.
    void check(const QWidget& widget, const std::string& where, const QString& text, QSize needed, QRect room,
               Qt::Alignment alignment) {
        const QRect placed = QStyle::alignedRect(widget.layoutDirection(), alignment, needed, room);
        const QRegion seen = inSight(widget, placed & room);
        if (seen == QRegion(placed)) return;
        const bool tooTall = seen.boundingRect().width() >= needed.width();
        cut_.push_back(CutText{where, text.toStdString(), tooTall ? needed.height() : needed.width(),
                               tooTall ? seen.boundingRect().height() : seen.boundingRect().width(),
                               tooTall});
    }

    static QSize lines(const QFontMetrics& metrics, const QString& text) {
        return metrics.size(Qt::TextShowMnemonic, text);
    }

    void labelText(const QLabel& label) {
        if (label.text().isEmpty()) return;
        const QRect room =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        const QFontMetrics metrics(label.font());
        QSize needed = lines(metrics, label.text());
        if (label.wordWrap())
            needed = QSize(std::min(needed.width(), room.width()),
                           metrics.boundingRect(room, Qt::TextWordWrap, label.text()).height());
        check(label, nameOf(label), label.text(), needed, room, label.alignment());
    }

    void buttonText(const QAbstractButton& button) {
        if (button.text().isEmpty()) return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        Qt::Alignment alignment = Qt::AlignCenter;
        if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
            alignment = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<const QPushButton*>(&button) == nullptr) {
            return; // tool buttons of the up-downs and scroll parts show arrows, not captions
        }
        const QRect room = button.style()->subElementRect(contents, &option, &button);
        check(button, nameOf(button), button.text(), lines(button.fontMetrics(), button.text()), room,
              alignment);
    }

    void groupTitle(const QGroupBox& box) {
        if (box.title().isEmpty()) return;
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box.alignment();
        const QRect label =
            box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        const QSize needed = lines(box.fontMetrics(), box.title());
        check(box, nameOf(box), box.title(), needed,
              label.united(QRect(label.topLeft(), needed)) & box.rect(), Qt::AlignLeft | Qt::AlignVCenter);
    }

    void tabHeads(const QTabBar& bar) {
        const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        const std::string owner = nameOf(bar);
        for (int i = 0; i < bar.count(); ++i) {
            if (!bar.isTabVisible(i)) continue;
            const QRect tab = bar.tabRect(i);
            const QRect room = tab.adjusted(padding / 2, 0, -padding / 2, 0);
            check(bar, owner + " tab " + std::to_string(i), bar.tabText(i),
                  lines(bar.fontMetrics(), bar.tabText(i)), room, Qt::AlignCenter);
        }
    }

    // Column heads (one line per head row) and row heads; a cell of a head that is partly out of sight
    // (behind a scroll bar, beyond the table's edge) is cut whatever its text. With two head rows
    // ("group\nhead"), a first-row head stands over its column and the next ones whose first row is
    // empty, as the grid view draws it, and only the second row must fit its own column.
    void tableHeads(const QTableView& table) {
        const std::string owner = nameOf(table);
        for (QHeaderView* head : {table.horizontalHeader(), table.verticalHeader()}) {
            if (!head->isVisible()) continue;
            const bool columns = head->orientation() == Qt::Horizontal;
            const int margin = head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
            const QFontMetrics metrics(head->font());
            const auto textOf = [&](int section) {
                return table.model()->headerData(section, head->orientation()).toString();
            };
            for (int i = 0; i < head->count(); ++i) {
                if (head->isSectionHidden(i)) continue;
                const int start = head->sectionViewportPosition(i);
                const QRect cell = columns ? QRect(start, 0, head->sectionSize(i), head->viewport()->height())
                                           : QRect(0, start, head->viewport()->width(), head->sectionSize(i));
                const QString text = textOf(i);
                const std::string where =
                    owner + (columns ? " column " : " row ") + std::to_string(i + 1) + " head";
                const bool grouped = columns && text.contains(QLatin1Char('\n'));
                const QString own = grouped ? text.section(QLatin1Char('\n'), 1) : text;
                const QSize needed =
                    QSize(lines(metrics, own).width(), lines(metrics, text).height()) + QSize(2 * margin, 0);
                // The whole cell must be in sight: a column half behind a scroll bar is not readable.
                // One scrolled wholly out of the view is read by scrolling to it.
                if (!head->viewport()->rect().intersects(cell)) continue;
                const QRegion seen = inSight(*head->viewport(), cell);
                if (seen != QRegion(cell) || needed.width() > cell.width() ||
                    needed.height() > cell.height()) {
                    const bool tooTall =
                        seen.boundingRect().width() >= cell.width() && needed.width() <= cell.width();
                    cut_.push_back(CutText{
                        where, text.toStdString(), tooTall ? needed.height() : needed.width(),
                        tooTall ? seen.boundingRect().height() : seen.boundingRect().width(), tooTall});
                }
                const QString group = grouped ? text.section(QLatin1Char('\n'), 0, 0) : QString();
                if (group.isEmpty()) continue;
                int span = 0;
                for (int n = i; n < head->count() && (n == i || textOf(n).startsWith(QLatin1Char('\n'))); ++n)
                    if (!head->isSectionHidden(n)) span += head->sectionSize(n);
                const int groupNeeds = metrics.horizontalAdvance(group) + 2 * margin;
                if (groupNeeds > span)
                    cut_.push_back(CutText{where + " group", group.toStdString(), groupNeeds, span, false});
            }
        }
    }

    // Every shown cell with a text: the item delegate paints it inside the cell (its visual rectangle,
    // which leaves out the grid line) less a focus-frame margin on each side, and cuts it when its width
    // is larger than that.
    void tableCells(const QTableView& table) {
        const std::string owner = nameOf(table);
        // A combo cell's text shares the cell with the drop-down arrow drawn at its right end.
        const platform::Grid* grid = nullptr;
        if (platform::qt::ControlView* view = window_.viewOfWidget(const_cast<QTableView*>(&table)))
            if (const auto* control = dynamic_cast<const platform::forms::GridControl*>(&view->control()))
                grid = &control->grid();
        const auto arrowRoom = [&](int c, int r, const QRect& cell) {
            if (grid == nullptr || grid->cellType(c + 1, r + 1).kind != platform::CellKind::Combo ||
                grid->isLocked(c + 1, r + 1))
                return 0;
            const int side = std::min(cell.height() - 4, 12);
            return side > 0 && cell.width() >= 2 * side ? side + 4 : 0;
        };
        const QAbstractItemModel& model = *table.model();
        const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
        for (int r = 0; r < model.rowCount(); ++r) {
            if (table.isRowHidden(r)) continue;
            for (int c = 0; c < model.columnCount(); ++c) {
                if (table.isColumnHidden(c)) continue;
                const QModelIndex index = model.index(r, c);
                const QString text = model.data(index, Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                QFont font = table.font();
                if (const QVariant painted = model.data(index, Qt::FontRole); painted.isValid())
                    font = qvariant_cast<QFont>(painted).resolve(font);
                const QRect cell = table.visualRect(index);
                // A multi-line cell shows its text on its own lines, one under the other: each line must
                // fit the cell's width (a word broken inside is not read whole), all of them its height.
                const bool multiLine = grid != nullptr && grid->cellType(c + 1, r + 1).multiLine;
                const QStringList lines = multiLine ? text.split(QLatin1Char('\n')) : QStringList{text};
                qreal widest = 0;
                for (const QString& line : lines)
                    widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(line));
                const int needed = static_cast<int>(std::ceil(widest)) + 2 * margin + arrowRoom(c, r, cell);
                const bool tallEnough =
                    !multiLine ||
                    QFontMetrics(font).height() * static_cast<int>(lines.size()) <= cell.height();
                // A cell scrolled wholly out of the view is read by scrolling to it; one in the view but
                // not wholly in sight (half out of it, or under a container's or the window's edge) is cut.
                if (!table.viewport()->rect().intersects(cell)) continue;
                const QRegion seen = inSight(*table.viewport(), cell);
                if (seen == QRegion(cell) && needed <= cell.width() && tallEnough) continue;
                const bool heightOnly = needed <= cell.width() && seen.boundingRect().width() >= cell.width();
                cut_.push_back(CutText{owner + " cell " + std::to_string(c + 1) + "," + std::to_string(r + 1),
                                       text.toStdString(), needed,
                                       std::min(cell.width(), seen.boundingRect().width()), heightOnly});
            }
        }
    }

    const FormWindow& window_;
    std::vector<CutText> cut_;
};

} // namespace

std::vector<CutText> cutTexts(const FormWindow& window) {
    return Measure(window).run();
}

std::vector<CutText> cutCells(const FormWindow& window) {
    return Measure(window).cells();
}

std::string describeCutTexts(const std::vector<CutText>& cut) {
    std::string out;
    for (const CutText& c : cut)
        out += c.where + ": \"" + c.text + "\" needs " + std::to_string(c.neededPx) + " px, shows " +
               std::to_string(c.shownPx) + " px\n";
    return out;
}

} // namespace veldra_test
