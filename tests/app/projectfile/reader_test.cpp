// The project-file reader: the keys it reads (older ones included), what a missing key does, and the
// checks that refuse values no control can take and files that are no project.
#include "project_fixture.h"

#include "app/projectfile/case_values.h"
#include "app/projectfile/project_commands.h"
#include "app/projectfile/project_text.h"

#include <functional>

namespace project_test {
namespace {

// Feeds short hand-written project texts to the project-file reader and checks what arrives in the
// design window. Most tests go through load, which parses the text in memory and reads case 1 into
// the window's controls and tables, so no project file is written. The window comes freshly loaded
// from the base fixture, but several load calls within one test act on the same window. What an
// earlier call left there can therefore show through a later one, and some tests build on that.
class Reader : public ProjectTest {
protected:
    // Loads case 1 of a file made of the given sections (and [CASE] CASE=1).
    void load(const std::string& sections) {
        // The leading line break closes the caller's last line, so sections may end without one,
        // as the single-line entries of the ignored-values test do.
        const ProjectText text = ProjectText::fromBytes(sections + "\n[CASE]\nCASE=1\n");
        loadCase(text, 1);
    }
};

TEST_F(Reader, KeysOfTheOlderLayoutFillTheirTables) {
    // In the table keys the last two digits are the column and the two before them the row:
    // FSS42034 lands in column 34, row 20, and SSS00503 in column 3, row 5.
    load("[1_FEED]\nFSS40105=123.4\nFSS42034=5\nFSS30101=5 min\n"
         "[1_SCALE]\nSTB00009=81.5\nSSS00503=17\nSSS01301=x\n"
         "[1_System]\nMSS00901=1\nMSS00103=GPM\nMSS30103=Array\n");
    EXPECT_EQ(w().grdSSpMain.grid().number(5, 1), 123.4);
    EXPECT_EQ(w().grdSSpMain.grid().number(34, 20), 5.0);
    EXPECT_EQ(w().grdSSFeedInfo.grid().text(1, 1), "5 min");
    EXPECT_EQ(w().txtSysRecvView.text(), "81.5");
    EXPECT_EQ(w().grdSSScale.grid().number(3, 5), 17.0);
    EXPECT_EQ(w().grdSSScale.grid().number(1, 13), 0.0); // not a number: the cell keeps its 0
    EXPECT_EQ(w().grdSSPass.grid().text(PASS_COL_UNIT, 1), "GPM");
    EXPECT_EQ(w().grdSSArrRec.grid().text(PASS_COL_UNIT, 1), "Array");
}

// The controls are given values before the load, so a control that was cleared can be told from
// one that was left alone. Texts and ions are cleared by a missing key, while check boxes and list
// choices keep their state.
TEST_F(Reader, MissingKeysEmptyTextsZeroIonsAndLeaveChoicesAsTheyWere) {
    w().chkIonAnalysis.setChecked(true);
    w().cboFeed[1].setListIndex(3);
    w().grdSSIons[1].grid().setNumber(1, ION_NA, 99);
    w().txtPJTName.setText("kept?");
    load("[1_PROJECT]\nPTB00001=me\n");
    EXPECT_EQ(w().grdSSIons[1].grid().number(1, ION_NA), 0.0);
    EXPECT_TRUE(w().chkIonAnalysis.isChecked());
    EXPECT_EQ(w().cboFeed[1].listIndex(), 3);
    EXPECT_EQ(w().txtPJTName.text(), "");
    EXPECT_EQ(w().txtPJTBy.text(), "me");
}

// A value box shows every digit it was saved with ("22.50", not "22.5"), in the locale's form.
TEST_F(Reader, FreeTextsComeRawAndNumbersInTheLocalesForm) {
    // The note is longer than a usual line, to show that it is not cut, and its $CR$ mark must
    // come back as a real line break.
    const std::string longNote = std::string(1000, 'n') + "$CR$end";
    const std::string sections = "[1_PROJECT]\nPTB00000=0010\nPTB00005=" + longNote +
                                 "\n[1_SCALE]\nSTB00000=22.50\nSTB00006=1,5\nSTB00007= Anti 7 \n"
                                 "[1_System]\nMSS00901=1\nMSS10101=0010\n";
    load(sections);
    // Free text is not parsed as a number, so the leading zeros survive. The model cell below
    // follows the same rule.
    EXPECT_EQ(w().txtPJTName.text(), "0010");
    EXPECT_EQ(w().txtCaseInfo.text(), std::string(1000, 'n') + "\r\nend");
    EXPECT_EQ(w().txtSysRecv.text(), "22.50");
    EXPECT_EQ(w().txtManuF.text(), "1,5");
    EXPECT_EQ(w().txtModel.text(), "Anti 7"); // blanks around an unquoted value belong to the line
    EXPECT_EQ(w().grdSSArray[1].grid().text(1, ARRAY_ROW_MODEL), "0010");

    // The same text is read again in a fresh window. The file keeps its decimal point whatever the
    // conventions, so 22.50 now has to appear as 22,50.
    loadWindow(platform::NumberLocale::comma());
    load(sections);
    EXPECT_EQ(w().txtSysRecv.text(), "22,50");
}

// The second-pass pH adjustment needs an ion analysis too: a TDS alone has no pH to adjust.
TEST_F(Reader, ThePassCountSetsTheSecondPassOptionsAndTables) {
    load("[1_Feed]\nFCK00000=0\n[1_System]\nMTB00000=2\n");
    EXPECT_FALSE(w().chkSystem[5].enabled());
    load("[1_Feed]\nFCK00000=1\n[1_System]\nMTB00000=2\n");
    for (int option : {5, 8, 9})
        EXPECT_TRUE(w().chkSystem[option].enabled()) << option;
    EXPECT_FALSE(w().grdSSPass.grid().isColumnHidden(2));
    // This text leaves out FCK00000, and a missing key leaves the check box as it was. The ion
    // analysis is still on, so the options can go off only because of the pass count.
    load("[1_System]\nMTB00000=1\n");
    for (int option : {5, 8, 9})
        EXPECT_FALSE(w().chkSystem[option].enabled()) << option;
    EXPECT_TRUE(w().grdSSPass.grid().isColumnHidden(2));
}

TEST_F(Reader, TheSecondPassSplitCellIsLockedWhicheverWaySplitIsRead) {
    // The order 1, 0, 1 loads over the same window in both directions, so the lock has to outlast
    // the split being switched off and on again.
    for (const char* split : {"1", "0", "1"}) {
        load(std::string("[1_System]\nMTB00000=2\nMCK00008=") + split + "\n");
        const auto& pass = w().grdSSPass.grid();
        EXPECT_TRUE(pass.isLocked(2, PASS_ROW_SPLIT)) << split;
        EXPECT_EQ(pass.backColor(2, PASS_ROW_SPLIT), COLOR_LOCKED) << split;
    }
}

TEST_F(Reader, ArraysAndHybridPositionsFollowTheLoadedCounts) {
    // Each array its own model and length: neither "Same Element type" nor "Same Vessel length".
    std::string system = "[1_System]\nMCK00003=0\nMCK00004=0\nMSS00901=6\n";
    // Array 3, for example, gets model M3, 13 vessels and 3 elements. Array 1 has two kinds and
    // the other five have one each, which makes 2 + 5 = 7 hybrid columns. The "0" prefix gives
    // two-digit numbers for single-digit arrays only.
    for (int a = 1; a <= 6; ++a) {
        const std::string aa = "0" + std::to_string(a);
        system += "MSS101" + aa + "=M" + std::to_string(a) + "\nMSS102" + aa + "=" + std::to_string(a + 10) +
                  "\nMSS103" + aa + "=" + std::to_string(a) + "\nMSS104" + aa + "=1.5\nMSS105" + aa +
                  "=0.5\nMSS118" + aa + "=" + (a == 1 ? "2" : "1") + "\n";
    }
    // The last two digits are the array and the two before them the kind. Kind 3 of array 1 and
    // array 7 do not exist under these counts, so their entries must not take up a column.
    system += "H1010101=H-A1K1\nH1010201=H-A1K2\nH1010102=H-A2K1\nH1010301=never\nH1010107=never\n";
    load(system);
    const auto& arrays = w().grdSSArray[1].grid();
    ASSERT_EQ(arrays.columnCount(), 6);
    for (int a = 1; a <= 6; ++a) {
        EXPECT_EQ(arrays.text(a, ARRAY_ROW_MODEL), "M" + std::to_string(a));
        EXPECT_EQ(arrays.number(a, ARRAY_ROW_VESSELS), a + 10.0);
        EXPECT_EQ(arrays.number(a, ARRAY_ROW_ELEMENTS), double(a));
        EXPECT_EQ(arrays.number(a, ARRAY_ROW_BOOST_PRESS), 1.5);
        EXPECT_EQ(arrays.number(a, ARRAY_ROW_BACK_PRESS), 0.5);
    }
    const auto& hybrid = w().grdSSHybrid[1].grid();
    ASSERT_EQ(hybrid.columnCount(), 7);
    EXPECT_EQ(hybrid.text(1, ARRAY_ROW_MODEL), "H-A1K1");
    EXPECT_EQ(hybrid.text(2, ARRAY_ROW_MODEL), "H-A1K2");
    // Hybrid columns run through the kinds of array 1 first, so the first kind of array 2 is
    // column 2 + 1 = 3.
    EXPECT_EQ(hybrid.text(3, ARRAY_ROW_MODEL), "H-A2K1");
    EXPECT_TRUE(w().chkSystem[10].enabled());
}

TEST_F(Reader, ValuesNoControlCanTakeAreIgnored) {
    struct Case {
        const char* line;
        // A callable rather than a stored text, because the same control is read once before and
        // once after the load under test.
        std::function<std::string()> observe;
    };
    const Case cases[] = {
        {"[1_UNIT]\nUCB00001=7", [] { return std::to_string(w().cboUnit[1].listIndex()); }},
        {"[1_UNIT]\nUCB00000=-1", [] { return std::to_string(w().cboUnit[0].listIndex()); }},
        {"[1_Feed]\nFCB00001=99", [] { return std::to_string(w().cboFeed[1].listIndex()); }},
        {"[1_Feed]\nFCK00000=1.5", [] { return checkText(w().chkIonAnalysis); }},
        {"[1_Feed]\nFTB00000=3", [] { return w().txtFeedQty.text(); }},
        {"[1_SCALE]\nSCK00001=3", [] { return checkText(w().chkScale[1]); }},
        {"[1_SCALE]\nSCB00001=x", [] { return std::to_string(w().cboDoChem.listIndex()); }},
        {"[1_System]\nMCK00003=-1", [] { return checkText(w().chkSystem[3]); }},
        {"[1_System]\nMTB00000=3", [] { return w().txtPassQty.text(); }},
        {"[1_System]\nMSS00901=7", [] { return w().grdSSPass.grid().text(1, PASS_ROW_ARRAY_COUNT); }},
        {"[1_System]\nMSS00201=lots", [] { return w().grdSSPass.grid().text(1, PASS_ROW_RECOVERY); }},
        {"[1_System]\nMSS00901=1\nMSS11801=4",
         [] { return w().grdSSArray[1].grid().text(1, ARRAY_ROW_KINDS); }},
        {"[1_System]\nMSS00901=1\nMSS10301=19419",
         [] { return w().grdSSArray[1].grid().text(1, ARRAY_ROW_ELEMENTS); }},
        {"[1_System]\nMSS00901=1\nMSS10201=2.5",
         [] { return w().grdSSArray[1].grid().text(1, ARRAY_ROW_VESSELS); }},
    };
    for (const Case& c : cases) {
        // The empty load sets the baseline: a refused value must leave the same result as a file
        // without the key. Taking it anew for each entry keeps earlier entries out of the
        // comparison.
        load("");
        const std::string before = c.observe();
        load(c.line);
        EXPECT_EQ(c.observe(), before) << c.line;
    }
}

TEST_F(Reader, AFileIsAProjectOnlyWithACaseCountAndItsCases) {
    // Section and key names match in either letter case. A count of 2 needs sections for both
    // cases, though one section of each is enough, as [1_UNIT] with [2_system] shows.
    const std::pair<const char*, bool> cases[] = {
        {"[CASE]\nCASE=1\n[1_PROJECT]\n", true}, {"[case]\ncase=2\n[1_UNIT]\n[2_system]\n", true},
        {"[1_PROJECT]\nPTB00000=x\n", false},    {"[CASE]\nCASE=0\n", false},
        {"[CASE]\nCASE=100\n", false},           {"[CASE]\nCASE=1.5\n[1_PROJECT]\n", false},
        {"[CASE]\nCASE=two\n", false},           {"[CASE]\nCASE=2\n[1_PROJECT]\n", false},
        {"\x89PNG\r\n\x1a\n\0\0", false},
    };
    for (const auto& [text, isProject] : cases) {
        int count = 0;
        EXPECT_EQ(!projectFileProblem(ProjectText::fromBytes(text), count).has_value(), isProject) << text;
    }
    // The projects folder exists but this file does not, so the load has to throw instead of
    // leaving the window quietly unchanged.
    EXPECT_THROW(mCaseLoad(project("none.zok3"), true, 1), ProjectFileError);
}

// Needs no window, since the name comes from the path alone. The text is cut where .zok3 starts,
// in either letter case, so y.zok3.bak gives y. A .dat file gives an empty name, and other
// extensions stay in it.
TEST(DisplayName, IsTheFileNameBeforeItsProjectExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"/p/Plant A.zok3", "Plant A"}, {"/p/x.ZOK3", "x"}, {"/p/y.zok3.bak", "y"},
        {"/p/DataInit.dat", ""},        {"/p/old.DAT", ""}, {"/p/notes.txt", "notes.txt"},
        {"C:\\P\\w.zok3", "w"},         {"plain", "plain"}};
    for (const auto& [path, name] : cases)
        EXPECT_EQ(projectDisplayName(path), name) << path;
}

} // namespace
} // namespace project_test
