// Ion units: the other unit columns of a feed ion grid after an entry, and ion values in the result
// window's units (mg/L, mg/L as CaCO3, meq/L) for its ion tables and the report.
#pragma once

namespace gCalcIon {

// Fills the other unit columns of row e after an entry in column d (1 mg/L, 2 as CaCO3, 3 meq/L) of
// grdSSIons(f), and the row's unit label in the total grid. An empty entry counts as 0. False when a
// factor does not read or is 0.
bool mConvertIonEntry(int f, int d, int e);
// Rewrites the texts of both result ion grids from the mg/L kept in their notes, in `mode` (1 mg/L,
// 2 as CaCO3, 3 meq/L); another mode writes nothing.
void mSetResultIonUnit(int mode);
// A value (mg/L) of ion i in the result unit `mode`, as the result tables show it (2 decimals); 0 for
// another mode or a factor that does not read.
double mConvertIonValue(double valueMgL, int mode, int i);
// The same value unrounded, for a view that rounds it once to its own decimals.
double mIonValueInUnit(double valueMgL, int mode, int i);

} // namespace gCalcIon
