// Recent-file list updates.
#include "app/projectfile/recent_files.h"

#include "app/frame/frame_support.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gMain.h"
#include "platform/base/text.h"

namespace gFileHandle {
namespace {

std::string storePath(const std::string& name) {
    return std::string(gIni::kRegKey) + "FileInfo\\" + name;
}

std::string stored(const std::string& name) {
    return gIni::mRegRead(storePath(name));
}

void store(const std::string& name, const std::string& value) {
    gIni::mRegWrite(storePath(name), value);
}

// The result is kept within 0 to kRecentFiles, because putAtHead uses it to index the menu entries
// and to number the stored ones: a stored 9 counts as 5, a stored -2 as 0.
int storedCount() {
    const int count = app::wholeNumberOr(stored("FileCnt"), 0);
    return count < 0 ? 0 : std::min(count, kRecentFiles);
}

std::string trimmed(std::string_view text) {
    return std::string(platform::trimBlanks(text));
}

// Entries from..2 each take the caption and path of the entry above them; entry 1 becomes the path.
void shiftDownTo(app::frmMain& main, int from, const std::string& path, const std::string& name) {
    // Works from the bottom up so that each entry is copied before it is overwritten. With from =
    // 3, entry 2 goes to 3 and 1 to 2; the old entry 3 is lost, and those below it stay. With from
    // = 1 nothing moves.
    for (int j = from; j >= 2; --j) {
        platform::forms::MenuItem& entry = main.mnuRecFile[j];
        const platform::forms::MenuItem& above = main.mnuRecFile[j - 1];
        entry.setCaption(above.caption());
        entry.setTag(above.tag());
        entry.setVisible(true);
        store("File" + std::to_string(j), entry.tag());
    }
    store("File1", path);
    main.mnuRecFile[1].setTag(path);
    main.mnuRecFile[1].setCaption(name);
    main.mnuRecFile[1].setVisible(true);
}

void putAtHead(const std::string& path, bool lookInStore) {
    const auto [folder, name] = splitProjectPath(path);
    store("BasePath", folder);
    const int count = storedCount();
    app::frmMain& main = app::appWindow<app::frmMain>();
    // The comparison ignores blanks at the ends but not upper and lower case.
    const std::string wanted = trimmed(folder) + trimmed(name);
    int found = 0;
    for (int i = 1; i <= count && found == 0; ++i) {
        const std::string held = lookInStore ? stored("File" + std::to_string(i)) : main.mnuRecFile[i].tag();
        if (trimmed(held) == wanted) found = i;
    }
    // A path found at 3 moves only entries 1 and 2 and leaves the count alone. A new path takes
    // slot 5 when four are held, making the count 5; when five are held it overwrites the fifth.
    const int at = found != 0 ? found : std::min(count + 1, kRecentFiles);
    shiftDownTo(main, at, folder + name, name);
    store("FileCnt", std::to_string(found != 0 ? count : std::min(count + 1, kRecentFiles)));
    main.mnuRecFileBar.setVisible(true);
}

} // namespace

// The separator stays with the folder, so folder + name gives the path back. A bare file name
// gives an empty folder.
std::pair<std::string, std::string> splitProjectPath(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) return {std::string(), path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

void mPutRecentFile(const std::string& path) {
    putAtHead(path, false);
}

void mPutRecentFileAtStart(const std::string& path) {
    // The menu must be filled first, since shiftDownTo copies captions and tags from it and writes
    // those tags to the store.
    gMain::mLoadRecentFiles();
    putAtHead(path, true);
}

void mMoveRecentFileToTop(int index) {
    if (index < 1 || index > kRecentFiles) return;
    app::frmMain& main = app::appWindow<app::frmMain>();
    // Path and caption are copied out first, because the shift overwrites this entry.
    const std::string path = main.mnuRecFile[index].tag();
    const std::string name = main.mnuRecFile[index].caption();
    shiftDownTo(main, index, path, name);
}

std::string projectFolder() {
    return stored("BasePath");
}

} // namespace gFileHandle
