// The automatic array design and the average flux of a pass, as the feed tab starts them after a change
// of the water source. The system tab's work fills them in.
#pragma once

namespace gArrayDesign {

// Lays out the arrays of both passes from the pass table (the second only with two passes).
void mAutoDesignArray();
// The average flux of pass 1 or 2 into row 7 of the pass table.
void mCalcPassFlux(int pass);

} // namespace gArrayDesign
