// Start values of the frame's shared variables.
#include "app/frame/frame_globals.h"

// Defines the frame's shared variables at global scope and gives one call that returns them all to
// these start values; a variable added here needs its line there too.
std::string gstrDataFile;
std::string gstrLangFolder;
std::string gstrLangFile;
std::string gstrLanguage;
std::string gstrLangIndex;
std::string gstrDecimalSep;
std::string gstrThousandSep;
std::string gstrFileName;
std::string gstrCommand;
std::string gvarProgVersion;
int gintSelEleIdx = 0;
bool gblnFeedInit = false;
bool gblnDrawEnable = true;

namespace app {

void resetFrameGlobals() {
    gstrDataFile.clear();
    gstrLangFolder.clear();
    gstrLangFile.clear();
    gstrLanguage.clear();
    gstrLangIndex.clear();
    gstrDecimalSep.clear();
    gstrThousandSep.clear();
    gstrFileName.clear();
    gstrCommand.clear();
    gvarProgVersion.clear();
    gintSelEleIdx = 0;
    gblnFeedInit = false;
    // True is the start value here, unlike the flag above.
    gblnDrawEnable = true;
}

} // namespace app
