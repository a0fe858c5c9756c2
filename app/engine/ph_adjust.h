// The pH adjustment of a stream column by acid or caustic, and the carbonate and boric acid of a column
// put at a pH.
#pragma once

namespace platform {
class Grid;
}

namespace gResult {

// Doses the chosen chemical (0 H2SO4, 1 HCl, 2 NaOH; an acid for a water above the target, caustic for
// one below it, whatever was chosen) to bring the column to the target pH. The product's concentration
// is in percent. The dose counts the carbonate, the water's own H+ and OH- and the base or acid the
// boron's borate takes between the two pHs, with the constants of the water before the dose. The column
// becomes the dosed water: the chemical's ion takes its share of the dose (converted by molar mass), and
// the carbonate and the boric acid their split at the target with the dosed water's own constants, so
// that the column reads the target. The TDS is left to the caller. Returns the dose (mg/L of the
// product, never below 0): 0 without a chemical (the carbonate still put at the target) and when it
// cannot be computed (the column then as it was). `dosed`, when given, receives the chemical actually
// dosed (-1 when none was).
double adjustStreamPh(platform::Grid& table, int col, int chemical, double targetPh, double concPct,
                      int* dosed = nullptr);

// Puts a column's total inorganic carbon (mmol/L) at a pH, split with the constants of the column as
// it then stands, and its boron's boric acid at the same pH: the column reads that pH. The species count
// in the ionic strength they are split with, so the split is repeated until the strength settles. False,
// with the column as it was, when a step cannot be computed.
bool settleColumnAtPh(platform::Grid& table, int col, double carbonMmol, double pH);

} // namespace gResult
