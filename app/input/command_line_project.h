// The project file the command line names, opened while the design window loads, and the recent-file
// list of the File menu that it updates.
#pragma once

#include <string>
#include <string_view>

namespace app {

class frmSubMain;

// The whole command line, blanks trimmed at both ends, every double quote removed.
std::string commandLineProjectPath(std::string_view commandLine);

// Opens every case of the project file into the design window, showing the last one on the Feed tab.
// A file that is not a readable project is reported (PMSG015) and nothing of it is taken: the window
// stays the new project its loading made, without a file name, so that a later Save cannot write over it.
void openCommandLineProject(frmSubMain& w, const std::string& path);

// Puts the path at the head of the recent-file list (settings store FileInfo\File1..5 and FileCnt, and the
// File menu): an entry that holds it already moves up, a full list drops its oldest entry.
void pushRecentFile(const std::string& path);

} // namespace app
