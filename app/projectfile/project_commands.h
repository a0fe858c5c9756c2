// The project commands of the File menu and the design window's header: Save, Open, New, Save As, the
// recent-file entries, the project named on the command line, and the case list (switch, add, delete).
// Each keeps the rule that nothing the user typed is lost: a save that did not happen stops a command
// that would replace the project, and a file that cannot be opened leaves the project as it was.
#pragma once

#include <string>

namespace gFileHandle {

// ---- Header commands (the design window's cmdPJT) ------------------------------------------------------
// Save (index 0): stores the shown case, then writes every case, asking for a file name when the project
// has none. Reports its outcome (app::reportSaveOutcome) on every way out.
void mSaveProject();
// "+" (index 4) and "-" (index 5).
void mAddCase();
void mDeleteCase();

// ---- The case list ---------------------------------------------------------------------------------------
void mStoreShownCase();     // the list is about to open
void mSwitchToChosenCase(); // an entry was chosen
void mCheckCaseNumber();    // the box loses the focus

// ---- File menu ---------------------------------------------------------------------------------------
// New: false when it stopped (the save it was asked for did not happen, or the template is unusable).
bool mNewProject();
void mOpenProject();
void mOpenRecentFile(int index);
void mSaveProjectAs();

// ---- Start-up -------------------------------------------------------------------------------------------
// The design window's loading: the case list's first entry and the store's row headings.
void mPrepareCases();
// The project named on the command line (a path made absolute), opened as File Open opens one but
// without New: checked first, put at the head of the recent files, then loaded case by case. A file that
// is no readable project is reported and nothing of it is taken.
void mOpenCommandLineProject(const std::string& path);

// The display name of a project file: its bare name cut before the first ".zok" in any letter case; empty
// for a name ending in "dat" (the new-project template); the whole bare name when it holds no ".zok".
std::string projectDisplayName(const std::string& path);

// The template a new project starts from: program folder + "/Bin/DataInit.dat".
std::string templatePath();

} // namespace gFileHandle
