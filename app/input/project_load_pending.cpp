// Stand-ins of the project-file load until the project-file reader is in: no case can be read, and a new
// project is the window's own defaults.
#include "app/input/project_load.h"

#include "app/frame/gMain.h"
#include "app/tables/gInit.h"

namespace app::projectload {

bool loadCase(const std::string& /*file*/, int /*caseNumber*/, std::string& failure) {
    failure = "Opening project files is not available in this version.";
    return false;
}

void loadNewProject() {
    gInit::mInitFeedTab();
    gInit::mInitScaleTab();
    gInit::mInitSystemTab();
    gInit::mInitProjectTab();
    gMain::mLoadUserInfo(true);
}

} // namespace app::projectload
