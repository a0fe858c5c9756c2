// The grid view: a table view over the grid model. It reads cells, heads, colours, kinds, widths and
// hidden rows and columns straight from the model, opens the editor of the cell's kind (text, number,
// combo), and reports typing, commits, cell moves, picks, clicks and tip requests as the model's user
// input. A text with digits that is wider than its cell is drawn smaller, never cut; a multi-line cell
// keeps the table's font and wraps instead, its row as tall as its lines. Code writes raise
// nothing in the model; the view shows them when told (refreshView), and otherwise catches up once the
// write is done, because the table tells it that it changed. An unchanged table costs the view nothing.
#include "platform/forms/grid_control.h"
#include "platform/qt/convert.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/views.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace platform::qt {

using forms::Property;

namespace {

Qt::Alignment toQtAlignment(HAlign align) {
    switch (align) {
    case HAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case HAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// The drop-down arrow a combo cell shows at its right end (side in pixels), and the room it takes from
// the cell's text; none in a cell too small for it.
int comboArrowSide(int cellHeight, int cellWidth) {
    const int side = std::min(cellHeight - 4, 12);
    return side > 0 && cellWidth >= 2 * side ? side : 0;
}
int comboArrowRoom(int side) {
    return side > 0 ? side + 4 : 0;
}

// The margin the item delegate leaves on each side of a cell's text: its focus frame's and one pixel.
int textMargin(const QWidget& view) {
    return view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
}

bool isMultiLine(const Grid& grid, int col, int row) {
    const CellType& type = grid.cellType(col, row);
    return type.kind == CellKind::Edit && type.multiLine;
}

// The lines a multi-line cell shows its text on within `width` pixels: its own lines, each broken where
// it is wider, at a blank or, for a word wider than the cell by itself, inside the word.
QStringList wrappedLines(const QFont& font, QString text, qreal width) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        QString part = text.mid(line.textStart(), line.textLength());
        part.remove(QChar::LineSeparator);
        lines.push_back(part.trimmed());
    }
    layout.endLayout();
    return lines;
}

// A cell text with a digit in it (a figure, a model name) is never cut short: a number without its last
// digits reads as another number. Where such a text is wider than the room its cell leaves it, it is
// drawn in a smaller font, just small enough to fit; texts without digits are elided as item views do.
// The room is what the item delegate paints in: the column less its grid line, a focus-frame margin
// on each side and, in a combo cell, its drop-down arrow.
QVariant fontToFit(const QTableView& view, int column, const QString& text, int arrowRoom) {
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) return {};
    const int margin = textMargin(view);
    const qreal room = view.columnWidth(column) - (view.showGrid() ? 1 : 0) - 2 * margin - arrowRoom;
    QFont font = view.font();
    qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width <= room || room <= 0) return {};
    const bool points = font.pointSizeF() > 0;
    const qreal full = points ? font.pointSizeF() : font.pixelSize();
    // Text widths do not scale exactly with the size (hinting): start from the proportion, then step down.
    for (qreal size = full * room / width; width > room && size > 1; size *= 0.97) {
        if (points)
            font.setPointSizeF(size);
        else
            font.setPixelSize(static_cast<int>(size));
        width = QFontMetricsF(font).horizontalAdvance(text);
    }
    return font;
}

// Rows and columns of the view are the model's data cells: view (r, c) is cell (c + 1, r + 1).
class GridTableModel : public QAbstractTableModel {
public:
    explicit GridTableModel(Grid& grid) : grid_(&grid) {}

    // The view that shows the model, whose column widths decide which texts need a smaller font.
    void setView(const QTableView* view) { view_ = view; }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_->rowCount();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : grid_->columnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int col = index.column() + 1;
        const int row = index.row() + 1;
        switch (role) {
        case Qt::DisplayRole:
            return toQString(grid_->displayText(col, row));
        case Qt::EditRole:
            return toQString(grid_->text(col, row));
        case Qt::BackgroundRole:
            return QBrush(toQColor(grid_->backColor(col, row)));
        case Qt::ForegroundRole:
            return QBrush(toQColor(grid_->foreColor(col, row)));
        case Qt::TextAlignmentRole:
            return static_cast<int>(toQtAlignment(grid_->cellType(col, row).align));
        case Qt::ToolTipRole: {
            const std::optional<std::string> tip = grid_->userFetchTip(col, row);
            return tip ? QVariant(toQString(*tip)) : QVariant();
        }
        case Qt::FontRole: {
            if (view_ == nullptr || isMultiLine(*grid_, col, row)) return {};
            const bool combo =
                grid_->cellType(col, row).kind == CellKind::Combo && !grid_->isLocked(col, row);
            const int arrowRoom = combo ? comboArrowRoom(comboArrowSide(view_->rowHeight(index.row()),
                                                                        view_->columnWidth(index.column())))
                                        : 0;
            return fontToFit(*view_, index.column(), toQString(grid_->displayText(col, row)), arrowRoom);
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) {
            QString text = toQString(grid_->headText(section + 1, 0));
            if (grid_->headRowCount() > 1)
                text += QLatin1Char('\n') + toQString(grid_->headText(section + 1, 1));
            return text;
        }
        return toQString(grid_->text(0, section + 1)); // the head column's cell of the row
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!grid_->isLocked(index.column() + 1, index.row() + 1)) f |= Qt::ItemIsEditable;
        return f;
    }

    void resetAll() {
        beginResetModel();
        endResetModel();
    }

private:
    Grid* grid_;
    const QTableView* view_ = nullptr;
};

// The column heads. With two head rows, a first-row head stands over its column and the columns after
// it whose first-row head is empty, as a group title over their own heads (a table's "Flow Rate (GPM)"
// over "Feed", "Conc." and "Perm."); the second row is drawn under it in each column.
class GridHeader : public QHeaderView {
public:
    GridHeader(Grid& grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), grid_(&grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (grid_->headRowCount() < 2) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = rect;
        option.section = logicalIndex;
        option.text = toQString(grid_->headText(logicalIndex + 1, 1));
        option.textAlignment = Qt::AlignHCenter | Qt::AlignBottom;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, painter, this);
    }

    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        if (grid_->headRowCount() < 2) return;
        QPainter painter(viewport());
        const int upper = height() / 2;
        for (int s = 0; s < count();) {
            int width = isSectionHidden(s) ? 0 : sectionSize(s);
            int next = s + 1;
            while (next < count() && grid_->headText(next + 1, 0).empty()) {
                if (!isSectionHidden(next)) width += sectionSize(next);
                ++next;
            }
            if (width > 0) {
                QStyleOptionHeader option;
                initStyleOption(&option);
                option.rect = QRect(sectionViewportPosition(s), 0, width, upper);
                option.text = toQString(grid_->headText(s + 1, 0));
                option.textAlignment = Qt::AlignCenter;
                option.position = QStyleOptionHeader::Middle;
                style()->drawControl(QStyle::CE_Header, &option, &painter, this);
            }
            s = next;
        }
    }

private:
    Grid* grid_;
};

// A column that the view's right edge cuts would show the start of its head and, its figures being
// right-aligned, look empty; scrolled to its end a table would cut its first column's text instead. The
// view therefore ends after its last whole column (the rest of its width stays blank) and scrolls by
// whole columns.
class GridTable : public QTableView {
public:
    using QTableView::QTableView;
    bool editing() const { return state() == QAbstractItemView::EditingState; }

protected:
    void updateGeometries() override {
        if (fitting_) return;           // our own margin change below lays the view out again
        QTableView::updateGeometries(); // lays the view out over its whole width
        if (horizontalScrollMode() != ScrollPerItem || isRightToLeft()) return;
        fitting_ = true;
        QHeaderView* head = horizontalHeader();
        const int room = viewport()->width();
        std::vector<int> sizes; // the shown columns, in order
        for (int v = 0; v < head->count(); ++v)
            if (const int logical = head->logicalIndex(v); !head->isSectionHidden(logical))
                sizes.push_back(head->sectionSize(logical));
        const QScrollBar* bar = horizontalScrollBar();
        const bool atEnd = bar->value() == bar->maximum();
        int whole = 0;
        const auto take = [&](int size) {
            if (whole + size > room && whole > 0) return false;
            whole += size;
            return true;
        };
        if (atEnd) {
            for (auto it = sizes.rbegin(); it != sizes.rend() && take(*it);)
                ++it;
        } else {
            for (std::size_t c = static_cast<std::size_t>(std::max(bar->value(), 0));
                 c < sizes.size() && take(sizes[c]);)
                ++c;
        }
        const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
        const int cut = total > room && whole < room ? room - whole : 0;
        if (cut > 0) {
            const QMargins m = viewportMargins();
            setViewportMargins(m.left(), m.top(), cut, m.bottom());
            const QRect shown = viewport()->geometry();
            if (!head->isHidden())
                head->setGeometry(shown.left(), shown.top() - head->height(), shown.width(), head->height());
            if (atEnd) head->setOffsetToLastSection();
        }
        fitting_ = false;
    }

    // Columns of other widths may leave room for more, or less, once scrolled.
    void scrollContentsBy(int dx, int dy) override {
        QTableView::scrollContentsBy(dx, dy);
        if (dx != 0) updateGeometries();
    }

private:
    bool fitting_ = false;
};

// Editors by cell kind; every keystroke, commit, cancel and pick goes to the model.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(&grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        const int col = index.column() + 1;
        const int row = index.row() + 1;
        const SettlingInput settling;
        // Arriving on a cell may change its kind (a combo that exists only on the active cell): read
        // the kind after the move.
        if (grid_->activeColumn() != col || grid_->activeRow() != row) {
            if (!grid_->userMoveTo(col, row)) return nullptr;
        }
        const CellType& type = grid_->cellType(col, row);
        if (grid_->isLocked(col, row)) return nullptr;
        if (type.kind == CellKind::Combo) {
            auto* combo = new QComboBox(parent);
            for (const std::string& item : type.items)
                combo->addItem(toQString(item));
            combo->setEditable(type.editable);
            if (type.editable && grid_->userBeginEdit()) {
                QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                                 [grid = grid_](const QString& text) {
                                     const SettlingInput typing;
                                     grid->userEditText(toUtf8(text));
                                 });
            }
            QObject::connect(combo, &QComboBox::activated, combo, [grid = grid_, combo, this](int item) {
                const SettlingInput picking;
                if (grid->isEditing()) grid->userCommitEdit();
                grid->userPickComboItem(item);
                const_cast<GridDelegate*>(this)->closeEditor(combo, QAbstractItemDelegate::NoHint);
            });
            return combo;
        }
        if (!grid_->userBeginEdit()) return nullptr;
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (type.kind == CellKind::Edit && type.maxLength > 0) line->setMaxLength(type.maxLength);
        line->setAlignment(toQtAlignment(type.align));
        QObject::connect(line, &QLineEdit::textEdited, line, [grid = grid_, line](const QString& text) {
            const SettlingInput typing;
            grid->userEditText(toUtf8(text));
            // The model may change the entry (letter case, length): show what it holds.
            const QString held = toQString(grid->text(grid->activeColumn(), grid->activeRow()));
            if (held != text) {
                const int cursor = line->cursorPosition();
                line->setText(held);
                line->setCursorPosition(std::min(cursor, static_cast<int>(held.size())));
            }
        });
        return line;
    }

    // A combo cell shows its drop-down arrow, so that a combo that exists only while its cell is active
    // can be seen to be one; its text keeps clear of the arrow.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int col = index.column() + 1;
        const int row = index.row() + 1;
        if (isMultiLine(*grid_, col, row)) {
            paintLines(painter, option, index);
            return;
        }
        const bool combo = grid_->cellType(col, row).kind == CellKind::Combo && !grid_->isLocked(col, row);
        const int side = combo ? comboArrowSide(option.rect.height(), option.rect.width()) : 0;
        if (side == 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
        QStyleOptionViewItem whole = option;
        initStyleOption(&whole, index);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &whole, painter, option.widget);
        QStyleOptionViewItem text = option;
        text.rect.setRight(option.rect.right() - comboArrowRoom(side));
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOption arrow;
        arrow.rect = QRect(option.rect.right() - side - 2, option.rect.center().y() - side / 2, side, side);
        arrow.palette = option.palette;
        arrow.state = QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter);
    }

    // A multi-line cell: its background and frame as any cell's, then its lines one under the other,
    // centred on the cell's height and placed across it as the cell is aligned.
    void paintLines(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        if (text.isEmpty()) return;
        const int margin = widget != nullptr ? textMargin(*widget) : 1;
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        const QStringList lines = wrappedLines(cell.font, text, room.width());
        const int lineHeight = QFontMetrics(cell.font).height();
        const int block = lineHeight * static_cast<int>(lines.size());
        int top = room.top() + (room.height() - block) / 2;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
        const Qt::Alignment across = cell.displayAlignment & Qt::AlignHorizontal_Mask;
        for (const QString& line : lines) {
            painter->drawText(QRect(room.left(), top, room.width(), lineHeight), across | Qt::AlignVCenter,
                              line);
            top += lineHeight;
        }
        painter->restore();
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const int col = index.column() + 1;
        const int row = index.row() + 1;
        if (auto* combo = qobject_cast<QComboBox*>(editor); combo != nullptr) {
            const int selected = grid_->comboIndex(col, row);
            combo->setCurrentIndex(selected);
            if (combo->isEditable()) combo->setEditText(toQString(grid_->text(col, row)));
            QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
            return;
        }
        if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr)
            line->setText(toQString(grid_->text(col, row)));
    }

    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {
        const SettlingInput settling;
        if (grid_->isEditing()) grid_->userCommitEdit();
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        const SettlingInput settling;
        if (grid_->isEditing()) grid_->userCancelEdit(); // Escape, or closed without a commit
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    Grid* grid_;
};

class GridView : public ControlView {
public:
    using ControlView::ControlView;

protected:
    forms::GridControl& gridControl() const { return static_cast<forms::GridControl&>(control()); }

    QWidget* makeWidget(QWidget* parent) override {
        Grid& grid = gridControl().grid();
        table_ = new GridTable(parent);
        table_->setHorizontalHeader(new GridHeader(grid, table_));
        model_ = new GridTableModel(grid);
        model_->setParent(table_);
        model_->setView(table_);
        table_->setModel(model_);
        table_->setItemDelegate(new GridDelegate(grid, table_));
        // A click only chooses the cell; typing replaces its text, a double click or F2 edits it. (A click
        // on the chosen cell that opened an editor after the double-click interval would swallow the
        // first key typed meanwhile.) A combo cell opens its list on a click.
        table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setWordWrap(false);
        table_->horizontalHeader()->setHighlightSections(false);
        table_->verticalHeader()->setHighlightSections(false);
        table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);

        QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                         [this](const QModelIndex& current, const QModelIndex&) {
                             if (syncing() || detached() || !current.isValid()) return;
                             Grid& g = gridControl().grid();
                             const QPointer<QObject> guard(this);
                             const SettlingInput settling;
                             g.userMoveTo(current.column() + 1, current.row() + 1);
                             if (!alive(guard)) return;
                             showActiveCell();             // a cancelled leave keeps the old cell
                             table_->viewport()->update(); // the move may have changed cell kinds
                         });
        QObject::connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
            if (detached()) return;
            const QPointer<QObject> guard(this);
            Grid& g = gridControl().grid();
            const int col = index.column() + 1;
            const int row = index.row() + 1;
            const std::uint64_t modalsBefore = window().host().modalShows();
            g.userClick(col, row);
            if (!alive(guard) || table_->editing()) return;
            // The click's handler chose the value in a window of its own (the element picker): the
            // list would open over the choice just made.
            if (window().host().modalShows() != modalsBefore) return;
            if (g.activeColumn() == col && g.activeRow() == row &&
                g.cellType(col, row).kind == CellKind::Combo && !g.isLocked(col, row))
                table_->edit(index);
        });
        QObject::connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
            if (!detached()) gridControl().grid().userDoubleClick(index.column() + 1, index.row() + 1);
        });
        QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
            if (!detached()) gridControl().grid().userClick(section + 1, 0);
        });
        QObject::connect(table_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
            if (!detached()) gridControl().grid().userClick(0, section + 1);
        });
        // Code writes raise no events: the table says that it changed, and the view catches up after the
        // code that wrote it, while the table is on screen (a table out of sight catches up when shown).
        grid.setChangeWatcher([view = QPointer<QObject>(this), this] {
            if (view.isNull()) return; // a later view of the same table replaces this watcher
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!detached() && table_->isVisible()) refresh(false);
                },
                Qt::QueuedConnection);
        });
        return table_;
    }

    void applyColors() override {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == table_ && !detached() &&
            gridControl().grid().changedSinceSeen())
            refresh(false);
        return ControlView::eventFilter(watched, event);
    }

    void apply(Property property) override {
        if (table_ == nullptr) return;
        if (property == Property::Grid || (property == Property::Visible && control().visible()))
            refresh(true);
        if (property == Property::Appearance)
            table_->setFrameShape(gridControl().borderStyle() == forms::BorderStyle::None
                                      ? QFrame::NoFrame
                                      : QFrame::StyledPanel);
        if (property == Property::Font) refresh(true);
    }

    // The layout the view shows: counts, heads, widths and hidden rows and columns.
    struct Layout {
        int columns = -1;
        int rows = -1;
        int headRows = 1;
        std::vector<double> widths;
        std::vector<char> hiddenColumns;
        std::vector<char> hiddenRows;
        bool operator==(const Layout&) const = default;
    };

    Layout readLayout() const {
        const Grid& g = gridControl().grid();
        Layout layout;
        layout.columns = g.columnCount();
        layout.rows = g.rowCount();
        layout.headRows = g.headRowCount();
        layout.widths.reserve(static_cast<std::size_t>(layout.columns) + 1);
        for (int c = 0; c <= layout.columns; ++c) {
            layout.widths.push_back(g.columnWidth(c));
            layout.hiddenColumns.push_back(g.isColumnHidden(c) ? 1 : 0);
        }
        for (int r = 0; r <= layout.rows; ++r)
            layout.hiddenRows.push_back(g.isRowHidden(r) ? 1 : 0);
        return layout;
    }

    // A width in characters counts the digit "0" of the table's font, as spreadsheet grids do; the
    // average width of a proportional font is narrower than most heads and would cut them.
    static int columnPixels(double characters, int digitPixels) {
        return static_cast<int>(std::lround(characters * digitPixels)) + 6;
    }

    void refresh(bool force) {
        Sync sync(*this);
        gridControl().grid().changesSeen();
        Layout layout = readLayout();
        if (force || !(layout == layout_)) {
            if (layout.columns != layout_.columns || layout.rows != layout_.rows) {
                model_->resetAll();
            } else {
                emit model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, layout.columns - 1));
                emit model_->headerDataChanged(Qt::Vertical, 0, std::max(0, layout.rows - 1));
            }
            const QFontMetrics metrics(table_->font());
            const int digitPixels = metrics.horizontalAdvance(QLatin1Char('0'));
            for (int c = 1; c <= layout.columns; ++c) {
                table_->setColumnWidth(c - 1,
                                       columnPixels(layout.widths[static_cast<std::size_t>(c)], digitPixels));
                table_->setColumnHidden(c - 1, layout.hiddenColumns[static_cast<std::size_t>(c)] != 0);
            }
            for (int r = 1; r <= layout.rows; ++r)
                table_->setRowHidden(r - 1, layout.hiddenRows[static_cast<std::size_t>(r)] != 0);
            table_->verticalHeader()->setVisible(layout.hiddenColumns.empty() ||
                                                 layout.hiddenColumns[0] == 0);
            if (!layout.widths.empty() && layout.widths[0] > 0)
                table_->verticalHeader()->setFixedWidth(columnPixels(layout.widths[0], digitPixels));
            table_->horizontalHeader()->setVisible(layout.hiddenRows.empty() || layout.hiddenRows[0] == 0);
            const int lineHeight = metrics.height();
            table_->horizontalHeader()->setFixedHeight(lineHeight * layout.headRows + 8);
            table_->verticalHeader()->setMinimumSectionSize(lineHeight + 2);
            table_->verticalHeader()->setDefaultSectionSize(lineHeight + 6);
            layout_ = std::move(layout);
        }
        fitRowsToLines();
        table_->viewport()->update();
        table_->horizontalHeader()->viewport()->update();
        table_->verticalHeader()->viewport()->update();
        if (!table_->editing()) showActiveCell();
    }

    // A row with multi-line cells is as tall as the most lines one of them shows; any other row has the
    // table's own height.
    void fitRowsToLines() {
        const Grid& g = gridControl().grid();
        const QFontMetrics metrics(table_->font());
        const int margin = textMargin(*table_);
        for (int r = 1; r <= g.rowCount(); ++r) {
            if (table_->isRowHidden(r - 1)) continue;
            int lines = 1;
            for (int c = 1; c <= g.columnCount(); ++c) {
                if (table_->isColumnHidden(c - 1) || !isMultiLine(g, c, r)) continue;
                const QString text = toQString(g.displayText(c, r));
                if (text.isEmpty()) continue;
                const int room = table_->columnWidth(c - 1) - (table_->showGrid() ? 1 : 0) - 2 * margin;
                lines = std::max(lines, static_cast<int>(wrappedLines(table_->font(), text, room).size()));
            }
            const int height = metrics.height() * lines + 6;
            if (table_->rowHeight(r - 1) != height) table_->setRowHeight(r - 1, height);
        }
    }

    void showActiveCell() {
        Sync sync(*this);
        const Grid& g = gridControl().grid();
        const QModelIndex index = model_->index(g.activeRow() - 1, g.activeColumn() - 1);
        if (index.isValid() && table_->currentIndex() != index) table_->setCurrentIndex(index);
    }

private:
    GridTable* table_ = nullptr;
    GridTableModel* model_ = nullptr;
    Layout layout_;
};

} // namespace

std::unique_ptr<ControlView> makeGridView(forms::Control& control, FormWindow& window) {
    return std::make_unique<GridView>(control, window);
}

} // namespace platform::qt
