// The report sections that their own units write: until then each prints nothing, and the frame around
// them (header, footer, project note, the additional-information page) is complete.
#include "app/report/frmReport.h"

namespace app {

void frmReport::PrintProjectDescription(platform::printdoc::Document&, bool) {}
void frmReport::PrintSystemConfiguration(platform::printdoc::Document&, bool, int) {}
void frmReport::BuildProjectionResults(int) {}
void frmReport::BuildProjectionResults2(int) {}
void frmReport::PrintScaleCalculation(platform::printdoc::Document&, bool, int) {}
void frmReport::PrintScaleRecommendations(platform::printdoc::Document&, bool, int) {}

} // namespace app
