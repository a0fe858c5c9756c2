// Opening the project named on the command line, and the recent-file list: the project files' own
// routines, which also serve File Open and Save.
#include "app/input/command_line_project.h"

#include "app/projectfile/project_commands.h"
#include "app/projectfile/recent_files.h"
#include "platform/base/text.h"

#include <algorithm>

namespace app {

std::string commandLineProjectPath(std::string_view commandLine) {
    std::string path(platform::trimBlanks(commandLine));
    std::erase(path, '"');
    return path;
}

void pushRecentFile(const std::string& path) {
    gFileHandle::mPutRecentFileAtStart(path);
}

void openCommandLineProject(frmSubMain&, const std::string& path) {
    gFileHandle::mOpenCommandLineProject(path);
}

} // namespace app
