// The report's water-quality sections, written by their own unit: until then they print nothing.
#include "app/report/frmReport.h"

namespace app {

void frmReport::BuildWaterQuality(int) {}
void frmReport::BuildWaterQuality2(int) {}

} // namespace app
