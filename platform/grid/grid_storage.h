// Internal to the grid: how cells and settings are kept. Storage is sparse by column, because the hidden
// working tables reach tens of thousands of columns of which a projection touches a few: a column holds
// no cells until one is written, and a whole-column write keeps one "fill" cell instead of a cell per row.
#pragma once

#include "platform/grid/cell_type.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gridstore {

enum class CellState : std::uint8_t {
    Empty,
    Number, // the number; its text is made when read
    Text,   // the text as written
};

// One cell in 16 bytes, so that a stream column stays within a few cache lines: a text lives on the
// heap, and an empty cell is a NaN (a table never holds one: writes of NaN are refused).
class Cell {
public:
    Cell() = default;
    Cell(const Cell& other)
        : value_(other.value_), text_(other.text_ ? new std::string(*other.text_) : nullptr) {}
    Cell& operator=(const Cell& other) {
        if (this != &other) {
            value_ = other.value_;
            text_.reset(other.text_ ? new std::string(*other.text_) : nullptr);
        }
        return *this;
    }
    Cell(Cell&&) noexcept = default;
    Cell& operator=(Cell&&) noexcept = default;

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
            text_ = std::make_unique<std::string>(text);
        }
    }

private:
    static constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();
    double value_ = kEmpty;
    std::unique_ptr<std::string> text_;
};

// A setting of one level (cell, row, column or table). The stamp orders a row's and a column's setting
// of the same attribute: the later one wins where they cross.
template <typename T> struct Stamped {
    std::optional<T> value;
    std::uint64_t stamp = 0;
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
};

// What few columns carry: settings of single cells and notes.
struct ColumnExtras {
    std::map<int, Attrs> cells; // by row
    int cellTypes = 0;          // cells with a kind of their own
    int cellSeparators = 0;     // cells with separators of their own
    std::map<int, std::string> notes;
};

inline constexpr double kDefaultColumnWidth = 8.0; // characters

struct Column {
    // Read on every cell access: kept together at the front.
    std::vector<Cell> cells;              // rows 1..cells.size(), at index row - 1
    std::unique_ptr<Attrs> attrs;         // the column's own settings
    std::unique_ptr<ColumnExtras> extras; // settings of single cells, notes
    int fillRows = 0;                     // rows fillRows >= row > cells.size() read as fill
    bool hidden = false;
    Cell fill;
    std::vector<std::string> heads; // head rows 0, 1 (absent = "")
    double width = kDefaultColumnWidth;

    // Every field above, the settings behind the pointers too (a column is moved, never copied, in
    // the hot paths: no copy constructor that a resize could pick).
    Column copy() const {
        Column out;
        out.cells = cells;
        if (attrs) out.attrs = std::make_unique<Attrs>(*attrs);
        if (extras) out.extras = std::make_unique<ColumnExtras>(*extras);
        out.fillRows = fillRows;
        out.hidden = hidden;
        out.fill = fill;
        out.heads = heads;
        out.width = width;
        return out;
    }
};

} // namespace platform::gridstore
