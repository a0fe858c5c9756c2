// Stand-ins of the automatic array design and the pass flux until the system tab's work is in: they leave
// the pass and array tables as they are.
#include "app/input/array_design.h"

namespace gArrayDesign {

void mAutoDesignArray() {}
void mCalcPassFlux(int /*pass*/) {}

} // namespace gArrayDesign
