// The project-file load as the design window's loading calls it for a file named on the command line:
// one case of a project file into the window and the case store, and the reset to a new project. The
// project-file reader fills these in; until then a load reports that opening projects is not available.
#pragma once

#include <string>

namespace app::projectload {

// Loads case caseNumber of the project file into the design window and the case store (setting the
// case list's text to the number first). False, with the reason for the user, when it cannot be read.
bool loadCase(const std::string& file, int caseNumber, std::string& failure);

// Puts the design window back to a new project, as File New does.
void loadNewProject();

} // namespace app::projectload
