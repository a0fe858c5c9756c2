// How the element kinds of a hybrid vessel share its elements.
#include "app/input/vessel_kinds.h"

#include "app/input/system_cells.h"
#include "app/tables/design_tables.h"
#include "app/tables/init_support.h"

#include <algorithm>

namespace app::input {

using namespace app::tables;

// The remainder goes to the first kinds: 8 over 3 is 2 each with 2 left, so 3 + 3 + 2. With fewer
// elements than kinds the minimum of one makes the sum too large (2 over 3 gives 1 + 1 + 1), which
// is why lowerKindsTo brings the kinds down.
int kindShare(int elements, int kinds, int kind) {
    if (kinds < 1) return std::max(elements, 1);
    return std::max(elements / kinds + (kind <= elements % kinds ? 1 : 0), 1);
}

// With 1 and 3 kinds in arrays 1 and 2, array 3 starts at column 1 + 1 + 3 = 5. This holds only
// while the hybrid table is laid out for the kinds the array table now shows.
int firstKindColumn(const platform::Grid& arrays, int array) {
    int col = 1;
    for (int a = 1; a < array; ++a)
        col += elementKinds(arrays, a);
    return col;
}

void shareVesselElements(const platform::Grid& arrays, platform::Grid& hybrid, int array, int elements) {
    const int first = firstKindColumn(arrays, array);
    const int kinds = elementKinds(arrays, array);
    for (int k = 1; k <= kinds; ++k)
        hybrid.setNumber(first + k - 1, ARRAY_ROW_ELEMENTS, kindShare(elements, kinds, k));
}

int vesselElements(const platform::Grid& arrays, const platform::Grid& hybrid, int array) {
    const int first = firstKindColumn(arrays, array);
    int elements = 0;
    for (int c = first; c < first + elementKinds(arrays, array); ++c)
        elements += wholeOr(hybrid, c, ARRAY_ROW_ELEMENTS, 0);
    return elements;
}

namespace {

// One value of every hybrid column, gathered by the array its head names: entry a lists array a's in
// kind order.
template <class Read> auto heldByKind(const platform::Grid& hybrid, Read read) {
    // The read(1) inside decltype is never run; it only supplies the value type.
    std::vector<std::vector<decltype(read(1))>> held;
    for (int c = 1; c <= hybrid.columnCount(); ++c) {
        const int array = headArrayNumber(hybrid, c);
        if (array < 1) continue;
        // The array number is the index, so entry 0 stays empty, as does the entry of an array
        // that no head names.
        if (static_cast<int>(held.size()) <= array) held.resize(static_cast<std::size_t>(array) + 1);
        held[static_cast<std::size_t>(array)].push_back(read(c));
    }
    return held;
}

} // namespace

// Goes by the heads and not by firstKindColumn, which would follow kinds already changed in the
// array table.
std::vector<std::vector<int>> heldKindElements(const platform::Grid& hybrid) {
    return heldByKind(hybrid, [&](int c) { return wholeOr(hybrid, c, ARRAY_ROW_ELEMENTS, 0); });
}

std::vector<std::vector<std::string>> heldKindModels(const platform::Grid& hybrid) {
    return heldByKind(hybrid, [&](int c) { return hybrid.text(c, ARRAY_ROW_MODEL); });
}

bool lowerKindsTo(platform::Grid& arrays, int col, int elements) {
    if (wholeOr(arrays, col, ARRAY_ROW_KINDS, 1) <= elements) return false;
    arrays.setNumber(col, ARRAY_ROW_KINDS, elements);
    // Two kinds left, as when 3 come down to 2, keep the cell as it was.
    if (elements <= 1) gInit::detail::setOpen(arrays, col, ARRAY_ROW_ELEMENTS, true);
    return true;
}

} // namespace app::input
