// Shared variables of the application frame, as the rest of the program knows them by name. They hold
// the program's state between windows; app::resetFrameGlobals() puts them back to their start values
// (tests).
#pragma once

#include <string>

// Paths (set by the entry routine and the window-text applier).
extern std::string gstrDataFile;   // program folder + "/bin/Veldra.dat"
extern std::string gstrLangFolder; // program folder + "/language/"
extern std::string gstrLangFile;   // the current language file, set when the main window's texts are applied

// The user-interface language: its name and its list position as one digit.
extern std::string gstrLanguage;
extern std::string gstrLangIndex;

// The locale's number separators, taken while the design window loads; used by the INI writer.
extern std::string gstrDecimalSep;
extern std::string gstrThousandSep;

// The program's command line after its name: the project file the desktop asks it to open, or "".
extern std::string gstrCommand;

// The current project file path.
extern std::string gstrFileName;

// The program version text, read from the settings store when the about box opens.
extern std::string gvarProgVersion;

// The picker row of the element last picked (0 for none).
extern int gintSelEleIdx;

// True once the feed has been set up; false at start.
extern bool gblnFeedInit;
// Whether the design window's system sketch may be redrawn (off while a case is put back).
extern bool gblnDrawEnable;

namespace app {
void resetFrameGlobals();
} // namespace app
