// Internal to the grid: how cells and settings are kept. Storage is sparse by column, because the hidden
// working tables reach tens of thousands of columns of which a projection touches a few: a column holds
// no cells until one is written, and a whole-column write keeps one "fill" cell instead of a cell per row.
#pragma once

#include "platform/grid/cell_type.h"
#include "platform/grid/grid_events.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::gridstore {

enum class CellState : std::uint8_t {
    Empty,
    Number, // the number; its text is made when read
    Text,   // the text as written
};

// A value kept on the heap, or none, that copies and compares as the value it holds: what holds one
// stays a plain value.
template <typename T> class Owned {
public:
    Owned() = default;
    Owned(const Owned& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
    Owned& operator=(const Owned& other) {
        if (this != &other) p_ = other.p_ ? std::make_unique<T>(*other.p_) : nullptr;
        return *this;
    }
    Owned(Owned&&) noexcept = default;
    Owned& operator=(Owned&&) noexcept = default;

    template <typename... Args> T& emplace(Args&&... args) {
        p_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *p_;
    }
    void reset() { p_.reset(); }
    explicit operator bool() const { return p_ != nullptr; }
    T& operator*() const { return *p_; }
    T* operator->() const { return p_.get(); }
    bool operator==(const Owned& other) const { return p_ ? other.p_ && *p_ == *other.p_ : !other.p_; }

private:
    std::unique_ptr<T> p_;
};

// One cell in 16 bytes, so that a stream column stays within a few cache lines: a text lives on the
// heap, and an empty cell is a NaN (a table never holds one: writes of NaN are refused).
class Cell {
public:
    static Cell number(double value) {
        Cell cell;
        cell.setNumber(value);
        return cell;
    }
    // An empty text makes an empty cell.
    static Cell text(std::string_view text) {
        Cell cell;
        cell.setText(text);
        return cell;
    }

    CellState state() const {
        if (text_) return CellState::Text;
        return value_ == value_ ? CellState::Number : CellState::Empty;
    }
    double value() const { return value_; }
    const std::string& text() const { return *text_; } // Text cells only

    void setNumber(double value) {
        if (text_) text_.reset();
        value_ = value;
    }
    void setText(std::string_view text) {
        value_ = kEmpty;
        if (text.empty()) {
            text_.reset();
        } else if (text_) {
            text_->assign(text);
        } else {
            text_.emplace(text);
        }
    }

    // The same bits: an empty cell equals an empty cell, whatever a NaN compares as.
    bool operator==(const Cell& other) const {
        return std::bit_cast<std::uint64_t>(value_) == std::bit_cast<std::uint64_t>(other.value_) &&
               text_ == other.text_;
    }

private:
    static constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
    double value_ = kEmpty;
    Owned<std::string> text_;
};
static_assert(sizeof(Cell) == 16);

// A setting of one level (cell, row, column or table). The stamp orders a row's and a column's setting
// of the same attribute: the later one wins where they cross.
template <typename T> struct Stamped {
    std::optional<T> value;
    std::uint64_t stamp = 0;
    bool operator==(const Stamped&) const = default;
};

struct Attrs {
    Stamped<CellType> type;
    Stamped<bool> locked;
    Stamped<Rgb> back;
    Stamped<Rgb> fore;
    Stamped<NumberSeparators> separators;

    bool empty() const {
        return !type.value && !locked.value && !back.value && !fore.value && !separators.value;
    }
    bool operator==(const Attrs&) const = default;
};

// What few columns carry: settings of single cells and notes.
struct ColumnExtras {
    std::map<int, Attrs> cells; // by row
    int cellTypes = 0;          // cells with a kind of their own
    int cellSeparators = 0;     // cells with separators of their own
    std::map<int, std::string> notes;
    bool operator==(const ColumnExtras&) const = default;
};

inline constexpr double kDefaultColumnWidth = 8.0; // characters

struct Column {
    // Read on every cell access: kept together at the front.
    std::vector<Cell> cells;    // rows 1..cells.size(), at index row - 1
    Owned<Attrs> attrs;         // the column's own settings
    Owned<ColumnExtras> extras; // settings of single cells, notes
    int fillRows = 0;           // rows fillRows >= row > cells.size() read as fill
    bool hidden = false;
    Cell fill;
    std::vector<std::string> heads; // head rows 0, 1 (absent = "")
    double width = kDefaultColumnWidth;

    bool operator==(const Column&) const = default;
};
// A table grows and shrinks by moving its columns, never by copying them.
static_assert(std::is_nothrow_move_constructible_v<Column>);

// All that a table holds but its handlers, watcher, focus and open edit, as one value: a copy of the
// table copies it whole and a table put back is given it whole, so that nothing kept here can be left
// out of either.
struct TableState {
    // Index 0 is the head column: its cells are the row heads.
    std::vector<Column> columns = std::vector<Column>(1);
    std::vector<Owned<Attrs>> rowAttrs = std::vector<Owned<Attrs>>(1); // by row, index 0 unused
    std::vector<char> rowHidden = std::vector<char>(1);                // by row, index 0 the head row
    Attrs tableAttrs;
    int rowTypes = 0;      // rows with a kind of their own
    int rowSeparators = 0; // rows with separators of their own
    std::uint64_t stamp = 0;
    int columnCount = 0;
    int rowCount = 0;
    int headRows = 1;
    int activeCol = 1;
    int activeRow = 1;
    TipStyle tipStyle;
    bool displaySetting = true;

    bool operator==(const TableState&) const = default;
};

} // namespace platform::gridstore
