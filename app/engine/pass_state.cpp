// Loading and storing the records of an array.
#include "app/engine/pass_state.h"

#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>

namespace app::engine {
namespace {
using namespace app::tables;

// Moves one array record between the record tables and plain structs. Loading follows a chain of
// record numbers: the array's column gives its first vessel, that vessel's column its first
// element and element count, and a first record of 0 ends the walk with the deeper parts left at
// their defaults. Storing stops at the same zeros, so the numbers found by the load decide which
// columns are written. Those numbers pass through a reader that turns a cell without an integer, a
// negative one, or a column below 1 into 0.
int positiveInt(const platform::Grid& t, int col, int row) {
    return col >= 1 ? std::max(cellInt(t, col, row).value_or(0), 0) : 0;
}

void writeWork(platform::Grid& main, int col, const IonValues& v) {
    for (int i = 1; i <= ION_COUNT; ++i)
        main.setNumber(col, i, v[i]);
    // Borate has a slot in the values and a row in the table under separate indexes, so it is
    // written apart from the loop.
    main.setNumber(col, ROW_BORATE, v[SLOT_BORATE]);
}

} // namespace

void readRecordColumns(const platform::Grid& t, int record, RecordColumns& out, int rows) {
    readColumn(t, STREAM_COL_FEED(record), out.feed, rows);
    readColumn(t, STREAM_COL_PERM(record), out.perm, rows);
    readColumn(t, STREAM_COL_CONC(record), out.conc, rows);
}

void writeRecordColumns(platform::Grid& t, int record, const RecordColumns& in, int rows) {
    writeColumn(t, STREAM_COL_FEED(record), in.feed, rows);
    writeColumn(t, STREAM_COL_PERM(record), in.perm, rows);
    writeColumn(t, STREAM_COL_CONC(record), in.conc, rows);
}

ElementInput loadElementInput(int element) {
    const platform::Grid& res = elementResTable();
    ElementInput in;
    in.data = catalogueData(res.text(element, ELEMRES_ROW_MODEL));
    in.cond.fouling = res.numberOr(element, ELEMRES_ROW_FOULING, 0.0);
    in.cond.spIncrease = res.numberOr(element, ELEMRES_ROW_SP_INCR, 0.0);
    in.cond.backPressPsi = res.numberOr(element, ELEMRES_ROW_BACK_PRESS, 0.0);
    // Only a cell equal to 1 switches this on; a missing cell or another number leaves it off.
    in.cond.ionByIon = res.numberOr(element, ELEMRES_ROW_SPECIFIC_ION, 0.0) == 1.0;
    in.cond.pass1BackPressPsi = gdblPass1PermBackPress;
    return in;
}

ArrayRecord loadArrayRecord(int record) {
    const platform::Grid& arrayRes = arrayResTable();
    const platform::Grid& vesselRes = vesselResTable();
    ArrayRecord a;
    a.record = record;
    a.boostPsi = arrayRes.numberOr(record, ARRAYRES_ROW_BOOST_PRESS, 0.0);
    a.state.vessels = positiveInt(arrayRes, record, ARRAYRES_ROW_VESSELS);
    a.firstVessel = positiveInt(arrayRes, record, ARRAYRES_ROW_FIRST_VESSEL);
    readRecordColumns(arrayTable(), record, a.state.streams, STREAM_ROWS);
    if (a.firstVessel == 0 || a.state.vessels == 0) return a;
    readRecordColumns(vesselTable(), a.firstVessel, a.state.vessel.streams, STREAM_ROWS);
    const int count = positiveInt(vesselRes, a.firstVessel, VESSELRES_ROW_ELEMENTS);
    a.firstElement = positiveInt(vesselRes, a.firstVessel, VESSELRES_ROW_FIRST_ELEMENT);
    if (a.firstElement == 0) return a;
    auto& vessel = a.state.vessel;
    // Both vectors get the same length, since entry m of the inputs belongs to entry m of the
    // elements.
    vessel.elements.resize(static_cast<size_t>(count));
    vessel.inputs.resize(static_cast<size_t>(count));
    for (int m = 0; m < count; ++m) {
        // The elements of a vessel hold consecutive records: with first element 5 and a count of
        // 3, records 5, 6 and 7 are read.
        const int e = a.firstElement + m;
        readRecordColumns(elementTable(), e, vessel.elements[static_cast<size_t>(m)], ELEMENT_ROWS);
        vessel.inputs[static_cast<size_t>(m)] = loadElementInput(e);
    }
    return a;
}

void storeArrayRecord(const ArrayRecord& a) {
    writeRecordColumns(arrayTable(), a.record, a.state.streams, STREAM_ROWS);
    if (a.firstVessel == 0 || a.state.vessels == 0) return;
    platform::Grid& vessels = vesselTable();
    writeRecordColumns(vessels, a.firstVessel, a.state.vessel.streams, STREAM_ROWS);
    // Starts at 1 because the first vessel has just been written with its own three streams. With
    // first vessel 4 and 3 vessels, this fills the feed of records 5 and 6 and leaves their other
    // columns alone.
    for (int v = 1; v < a.state.vessels; ++v)
        writeColumn(vessels, STREAM_COL_FEED(a.firstVessel + v), a.state.vesselFeed, STREAM_ROWS);
    const auto& vessel = a.state.vessel;
    // Without elements the work columns of the main table also keep what they held.
    if (a.firstElement == 0 || vessel.elements.empty()) return;
    platform::Grid& elements = elementTable();
    platform::Grid& elementRes = elementResTable();
    for (size_t m = 0; m < vessel.elements.size(); ++m) {
        const int e = a.firstElement + static_cast<int>(m);
        writeRecordColumns(elements, e, vessel.elements[m], ELEMENT_ROWS);
        // The estimate belongs to the vessel, so its elements all receive the same number.
        elementRes.setNumber(e, ELEMRES_ROW_REC_ESTIMATE, vessel.recoveryEstimate);
        elementRes.setText(e, ELEMRES_ROW_ERROR, "False");
    }
    platform::Grid& main = mainTable();
    writeWork(main, MAIN_COL_ELEM_CONC, vessel.last.firstConc);
    writeWork(main, MAIN_COL_ELEM_PERM, vessel.last.firstPerm);
    writeWork(main, MAIN_COL_ELEM_MEQ_DIFF, vessel.last.meanLessPerm);
    writeWork(main, MAIN_COL_ELEM_CONC_AVG, vessel.last.meanConc);
    writeWork(main, MAIN_COL_ELEM_WALL, vessel.last.wall);
    const Column& perm = vessel.streams.perm;
    // Each row gets concentration times permeate flow, not the concentration itself.
    for (int i = 1; i <= ION_COUNT; ++i)
        main.setNumber(MAIN_COL_VESSEL_ION_CP, i, perm[i] * perm[ROW_FLOW]);
}

} // namespace app::engine
