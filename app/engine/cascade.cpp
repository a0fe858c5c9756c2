// Element, vessel and array steps on stream columns.
#include "app/engine/cascade.h"

#include "app/tables/design_tables.h"

#include <algorithm>
#include <cmath>

namespace app::engine {
namespace {
using namespace app::tables;
}

// Runs the element model down one vessel and scales the result to an array of equal vessels.
// arrayOnColumns divides the array's feed among the vessels and calls vesselOnColumns, where each
// element takes the concentrate of the one before and elementOnColumns puts the model's results
// into its columns. The permeates are then mixed by flow. The `work` column carries the stream
// along, so the elements must run in flow order.
double elementRecoveryEstimate(double passRecovery, int elements) {
    if (elements <= 0 || passRecovery > 1.0) return 0.0;
    // The shares the elements leave multiply to what the vessel leaves, so one element leaves the
    // n-th root: 0.75 over 2 elements gives 1 - 0.25^0.5 = 0.5.
    const double r = 1.0 - std::pow(1.0 - passRecovery, 1.0 / elements);
    return std::isfinite(r) ? r : 0.0;
}

void elementOnColumns(const ElementInput& input, const IonConstants& ions, RecordColumns& element,
                      ElementOutcome& out) {
    const StreamValues feed = streamOf(element.feed);
    computeElement(input.data, input.cond, ions, feed, out);
    element.feed[ROW_BORATE] = std::max(feed.ion[ION_B] - feed.ion[ION_BOH3], 0.0);
    element.feed[ROW_OSMOTIC] = out.meanOsmoticPsi;

    Column& perm = element.perm;
    if (out.hasPermeate) {
        for (int i = 1; i <= ION_COUNT; ++i) {
            perm[i] = out.permeate.ion[i];
            // Total boron is not copied here; its copy row keeps what it held.
            if (i != ION_B) perm[i + ROW_ION_COPY] = out.permeate.ion[i];
        }
        perm[ROW_BORATE] = out.permeate.ion[SLOT_BORATE];
    }
    perm[ROW_PRESSURE] = out.permeate.pressurePsi;
    perm[ROW_FLOW] = out.permeate.flowGpm;
    perm[ROW_TDS] = out.permeate.tdsMgL;
    perm[ROW_TEMP] = out.permeate.tempC;

    Column& conc = element.conc;
    for (int i = 1; i <= ION_COUNT; ++i)
        conc[i] = out.concentrate.ion[i];
    conc[ROW_BORATE] = out.concentrate.ion[SLOT_BORATE];
    conc[ROW_PRESSURE] = out.concentrate.pressurePsi;
    conc[ROW_FLOW] = out.concentrate.flowGpm;
    conc[ROW_TDS] = out.concentrate.tdsMgL;
    conc[ROW_TEMP] = out.concentrate.tempC;
}

void vesselOnColumns(VesselState& vessel, const IonConstants& ions, double passRecovery,
                     double systemFeedTempC, Column& work) {
    const size_t n = vessel.elements.size();
    work = vessel.streams.feed;
    if (n == 0) return;
    vessel.recoveryEstimate = elementRecoveryEstimate(passRecovery, static_cast<int>(n));
    for (size_t m = 0; m < n; ++m) {
        RecordColumns& e = vessel.elements[m];
        // The copy from the element before also brought that element's feed, so the feed must be
        // replaced before the model reads it.
        e.feed = work;
        elementOnColumns(vessel.inputs[m], ions, e, vessel.last);
        // Each element after the first starts from a copy of the one before, as its columns show it.
        if (m + 1 < n) vessel.elements[m + 1] = e;
        work = e.conc;
    }
    vessel.streams.conc = vessel.elements[n - 1].conc;

    Column& perm = vessel.streams.perm;
    perm[ROW_PRESSURE] = vessel.elements[n - 1].perm[ROW_PRESSURE];
    perm[ROW_TEMP] = systemFeedTempC;
    double sumQ = 0.0, sumQT = 0.0;
    std::array<double, ION_COUNT + 1> load{};
    // Concentrations are weighted by flow: 10 gpm at 100 mg/L and 5 gpm at 400 give 3000 / 15 =
    // 200. An element without permeate may still show its predecessor's ion rows, but its zero
    // flow keeps them out of the mix.
    for (const RecordColumns& e : vessel.elements) {
        const double q = e.perm[ROW_FLOW];
        sumQ += q;
        sumQT += q * e.perm[ROW_TDS];
        for (int i = 1; i <= ION_COUNT; ++i)
            load[i] += q * e.perm[i];
    }
    perm[ROW_FLOW] = sumQ;
    perm[ROW_TDS] = sumQ > 0.0 ? sumQT / sumQ : 0.0;
    for (int i = 1; i <= ION_COUNT; ++i) {
        perm[i] = sumQ > 0.0 ? load[i] / sumQ : 0.0;
        perm[i + ROW_ION_COPY] = perm[i];
    }
}

void arrayOnColumns(ArrayState& array, const IonConstants& ions, double passRecovery, double systemFeedTempC,
                    Column& work) {
    work = array.streams.feed;
    if (array.vessels <= 0 || array.vessel.elements.empty()) return;
    // Only the flow is shared out; pressure, temperature and concentrations are the same for each
    // vessel. The array's streams get the flow multiplied back below, while `work` stays per
    // vessel.
    work[ROW_FLOW] /= array.vessels;
    array.vesselFeed = work;
    array.vessel.streams.feed = work;
    vesselOnColumns(array.vessel, ions, passRecovery, systemFeedTempC, work);
    array.streams.perm = array.vessel.streams.perm;
    array.streams.conc = array.vessel.streams.conc;
    array.streams.perm[ROW_FLOW] *= array.vessels;
    array.streams.conc[ROW_FLOW] *= array.vessels;
}

} // namespace app::engine
