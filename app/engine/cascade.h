// The element, vessel and array steps on stream columns: what the element model, the vessel cascade and
// the array calculation write into the columns of their records, kept as plain values so that the pass
// iteration does not go through the tables on every turn.
#pragma once

#include "app/engine/columns.h"

#include <vector>

namespace app::engine {

struct ElementInput {
    const ElementData* data = nullptr; // null: the model is not in the catalogue
    ElementConditions cond;
};

struct RecordColumns {
    Column feed{};
    Column perm{};
    Column conc{};
};

// The representative vessel of an array and its elements in flow order.
struct VesselState {
    RecordColumns streams;
    std::vector<RecordColumns> elements;
    std::vector<ElementInput> inputs;
    double recoveryEstimate = 0;
    ElementOutcome last; // the model's intermediate values of the last element computed
};

struct ArrayState {
    RecordColumns streams;
    int vessels = 0;
    Column vesselFeed{}; // what every vessel of the array is fed
    VesselState vessel;
};

// The recovery each of n equal elements needs for the vessel to reach the pass recovery (0 when that
// cannot be formed: no elements, or a pass recovery above 1).
double elementRecoveryEstimate(double passRecovery, int elements);

// One element: reads rows 1-18 and 20-23 of the feed; writes the feed's borate (row 41) and mean osmotic
// pressure (row 44), the permeate and the concentrate. Without permeate the permeate's ion rows stay.
void elementOnColumns(const ElementInput& input, const IonConstants& ions, RecordColumns& element,
                      ElementOutcome& outcome);

// The cascade of the vessel from its feed column; `work` ends as the last element's concentrate.
void vesselOnColumns(VesselState& vessel, const IonConstants& ions, double passRecovery,
                     double systemFeedTempC, Column& work);

// The array from its feed column; `work` ends as the per-vessel concentrate. Nothing is computed for an
// array without vessels or elements (its permeate and concentrate keep what they held).
void arrayOnColumns(ArrayState& array, const IonConstants& ions, double passRecovery, double systemFeedTempC,
                    Column& work);

} // namespace app::engine
