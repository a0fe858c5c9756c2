// The new-project template bin/DataInit.dat: case 1 of a project file holding the design window's
// defaults, built by the defaults code itself so that the two can never drift apart.
#pragma once

#include <string>

namespace gFileHandle {

// The template's content from the loaded design window, after the project header's and units' defaults
// have been applied again (so that no user detail or preferred unit gets in). The project date is left
// empty: File New puts in the day the project starts.
std::string projectTemplateText();

} // namespace gFileHandle
