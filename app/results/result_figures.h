// The figures of a projection that the result window, the diagram and the report all show, each worked
// out once here from the unrounded values of the working tables, so that every view shows one figure for
// one quantity. Internal units throughout (gpm, psi, gfd, mg/L); the views convert at their edge.
#pragma once

#include "app/tables/design_tables.h"

#include <array>
#include <optional>
#include <string>

namespace platform::forms {
class ComboBox;
}

namespace gDisplay::figures {

// One element of an array's representative vessel.
struct ElementFigures {
    double feedGpm = 0, permeateGpm = 0, concentrateGpm = 0;
    double recoveryPct = 0;  // permeate over feed; 0 without feed
    double polarisation = 1; // exp(0.7 x recovery)
    double beta = 0;         // exp(k x recovery) with the model's coefficient; 0 for a model not known
    double fluxGfd = 0; // permeate over the element's own area (its model's: hybrid vessels hold several)
    double areaFt2 = 0; // 0 for a model the element data table does not know
    double feedPsi = 0, concentratePsi = 0, dropPsi = 0;
    double feedTds = 0, permeateTds = 0;
    double osmoticPsi = 0; // mean of feed and concentrate
};

// One array: what it is made of and what it does. Pass 1's arrays count the permeate that the split took
// from them, so that an array's feed still equals its permeate plus its concentrate.
struct ArrayFigures {
    int vessels = 0;
    int elementsPerVessel = 0; // all kinds of a hybrid vessel together
    long long elements = 0;    // vessels x elements per vessel
    std::string models;        // the model, or a hybrid vessel's models in vessel order, one per line
    double feedGpm = 0, permeateGpm = 0;
    double concentrateGpm = 0; // as it leaves the array, before an array recycle is taken off it
    double recoveryPct = 0;
    double polarisation = 0; // the largest of its elements'
    double feedPsi = 0, concentratePsi = 0, dropPsi = 0;
    double fluxGfd = 0; // the array's average flux
    double areaFt2 = 0; // all its vessels' membrane, each element by its own model
    double feedTds = 0, permeateTds = 0, concentrateTds = 0;
    double rejectionPct = 0; // from the permeate and feed TDS; 0 without a feed TDS
};

// A pass: its first array's feed, its permeate (passPermeate), its last array's concentrate.
struct PassFigures {
    long long vessels = 0, elements = 0;
    int elementsPerVessel = 0; // of the first array
    std::string models;        // of the first array
    double feedGpm = 0, permeateGpm = 0, concentrateGpm = 0;
    double recoveryPct = 0;
    double polarisation = 0;                             // the largest of its arrays'
    double feedPsi = 0, concentratePsi = 0, dropPsi = 0; // the drop: the sum of the arrays' drops
    double fluxGfd = 0; // its arrays' fluxes weighted by their membrane areas
    double feedTds = 0, permeateTds = 0, concentrateTds = 0;
    double rejectionPct = 0;
};

// The permeate a pass made, the split included, as one stream: the pass's permeate column of the stream
// table, which the system and pass data and the ion tables show too; with a split, that column (what goes
// on) and the split's mixed by flow, their pH formed from the mixed carbonate at the pass permeate's
// temperature as every stream's pH is. Its TDS is the pass figures' permeate TDS. No pH where none could
// be formed.
struct PermeateStream {
    double gpm = 0, tds = 0;
    std::array<double, app::tables::ION_COUNT + 1> mgL{}; // ion i (stream rows 1-18) at i; index 0 unused
    std::optional<double> pH;
};

// What leaves the plant: the raw feed, the product and every concentrate that is not led back.
struct PlantFigures {
    double feedGpm = 0, feedTds = 0, feedPsi = 0;
    double productGpm = 0, productTds = 0, productPsi = 0;
    double concentrateGpm = 0, concentrateTds = 0, concentratePsi = 0;
    double recoveryPct = 0;
};

// Arrays of a pass in the last projection (as the projection counted them).
int projectedArrays(int pass);
// Element `element` (1 = the feed end) of the representative vessel of array `array` of pass `pass`.
ElementFigures elementFigures(int pass, int array, int element);
ArrayFigures arrayFigures(int pass, int array);
PassFigures passFigures(int pass);
PermeateStream passPermeate(int pass);
PlantFigures plantFigures();

// The name of the chemical a pH adjustment dosed (its position in `choice`'s list, as the projection
// left it: an acid asked to raise the pH doses caustic); the chosen one's when it dosed none.
std::string dosedChemical(int dosed, const platform::forms::ComboBox& choice);

} // namespace gDisplay::figures
