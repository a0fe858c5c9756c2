// What a grid cell is: its kind (edit, number, combo) with the kind's settings, its colours and the
// separators of its numbers. These are the values that settings give a cell, a column, a row or a table.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr Rgb() = default;
    constexpr Rgb(int r, int g, int b)
        : red(static_cast<std::uint8_t>(r)), green(static_cast<std::uint8_t>(g)),
          blue(static_cast<std::uint8_t>(b)) {}
    bool operator==(const Rgb&) const = default;
};

enum class CellKind : std::uint8_t { Edit, Number, Combo };
enum class HAlign : std::uint8_t { Left, Right, Center };
enum class LetterCase : std::uint8_t { None, Upper, Lower };

// A cell kind with its settings. Only the members of the kind matter; the others keep their defaults.
struct CellType {
    CellKind kind = CellKind::Edit;
    HAlign align = HAlign::Left;

    // edit. A multi-line cell keeps the line breaks typed into it, and is shown on its lines at the
    // table's font, never smaller: a line wider than the cell goes on on the next (at a blank, inside a
    // word only where the word alone is wider), and its row grows to all its lines.
    bool multiLine = false;
    int maxLength = 0; // characters the user may type; 0 = no limit
    LetterCase letterCase = LetterCase::None;

    // number: min and max bound what the user may enter (writes from code are never clamped). An empty
    // cell is no value inside a range: a user's entry that empties a cell with a range is refused, unless
    // the cell allows it (a value the user may leave unknown, or one the table counts as 0).
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    int decimals = 2;           // 0..15
    bool showSeparator = false; // group thousands in the view
    bool emptyAllowed = false;

    // combo
    std::vector<std::string> items;
    bool editable = false; // the user may type a text that is not in the list

    static CellType edit(HAlign align = HAlign::Left, int maxLength = 0,
                         LetterCase letterCase = LetterCase::None, bool multiLine = false);
    static CellType number(double minimum, double maximum, int decimals, bool showSeparator = false);
    // This number cell, with an empty cell allowed as the user's entry.
    CellType allowingEmpty() const;
    // A number cell whose minimum or maximum bounds its values (the default bounds are no range).
    bool hasRange() const;
    // The list is one text of tab-terminated items ("1\t2\t3\t"); a last item without its tab is taken too.
    static CellType combo(std::string_view list, bool editable = false, HAlign align = HAlign::Left);

    bool operator==(const CellType&) const = default;
};

// Splits a combo list: every tab ends an item; text after the last tab is one more item.
// "a\tb\t" and "a\tb" both give {"a", "b"}; "" gives none; "\t" gives one empty item.
std::vector<std::string> splitComboList(std::string_view list);

// The decimal and thousands separators of a number cell (UTF-8).
struct NumberSeparators {
    std::string decimal;
    std::string thousands;
    bool operator==(const NumberSeparators&) const = default;
};

inline constexpr Rgb kDefaultBackColor{255, 255, 255};
inline constexpr Rgb kDefaultForeColor{0, 0, 0};

} // namespace platform
