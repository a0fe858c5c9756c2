// Names and folders of the installation.
#include "updater/updater_paths.h"

#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace updater {

namespace {

// Maps names to absolute paths inside the installation. A file's last three characters choose its
// folder, the folder is resolved below the program folder, and the file name is then resolved
// inside it. Folder texts end in one added "/" so that names can be appended directly.
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string resolvedFolder(std::string_view folder) {
    return withSlash(platform::resolvePath(mAppPath() + std::string(folder)));
}

bool endsWithNoCase(std::string_view text, std::string_view end) {
    // The size test must come first: for a shorter text the subtraction would wrap around and
    // substr would throw.
    return text.size() >= end.size() && platform::equalsNoCase(text.substr(text.size() - end.size()), end);
}

} // namespace

bool isSafeFileName(std::string_view name) {
    if (name.empty() || name.front() == '.' || !platform::isValidUtf8(name)) return false;
    if (name.find("..") != std::string_view::npos) return false;
    // The bytes are read as unsigned, since with a signed char the UTF-8 bytes from 0x80 up would
    // be negative and refused as control characters.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return false;
        if (std::string_view("/\\:<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

std::string fileKind(std::string_view name) {
    return platform::toUpper(name.size() > 3 ? name.substr(name.size() - 3) : name);
}

std::string mAppPath() {
    return withSlash(platform::programFolder());
}

std::string mTargetFolder(std::string_view name) {
    const std::string kind = fileKind(name);
    if (kind == "INI") return resolvedFolder(kLanguageFolder);
    if (kind == "DAT") return resolvedFolder(kBinFolder);
    if (kind == "PDF" || kind == "CHM" || kind == "HLP") return resolvedFolder(kManualFolder);
    return mAppPath();
}

std::string installedPath(std::string_view name) {
    std::string fileName(name);
    // The name is joined to its folder unchecked here, so it should have passed isSafeFileName.
    // "UPDATER.EXE" loses four characters and then takes the spelling of kUpdaterName, giving
    // "Updater"; another program keeps its listed letter case.
    if (endsWithNoCase(name, ".exe")) {
        fileName.resize(fileName.size() - 4);
        for (std::string_view program : {kProgramName, kUpdaterName, kUpdaterBackupName}) {
            if (platform::equalsNoCase(fileName, program)) fileName = program;
        }
    }
    return platform::resolvePath(mTargetFolder(name) + fileName);
}

std::string programPath(std::string_view program) {
    return platform::resolvePath(mAppPath() + std::string(program));
}

std::string languageFilePath(std::string_view language) {
    const std::string file = std::string(platform::trimBlanks(language)) + ".ini";
    // A blank language leaves just ".ini", which is refused like any other unusable name.
    if (!isSafeFileName(file) || file == ".ini") return {};
    return platform::resolvePath(resolvedFolder(kLanguageFolder) + file);
}

} // namespace updater
