// The design window's frame: the locale's separators, the project named on the command line with the
// recent-file list, the main tab switch with its checks, the working-table viewer and the case note's
// select-all key.
#include "design_fixture.h"

#include "app/chemistry/ion_column.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/input/command_line_project.h"

#include <fstream>

namespace input_test {
namespace {

// ---- Number separators ------------------------------------------------------------------------------------

struct SeparatorCase {
    // Streamed into each check, so a failure names the case it came from.
    const char* what;
    platform::NumberLocale locale;
};

// Built on TablesTest, not DesignTest: DesignTest's SetUp already shows the window, and a locale
// set in the test body would then come after the load.
class LocaleSeparators : public tables_test::TablesTest,
                         public ::testing::WithParamInterface<SeparatorCase> {};

// The locale is put in place before ensureLoaded, since the load is what fills the two globals and
// hands the locale on to the tables. Setting it afterwards would leave the separators of the
// previous locale in them.
TEST_P(LocaleSeparators, AreTheLocaleServicesOwnAndReachTheNumberCells) {
    const SeparatorCase& c = GetParam();
    platform::ScopedLocale locale(c.locale);
    window().ensureLoaded();
    EXPECT_EQ(gstrDecimalSep, c.locale.decimal) << c.what;
    EXPECT_EQ(gstrThousandSep, c.locale.thousands) << c.what;
    EXPECT_EQ(window().grdSSIons[1].grid().numberLocale(1, 1), c.locale) << c.what;
}

// The last case has separators of two bytes each, so code that keeps a separator as a single char,
// or compares just its first byte, fails here.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleSeparators,
                         ::testing::Values(SeparatorCase{"1,234.5", platform::NumberLocale::point()},
                                           SeparatorCase{"1.234,5", platform::NumberLocale::comma()},
                                           SeparatorCase{"no grouping", platform::NumberLocale{".", ""}},
                                           SeparatorCase{"several bytes each",
                                                         platform::NumberLocale{"\xD9\xAB", "\xD9\xAC"}}));

// ---- The project on the command line ------------------------------------------------------------------

TEST(CommandLineProject, IsTheWholeLineTrimmedWithoutQuotes) {
    // The blanks outside the quotes and the quotes themselves go, while the blank inside "Plant
    // A.zok3" stays: the line is one path and is not split into arguments.
    EXPECT_EQ(app::commandLineProjectPath("  \"/home/eng/Plant A.zok3\"  "), "/home/eng/Plant A.zok3");
    EXPECT_EQ(app::commandLineProjectPath("/home/eng/Plant A.zok3"), "/home/eng/Plant A.zok3");
    EXPECT_EQ(app::commandLineProjectPath("   "), "");
}

// The window is not loaded by SetUp here, so a test can still set gstrCommand and the stored list
// before ensureLoaded reads them.
class CommandLineOpen : public tables_test::TablesTest {
protected:
    static std::string key(const std::string& name) { return std::string(gIni::kRegKey) + name; }
    // Entries are numbered from 1 and the count is stored apart. A shorter list does not erase the
    // higher entries of a longer one stored earlier; the count is what ends the list.
    void storeRecent(const std::vector<std::string>& paths) {
        gIni::mRegWrite(key("FileInfo\\FileCnt"), std::to_string(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i)
            gIni::mRegWrite(key("FileInfo\\File" + std::to_string(i + 1)), paths[i]);
    }
    // Call storeRecent or pushRecentFile first: std::stoi throws when the stored count is empty or
    // not a number.
    std::vector<std::string> recent() {
        std::vector<std::string> paths;
        const int count = std::stoi(gIni::mRegRead(key("FileInfo\\FileCnt")));
        for (int i = 1; i <= count; ++i)
            paths.push_back(gIni::mRegRead(key("FileInfo\\File" + std::to_string(i))));
        return paths;
    }
    // Writes a small project of two cases with case 2 as the current one. The stream is a
    // temporary, so the file is flushed and closed before the path is returned. A file of the same
    // name is overwritten.
    std::string projectFile(const std::string& name) {
        const std::string path = (scratch / name).string();
        std::ofstream(path) << "[1_PROJECT]\nPTB00000=A\n[2_PROJECT]\nPTB00000=B\n[CASE]\nCASE=2\n";
        return path;
    }
};

TEST_F(CommandLineOpen, PutsTheProjectAtTheHeadOfTheRecentFiles) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after; // "P" stands for the opened project
    };
    // With five files stored, the new one pushes out the last: /p/5 is gone and the count stays 5.
    // A path already in the list moves to the front without a second entry, so four files stay
    // four.
    const Case cases[] = {
        {"five files, a new one",
         {"/p/1", "/p/2", "/p/3", "/p/4", "/p/5"},
         {"P", "/p/1", "/p/2", "/p/3", "/p/4"}},
        {"already third", {"/p/1", "/p/2", "P", "/p/4"}, {"P", "/p/1", "/p/2", "/p/4"}},
        {"none yet", {}, {"P"}},
    };
    for (const Case& c : cases) {
        const std::string path = projectFile("Plant A.zok3");
        // Takes the list by value, so the case table keeps its "P" marks. The real path lies in
        // the scratch folder and is known only at run time.
        auto expand = [&path](std::vector<std::string> list) {
            for (std::string& p : list)
                if (p == "P") p = path;
            return list;
        };
        storeRecent(expand(c.before));
        app::pushRecentFile(path);
        EXPECT_EQ(recent(), expand(c.after)) << c.what;
        // The menu entry shows the bare file name; the full path is kept in its tag.
        app::frmMain& main = app::appWindow<app::frmMain>();
        EXPECT_TRUE(main.mnuRecFile[1].visible()) << c.what;
        EXPECT_EQ(main.mnuRecFile[1].caption(), "Plant A.zok3") << c.what;
        EXPECT_EQ(main.mnuRecFile[1].tag(), path) << c.what;
    }
}

TEST_F(CommandLineOpen, AProjectOnTheCommandLineBecomesTheFirstRecentFile) {
    const std::string path = projectFile("Plant B.zok3");
    storeRecent({"/p/1", "/p/2", "/p/3", "/p/4", "/p/5"});
    // Quoted, as a path with a blank arrives on a command line; the list below must hold it
    // without the quotes.
    gstrCommand = "\"" + path + "\"";
    window().ensureLoaded();
    EXPECT_EQ(recent(), (std::vector<std::string>{path, "/p/1", "/p/2", "/p/3", "/p/4"}));
    // The project's folder is remembered too, with a closing slash.
    EXPECT_EQ(gIni::mRegRead(key("FileInfo\\BasePath")), scratch.string() + "/");
}

TEST_F(CommandLineOpen, AFileThatIsNoProjectIsReportedAndTheWindowStartsNew) {
    const std::string notProject = (scratch / "notes.txt").string();
    std::ofstream(notProject) << "hello\n";
    // Two ways to fail: a file that exists but has no project sections, and a path where no file
    // exists.
    for (const std::string& path : {notProject, (scratch / "gone.zok3").string()}) {
        // A window that is already loaded would not read the command again, so each path gets a
        // fresh one, fetched after the reset.
        app::resetAppWindows();
        gstrCommand = path;
        storeRecent({"/p/1"});
        app::frmSubMain& w = window();
        w.ensureLoaded();
        ASSERT_FALSE(services.messageBoxes.shown().empty()) << path;
        const auto& box = services.messageBoxes.shown().back();
        EXPECT_EQ(box.title, "Error");
        // Looking for the path in the text ties the box to this pass of the loop and not to the
        // one before.
        EXPECT_NE(box.text.find(path), std::string::npos) << box.text;
        // Nothing may later be saved over it, and nothing of it was taken.
        EXPECT_EQ(gstrFileName, "");
        EXPECT_EQ(recent(), std::vector<std::string>{"/p/1"});
        EXPECT_EQ(w.cboCase.text(), "1");
        EXPECT_EQ(w.txtFeedQty.text(), "1");
        EXPECT_EQ(w.sstIF.tab(), 0);
    }
}

// ---- Main tab switch ----------------------------------------------------------------------------------

class MainTabs : public DesignTest {};

TEST_F(MainTabs, ScalingNeedsAnAnalysisWithCalciumAndSulfate) {
    struct Case {
        const char* what;
        bool ionAnalysis;
        const char* ca;
        const char* so4;
    };
    const Case refused[] = {{"no ion analysis", false, "80", "190"},
                            {"no calcium", true, "0", "190"},
                            {"no sulfate", true, "80", "0"}};
    for (const Case& c : refused) {
        app::resetAppWindows();
        window().show();
        if (c.ionAnalysis) typeAnalysis({{ION_CA, c.ca}, {ION_SO4, c.so4}});
        // Starting from tab 2 makes the refusal visible: the window must return to the tab it came
        // from, not to the first one.
        w().sstIF.userPickTab(2);
        // Turning back runs the handler of the tab turned back to, before the message.
        w().blnTdsValidated = false;
        // Counted after the move to tab 2, so the check below sees just the messages of the
        // refused switch.
        const std::size_t before = services.messageBoxes.shown().size();
        w().sstIF.userPickTab(1);
        EXPECT_EQ(w().sstIF.tab(), 2) << c.what;
        EXPECT_TRUE(w().blnTdsValidated) << c.what;
        ASSERT_EQ(services.messageBoxes.shown().size(), before + 1) << c.what;
        EXPECT_EQ(lastMessage(), message("F", 3, "\n")) << c.what;
    }
}

TEST_F(MainTabs, ScalingGivesAFeedWithoutBicarbonateATrace) {
    typeAnalysis({{ION_NA, "100"}, {ION_CA, "80"}, {ION_SO4, "190"}, {ION_CL, "100"}});
    w().sstIF.userPickTab(1);
    ASSERT_EQ(w().sstIF.tab(), 1);
    // No bicarbonate was typed. The switch writes the trace into the total's table (index 0),
    // although the analysis was entered in feed 1's.
    EXPECT_EQ(chem::keptNumber(w().grdSSIons[0].grid(), IONS_COL_MGL, ION_HCO3), 0.001);
    EXPECT_EQ(w().grdSSScale.grid().number(SCALE_COL_RAW, SCALE_ROW_PH), 7.0);
    // An empty cell counts as 0 here, so the check fails both when nothing was computed and when
    // the result is 0.
    EXPECT_NE(w().grdSSScale.grid().number(SCALE_COL_RAW, SCALE_ROW_CASO4).value_or(0.0), 0.0);
}

// ---- Working-table viewer and the case note -------------------------------------------------------------

TEST_F(MainTabs, TheViewerShowsAWorkingTableWhereTheWidthListSays) {
    // This label brings up the width list and the viewer's buttons except button 0, which needs
    // the click on the feed label as well. A second click on it, at the end of the test, hides
    // them all, button 0 included.
    w().lblPJT[9].userClick();
    EXPECT_TRUE(w().cmdView[1].visible());
    EXPECT_TRUE(w().cmdView[12].visible());
    EXPECT_TRUE(w().cboWidth.visible());
    EXPECT_FALSE(w().cmdView[0].visible());
    w().lblFeed[2].userClick();
    EXPECT_TRUE(w().cmdView[0].visible());

    w().cboWidth.userPick(2);   // "3"
    w().cmdView[3].userClick(); // "M"
    const GridControl& stream = w().grdSSpMain;
    EXPECT_TRUE(stream.visible());
    EXPECT_EQ(stream.left(), 10600);
    EXPECT_EQ(stream.width(), 4595);
    EXPECT_EQ(stream.top(), 2400);
    EXPECT_EQ(stream.height(), 7605);
    // The same button works as a toggle: the second click hides the table it showed.
    w().cmdView[3].userClick();
    EXPECT_FALSE(stream.visible());

    w().cboWidth.userPick(0); // "1": beside the feed frame
    w().cmdView[0].userClick();
    EXPECT_EQ(w().grdSSData.left(), 2900);
    EXPECT_EQ(w().grdSSData.width(), w().framFeedMain.width() - 100);
    w().cmdView[10].userClick(); // "C" hides them all
    EXPECT_FALSE(w().grdSSData.visible());

    w().lblPJT[9].userClick();
    for (int i = 0; i <= 12; ++i)
        EXPECT_FALSE(w().cmdView[i].visible()) << i;
    EXPECT_FALSE(w().cboWidth.visible());
}

TEST_F(MainTabs, CtrlASelectsTheWholeCaseNote) {
    TextBox& note = w().txtCaseInfo;
    note.setText("Brackish well\nsecond line");
    note.setSelStart(3);
    // The second argument is a mask, Shift 1 and Ctrl 2, so 3 is both together and must select
    // nothing. The caret was set to 3 beforehand, so a start of 0 later proves that the selection
    // moved.
    note.userKeyDown(65, 3); // Ctrl+Shift+A
    EXPECT_EQ(note.selLength(), 0);
    note.userKeyDown(65, 2);
    EXPECT_EQ(note.selStart(), 0);
    EXPECT_EQ(note.selText(), "Brackish well\nsecond line");
}

// ---- Refused cell entries ---------------------------------------------------------------------------

// A table cell that refuses an entry keeps its value and says why, as the value boxes do: a silent
// refusal leaves the user believing the plant was changed.
TEST_F(DesignTest, ARefusedCellEntrySaysWhyAndKeepsTheValue) {
    w().sstIF.userPickTab(2);
    // Holds a reference to the table, since typeCell acts on the window's own control. The entries
    // break different rules: 25 lies outside 0 to 20, 12 outside 1 to 9, and "7..5" is no number
    // at all.
    struct Case {
        GridControl& table;
        int col, row;
        const char* typed;
        std::string expected;
    } cases[] = {
        // A recovery is refused with the words the Result would use for it.
        {w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "120", message("R", 304, "1")},
        {w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_MEMBRANE_AGE, "25", message("G", 2, "0", "20")},
        {w().grdSSArray[1], 1, ARRAY_ROW_ELEMENTS, "12", message("G", 2, "1", "9")},
        {w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "7..5", message("G", 1)},
    };
    // A reference to the live list, so its size grows as messages are shown; a copy would never
    // change.
    const auto& shown = services.messageBoxes.shown();
    for (Case& c : cases) {
        const std::string before = c.table.grid().text(c.col, c.row);
        const std::size_t earlier = shown.size();
        typeCell(c.table, c.col, c.row, c.typed);
        EXPECT_EQ(c.table.grid().text(c.col, c.row), before) << c.typed;
        ASSERT_EQ(shown.size(), earlier + 1) << c.typed;
        EXPECT_EQ(shown.back().text, c.expected) << c.typed;
        EXPECT_EQ(shown.back().title, "Error");
    }
    // An accepted entry says nothing.
    const std::size_t earlier = shown.size();
    // Same cell as the refused 120, so the silence comes from the value and not from a cell that
    // never reports.
    typeCell(w().grdSSPass, PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY, "80");
    EXPECT_EQ(shown.size(), earlier) << lastMessage();
}

} // namespace
} // namespace input_test
