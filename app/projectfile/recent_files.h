// The recent-file list of the File menu: five entries, newest first, mirrored in the settings store
// (FileInfo\FileCnt, File1..File5) with the folder of the last project chosen (FileInfo\BasePath).
#pragma once

#include <string>
#include <utility>

namespace gFileHandle {

inline constexpr int kRecentFiles = 5;

// The folder (up to and including the last separator) and the bare file name of a path.
std::pair<std::string, std::string> splitProjectPath(const std::string& path);

// Puts the path at the head of the list, as Open and Save do: an entry already in the menu moves up,
// a new one pushes the oldest out of a full list. Also stores its folder as FileInfo\BasePath.
void mPutRecentFile(const std::string& path);
// The same for a project given on the command line, before the menu has been filled: the menu is filled
// from the store first and the path is looked up among the stored values.
void mPutRecentFileAtStart(const std::string& path);
// Moves entry index (1..5) to the head, as choosing it does; the count and the folder stay.
void mMoveRecentFileToTop(int index);

// FileInfo\BasePath, the folder the file dialogs start in.
std::string projectFolder();

} // namespace gFileHandle
