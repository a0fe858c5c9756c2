// Vessels and arrays on stream columns: the element cascade, the permeate mix and the sharing of an
// array's feed over its vessels.
#include "app/engine/cascade.h"
#include "app/tables/design_tables.h"
#include "tests/app/engine/engine_fixture.h"

using namespace app::engine;
using namespace app::tables;
using engine_test::catalogueModel;
using engine_test::ionConstants;
using engine_test::mixedFeed;

namespace {

// Fills the ion rows and the four stream rows named here; every other row stays zero, including
// the second copy of the ions at ROW_ION_COPY.
Column columnOf(const StreamValues& s) {
    Column c{};
    for (int i = 1; i <= ION_COUNT; ++i)
        c[i] = s.ion[i];
    c[ROW_PRESSURE] = s.pressurePsi;
    c[ROW_FLOW] = s.flowGpm;
    c[ROW_TDS] = s.tdsMgL;
    c[ROW_TEMP] = s.tempC;
    return c;
}

// The feed is that of the whole array, not of one vessel. Each element input keeps the pointer d
// itself, so the caller's ElementData must outlive the array's use; null stands for an element
// without a model.
ArrayState arrayOf(const ElementData* d, int vessels, int elements, const StreamValues& feed) {
    ArrayState a;
    a.vessels = vessels;
    a.vessel.elements.resize(static_cast<size_t>(elements));
    a.vessel.inputs.resize(static_cast<size_t>(elements));
    for (auto& in : a.vessel.inputs)
        in.data = d;
    a.streams.feed = columnOf(feed);
    return a;
}

} // namespace

TEST(Cascade, ElementRecoveryEstimate) {
    // 1 - 0.25^(1/6) = 0.206299 (75 % over six elements).
    EXPECT_NEAR(elementRecoveryEstimate(0.75, 6), 0.2062995, 1e-6);
    // A recovery above 1 would need the sixth root of 1 - 1.5 = -0.5, and zero elements would
    // divide by zero; both give 0 instead.
    EXPECT_EQ(elementRecoveryEstimate(1.5, 6), 0.0);
    EXPECT_EQ(elementRecoveryEstimate(0.75, 0), 0.0);
}

TEST(Cascade, EachElementIsFedTheConcentrateBeforeIt) {
    const auto d = catalogueModel("QV8040-HA");
    ArrayState a = arrayOf(&d, 1, 6, mixedFeed(1, 40, 225));
    // The feed column reads 25 C, the default of mixedFeed, while the call below passes 21.0, so
    // the permeate temperature check can tell the two sources apart.
    Column work{};
    arrayOnColumns(a, ionConstants(), 0.5, 21.0, work);
    const auto& e = a.vessel.elements;
    double sumQ = 0, loadNa = 0;
    for (size_t m = 0; m < e.size(); ++m) {
        if (m > 0) {
            // Exact equality holds because the concentrate is handed on as it stands, with no
            // rounding or recalculation in between.
            EXPECT_EQ(e[m].feed[ROW_FLOW], e[m - 1].conc[ROW_FLOW]);
            EXPECT_EQ(e[m].feed[ROW_PRESSURE], e[m - 1].conc[ROW_PRESSURE]);
        }
        sumQ += e[m].perm[ROW_FLOW];
        loadNa += e[m].perm[ROW_FLOW] * e[m].perm[ION_NA];
    }
    const Column& perm = a.vessel.streams.perm;
    EXPECT_DOUBLE_EQ(perm[ROW_FLOW], sumQ);
    // The mix weights each concentration by its permeate flow: 5 gpm at 10 mg/L with 3 gpm at 20
    // mg/L would give 110 / 8 = 13.75 mg/L, not the plain mean of 15.
    EXPECT_NEAR(perm[ION_NA], loadNa / sumQ, 1e-12);
    EXPECT_EQ(perm[ION_NA + ROW_ION_COPY], perm[ION_NA]);
    EXPECT_EQ(perm[ROW_TEMP], 21.0); // the system feed temperature, whatever the elements had
    // Pressure is not mixed like the ions: the vessel's permeate takes that of its last element.
    EXPECT_EQ(perm[ROW_PRESSURE], e.back().perm[ROW_PRESSURE]);
    EXPECT_EQ(work, e.back().conc);
}

TEST(Cascade, ElementsWithoutModelGiveNoPermeate) {
    ArrayState a = arrayOf(nullptr, 1, 3, mixedFeed(1, 40, 225));
    Column work{};
    arrayOnColumns(a, ionConstants(), 0.5, 25, work);
    EXPECT_EQ(a.streams.perm[ROW_FLOW], 0.0);
    // With no permeate the flow-weighted mix has a zero divisor; a NaN from it would fail this
    // comparison.
    EXPECT_EQ(a.streams.perm[ROW_TDS], 0.0);
    EXPECT_EQ(a.streams.conc[ROW_FLOW], 40.0);
    EXPECT_EQ(a.streams.conc[ION_NA], a.streams.feed[ION_NA]);
}

TEST(Cascade, ArraySharesItsFeedAndScalesFlows) {
    const auto d = catalogueModel("QV8040-HA");
    ArrayState four = arrayOf(&d, 4, 6, mixedFeed(1, 100, 225));
    // 200 gpm over 8 vessels is 25 gpm each, the same as 100 over 4, so both arrays run their
    // vessels at one operating point.
    ArrayState eight = arrayOf(&d, 8, 6, mixedFeed(1, 200, 225));
    Column work{};
    arrayOnColumns(four, ionConstants(), 0.5, 25, work);
    EXPECT_DOUBLE_EQ(four.vesselFeed[ROW_FLOW], 25.0);
    // The array holds a single vessel record that stands for all of them, so array flows are that
    // record's flows times the vessel count.
    EXPECT_DOUBLE_EQ(four.streams.perm[ROW_FLOW], 4 * four.vessel.streams.perm[ROW_FLOW]);
    EXPECT_DOUBLE_EQ(four.streams.conc[ROW_FLOW], 4 * four.vessel.streams.conc[ROW_FLOW]);
    // Doubling vessels and feed doubles every flow and keeps every concentration.
    arrayOnColumns(eight, ionConstants(), 0.5, 25, work);
    EXPECT_NEAR(eight.streams.perm[ROW_FLOW], 2 * four.streams.perm[ROW_FLOW], 1e-12);
    for (int i = 1; i <= ION_COUNT; ++i)
        EXPECT_NEAR(eight.streams.perm[i], four.streams.perm[i], 1e-12) << i;
}

TEST(Cascade, ArrayWithoutVesselsKeepsItsStreams) {
    const auto d = catalogueModel("QV8040-HA");
    ArrayState a = arrayOf(&d, 0, 6, mixedFeed(1, 100, 225));
    // A marker value: it survives only if the array's permeate is left unwritten.
    a.streams.perm[ROW_FLOW] = 7;
    Column work{};
    arrayOnColumns(a, ionConstants(), 0.5, 25, work);
    EXPECT_EQ(a.streams.perm[ROW_FLOW], 7);
    // The working column still receives the array's feed, so the water passes by an array with no
    // vessels unchanged.
    EXPECT_EQ(work, a.streams.feed);
}

TEST(Cascade, EveryRecordBalancesOnTheEngineValues) {
    // The engine's own values, before any table rounds them: flows and ion loads close to 1e-9 relative
    // for each element, the vessel and the array (CO2 leaves at its feed concentration on both sides).
    const auto d = catalogueModel("QV8040-SHR");
    ArrayState a = arrayOf(&d, 10, 7, mixedFeed(15, 345, 850));
    Column work{};
    arrayOnColumns(a, ionConstants(), 0.45, 25, work);
    auto closes = [](const RecordColumns& r, const std::string& what) {
        const double qf = r.feed[ROW_FLOW], qp = r.perm[ROW_FLOW], qc = r.conc[ROW_FLOW];
        EXPECT_NEAR(qp + qc, qf, 1e-9 * qf) << what;
        for (int i = 1; i <= ION_COUNT; ++i) {
            if (i == ION_CO2) continue;
            // Load is flow times concentration, in gpm x mg/L. For sodium in one vessel it is 34.5
            // x 6000 = 207000, which allows a gap of about 2e-4. The floor of 1e-9 keeps the
            // tolerance above zero for an ion absent from the feed.
            const double in = qf * r.feed[i];
            EXPECT_NEAR(qp * r.perm[i] + qc * r.conc[i], in, 1e-9 * std::max(in, 1e-9))
                << what << " ion " << i;
        }
    };
    for (size_t m = 0; m < a.vessel.elements.size(); ++m)
        closes(a.vessel.elements[m], "element " + std::to_string(m));
    closes(a.vessel.streams, "vessel");
    closes(a.streams, "array");
}
