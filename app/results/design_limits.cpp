// The design-limit checks: every element of each array's representative vessel against its model's
// limits, each pass's concentrate against the scaling thresholds; the warning rows of the message table,
// the limit rows of the element tables and the counter.
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

constexpr int kChecks = 5; // feed flow, recovery, feed pressure, flux, concentrate flow

// The limits of one model in display units (flows, pressure, flux; the recovery in %), none where the
// data file gives none; and its area in ft2.
struct Limits {
    std::array<std::optional<double>, kChecks> shownLimit;
    std::array<std::optional<double>, kChecks> internalLimit;
    double areaFt2 = 0.0;
};

Limits limitsOf(int modelRow, int pass, int waterType) {
    const platform::Grid& data = engine::dataTable();
    // Pass 2 always takes the limits of the last named water type: it is fed by permeate.
    const int type = pass == 1 ? waterType : DATA_PASS2_LIMIT_TYPE;
    const bool typed = type >= 1 && type <= DATA_MAX_WATER_TYPES;
    const int cols[kChecks] = {DATA_COL_MAX_ELEM_FEED, typed ? DATA_COL_MAX_REC_BASE + type : 0,
                               DATA_COL_MAX_FEED_PRESS, typed ? DATA_COL_MAX_FLUX_BASE + type : 0,
                               typed ? DATA_COL_MIN_CONC_BASE + type : 0};
    const int kinds[kChecks] = {gUnit::kFlow, -1, gUnit::kPressure, gUnit::kFlux, gUnit::kFlow};
    Limits limits;
    for (int i = 0; i < kChecks; ++i) {
        if (cols[i] == 0) continue;
        const std::optional<double> v = data.number(cols[i], modelRow);
        if (!v) continue;
        limits.internalLimit[static_cast<std::size_t>(i)] = *v;
        limits.shownLimit[static_cast<std::size_t>(i)] = kinds[i] < 0 ? *v : toDisplay(kinds[i], *v);
    }
    limits.areaFt2 = cellValue(data, DATA_COL_AREA, modelRow);
    return limits;
}

// Whether check i finds the element beyond its limit; an unreadable value raises nothing.
bool exceeds(int i, const Limits& limits, const platform::Grid& streams, int element) {
    const auto feed = streams.number(STREAM_COL_FEED(element), ROW_FLOW);
    const auto permeate = streams.number(STREAM_COL_PERM(element), ROW_FLOW);
    const auto conc = streams.number(STREAM_COL_CONC(element), ROW_FLOW);
    const auto pressure = streams.number(STREAM_COL_FEED(element), ROW_PRESSURE);
    const double limit = *limits.internalLimit[static_cast<std::size_t>(i)];
    switch (i) {
    case 0:
        return feed && *feed > limit;
    case 1:
        return feed && permeate && *feed != 0.0 && 100.0 * *permeate / *feed > limit;
    case 2:
        return pressure && *pressure > limit;
    case 3: {
        if (!permeate || limits.areaFt2 <= 0.0) return false;
        const double flux = toDisplay(gUnit::kFlux, *permeate / limits.areaFt2 * kMinutesPerDay);
        return flux > *limits.shownLimit[static_cast<std::size_t>(i)];
    }
    default:
        return conc && *conc < limit;
    }
}

void checkElements(int passes) {
    app::frmResult& w = resultWindow();
    app::frmSubMain& d = engine::designWindow();
    platform::Grid& messages = engine::messageTable();
    const platform::Grid& streams = engine::elementTable();
    const int waterType = d.cboFeed[1].listIndex() + 1;
    const std::string flowUnit = " " + unitName(gUnit::kFlow) + "), ";
    const std::string units[kChecks] = {flowUnit, " %), ", " " + unitName(gUnit::kPressure) + "), ",
                                        " " + unitName(gUnit::kFlux) + "), ", flowUnit};
    int modelRowInUse = 0; // an unknown model keeps the one before it, across arrays and passes
    for (int p = 1; p <= passes; ++p) {
        std::array<bool, kChecks> raised{};
        const int arrays = arraysOfPass(p);
        for (int a = 1; a <= arrays; ++a) {
            const Vessel vessel = representativeVessel(arrayRecord(p, a));
            platform::Grid* table =
                a <= MAX_ARRAYS_PER_PASS ? &w.grdSSArrRes[ELEMTAB_INDEX(p, a)].grid() : nullptr;
            for (int k = 1; k <= vessel.elements; ++k) {
                const int e = vessel.firstElement + k - 1;
                // Each element by its own model: a hybrid vessel holds several.
                const std::string model = elementModel(e, p, a);
                if (const int row = modelRow(model); row > 0) modelRowInUse = row;
                if (modelRowInUse == 0) continue;
                const Limits limits = limitsOf(modelRowInUse, p, waterType);
                for (int i = 0; i < kChecks; ++i) {
                    const auto& shownLimit = limits.shownLimit[static_cast<std::size_t>(i)];
                    if (!shownLimit) continue;
                    if (table) table->setNumber(k + 1, ELEMTAB_ROW_MAX_FEED_FLOW + i, *shownLimit);
                    if (raised[static_cast<std::size_t>(i)] || !exceeds(i, limits, streams, e)) continue;
                    // The first element beyond the limit in the pass names the limit and its model.
                    const int row = MSG_ROW_WARN_BASE(p) + i;
                    messages.setText(MSG_COL_VALUE, row, mFormatNumber(*shownLimit));
                    messages.setText(MSG_COL_UNIT, row, units[i]);
                    messages.setText(MSG_COL_MODEL, row, model);
                    messages.setText(MSG_COL_FLAG, row, "1");
                    raised[static_cast<std::size_t>(i)] = true;
                }
            }
        }
    }
}

void checkScaling(int passes) {
    const platform::Grid& res = engine::mainResTable();
    platform::Grid& messages = engine::messageTable();
    for (int p = 1; p <= passes; ++p) {
        const int col = RES_COL_PASS(p), base = MSG_ROW_SCALE_BASE(p);
        for (int s = 0; s < 5; ++s) {
            const auto saturation = res.number(col, RES_ROW_SAT_CASO4 + s);
            if (!saturation || *saturation < 100.0) continue;
            messages.setText(MSG_COL_VALUE, base + s, mFormatNumber(*saturation));
            messages.setText(MSG_COL_FLAG, base + s, "1");
        }
        if (const auto lsi = res.number(col, RES_ROW_LSI); lsi && *lsi > -0.2)
            messages.setText(MSG_COL_FLAG, base + 5, "1");
        if (const auto sdsi = res.number(col, RES_ROW_SDSI); sdsi && *sdsi > 0.0)
            messages.setText(MSG_COL_FLAG, base + 6, "1");
    }
}

} // namespace

void mCheckDesignLimits(int passes) {
    passes = std::clamp(passes, 1, MAX_PASSES);
    step([&] { checkElements(passes); });
    resultWindow().grdSSLESRes.grid().setForeColor(1, -1, kBlack);
    if (engine::ionAnalysis()) step([&] { checkScaling(passes); });
    // The scaling table shows pass 1 now.
    step([] { markScaleRows(1); });
    mSetCounterCaption();
}

} // namespace gDisplay
