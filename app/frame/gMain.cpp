// Entry and start-up: paths, the first-run set-up, the first window, the recent-file entries and the
// user's stored details.
#include "app/frame/gMain.h"

#include "app/frame/desktop_registration.h"
#include "app/frame/frame_globals.h"
#include "app/frame/frame_support.h"
#include "app/frame/frmLanSel.h"
#include "app/frame/frmMain.h"
#include "app/frame/frmUserInfo.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/unit_lists.h"
#include "app/input/frmSubMain.h"
#include "platform/base/number_parse.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

#include <cmath>

namespace gMain {
namespace {

std::string store(const std::string& name) {
    return std::string(gIni::kRegKey) + name;
}

// First-run defaults, in the order they are written; Settings\First follows them, last.
std::vector<std::pair<std::string, std::string>> firstRunDefaults(const std::string& programFolder) {
    // Settings\Language is not among these, since the language dialog asks for it on a first run.
    // The four unit positions repeat kDefaultUnitPositions and should be changed along with it.
    return {
        {"FileInfo\\BasePath", programFolder + "/SaveFile"},
        {"FileInfo\\FileCnt", "0"},
        {"FileInfo\\File1", ""},
        {"FileInfo\\File2", ""},
        {"FileInfo\\File3", ""},
        {"FileInfo\\File4", ""},
        {"FileInfo\\File5", ""},
        {"UserInfo\\Name", ""},
        {"UserInfo\\Email", ""},
        {"UserInfo\\Company", ""},
        {"UserInfo\\Homepage", ""},
        {"UserInfo\\PumpEff", "75"},
        {"UserInfo\\Flow", "0"},
        {"UserInfo\\Pressure", "1"},
        {"UserInfo\\Flux", "0"},
        {"UserInfo\\Temp", "0"},
        {"Version\\AUTOUPDATE", ""},
        {"Version\\LASTUPDATE", app::todayShortDate()},
        {"Version\\LiveUpdateFlag", ""},
        {"Version\\UPDATEDATE", ""},
        {"Version\\UPDATEYN", ""},
        {"Version\\UPERIOD", ""},
    };
}

// A count that is not a whole number counts as none: a damaged setting must not stop the start.
int storedCount(const std::string& text) {
    const std::optional<double> value = platform::toNumber(text);
    // The limit keeps the cast below within the range of int. "3" gives 3, while "2.5" and "abc"
    // give 0.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e9) return 0;
    return static_cast<int>(*value);
}

// The first-run defaults of the unit lists (m3/hr, Bar, lmh, C) stand in for a stored position that
// names no unit.
constexpr int kDefaultUnitPositions[] = {0, 1, 0, 0};
// frmUserInfo saves under these same names in this order, which is also the order of unitLists().
const char* const kUnitValues[] = {"UserInfo\\Flow", "UserInfo\\Pressure", "UserInfo\\Flux",
                                   "UserInfo\\Temp"};

// kind must be 0 to 3. A stored "-1" for the pressure, kind 1, names no unit and so gives position
// 1.
int storedUnitPosition(int kind) {
    const int position = app::wholeNumberOr(gIni::mRegRead(store(kUnitValues[kind])), -1);
    const int count = static_cast<int>(app::unitLists()[static_cast<std::size_t>(kind)].size());
    return position >= 0 && position < count ? position : kDefaultUnitPositions[kind];
}

// A position outside the box's own list leaves the selection as it was.
void setListIndexIfListed(platform::forms::ComboBox& box, int position) {
    if (position >= 0 && position < box.listCount()) box.setListIndex(position);
}

} // namespace

bool isPlainLanguageName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // The bytes are compared as unsigned: where char is signed, the bytes of a non-ASCII UTF-8
    // name would be negative and fail the test for control characters.
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return platform::isValidUtf8(name);
}

// Both paths must be set before mInitProgram runs, because the language files and the list of
// languages are found through them.
void Main() {
    const std::string folder = platform::programFolder();
    gstrDataFile = folder + "/bin/Veldra.dat";
    gstrLangFolder = folder + "/language/";
    gblnFeedInit = false;
    mInitProgram();
}

void mInitProgram() {
    gblnDrawEnable = true;
    // A missing value counts as a first run too, and so does the "N" written by System Initialize.
    const bool firstRun = gIni::mRegRead(store("Settings\\First")) != "Y";
    std::string language;
    if (firstRun) {
        const std::string folder = platform::programFolder();
        app::registerProjectFileType(folder + "/Veldra3");
        for (const auto& [name, value] : firstRunDefaults(folder))
            gIni::mRegWrite(store(name), value);
        // Written after the defaults, so a set-up broken off halfway is done again at the next
        // start.
        gIni::mRegWrite(store("Settings\\First"), "Y");
    } else {
        language = gIni::mRegRead(store("Settings\\Language"));
    }

    const std::string trimmed(platform::trimBlanks(language));
    bool chosen = false;
    // A usable value has at least two characters, the list position and then the name: "2Korean"
    // splits into "2" and "Korean". On a first run the text is empty, so the language dialog
    // opens.
    if (platform::codePointCount(trimmed) > 1) {
        const std::string_view index = platform::firstCodePoints(trimmed, 1);
        // index.size() counts bytes, so the cut is right even when the first character takes
        // several of them.
        const std::string name(platform::trimBlanks(std::string_view(trimmed).substr(index.size())));
        // A stored name only ever names a file in the language folder; anything else asks again.
        if (isPlainLanguageName(name)) {
            gLanguage::mSetSessionLanguage(name, platform::trimBlanks(index));
            chosen = true;
        }
    }
    if (!chosen) {
        app::appWindow<app::frmLanSel>().show();
        return; // the dialog fills the recent files once it has shown the main window
    }
    app::appWindow<app::frmMain>().show();
    if (!firstRun) mLoadRecentFiles();
}

void mLoadRecentFiles() {
    int count = storedCount(gIni::mRegRead(store("FileInfo\\FileCnt")));
    if (count == 0) return;
    // A count out of range, such as -3 or 12, does not discard the list: all five entries are
    // tried and the empty ones are hidden.
    if (count < 1 || count > 5) count = 5;
    app::frmMain& main = app::appWindow<app::frmMain>();
    bool anyShown = false;
    for (int i = 1; i <= count; ++i) {
        const std::string path = gIni::mRegRead(store("FileInfo\\File" + std::to_string(i)));
        platform::forms::MenuItem& entry = main.mnuRecFile[i];
        if (platform::trimBlanks(path).empty()) {
            entry.setVisible(false);
            continue;
        }
        // The tag keeps the full path, since the caption shows the file name alone.
        entry.setTag(path);
        // Both separators are accepted: "/data/plant.prj" is cut at 5 and shows "plant.prj". A
        // path without a separator is shown whole.
        const std::size_t cut = path.find_last_of("\\/");
        entry.setCaption(cut == std::string::npos ? path : path.substr(cut + 1));
        entry.setVisible(true);
        anyShown = true;
    }
    // The separator bar shows only when at least one entry does.
    main.mnuRecFileBar.setVisible(anyShown);
}

void mLoadUserInfo(bool toProject) {
    const auto text = [](const char* name) { return gIni::mRegRead(store(name)); };
    if (toProject) {
        app::frmSubMain& design = app::appWindow<app::frmSubMain>();
        design.txtPJTBy.setText(text("UserInfo\\Name"));
        design.txtEMail.setText(text("UserInfo\\Email"));
        design.txtComp.setText(text("UserInfo\\Company"));
        design.txtHomePage.setText(text("UserInfo\\Homepage"));
        // A unit list the design window does not have is skipped. The pump efficiency is not
        // handed over here; only the dialog shows it.
        for (int kind = 0; kind < 4; ++kind)
            if (design.cboUnit.exists(kind))
                setListIndexIfListed(design.cboUnit[kind], storedUnitPosition(kind));
        // Returning here keeps the user-information dialog from being fetched when only the
        // project is to be filled.
        return;
    }
    app::frmUserInfo& dialog = app::appWindow<app::frmUserInfo>();
    // The order must match the txtUserInfo indexes, with the pump efficiency last at 4.
    const char* names[] = {"UserInfo\\Name", "UserInfo\\Email", "UserInfo\\Company", "UserInfo\\Homepage",
                           "UserInfo\\PumpEff"};
    for (int i = 0; i <= 4; ++i)
        dialog.txtUserInfo[i].setText(text(names[i]));
    for (int kind = 0; kind < 4; ++kind)
        setListIndexIfListed(dialog.cboUnit[kind], storedUnitPosition(kind));
}

} // namespace gMain
