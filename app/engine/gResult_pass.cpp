// The pass calculation: the feed-pressure iteration over the arrays with boosters, losses between
// arrays and array recycle; then the pass streams and, for pass 1, the permeate split.
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/engine/pass_convergence.h"
#include "app/engine/pass_iteration.h"
#include "app/engine/pass_state.h"
#include "app/engine/split.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <cmath>
#include <string>
#include <vector>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

double passRecoveryOfRecord(int record) {
    const platform::Grid& mainRes = mainResTable();
    const int arrays1 = cellInt(mainRes, RES_COL_PASS(1), RES_ROW_ARRAY_COUNT).value_or(0);
    return mainRes.numberOr(RES_COL_PASS(record > arrays1 ? 2 : 1), RES_ROW_RECOVERY, 0.0);
}

double systemFeedTemp() {
    return mainTable().numberOr(MAIN_COL_SYS_FEED, ROW_TEMP, 0.0);
}

// Appends a row to the error table (codes and the iteration's trace rows); the new row's number.
int appendError(const std::string& text) {
    platform::Grid& errors = errorTable();
    if (errors.columnCount() < 1) errors.setColumnCount(1);
    const int row = errors.rowCount() + 1;
    errors.setRowCount(row);
    errors.setText(1, row, text);
    return row;
}

// The pass a pass id names: 1, or 2 for any other id.
int passOf(int passId) {
    return passId == 1 ? 1 : 2;
}

// Appends the code of a pass to the error table and raises the given message row; the new error-table
// row's number.
int recordCode(std::string_view codeStem, int passId, int messageRow) {
    const int row = appendError(std::string(codeStem) + (passOf(passId) == 1 ? "PASS1" : "PASS2"));
    messageTable().setNumber(MSG_COL_FLAG, messageRow, 1);
    return row;
}

} // namespace

void recordCalcError(std::string_view codeStem, int passId) {
    recordCode(codeStem, passId, MSG_ROW_ERROR(passOf(passId)));
}

void recordPressureRunOut(int passId) {
    recordCode("CALC_PRESSURE_RUN_OUT_ERROR_", passId, MSG_ROW_PRESSURE_ERROR(passOf(passId)));
}

void recordRefusal(int passId, std::string_view messageKey) {
    const int row = recordCode("CALC_NOT_CONVERGE_ERROR_", passId, MSG_ROW_ERROR(passOf(passId)));
    if (messageKey.empty()) return;
    platform::Grid& errors = errorTable();
    if (errors.columnCount() < 2) errors.setColumnCount(2);
    errors.setText(2, row, messageKey);
}

void mElementCalc(int element) {
    RecordColumns columns;
    platform::Grid& elements = elementTable();
    readRecordColumns(elements, element, columns, ELEMENT_ROWS);
    ElementOutcome outcome;
    elementOnColumns(loadElementInput(element), ionConstants(), columns, outcome);
    writeRecordColumns(elements, element, columns, ELEMENT_ROWS);
}

void mVesselCalc(int arrayRecord) {
    ArrayRecord a = loadArrayRecord(arrayRecord);
    if (a.firstVessel == 0 || a.firstElement == 0) return;
    Column work{};
    vesselOnColumns(a.state.vessel, ionConstants(), passRecoveryOfRecord(arrayRecord), systemFeedTemp(),
                    work);
    storeArrayRecord(a);
    writeColumn(mainTable(), MAIN_COL_WORK, work, STREAM_ROWS);
}

void mArrayCalc(int arrayRecord) {
    ArrayRecord a = loadArrayRecord(arrayRecord);
    Column work{};
    arrayOnColumns(a.state, ionConstants(), passRecoveryOfRecord(arrayRecord), systemFeedTemp(), work);
    storeArrayRecord(a);
    writeColumn(mainTable(), MAIN_COL_WORK, work, STREAM_ROWS);
}

namespace {

// How close the recycle mixed into its target must come to the concentrate it is drawn from (TDS ratio
// less 1).
constexpr double RECYCLE_SAME_STREAM_TOL = 1e-10;

struct RecycleState {
    bool valid = false;
    int from = 0, to = 0;
    double requestedGpm = 0;
    double mixedGpm = 0;   // mixed into the target array in the last array pass
    double takenGpm = 0;   // taken off the source array's concentrate in the last array pass
    bool overflow = false; // the source concentrate was smaller than the recycle asked for
    double offBy = 0;      // how far the stream mixed in was from the concentrate, as a TDS ratio less 1
    Column stream{};       // the recycle column of the pass
};

// Renews the recycle stream from the source array's concentrate; true when it counts as settled.
bool settleRecycle(RecycleState& rc, const Column& conc, double tolerance) {
    const double c = conc[ROW_TDS];
    rc.offBy = 0.0;
    if (c == 0.0) return true;
    const double ratio = rc.stream[ROW_TDS] / c;
    rc.offBy = std::abs(ratio - 1.0);
    if (ratio >= 1.0 - tolerance && ratio <= 1.0 + tolerance) return true;
    const double qc = conc[ROW_FLOW];
    const double qr = rc.requestedGpm;
    if (qc >= qr && qr <= 0.0) {
        rc.stream[ROW_FLOW] = 0.0;
        return true;
    }
    rc.stream[ROW_FLOW] = qc < qr ? qc : qr;
    rc.stream[ROW_TDS] = c;
    for (int i = 1; i <= ION_COUNT; ++i)
        rc.stream[i] = conc[i];
    return false;
}

void mixInto(Column& work, const Column& other, double otherGpm) {
    const double q = work[ROW_FLOW];
    const double total = q + otherGpm;
    if (total > 0.0) {
        for (int i = 1; i <= ION_COUNT; ++i)
            work[i] = (q * work[i] + otherGpm * other[i]) / total;
        work[ROW_TDS] = (q * work[ROW_TDS] + otherGpm * other[ROW_TDS]) / total;
    }
    work[ROW_FLOW] = total;
}

// Draws a part of a stream off it: the part and the rest keep the stream's composition. A rest without
// flow has none.
void drawOff(Column& from, double taken) {
    const double rest = from[ROW_FLOW] - taken;
    if (rest <= 0.0) {
        for (int i = 1; i <= ION_COUNT; ++i)
            from[i] = 0.0;
        from[ROW_TDS] = 0.0;
    }
    from[ROW_FLOW] = std::max(rest, 0.0);
}

std::string num(double v) {
    return platform::numberText(v);
}

struct PassRun {
    int pass = 1, arrays = 0, offset = 0;
    std::vector<ArrayRecord> records;
    RecycleState recycle;
    Column passFeed{};
};

// One array pass of the iteration; returns the permeate sum.
double arrayPass(PassRun& run, double arrayDpPsi, double recycleTolerance, bool& settled) {
    Column work = run.passFeed;
    RecycleState& rc = run.recycle;
    settled = !rc.valid;
    rc.mixedGpm = rc.takenGpm = 0.0;
    rc.overflow = false;
    const double recovery = mainResTable().numberOr(RES_COL_PASS(run.pass), RES_ROW_RECOVERY, 0.0);
    const double feedTemp = systemFeedTemp();
    double sum = 0.0;
    for (int a = 1; a <= run.arrays; ++a) {
        ArrayRecord& rec = run.records[static_cast<size_t>(a - 1)];
        work[ROW_PRESSURE] += rec.boostPsi;
        if (rc.valid && a == rc.to) {
            double r = rc.stream[ROW_FLOW];
            if (r == 0.0) r = rc.requestedGpm;
            mixInto(work, rc.stream, r);
            rc.mixedGpm = r;
        }
        rec.state.streams.feed = work;
        Column vesselWork{};
        arrayOnColumns(rec.state, ionConstants(), recovery, feedTemp, vesselWork);
        work = rec.state.streams.conc;
        if (rc.valid && a == rc.from) {
            settled = settleRecycle(rc, work, recycleTolerance);
            // Water is never created: no more is taken off than the concentrate holds.
            rc.overflow = work[ROW_FLOW] < rc.requestedGpm;
            rc.takenGpm = std::min(rc.mixedGpm, std::max(work[ROW_FLOW], 0.0));
            drawOff(work, rc.takenGpm);
        }
        work[ROW_PRESSURE] -= arrayDpPsi;
        sum += rec.state.streams.perm[ROW_FLOW];
    }
    return sum;
}

void closingStages(PassRun& run) {
    platform::Grid& main = mainTable();
    platform::Grid& mainRes = mainResTable();
    platform::Grid& arrays = arrayTable();
    platform::Grid& tmp = tmpArrayTable();
    const int p = run.pass;
    const int resCol = RES_COL_PASS(p);
    const ArrayRecord& last = run.records.back();
    const ArrayRecord& first = run.records.front();

    // Pass concentrate (before the recycle is taken off) and permeate pressure.
    writeColumn(main, MAIN_COL_PASS_CONC(p), last.state.streams.conc, STREAM_ROWS);
    if (p == 2) writeColumn(main, MAIN_COL_PASS2_LAST_CONC, last.state.streams.conc, STREAM_ROWS);
    main.setNumber(MAIN_COL_PASS_PROD(p), ROW_PRESSURE, last.state.streams.perm[ROW_PRESSURE]);

    // Recycle scratch table and the overflow check.
    const RecycleState& rc = run.recycle;
    const int fromCell = cellInt(mainRes, resCol, RES_ROW_RECIRC_FROM).value_or(0);
    const int toCell = cellInt(mainRes, resCol, RES_ROW_RECIRC_TO).value_or(0);
    Column loads{};
    if (fromCell != 0 && toCell != 0) {
        writeColumn(tmp, TMPARRAY_COL_FEED, last.state.streams.feed, STREAM_ROWS);
        writeColumn(tmp, TMPARRAY_COL_PROD, last.state.streams.perm, STREAM_ROWS);
        writeColumn(tmp, TMPARRAY_COL_CONC, last.state.streams.conc, STREAM_ROWS);
        writeColumn(tmp, TMPARRAY_COL_FF_CONC, last.state.streams.conc, STREAM_ROWS);
        tmp.setNumber(TMPARRAY_COL_ION_TDS, -1, 0.0);
        for (int r = 1; r <= ARRAYRES_ROWS; ++r)
            tmp.setText(TMPARRAY_COL_INFO_VALUE, r, arrayResTable().text(last.record, r));
        if (rc.overflow)
            recordCalcError("CALC_OVERFLOW_RECIRC_ERROR_",
                            cellInt(mainRes, resCol, RES_ROW_PASS_ID).value_or(p));
    } else {
        tmp.setNumber(-1, -1, 0.0);
    }

    // Pass permeate: the flow-weighted mix of the array permeates.
    double q = 0.0, m = 0.0;
    for (const ArrayRecord& rec : run.records) {
        const Column& perm = rec.state.streams.perm;
        q += perm[ROW_FLOW];
        m += perm[ROW_FLOW] * perm[ROW_TDS];
        for (int i = 1; i <= ION_COUNT; ++i)
            loads[i] += perm[ROW_FLOW] * perm[i];
    }
    writeRows(tmp, TMPARRAY_COL_ION_CP, loads, 1, ION_COUNT);
    const int prod = MAIN_COL_PASS_PROD(p);
    main.setNumber(prod, ROW_FLOW, q);
    main.setNumber(prod, ROW_TDS, q > 0.0 ? m / q : 0.0);
    main.setNumber(prod, ROW_TEMP, main.numberOr(MAIN_COL_PASS_FEED(p), ROW_TEMP, 0.0));
    if (q > 0.0) {
        for (int i = 1; i <= ION_COUNT; ++i) {
            main.setNumber(prod, i, loads[i] / q);
            main.setNumber(prod, i + ROW_ION_COPY, loads[i] / q);
        }
    }

    // Pass feed as it entered the first array.
    writeColumn(main, MAIN_COL_PASS_FEED(p), first.state.streams.feed, STREAM_ROWS);

    // Recycle stream: drawn off the source array's concentrate with its composition, which the stream
    // mixed into the target array had to the settling tolerance; the source keeps the rest.
    if (rc.valid && rc.mixedGpm > 0.0) {
        const int source = rc.from + run.offset;
        Column conc{};
        readColumn(arrays, STREAM_COL_CONC(source), conc, STREAM_ROWS);
        Column recycled = conc;
        recycled[ROW_FLOW] = rc.takenGpm;
        drawOff(conc, rc.takenGpm);
        writeRows(arrays, STREAM_COL_CONC(source), conc, 1, ROW_TDS);
        writeColumn(main, MAIN_COL_RECYC(p), recycled, STREAM_ROWS);
    }

    // Blend stream: the pass feed as it was before the pass, at the blending flow.
    if (mainRes.numberOr(resCol, RES_ROW_BLEND_FLOW, 0.0) != 0.0) {
        const int blend = MAIN_COL_BLEND(p), before = MAIN_COL_BEFORE_FEED(p);
        for (int i = 1; i <= ION_COUNT; ++i)
            main.setNumber(blend, i, main.numberOr(before, i, 0.0));
        main.setNumber(blend, ROW_TDS, main.numberOr(before, ROW_TDS, 0.0));
        main.setNumber(blend, ROW_FLOW, mainRes.numberOr(resCol, RES_ROW_BLEND_GPM, 0.0));
        main.setNumber(blend, ROW_PRESSURE, 0);
    }
}

} // namespace

void mPassCalc(int pass, int arrays) {
    const int p = pass == 2 ? 2 : 1;
    platform::Grid& main = mainTable();
    const platform::Grid& mainRes = mainResTable();
    const platform::Grid& data = dataTable();
    const int resCol = RES_COL_PASS(p);
    const double arrayDp = data.numberOr(DATA_COL_ENGINE, DATA_ROW_ARRAY_DP, 0.0);
    const double flowTol = data.numberOr(DATA_COL_ENGINE, DATA_ROW_FLOW_TOL, 0.0);
    const double recycleTol = data.numberOr(DATA_COL_ENGINE, DATA_ROW_RECYCLE_TOL, 0.0);
    // The recycle is one stream with the concentrate it is drawn from, so its composition settles far
    // below any printed digit; the data file's tolerance tells when the pressure iteration may stop
    // counting its corrections and only settle the recycle further.
    const double sameStreamTol = std::min(recycleTol, RECYCLE_SAME_STREAM_TOL);
    const int maxIter = cellInt(data, DATA_COL_ENGINE, DATA_ROW_MAX_ITER).value_or(0);

    PassRun run;
    run.pass = p;
    run.arrays = std::max(arrays, 0);
    run.offset = p == 2 ? cellInt(mainRes, RES_COL_PASS(1), RES_ROW_ARRAY_COUNT).value_or(0) : 0;
    if (run.arrays == 0) return;
    for (int a = 1; a <= run.arrays; ++a)
        run.records.push_back(loadArrayRecord(a + run.offset));
    readColumn(main, MAIN_COL_PASS_FEED(p), run.passFeed, STREAM_ROWS);
    writeColumn(main, MAIN_COL_FLOW_INIT, run.passFeed, STREAM_ROWS);

    // Recycle set-up: the stream starts as the pass feed concentrated by the pass recovery.
    RecycleState& rc = run.recycle;
    rc.from = cellInt(mainRes, resCol, RES_ROW_RECIRC_FROM).value_or(0);
    rc.to = cellInt(mainRes, resCol, RES_ROW_RECIRC_TO).value_or(0);
    rc.requestedGpm = mainRes.numberOr(resCol, RES_ROW_RECIRC_FLOW, 0.0);
    rc.valid = rc.to >= 1 && rc.to <= rc.from && rc.from <= run.arrays;
    const double recovery = mainRes.numberOr(resCol, RES_ROW_RECOVERY, 0.0);
    if (rc.valid && recovery < 1.0) {
        for (int r = 1; r <= ROW_TDS; ++r) {
            if (r == ROW_TOT_ALK || r == ROW_PRESSURE || r == ROW_FLOW) continue;
            rc.stream[r] = r == ION_CO2 ? run.passFeed[r] : run.passFeed[r] / (1.0 - recovery);
        }
    }

    const double blend = mainRes.numberOr(resCol, RES_ROW_BLEND_FLOW, 0.0);
    IterationRules rules;
    rules.targetGpm = passTable().numberOr(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, 0.0) - blend;
    rules.recovery = recovery;
    rules.flowTol = flowTol;
    rules.recycleTol = recycleTol;
    rules.maxCorrections = maxIter;
    rules.stepFactor = pressureStepFactor(p, systemOption(1));
    FeedPressureIteration iteration(rules);
    const double reference = mainRes.numberOr(resCol, RES_ROW_FEED_FOR_CONV, 0.0);
    const int passId = cellInt(mainRes, resCol, RES_ROW_PASS_ID).value_or(p);
    for (int k = 1;; ++k) {
        ArrayPassOutcome outcome;
        outcome.permeateGpm = arrayPass(run, arrayDp, sameStreamTol, outcome.recycleSettled);
        outcome.recycleOffBy = run.recycle.offBy;
        outcome.feedPsi = run.passFeed[ROW_PRESSURE];
        outcome.feedGpm = run.passFeed[ROW_FLOW];
        outcome.feedTdsMgL = run.passFeed[ROW_TDS];
        const PassVerdict verdict = iteration.after(outcome);
        if (verdict == PassVerdict::Converged) break;
        if (verdict == PassVerdict::NotConverged) {
            // The streams shown belong to the last array pass, so its pressure stays.
            recordCalcError("CALC_NOT_CONVERGE_ERROR_", passId);
            break;
        }
        const double pOld = outcome.feedPsi, pNew = iteration.nextPsi(), e = iteration.error();
        run.passFeed[ROW_PRESSURE] = pNew;
        main.setNumber(MAIN_COL_PASS_FEED(p), ROW_PRESSURE, pNew);
        if (p == 1) main.setNumber(MAIN_COL_SYS_FEED, ROW_PRESSURE, pNew);
        appendError(std::to_string(k) + " : DP   " + num(std::isfinite(e) ? e : 1.0));
        appendError(std::to_string(k) + " : Pr   " + main.text(MAIN_COL_PASS_FEED(p), ROW_PRESSURE));
        appendError(std::to_string(k) + " : NPr  " + num(pNew));
        appendError(std::to_string(k) + " : OPr  " + num(pOld));
        appendError(std::to_string(k) + " : YY  " + num(recovery) + ", " +
                    num(reference != 0.0 ? outcome.permeateGpm / reference : 0.0));
    }

    for (const ArrayRecord& rec : run.records)
        storeArrayRecord(rec);
    writeColumn(main, MAIN_COL_RECYC(p), rc.stream, STREAM_ROWS);
    closingStages(run);
    if (p == 1) permeateSplit(run.arrays);
}

} // namespace gResult
