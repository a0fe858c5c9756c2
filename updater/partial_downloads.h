// The journal of the partial downloads the updater makes: the path of each temporary file is recorded in
// the settings store before the file is made, and forgotten once it is renamed or removed. A run stopped
// half-way leaves its record, by which the next run removes that file and nothing else: a name alone
// cannot tell a partial download from a user's own file of the same look.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace updater {

// The file name a partial download of it has, as TempFileSink names them: the name it was made for
// (".Extra.dat.q6jEtW" gives "Extra.dat"); nothing for any other name. Only names the updater could
// fetch (plain file names with an extension) count.
std::optional<std::string> partialFileTarget(std::string_view fileName);

// A new path for a partial download of the named file in the folder (with its trailing "/"): "." + the
// name + "." + six random letters or digits.
std::string newPartialFilePath(const std::string& folder, std::string_view forName);

void recordPartialFile(const std::string& path);
void forgetPartialFile(const std::string& path);

// Removes the recorded partial files that a run stopped half-way (a kill, a power loss, a logout) left
// behind, and forgets every record but those of downloads still running in another updater. A record is
// only acted on when it names a file directly in the folder its name would be installed into
// (mTargetFolder), of the partial files' pattern, a regular file (no link), still private (mode 0600),
// this user's and held by no running download. Gives the number removed.
int removeRecordedPartialFiles();

} // namespace updater
