// Start-up: the first-run set-up with the desktop registration and the defaults, the stored language,
// and the recent-file entries of the File menu.
#include "frame_fixture.h"

#include "app/frame/desktop_registration.h"
#include "app/frame/frmLanSel.h"
#include "app/frame/frmMain.h"
#include "app/frame/frmUserInfo.h"
#include "app/frame/gMain.h"
#include "platform/settings/settings_store.h"

#include <algorithm>

namespace frame_test {
namespace {

using StartupTest = FrameTest;

// Matches the form's name exactly against the host's record of shown forms; an empty record gives
// false.
bool wasShown(const platform::forms::HeadlessFormHost& host, const std::string& name) {
    const auto& shown = host.shown();
    return std::find(shown.begin(), shown.end(), name) != shown.end();
}

// Nothing is stored beforehand, so Main finds no "Y" under Settings\First and takes the first-run
// path. The checks then follow its results in turn: global paths, desktop files, launched tools,
// stored defaults and the window left open.
TEST_F(StartupTest, FirstRunRegistersTheFileTypeWritesEveryDefaultAndAsksForTheLanguage) {
    // Stand-ins for the desktop's cache tools, found on PATH and started by argv.
    const fs::path tools = root / "tools";
    writeProgram(tools / "update-mime-database");
    writeProgram(tools / "update-desktop-database");
    // The value is copied into a string because a later setenv may invalidate the pointer getenv
    // returned. An unset PATH becomes an empty string, since a std::string cannot be built from
    // null.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", tools.c_str(), 1);
    gMain::Main();
    // Restored before the checks, because the ASSERT below leaves the test at once when it fails
    // and would otherwise pass the changed PATH on to later tests.
    setenv("PATH", oldPath.c_str(), 1);

    EXPECT_EQ(gstrDataFile, program + "/bin/Veldra.dat");
    EXPECT_EQ(gstrLangFolder, program + "/language/");

    const std::string mime = readFile(root / "data" / "mime" / "packages" / "veldra3-project.xml");
    EXPECT_NE(mime.find("<glob pattern=\"*.zok3\"/>"), std::string::npos);
    EXPECT_NE(mime.find("<comment>VELDRA Projection Data File</comment>"), std::string::npos);
    const std::string entry = readFile(root / "data" / "applications" / "veldra3.desktop");
    // The closing newline in the searched text pins the end of the entry: nothing may follow %f.
    EXPECT_NE(entry.find("Exec=\"" + program + "/Veldra3\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-veldra3-project;"), std::string::npos);
    const auto& launched = services.launcher.launched();
    // An ASSERT, because the lines below index both launches and must not run on a shorter list.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0].target, (tools / "update-mime-database").string());
    // The tool gets the mime directory itself, not the packages directory below it where the XML
    // file was written.
    EXPECT_EQ(launched[0].arguments, std::vector<std::string>{(root / "data" / "mime").string()});
    EXPECT_EQ(launched[1].target, (tools / "update-desktop-database").string());

    // Every default, in its key's order, and "Y" last of all: an interrupted set-up runs again.
    platform::SettingsStore store(gIni::settingsFile());
    const std::string key(gIni::kRegKey);
    // Comparing whole vectors also catches an extra name or a changed order, which looking up
    // single values would miss.
    EXPECT_EQ(store.valueNames(key + "FileInfo"),
              (std::vector<std::string>{"BasePath", "FileCnt", "File1", "File2", "File3", "File4", "File5"}));
    EXPECT_EQ(store.valueNames(key + "UserInfo"),
              (std::vector<std::string>{"Name", "Email", "Company", "Homepage", "PumpEff", "Flow", "Pressure",
                                        "Flux", "Temp"}));
    EXPECT_EQ(store.valueNames(key + "Version"),
              (std::vector<std::string>{"AUTOUPDATE", "LASTUPDATE", "LiveUpdateFlag", "UPDATEDATE",
                                        "UPDATEYN", "UPERIOD"}));
    const std::string file = readFile(gIni::settingsFile());
    // Compares the positions of the two section heads in the raw text, since valueNames tells the
    // order inside one key but not between keys.
    EXPECT_GT(file.find("\\Settings]"), file.find("\\Version]"));
    EXPECT_EQ(stored("Settings\\First"), "Y");
    // The language stays empty after the set-up, which is why the same run goes on to ask for it.
    EXPECT_EQ(stored("Settings\\Language"), "");
    EXPECT_EQ(stored("FileInfo\\BasePath"), program + "/SaveFile");
    EXPECT_EQ(stored("UserInfo\\PumpEff"), "75");
    EXPECT_EQ(stored("UserInfo\\Pressure"), "1");
    EXPECT_EQ(stored("Version\\LASTUPDATE"), "2024-05-17"); // the scripted clock's day

    EXPECT_TRUE(wasShown(services.formHost, "frmLanSel"));
    // Fetching the window through appWindow does not load it, so this check does not disturb what
    // it tests.
    EXPECT_FALSE(app::appWindow<app::frmMain>().isLoaded());
}

// Missing cache tools are no error: nothing is launched, no message appears, and the final "Y"
// shows that the set-up still ran to its end.
TEST_F(StartupTest, FirstRunWithoutTheDesktopToolsStaysSilent) {
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (root / "nothing").c_str(), 1);
    gMain::Main();
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(services.launcher.launched().empty());
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_EQ(stored("Settings\\First"), "Y");
}

TEST_F(StartupTest, ExecLineQuotesTheProgramPath) {
    EXPECT_EQ(app::desktopExecLine("/opt/Veldra 3/Veldra3"), "\"/opt/Veldra 3/Veldra3\" %f");
    // In the resulting text the dollar sign has two backslashes before it, one level for the
    // quoted argument and one for the string value of a desktop entry. The percent sign is
    // doubled, as a single one would start a field code like %f.
    EXPECT_EQ(app::desktopExecLine("/a$b/100%/Veldra3"), "\"/a\\\\$b/100%%/Veldra3\" %f");
}

TEST_F(StartupTest, StoredLanguageGoesStraightToTheMainWindow) {
    useShippedFiles();
    store("Settings\\First", "Y");
    // The first character after trimming is the index and the rest the language name, so "
    // 1English " splits into "1" and "English".
    store("Settings\\Language", " 1English ");
    gMain::Main();
    EXPECT_EQ(gstrLanguage, "English");
    EXPECT_EQ(gstrLangIndex, "1");
    EXPECT_TRUE(app::appWindow<app::frmMain>().visible());
    EXPECT_FALSE(wasShown(services.formHost, "frmLanSel"));
}

TEST_F(StartupTest, ALanguageThatNamesNoPlainFileAsksAgain) {
    store("Settings\\First", "Y");
    // The values cover an index without a name, blanks, nothing at all, both kinds of path
    // separator and a control character. In the last one the hex escape ends at the "l", which is
    // no hex digit, so the name holds the single byte 1.
    for (const char* value : {"1", "   ", "", "1../English", "1sub/English", "1a\\b", "1Eng\x01lish"}) {
        // The language window of the previous value would still be visible and let the next check
        // pass by itself, so each round starts with fresh windows.
        app::resetAppWindows();
        gstrLanguage.clear();
        store("Settings\\Language", value);
        gMain::mInitProgram();
        EXPECT_TRUE(app::appWindow<app::frmLanSel>().visible()) << value;
        EXPECT_EQ(gstrLanguage, "") << value;
        EXPECT_FALSE(app::appWindow<app::frmMain>().isLoaded()) << value;
    }
}

TEST_F(StartupTest, RecentFileEntriesFollowTheStoredCount) {
    useShippedFiles();
    store("Settings\\First", "Y");
    store("Settings\\Language", "0English");
    struct Case {
        const char* count;
        std::vector<const char*> files; // File1..
        std::vector<bool> visible;      // entries 1..5
        bool bar;
    };
    // A count of 7 is capped at the five entries, and 0 hides them even though File1 is stored.
    // With 3 and a blank File3 only two entries show. "2.5" is neither rounded nor cut to 2. The
    // bar shows whenever at least one entry does.
    const Case cases[] = {
        {"7", {"/p/a.zok3", "/p/b.zok3", "/p/c.zok3", "/p/d.zok3", "/p/e.zok3"}, {1, 1, 1, 1, 1}, true},
        {"0", {"/p/a.zok3"}, {0, 0, 0, 0, 0}, false},
        {"3", {"/p/a.zok3", "/p/b.zok3", " "}, {1, 1, 0, 0, 0}, true},
        {"two", {"/p/a.zok3"}, {0, 0, 0, 0, 0}, false}, // not a whole number: no entries, no failure
        {"2.5", {"/p/a.zok3", "/p/b.zok3"}, {0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        app::resetAppWindows();
        store("FileInfo\\FileCnt", c.count);
        // All five values are written each time, blank beyond the case's list, so that no path of
        // the case before stays in the store.
        for (int i = 1; i <= 5; ++i)
            store("FileInfo\\File" + std::to_string(i),
                  i <= static_cast<int>(c.files.size()) ? c.files[i - 1] : "");
        gMain::mInitProgram();
        app::frmMain& main = app::appWindow<app::frmMain>();
        // Menu entries count from 1 and the expected flags from 0, hence the i - 1.
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(main.mnuRecFile[i].visible(), c.visible[i - 1]) << c.count << " entry " << i;
        EXPECT_EQ(main.mnuRecFileBar.visible(), c.bar) << c.count;
    }
    app::resetAppWindows();
    store("FileInfo\\FileCnt", "3");
    store("FileInfo\\File1", "C:\\P\\x.zok3");
    store("FileInfo\\File2", "/home/user/plant.zok3");
    store("FileInfo\\File3", "bare.zok3");
    gMain::mInitProgram();
    app::frmMain& fresh = app::appWindow<app::frmMain>();
    // The caption is the part after the last separator, backslash or slash alike, while the tag
    // keeps the whole path. A name without a separator is shown as it is.
    EXPECT_EQ(fresh.mnuRecFile[1].caption(), "x.zok3");
    EXPECT_EQ(fresh.mnuRecFile[1].tag(), "C:\\P\\x.zok3");
    EXPECT_EQ(fresh.mnuRecFile[2].caption(), "plant.zok3");
    EXPECT_EQ(fresh.mnuRecFile[3].caption(), "bare.zok3");
}

// Units are stored as positions in their combo lists, not as names: Flow 0 is m3/hr and Pressure 1
// is Bar.
TEST_F(StartupTest, UserInfoDefaultsSelectTheFirstRunUnitsAndOddPositionsFallBack) {
    store("UserInfo\\Name", "A. Engineer");
    store("UserInfo\\PumpEff", "80");
    store("UserInfo\\Flow", "0");
    store("UserInfo\\Pressure", "1");
    store("UserInfo\\Flux", "0");
    store("UserInfo\\Temp", "0");
    gMain::mLoadUserInfo(false);
    app::frmUserInfo& dialog = app::appWindow<app::frmUserInfo>();
    EXPECT_EQ(dialog.txtUserInfo[0].text(), "A. Engineer");
    // The text boxes follow the order of the stored values, Name at 0 through PumpEff at 4.
    EXPECT_EQ(dialog.txtUserInfo[4].text(), "80");
    EXPECT_EQ(dialog.cboUnit[0].text(), "m3/hr");
    EXPECT_EQ(dialog.cboUnit[1].text(), "Bar");
    EXPECT_EQ(dialog.cboUnit[2].text(), "lmh");
    EXPECT_EQ(dialog.cboUnit[3].text(), "C");

    // Position 9 lies outside the list and "x" is no number; both select the first unit. Flux
    // moves to 1, a valid position, to show that the second load really selects again.
    store("UserInfo\\Flow", "9");
    store("UserInfo\\Temp", "x");
    store("UserInfo\\Flux", "1");
    gMain::mLoadUserInfo(false);
    EXPECT_EQ(dialog.cboUnit[0].text(), "m3/hr");
    EXPECT_EQ(dialog.cboUnit[2].text(), "gfd");
    EXPECT_EQ(dialog.cboUnit[3].text(), "C");
}

} // namespace
} // namespace frame_test
