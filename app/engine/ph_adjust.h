// The pH adjustment of a stream column by acid or caustic.
#pragma once

namespace platform {
class Grid;
}

namespace gResult {

// Doses the chosen chemical (0 H2SO4, 1 HCl, 2 NaOH; an acid for a water above the target, caustic for
// one below it, whatever was chosen) to bring the column to the target pH. The product's concentration
// is in percent. The carbonate rows take the new species and the chemical's ion its share of the dose,
// converted by molar mass; the TDS is left to the caller. Returns the dose (mg/L of the product; 0
// without a chemical or when it cannot be computed); `dosed`, when given, receives the chemical actually
// dosed (-1 when none was).
double adjustStreamPh(platform::Grid& table, int col, int chemical, double targetPh, double concPct,
                      int* dosed = nullptr);

} // namespace gResult
