// Project files and cases: the case store's transfer to and from the design window, the project-file
// writer and reader, and the checks the commands run before they trust a file.
#pragma once

#include "platform/ini/ini_file.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gFileHandle {

class ProjectText;

// ---- The transfer (the window shows one case; the store keeps every case, one column each) ---------
// Stores the window's inputs into column caseNo of the store, growing the store to that column. Cleans
// the project name (mValidFileName) in its box first and keeps the case note's line breaks as "$CR$".
void mFormToCase(int caseNo);
// Puts column caseNo back into the window in the order in which every value put back later replaces what
// the handlers set off earlier wrote; a value that cannot be put back is skipped. Messages that the
// handlers raise meanwhile are held back.
void mCaseToForm(int caseNo);
// The texts and table cells of a stored case put into the window once more, setting off no handler, and
// the internal values beside the flow and temperature boxes made from what they show: the handlers that
// the putting back set off may have rewritten values put back before them.
void putPlainValues(int caseNo);
// The internal values beside the feeds' flow and temperature boxes (gpm, deg C) made from what the boxes
// show, so that the blend of two feeds and the feeds' chemistry start from the case shown, not the last.
// Flows only where nothing better follows: the settled case gives them from the pass table's gpm, which a
// rounded box cannot.
void putFeedTwins(bool withFlows = true);
// The text without the characters / \ * ? < > | and :, which a file name cannot hold.
std::string mValidFileName(std::string_view text);

// ---- The file --------------------------------------------------------------------------------------
// Why a file cannot be read as a project, or nothing when it can; `cases` receives its case count.
std::optional<std::string> projectFileProblem(const ProjectText& file, int& cases);

// Loads case caseNo of the project file into the window and stores it into the store's column of that
// case. Throws ProjectFileError when the file cannot be read or is not a project; values that are not
// valid for their control are ignored (the control keeps what it had). flag has no effect.
void mCaseLoad(const std::string& file, bool flag, int caseNo);
// The same from a file already read (every case of one file is loaded from one reading). With
// `defaults` (the new-project template), a value that the file holds but that its control refuses (not
// a number, a count or list position out of range) is taken from the template instead, and its key goes
// into `refused`; a missing key still leaves the control as the case read before left it.
void loadCase(const ProjectText& file, int caseNo, const ProjectText* defaults = nullptr,
              std::vector<std::string>* refused = nullptr);

// Writes case caseNo of the store into the file with its [Language] key, keeping everything else in it.
platform::IniStatus mCaseSave(const std::string& file, int caseNo);
// Writes cases 1..cases of the store and [CASE] into the file at once: the whole new content is built in
// memory and replaces the old file atomically, so a failure leaves the old file whole. Keys and sections
// of other programs stay; sections of cases beyond `cases` are dropped. An existing file that cannot be
// read is left alone (ReadFailed). `why` receives a sentence for the user when it fails.
platform::IniStatus saveProjectFile(const std::string& file, int cases, std::string* why = nullptr);
// The new content saveProjectFile would write over `existing` (the file's current text).
std::string projectFileText(const ProjectText& existing, int cases);

class ProjectFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace gFileHandle
