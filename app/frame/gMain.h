// Entry and start-up of the design program: the program's paths, the first-run set-up (project file type
// registration on the desktop and the default settings), the choice between the language dialog and the
// main window, the recent-file entries, and the user's details and preferred units for a new project or
// the user-information dialog.
#pragma once

#include <string>

namespace gMain {

// Sets gstrDataFile and gstrLangFolder from the program folder and hands over to mInitProgram.
void Main();
// First-run set-up, the language, the first window and the recent-file entries.
void mInitProgram();
// The recent-file entries of the main window's File menu from FileInfo\FileCnt and File1..File5 (run by
// the start-up, or by the language dialog once it has shown the main window).
void mLoadRecentFiles();
// Whether a stored language name may name a language file: a plain file name, no path, no "..", no
// control character.
bool isPlainLanguageName(const std::string& name);
// toProject True: into the design window (project header boxes and the four unit lists); False: into the
// user-information dialog.
void mLoadUserInfo(bool toProject);

} // namespace gMain
