// The report module: opening the report window from the result window's "Print", the files the report
// reads and writes (the diagram bitmap, the RTF export in the user's cache folder, never the program
// folder), and the body font size of the documents.
#pragma once

#include "app/frame/shown_plant.h"

#include <string>

namespace gReport {

// The passes of the last projection (1 or 2, from the main-result table); 0 when none has run.
int mProjectionPasses();
// The result window's "Print": opens the report window, building both documents from the last
// projection and the project as it stands; a window still open is built anew, never only brought
// forward, so that it shows no figure, name or text from before. Without a projection it says so and
// opens nothing.
void mShowReport();
// An open report window goes; "Print" builds the next one.
void mCloseReport();
// The open report window hears every change of the plant shown (a new Result, New, Open, a case switch,
// a file name given by Save or Save As): it shows what is no longer so, and goes.
void mShownPlantChanged(app::ShownPlant change);

// The flow-diagram bitmap that the result window writes before the report opens.
std::string mDiagramBitmapPath();
void setDiagramBitmapPathForTests(const std::string& path);
// The RTF export of the documents (both builds write it; the localized one, built last, remains).
std::string mExportFilePath();

// The body font size: 9 in the English document; the number in [REPORT] RL010 in the localized one,
// 9 when it is missing or not a usable size.
double mBodySize(bool english);

} // namespace gReport
