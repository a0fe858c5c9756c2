// The pH and alkalinity of a stream from its carbonate species.
#include "app/engine/stream_acidity.h"

#include "app/chemistry/carbonate.h"
#include "app/engine/engine_tables.h"
#include "app/tables/design_tables.h"

namespace app::engine {

// Works out pH first and alkalinity from it, both with carbonic constants taken at the stream's
// own temperature and ionic strength.
StreamAcidity streamAcidity(const Column& c) {
    using namespace app::tables;
    const IonConstants& ions = ionConstants();
    const double strength = ionicStrength(streamOf(c).ion, ions);
    const chem::CarbonicConstants k = chem::carbonicConstants(c[ROW_TEMP] + chem::kKelvinOffset, strength);
    StreamAcidity out;
    out.pH = k.k1;
    if (k.ok()) out.pH = chem::streamPh(c[ION_HCO3], c[ION_CO3], c[ION_CO2], k.k1.value, k.k2.value);
    // Copying the pH result hands its failure on to the alkalinity; a pH that succeeded is
    // overwritten just below.
    out.alkalinity = out.pH;
    if (out.pH.ok())
        out.alkalinity = chem::totalAlkalinity(out.pH.value, k.k1.value, k.k2.value, c[ION_HCO3],
                                               ions.molarMass[ION_HCO3], strength);
    return out;
}

} // namespace app::engine
