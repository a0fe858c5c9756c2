// The element model: limiting cases, balances, validity under extreme pressure and flow, and the
// catalogue calibrated against the model itself.
#include "app/engine/element_model.h"
#include "app/tables/design_tables.h"
#include "tests/app/engine/engine_fixture.h"

#include <cmath>
#include <string>

using namespace app::engine;
using engine_test::catalogueModel;
using engine_test::ionConstants;
using engine_test::mixedFeed;
using engine_test::naclFeed;

namespace {

ElementOutcome run(const ElementData& d, const StreamValues& feed, ElementConditions cond = {}) {
    ElementOutcome out;
    computeElement(&d, cond, ionConstants(), feed, out);
    return out;
}

void expectBalanced(const StreamValues& feed, const ElementOutcome& out) {
    // Flows and every ion load close to round-off (1e-12 relative).
    const double qf = feed.flowGpm, qp = out.permeate.flowGpm, qc = out.concentrate.flowGpm;
    EXPECT_NEAR(qp + qc, qf, 1e-12 * std::max(qf, 1.0));
    for (int i = 1; i <= 18; ++i) {
        const double in = qf * feed.ion[i];
        const double outLoad =
            qp * (out.hasPermeate ? out.permeate.ion[i] : 0.0) + qc * out.concentrate.ion[i];
        if (i == app::tables::ION_CO2) continue; // the gas leaves at its feed concentration on both sides
        EXPECT_NEAR(outLoad, in, 1e-12 * std::max(in, 1.0)) << "ion " << i;
        EXPECT_GE(out.concentrate.ion[i], 0.0);
        EXPECT_GE(out.permeate.ion[i], 0.0);
    }
}

bool isSeawaterName(const std::string& model) {
    const auto dash = model.find('-');
    return dash != std::string::npos && model.find('S', dash) != std::string::npos;
}

} // namespace

TEST(ElementModel, EveryCatalogueRowReproducesItsRating) {
    // Rating: one element, NaCl at 2000 mg/L (32000 mg/L seawater), 25 C, test pressure, 15 % (8 %)
    // recovery. Nominal flow within 1 %, NaCl rejection within 0.05 percentage points.
    using namespace app::tables;
    const auto& data = engine_test::dataTable();
    int rows = 0;
    for (int row = DATA_ROW_FIRST_ELEMENT; row <= data.rowCount(); ++row) {
        const std::string model = data.text(DATA_COL_MODEL, row);
        if (model.empty()) continue;
        ++rows;
        const bool seawater = isSeawaterName(model);
        const double nominalGpm = data.numberOr(DATA_COL_NOMINAL_FLOW, row, 0);
        const double rejection = data.numberOr(DATA_COL_NACL_REJ, row, 0);
        const double feedGpm = nominalGpm / (seawater ? 0.08 : 0.15);
        const auto feed =
            naclFeed(seawater ? 32000 : 2000, feedGpm, data.numberOr(DATA_COL_TEST_PRESS, row, 0));
        const auto out = run(elementDataFromRow(data, row), feed);
        EXPECT_NEAR(out.permeate.flowGpm, nominalGpm, 0.01 * nominalGpm) << model;
        EXPECT_NEAR(100.0 * (1.0 - out.permeate.tdsMgL / feed.tdsMgL), rejection, 0.05) << model;
    }
    EXPECT_GT(rows, 0);
}

TEST(ElementModel, SaltFreeFeedWithoutPressureDropGivesPermeabilityTimesAreaTimesPressure) {
    // Q_p = A' S P exactly when nothing opposes the pressure (A' = A x TCF at 25 C, C = 0).
    ElementData d = catalogueModel("QV8040-HA");
    d.dpCoef = 0;
    for (double p : {50.0, 225.0, 600.0}) {
        const auto out = run(d, naclFeed(0, 200, p));
        EXPECT_NEAR(out.permeate.flowGpm, d.a * temperatureFactor(d.u2, 25) * d.areaFt2 * p, 1e-12) << p;
    }
}

TEST(ElementModel, PressureAtTheOsmoticPressureGivesNoPermeate) {
    ElementData d = catalogueModel("QV8040-HA");
    d.dpCoef = 0;
    d.b = 0; // no salt in the first-estimate permeate: the osmotic difference is the feed's own
    auto feed = naclFeed(2000, 40, 0);
    const auto& ions = ionConstants();
    feed.pressurePsi = osmoticPsiIons(feed.ion, ions, ionicStrength(feed.ion, ions), 298.15);
    const auto out = run(d, feed);
    EXPECT_EQ(out.permeate.flowGpm, 0.0);
    EXPECT_FALSE(out.hasPermeate);
    EXPECT_EQ(out.concentrate.flowGpm, 40.0);
    EXPECT_DOUBLE_EQ(out.concentrate.ion[1], feed.ion[1]);
}

TEST(ElementModel, ZeroFeedPassesThrough) {
    const auto d = catalogueModel("QV8040-HA");
    auto feed = mixedFeed(1, 0, 225);
    const auto out = run(d, feed);
    EXPECT_EQ(out.permeate.flowGpm, 0.0);
    EXPECT_EQ(out.concentrate.flowGpm, 0.0);
    for (int i = 1; i <= 18; ++i)
        EXPECT_DOUBLE_EQ(out.concentrate.ion[i], feed.ion[i]) << i;
    EXPECT_TRUE(std::isfinite(out.meanOsmoticPsi));
}

TEST(ElementModel, BalancesCloseAndPermeateStaysBelowTheWall) {
    struct Case {
        const char* model;
        double scale, flow, pressure, back;
    };
    const Case cases[] = {
        {"QV8040-HA", 1, 40, 200, 0},   {"QV8040-HA", 1, 8, 600, 0},    {"QV8040-HA", 3, 40, 300, 40},
        {"QV8040-SHR", 12, 40, 900, 0}, {"QV8040-NF", 1, 40, 100, 0},   {"QV4040-LPA", 0.5, 5, 150, 10},
        {"QV8040-SHR", 12, 1, 1200, 0}, {"QV8040-ULP", 0.2, 2, 400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const auto d = catalogueModel(c.model);
        const auto feed = mixedFeed(c.scale, c.flow, c.pressure);
        ElementConditions cond;
        cond.backPressPsi = c.back;
        const auto out = run(d, feed, cond);
        EXPECT_GT(out.permeate.flowGpm, 0.0);
        EXPECT_LE(out.permeate.flowGpm, MAX_ELEMENT_RECOVERY * feed.flowGpm + 1e-12);
        expectBalanced(feed, out);
        for (int i = 1; i <= 18; ++i) {
            if (i != app::tables::ION_CO2) {
                EXPECT_LE(out.permeate.ion[i], out.wall[i] * (1 + 1e-12)) << i;
            }
        }
    }
}

TEST(ElementModel, LooseMembraneKeepsThePermeateBelowTheWall) {
    // A membrane whose first estimate lets through more sodium and chloride than reach the wall (ten
    // times the salt permeability, passage factor 3): the permeate still takes no more than the wall
    // concentration.
    ElementData d = catalogueModel("QV8040-NF");
    d.b *= 10;
    d.passage[app::tables::ION_NA] = d.passage[app::tables::ION_CL] = 3;
    const auto feed = naclFeed(2000, 40, 150);
    const auto out = run(d, feed);
    ASSERT_GT(out.permeate.flowGpm, 0.0);
    for (int i : {app::tables::ION_NA, app::tables::ION_CL}) {
        EXPECT_GT(out.wall[i], 0.0) << i;
        EXPECT_LE(out.permeate.ion[i], out.wall[i] * (1 + 1e-12)) << i;
    }
    expectBalanced(feed, out);
}

TEST(ElementModel, WithoutSaltPermeabilityNoIonPasses) {
    ElementData d = catalogueModel("QV8040-HA");
    d.b = 0;
    const auto feed = mixedFeed(1, 40, 225);
    const auto out = run(d, feed);
    ASSERT_GT(out.permeate.flowGpm, 0.0);
    for (int i = 1; i <= 18; ++i) {
        if (i != app::tables::ION_CO2) {
            EXPECT_EQ(out.permeate.ion[i], 0.0) << i;
        }
    }
    EXPECT_DOUBLE_EQ(out.permeate.ion[app::tables::ION_CO2], feed.ion[app::tables::ION_CO2]);
}

TEST(ElementModel, BackPressureLowersFlowAndRaisesPermeateSalinity) {
    const auto d = catalogueModel("QV8040-HA");
    const auto feed = naclFeed(2000, 40, 225);
    double lastFlow = 1e9, lastTds = 0;
    for (double back : {0.0, 20.0, 60.0, 120.0}) {
        ElementConditions cond;
        cond.pass1BackPressPsi = back;
        const auto out = run(d, feed, cond);
        EXPECT_LT(out.permeate.flowGpm, lastFlow) << back;
        EXPECT_GT(out.permeate.tdsMgL, lastTds) << back;
        lastFlow = out.permeate.flowGpm;
        lastTds = out.permeate.tdsMgL;
    }
}

TEST(ElementModel, PermeateNeverFallsAsFeedPressureRises) {
    // One element each, brackish and seawater feeds, feed flows 1-80 gpm, pressures 50-1200 psi.
    struct Case {
        const char* model;
        double scale;
    };
    for (const Case c : {Case{"QV8040-HA", 1}, Case{"QV8040-HA", 12}, Case{"QV8040-SHR", 1},
                         Case{"QV8040-SHR", 12}, Case{"QV8040-NF", 1}, Case{"QV4040-LPA", 12}}) {
        const auto d = catalogueModel(c.model);
        for (double flow : {1.0, 2.0, 5.0, 10.0, 20.0, 40.0, 80.0}) {
            double last = 0.0;
            for (double p = 50.0; p <= 1200.0; p += 5.0) {
                const auto out = run(d, mixedFeed(c.scale, flow, p));
                ASSERT_GE(out.permeate.flowGpm, last * (1 - 1e-12))
                    << c.model << " x" << c.scale << " at " << flow << " gpm, " << p << " psi";
                last = out.permeate.flowGpm;
            }
        }
    }
}

TEST(ElementModel, MeanOsmoticPressureIsThatOfFeedAndNewConcentrate) {
    const auto d = catalogueModel("QV8040-HA");
    const auto feed = naclFeed(2000, 40, 225);
    const auto out = run(d, feed);
    const auto& ions = ionConstants();
    const double piF = osmoticPsiIons(feed.ion, ions, ionicStrength(feed.ion, ions), 298.15);
    const double piC =
        osmoticPsiIons(out.concentrate.ion, ions, ionicStrength(out.concentrate.ion, ions), 298.15);
    EXPECT_NEAR(out.meanOsmoticPsi, (piF + piC) / 2, 1e-12);
    EXPECT_GT(out.meanOsmoticPsi, piF);
}

TEST(ElementModel, BackPressureActsAsTheSameDropInFeedPressure) {
    // Without the pressure exponent the water flux sees only the pressure across the membrane: an
    // element at P + B against a permeate back pressure B (its own or the one pass 2 needs) makes its
    // first estimate as at P without one, and its permeate within 0.1 % of it (the salt terms differ a
    // little, as the feed-side pressure does).
    for (const char* model : {"QV8040-HA", "QV8040-SHR", "QV8040-LPA"}) {
        ElementData d = catalogueModel(model);
        d.c = 0;
        for (double back : {30.0, 80.0, 150.0}) {
            for (bool ownBack : {true, false}) {
                SCOPED_TRACE(std::string(model) + " back " + std::to_string(back) +
                             (ownBack ? " own" : " pass 2"));
                ElementConditions cond;
                (ownBack ? cond.backPressPsi : cond.pass1BackPressPsi) = back;
                const auto with = run(d, naclFeed(2000, 40, 225 + back), cond);
                const auto without = run(d, naclFeed(2000, 40, 225));
                EXPECT_NEAR(with.firstRecovery, without.firstRecovery, 1e-12);
                EXPECT_NEAR(with.permeate.flowGpm, without.permeate.flowGpm, 1e-3 * without.permeate.flowGpm);
            }
        }
    }
}
