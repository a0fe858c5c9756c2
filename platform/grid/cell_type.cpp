// Cell kinds and combo lists.
#include "platform/grid/cell_type.h"

#include <algorithm>

namespace platform {

// A negative maxLength becomes 0, which means no limit.
CellType CellType::edit(HAlign align, int maxLength, LetterCase letterCase, bool multiLine) {
    CellType t;
    t.kind = CellKind::Edit;
    t.align = align;
    t.maxLength = std::max(0, maxLength);
    t.letterCase = letterCase;
    t.multiLine = multiLine;
    return t;
}

CellType CellType::number(double minimum, double maximum, int decimals, bool showSeparator) {
    CellType t;
    t.kind = CellKind::Number;
    t.align = HAlign::Right;
    t.minimum = minimum;
    t.maximum = maximum;
    // Kept to 0..15, the range that the power table in roundToDecimals covers.
    t.decimals = std::clamp(decimals, 0, 15);
    t.showSeparator = showSeparator;
    return t;
}

// Changes a copy; the type it is called on keeps its own setting.
CellType CellType::allowingEmpty() const {
    CellType t = *this;
    t.emptyAllowed = true;
    return t;
}

// One bound moved off its default is enough, so a type with minimum 0 and the default maximum has
// a range.
bool CellType::hasRange() const {
    return minimum > std::numeric_limits<double>::lowest() || maximum < std::numeric_limits<double>::max();
}

CellType CellType::combo(std::string_view list, bool editable, HAlign align) {
    CellType t;
    t.kind = CellKind::Combo;
    t.align = align;
    t.items = splitComboList(list);
    t.editable = editable;
    return t;
}

std::vector<std::string> splitComboList(std::string_view list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    // After a closing tab start equals the size and the loop ends without an extra empty item.
    // Tabs in a row do give empty items: "a\t\tb" becomes "a", "" and "b".
    while (start < list.size()) {
        const std::size_t tab = list.find('\t', start);
        if (tab == std::string_view::npos) {
            items.emplace_back(list.substr(start));
            break;
        }
        items.emplace_back(list.substr(start, tab - start));
        start = tab + 1;
    }
    return items;
}

} // namespace platform
