// The permeate split, element by element, with the split stream, the array permeates and the pass-1
// permeate kept in balance. A remainder without flow has no concentrations.
#include "app/engine/split.h"

#include "app/engine/columns.h"
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

// A flow this small against the flow it is taken from counts as nothing left.
constexpr double kEmpty = 1e-12;

// Takes `taken` of a stream out of `from` (flow and ions 1-18); the rest keeps the balance. With
// `all` set (the last element of the vessel taken whole) nothing is left, whatever the rounding of the
// tables the flows were read from.
void takeOut(Column& from, const Column& part, double taken, bool all = false) {
    const double q = from[ROW_FLOW];
    const double rest = q - taken;
    const bool empty = all || rest <= kEmpty * std::max(q, 1.0);
    for (int i = 1; i <= ION_COUNT; ++i)
        from[i] = empty ? 0.0 : std::max((q * from[i] - taken * part[i]) / rest, 0.0);
    from[ROW_FLOW] = empty ? 0.0 : rest;
    from[ROW_TDS] = tdsWithoutCarbonate(from);
}

void addTo(Column& split, const Column& part, double added, bool first) {
    const double q = first ? 0.0 : split[ROW_FLOW];
    for (int i = 1; i <= ION_COUNT; ++i)
        split[i] = q + added > 0.0 ? (added * part[i] + q * split[i]) / (q + added) : 0.0;
    split[ROW_FLOW] = q + added;
    split[ROW_TDS] = tdsWithoutCarbonate(split);
}

void storeFlowAndIons(platform::Grid& t, int col, const Column& c) {
    writeRows(t, col, c, 1, ION_COUNT);
    t.setNumber(col, ROW_FLOW, c[ROW_FLOW]);
    t.setNumber(col, ROW_TDS, c[ROW_TDS]);
}

} // namespace

void permeateSplit(int arrays1) {
    const bool checked = systemOption(8);
    if (checked) ++gintSplitPassCnt;
    const double shown = passTable().numberOr(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, 0.0);
    if (shown == 0.0 || gintSplitPassCnt != 2 || !checked) return;

    platform::Grid& main = mainTable();
    platform::Grid& arrays = arrayTable();
    const platform::Grid& elements = elementTable();
    const double splitGpm = mainResTable().numberOr(RES_COL_PASS(1), RES_ROW_SPLIT, 0.0);
    Column split{};
    readColumn(main, MAIN_COL_SPLIT, split, STREAM_ROWS);
    bool first = true;
    bool reached = false;
    for (int a = 1; a <= arrays1 && !reached; ++a) {
        const int vessel = cellInt(arrayResTable(), a, ARRAYRES_ROW_FIRST_VESSEL).value_or(0);
        const int vessels = cellInt(arrayResTable(), a, ARRAYRES_ROW_VESSELS).value_or(0);
        const int firstElement = cellInt(vesselResTable(), vessel, VESSELRES_ROW_FIRST_ELEMENT).value_or(0);
        const int count = cellInt(vesselResTable(), vessel, VESSELRES_ROW_ELEMENTS).value_or(0);
        if (vessels <= 0 || firstElement <= 0) continue;
        const double stillNeeded = splitGpm - (first ? 0.0 : split[ROW_FLOW]);
        const double perVessel = stillNeeded / vessels;
        Column arrayPerm{};
        readColumn(arrays, STREAM_COL_PERM(a), arrayPerm, STREAM_ROWS);
        double acc = 0.0;
        for (int e = 1; e <= count; ++e) {
            Column elementPerm{};
            readColumn(elements, STREAM_COL_PERM(firstElement + e - 1), elementPerm, STREAM_ROWS);
            const double q = elementPerm[ROW_FLOW];
            double taken = q * vessels;
            if (acc + q >= perVessel) {
                taken = (perVessel - acc) * vessels;
                reached = true;
            }
            acc += q;
            addTo(split, elementPerm, taken, first);
            takeOut(arrayPerm, elementPerm, taken, !reached && e == count);
            first = false;
            if (reached) break;
        }
        storeFlowAndIons(arrays, STREAM_COL_PERM(a), arrayPerm);
    }
    storeFlowAndIons(main, MAIN_COL_SPLIT, split);

    // The pass-1 permeate goes on to pass 2 without the split, however far the split reached; a split
    // that took every element leaves none of it, whatever the rounding of the cells it was read from.
    Column pass1{};
    readColumn(main, MAIN_COL_PASS_PROD(1), pass1, STREAM_ROWS);
    takeOut(pass1, split, split[ROW_FLOW], !reached);
    storeFlowAndIons(main, MAIN_COL_PASS_PROD(1), pass1);
    gintSplitPassCnt = 0;
}

} // namespace gResult
