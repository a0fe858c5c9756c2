// The system driver: the passes one after the other, with permeate blending, the recycle of the pass-2
// concentrate to the pass-1 feed, the pH adjustment before pass 2 and the pass-1 permeate pressure that
// pass 2 needs when it has no pump of its own. A two-pass plant is swept twice: the recycle and that
// pressure are known only after a first sweep.
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/engine/columns.h"
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/engine/ph_adjust.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <algorithm>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

void copyColumn(platform::Grid& s, int from, int to) {
    Column c{};
    readColumn(s, from, c, STREAM_ROWS);
    writeColumn(s, to, c, STREAM_ROWS);
}

} // namespace

void mSystemCalc(int passes, int arrays1, int arrays2) {
    auto& form = designWindow();
    platform::Grid& s = mainTable();
    const platform::Grid& res = mainResTable();
    auto S = [&](int c, int r) { return s.numberOr(c, r, 0.0); };
    const bool blending = systemOption(2);
    const bool concRecycle = systemOption(9);
    const bool noPump = systemOption(1);

    // Preparation.
    copyColumn(s, MAIN_COL_BASE_FEED, MAIN_COL_SYS_FEED);
    double b1 = 0.0, b2 = 0.0;
    if (blending) {
        b1 = res.numberOr(RES_COL_PASS(1), RES_ROW_BLEND_GPM, 0.0);
        s.setNumber(MAIN_COL_SYS_FEED, ROW_FLOW, S(MAIN_COL_SYS_FEED, ROW_FLOW) - b1);
    }
    double qr = 0.0;
    if (passes > 1) {
        double v = S(MAIN_COL_SYS_FEED, ROW_FLOW);
        v = v * res.numberOr(RES_COL_PASS(1), RES_ROW_RECOVERY, 0.0) + b1 -
            res.numberOr(RES_COL_PASS(1), RES_ROW_SPLIT, 0.0);
        b2 = res.numberOr(RES_COL_PASS(2), RES_ROW_BLEND_GPM, 0.0);
        v = (v - b2) * (1.0 - res.numberOr(RES_COL_PASS(2), RES_ROW_RECOVERY, 0.0));
        if (concRecycle) qr = v;
    }
    s.setNumber(MAIN_COL_WORK, -1, 0.0);
    s.setNumber(MAIN_COL_FLOW_ION, -1, 0.0);

    bool done = false;
    for (int sweep = 1;; ++sweep) {
        if (sweep == 1) {
            copyColumn(s, MAIN_COL_SYS_FEED, MAIN_COL_WORK);
        } else {
            // Q - Qr of system feed with Qr of the first sweep's pass-2 concentrate, at the same flow.
            const double q = S(MAIN_COL_SYS_FEED, ROW_FLOW);
            double sum = 0.0;
            for (int r = 1; r <= ROW_TEMP; ++r) {
                s.setNumber(MAIN_COL_PASS2_LAST_CONC, r, S(MAIN_COL_PASS_CONC(2), r));
                if (r == ROW_PRESSURE) {
                    const double p0 = S(MAIN_COL_BEFORE_FEED(1), ROW_PRESSURE);
                    s.setNumber(MAIN_COL_WORK, r, p0);
                    s.setNumber(MAIN_COL_SYS_FEED, r, p0);
                } else if (r == ROW_FLOW || r == ROW_TEMP) {
                    s.setNumber(MAIN_COL_WORK, r, S(MAIN_COL_SYS_FEED, r));
                } else if (r <= ION_COUNT || r == ROW_TDS) {
                    if (q != 0.0) {
                        const double m =
                            ((q - qr) * S(MAIN_COL_SYS_FEED, r) + qr * S(MAIN_COL_PASS_CONC(2), r)) / q;
                        s.setNumber(MAIN_COL_WORK, r, m);
                        if (r != ION_CO2 && r != ROW_TDS) sum += m;
                    }
                }
            }
            s.setNumber(MAIN_COL_WORK, ROW_FLOW, S(MAIN_COL_SYS_FEED, ROW_FLOW));
            s.setNumber(MAIN_COL_WORK, ROW_TDS, sum);
            done = true;
        }
        int passCount = 0;
        for (int p = 1; p <= passes; ++p) {
            ++passCount;
            if (p == 2 && sweep == 1) {
                gdblPass1PermBackPress = 0.0;
                // The pass-2 blend cannot take more than pass 1 delivers: water is never created.
                s.setNumber(MAIN_COL_WORK, ROW_FLOW, std::max(S(MAIN_COL_WORK, ROW_FLOW) + b1 - b2, 0.0));
            } else {
                gdblPass1PermBackPress =
                    noPump && sweep == 2 && p == 1 ? S(MAIN_COL_PASS_FEED(2), ROW_PRESSURE) : 0.0;
            }
            mainResTable().setNumber(RES_COL_PASS(p), RES_ROW_FEED_FOR_CONV, S(MAIN_COL_WORK, ROW_FLOW));
            if (sweep == 2 && p == 2 && (b1 > 0.0 || b2 > 0.0)) {
                s.setNumber(MAIN_COL_WORK, ROW_FLOW, std::max(S(MAIN_COL_WORK, ROW_FLOW) + b1 - b2, 0.0));
                mainResTable().setNumber(RES_COL_PASS(p), RES_ROW_FEED_FOR_CONV, S(MAIN_COL_WORK, ROW_FLOW));
            }
            if (auto ph = gCalcIon::mCalcStreamPH(MAIN_COL_WORK, s, S(MAIN_COL_WORK, ROW_TEMP)); ph.ok()) {
                if (auto boric = gCalcIon::mCalcBoricAcid(ph.value, S(MAIN_COL_WORK, ION_B)); boric.ok()) {
                    s.setNumber(MAIN_COL_WORK, ION_BOH3, boric.value);
                    // The pass's feed is this water: its TDS is the sum of the ions it now holds, as the
                    // pass's array and every other stream column sum theirs. A TDS-only feed keeps the TDS
                    // typed, which its placeholder ions only stand for.
                    if (ionAnalysis())
                        if (auto tds = gCalcIon::mSumIonTds(MAIN_COL_WORK, true, &s); tds.ok())
                            s.setNumber(MAIN_COL_WORK, ROW_TDS, tds.value);
                }
            }
            copyColumn(s, MAIN_COL_WORK, MAIN_COL_BEFORE_FEED(p));
            copyColumn(s, MAIN_COL_WORK, MAIN_COL_PASS_FEED(p));
            // The pretreatment belongs to the raw feed: it is applied before pass 1 only.
            if (p == 1 && ionAnalysis() && isChecked(form.chkScale[1]))
                mFeedIonReSet(2, MAIN_COL_PASS_FEED(1));
            mPassCalc(p, p == 1 ? arrays1 : arrays2);
            copyColumn(s, MAIN_COL_PASS_PROD(p), MAIN_COL_WORK);
            if (passes == 1 && blending && b1 > 0.0)
                s.setNumber(MAIN_COL_WORK, ROW_FLOW, S(MAIN_COL_WORK, ROW_FLOW) + b1);
            if (passCount == 1) {
                if (passes == 1) {
                    done = true;
                } else {
                    if (systemOption(5)) {
                        const double dose =
                            adjustStreamPh(s, MAIN_COL_WORK, form.cboSysChem[0].listIndex(),
                                           boxText(form.txtSys2ndAdjusted).value_or(0.0),
                                           boxText(form.txtSys2ndConc).value_or(0.0), &gintSys2ndDosedChem);
                        form.txtSys2ndChemDoRate.setText(platform::numberText(dose));
                        if (auto tds = gCalcIon::mSumIonTds(MAIN_COL_WORK, true, &s); tds.ok())
                            s.setNumber(MAIN_COL_WORK, ROW_TDS, tds.value);
                    }
                    if (sweep == 1)
                        mFeedPressure(2, arrays2, qr);
                    else
                        s.setNumber(MAIN_COL_BASE_FEED, ROW_PRESSURE, S(MAIN_COL_PASS_FEED(2), ROW_PRESSURE));
                    s.setNumber(MAIN_COL_WORK, ROW_PRESSURE, S(MAIN_COL_BASE_FEED, ROW_PRESSURE));
                    copyColumn(s, MAIN_COL_PASS_PROD(1), MAIN_COL_PASS1_LAST_PROD);
                }
            }
        }
        copyColumn(s, MAIN_COL_PASS_CONC(1), MAIN_COL_SYS_CONC);
        if (done) break;
        done = true;
    }
    gdblPass1PermBackPress = 0.0;

    s.setNumber(MAIN_COL_BEFORE_FEED(1), ROW_FLOW, S(MAIN_COL_SYS_FEED, ROW_FLOW));
    const double q13 = S(MAIN_COL_PASS_CONC(2), ROW_FLOW);
    if (auto gpm = boxValue(form.txtGPM[0]))
        s.setNumber(MAIN_COL_RAW_FEED, ROW_FLOW, *gpm - (concRecycle ? q13 : 0.0));
    if (concRecycle) {
        const double q4 = S(MAIN_COL_RAW_FEED, ROW_FLOW);
        if (q4 + q13 != 0.0)
            s.setNumber(MAIN_COL_BEFORE_FEED(1), ROW_TDS,
                        (q4 * S(MAIN_COL_RAW_FEED, ROW_TDS) + q13 * S(MAIN_COL_PASS_CONC(2), ROW_TDS)) /
                            (q4 + q13));
    }
    copyColumn(s, MAIN_COL_PASS_PROD(passes == 2 ? 2 : 1), MAIN_COL_SYS_PROD);
}

} // namespace gResult
