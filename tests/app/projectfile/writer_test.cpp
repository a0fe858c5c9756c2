// The project-file writer: layout of a new file, saving over an older one, number and text rendering,
// and failures that leave the old file whole.
#include "project_fixture.h"

#include "app/projectfile/project_text.h"
#include "platform/base/text.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace project_test {
namespace {

// Saves cases from the store with saveProjectFile or mCaseSave and checks the resulting file. A
// test first fills the store with mFormToCase, sometimes overwrites rows of it, and then saves,
// often over an older file written by hand. The raw text shows line ends and the order of sections
// and keys, while single values are looked up through ProjectText.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline splits at LF only, so the CR of a CR LF pair is still on the line.
        if (line.ends_with('\r')) line.pop_back();
        all.push_back(line);
    }
    return all;
}

// Keeps file order and repeats, so a section that moved or was written twice fails the comparison.
std::vector<std::string> sectionsOf(const std::string& text) {
    std::vector<std::string> names;
    for (const std::string& line : lines(text))
        if (!line.empty() && line.front() == '[') names.push_back(line);
    return names;
}

class Writer : public ProjectTest {
protected:
    // Returns the file's raw text, line ends included. A file already there under that name is
    // saved over, which the tests of older files rely on. The check is an EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value.
    std::string saved(int cases, const std::string& name = "p.zok3") {
        const std::string file = project(name);
        EXPECT_EQ(saveProjectFile(file, cases), platform::IniStatus::Ok);
        return readFile(file);
    }
    static std::optional<std::string> value(const std::string& text, const std::string& section,
                                            const std::string& key) {
        const ProjectText doc = ProjectText::fromBytes(text);
        const auto found = doc.value(section, key);
        // Copied into a string of its own, since doc ends with this call. An empty optional means
        // the key is missing, which differs from a key with an empty value.
        return found ? std::optional<std::string>(std::string(*found)) : std::nullopt;
    }
};

TEST_F(Writer, ANewFileHoldsTheSectionsOfEveryCaseInOrderAndTheCountLast) {
    mFormToCase(1);
    mFormToCase(2);
    const std::string text = saved(2);
    EXPECT_EQ(sectionsOf(text),
              (std::vector<std::string>{"[Language]", "[1_PROJECT]", "[1_UNIT]", "[1_Feed]", "[1_SCALE]",
                                        "[1_System]", "[2_PROJECT]", "[2_UNIT]", "[2_Feed]", "[2_SCALE]",
                                        "[2_System]", "[CASE]"}));
    EXPECT_EQ(lines(text).back(), "CASE=2");
    // Every line of a new file ends in CR LF.
    EXPECT_TRUE(text.ends_with("\r\n"));
    // Equal counts alone would let a stray CR make up for a missing one, so doubled CRs are ruled
    // out as well.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::count(text.begin(), text.end(), '\r'));
    EXPECT_EQ(text.find("\r\r"), std::string::npos);
    int languageKeys = 0;
    const std::regex entry("([^=]*)=.*");
    for (const std::string& line : lines(text)) {
        std::smatch m;
        // Section headings and blank lines have no equals sign and are skipped; what is left must
        // have its key in capitals.
        if (!std::regex_match(line, m, entry)) continue;
        EXPECT_EQ(m[1].str(), platform::toUpper(m[1].str())) << line;
        languageKeys += line.starts_with("LCB00000=");
    }
    // Two cases are saved, yet the language key is written once for the file and not once per
    // case.
    EXPECT_EQ(languageKeys, 1);
    EXPECT_EQ(value(text, "2_PROJECT", "PTB00006"), "2");
    // Section names are matched without regard to case.
    EXPECT_EQ(value(text, "1_Feed", "FSS01801"), value(text, "1_FEED", "FSS01801"));
}

TEST_F(Writer, SavingOverAnOlderFileKeepsForeignKeysAndDropsCasesThatAreGone) {
    const std::string file = project("old.zok3");
    // The old file claims three cases and has sections of each, but one case is saved over it, so
    // [2_PROJECT] and [3_System] must go.
    writeFile(file, "; written by hand\n[Other]\nK=V\n[1_PROJECT]\nPTB00000=old\nX_UNKNOWN=keep\n"
                    "[1_System]\nMSS10103=array 3\nMSS11804=2\n[2_PROJECT]\nPTB00000=two\n"
                    "[3_System]\nMTB00000=1\n[CASE]\nCASE=3\n");
    w().txtPJTName.setText("new");
    // With two arrays the save adds MSS10102, while the old MSS10103 belongs to a third array that
    // this case lacks.
    w().grdSSPass.grid().setText(1, PASS_ROW_ARRAY_COUNT, "2");
    w().grdSSArray[1].grid().setColumnCount(2);
    mFormToCase(1);
    const std::string text = saved(1, "old.zok3");
    // Sections that were there keep their places, even [CASE] in the middle; the missing ones are
    // added after it. Only a new file has the count last.
    EXPECT_EQ(sectionsOf(text),
              (std::vector<std::string>{"[Other]", "[1_PROJECT]", "[1_System]", "[CASE]", "[Language]",
                                        "[1_UNIT]", "[1_Feed]", "[1_SCALE]"}));
    EXPECT_TRUE(text.starts_with("; written by hand\n"));
    EXPECT_EQ(value(text, "Other", "K"), "V");
    EXPECT_EQ(value(text, "1_PROJECT", "PTB00000"), "new");
    EXPECT_EQ(value(text, "1_PROJECT", "X_UNKNOWN"), "keep");
    // Keys of arrays the case no longer has stay; the reader never reads them.
    EXPECT_EQ(value(text, "1_System", "MSS10103"), "array 3");
    EXPECT_TRUE(value(text, "1_System", "MSS10102").has_value());
    EXPECT_EQ(value(text, "CASE", "CASE"), "1");
}

// A save over a file keeps the file's line ends and rewrites each key in its place; keys the section
// lacks follow its last entry, before the blank line that ends it.
TEST_F(Writer, KeysAreRewrittenInTheirPlacesWithTheFilesLineEnds) {
    for (const std::string eol : {"\n", "\r\n"}) {
        const std::string file = project("placed.zok3");
        writeFile(file, "[1_PROJECT]" + eol + "X_MINE=1" + eol + "PTB00005=old note" + eol + "PTB00000=old" +
                            eol + eol + "[1_UNIT]" + eol + "UCB00003=1" + eol + "[CASE]" + eol + "CASE=1" +
                            eol);
        w().txtPJTName.setText("new");
        mFormToCase(1);
        const std::string text = saved(1, "placed.zok3");
        // PTB00005 stands before PTB00000 in the old file and must stay there, which shows that
        // keys are not sorted. PTB00001 is the first key the section lacked, so it comes right
        // after the old entries.
        const std::string head =
            "[1_PROJECT]" + eol + "X_MINE=1" + eol + "PTB00005=" + eol + "PTB00000=new" + eol + "PTB00001=";
        EXPECT_TRUE(text.starts_with(head)) << text.substr(0, 80);
        // The added keys end with PTB00008, and the blank line still parts them from [1_UNIT]. If
        // the key were missing, the question mark would make the search fail.
        EXPECT_NE(text.find("PTB00008=" + value(text, "1_PROJECT", "PTB00008").value_or("?") + eol + eol +
                            "[1_UNIT]" + eol + "UCB00003=0" + eol + "UCB00000="),
                  std::string::npos);
        // A file with bare LF ends must gain no CR at all, and one with CR LF must have a CR for
        // each LF.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\r'),
                  eol.size() == 2 ? std::count(text.begin(), text.end(), '\n') : 0);
    }
}

TEST_F(Writer, NumbersAreWrittenInTheFileFormOfEitherConvention) {
    struct Case {
        platform::NumberLocale locale;
        const char* flow;
        const char* cations;
        const char* flowWritten;
        const char* cationsWritten; // in number form
        const char* anionsWritten;  // the same text, as it is
    };
    // Group marks are dropped and the decimal mark becomes a point, whichever convention the
    // window uses: "1.234,500" with a decimal comma gives 1234.500. Typed zeros at the end stay,
    // except in the cations' box, which gives 1234.5. Text that is no number is written unchanged.
    const Case cases[] = {
        {platform::NumberLocale::point(), "1,234.50", "1,234.500", "1234.50", "1234.5", "1234.500"},
        {platform::NumberLocale::comma(), "1.234,50", "1.234,500", "1234.50", "1234.5", "1234.500"},
        {platform::NumberLocale::point(), "12.300", "12.300", "12.300", "12.3", "12.300"},
        {platform::NumberLocale::point(), "n/a", "n/a", "n/a", "n/a", "n/a"},
    };
    for (const Case& c : cases) {
        // The window is loaded anew for each row, so that its number convention applies to the
        // save.
        loadWindow(c.locale);
        mFormToCase(1);
        // Set after mFormToCase, which would otherwise replace these texts with the window's. The
        // key's number is the box index plus one: box 6 is FTB00701.
        store().setText(1, CASE_ROW_FEED_BOX(1, 0), c.flow);
        store().setText(1, CASE_ROW_FEED_BOX(1, 6), c.cations);
        store().setText(1, CASE_ROW_FEED_BOX(1, 7), c.cations);
        const std::string text = saved(1);
        EXPECT_EQ(value(text, "1_Feed", "FTB00101"), c.flowWritten) << c.flow;
        EXPECT_EQ(value(text, "1_Feed", "FTB00701"), c.cationsWritten) << c.cations;
        EXPECT_EQ(value(text, "1_Feed", "FTB00801"), c.anionsWritten) << c.cations;
    }
}

// Line breaks are removed, not turned into blanks, because a break inside a value would start a
// new line of the file. Outer blanks and quotes, which some INI readers strip, have to come back
// as typed.
TEST_F(Writer, TextsKeepTheirBlanksAndNeverALineBreak) {
    mFormToCase(1);
    store().setText(1, CASE_ROW_MANUFACTURER, " Acme ");
    store().setText(1, CASE_ROW_MODEL, "\"X\"");
    store().setText(1, CASE_ROW_PROJECT_NAME, "two\rlines\n");
    store().setText(1, CASE_ROW_HEADER(1), "");
    const std::string text = saved(1);
    EXPECT_EQ(value(text, "1_SCALE", "STB00006"), " Acme ");
    EXPECT_EQ(value(text, "1_SCALE", "STB00007"), "\"X\"");
    EXPECT_EQ(value(text, "1_PROJECT", "PTB00000"), "twolines");
    EXPECT_NE(text.find("\r\nPTB00001=\r\n"), std::string::npos); // an empty item keeps its key
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));
}

// In a key such as H1010201 the digits after the H are the pass, then two each for row, kind and
// array. Array 1 has two kinds, so kind 2 is present and H1010301 is not; array 2 has one, so
// H1010102 is present and H1010202 is not.
TEST_F(Writer, HybridKeysFollowTheKindsOfEachArray) {
    w().grdSSPass.grid().setText(1, PASS_ROW_ARRAY_COUNT, "2");
    w().grdSSArray[1].grid().setColumnCount(2);
    w().grdSSArray[1].grid().setText(1, ARRAY_ROW_KINDS, "2");
    w().grdSSArray[1].grid().setText(2, ARRAY_ROW_KINDS, "1");
    w().grdSSHybrid[1].grid().setColumnCount(3);
    mFormToCase(1);
    const std::string text = saved(1);
    for (const char* present : {"H1010101", "H1050101", "H1010201", "H1010102", "MSS11802"})
        EXPECT_TRUE(value(text, "1_System", present).has_value()) << present;
    for (const char* absent : {"H1010301", "H1010202", "MSS10103"})
        EXPECT_FALSE(value(text, "1_System", absent).has_value()) << absent;
}

TEST_F(Writer, AFailedWriteReportsWhyAndLeavesTheOldFileWhole) {
    mFormToCase(1);
    const std::string file = project("kept.zok3");
    writeFile(file, "[CASE]\nCASE=1\n");
    struct Case {
        std::string path;
        platform::IniStatus status;
    };
    // A folder bearing the project file's name makes the save fail at reading what is already
    // there.
    fs::create_directories(root / "projects" / "folder.zok3");
    const Case cases[] = {
        {project("missing/p.zok3"), platform::IniStatus::NoFolder},
        {project("folder.zok3"), platform::IniStatus::ReadFailed},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(saveProjectFile(c.path, 1, &why), c.status) << c.path;
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(readFile(file), "[CASE]\nCASE=1\n");
    // A save into a missing folder must not create it.
    EXPECT_FALSE(fs::exists(project("missing")));
}

// Case 1 is in the store too, but only case 2's sections are written. [CASE] comes first because
// the file already had it, and the new sections follow.
TEST_F(Writer, OneCaseIsWrittenWithItsLanguageKey) {
    mFormToCase(1);
    mFormToCase(2);
    const std::string file = project("one.zok3");
    writeFile(file, "[CASE]\nCASE=2\n");
    EXPECT_EQ(mCaseSave(file, 2), platform::IniStatus::Ok);
    const std::string text = readFile(file);
    EXPECT_EQ(sectionsOf(text), (std::vector<std::string>{"[CASE]", "[Language]", "[2_PROJECT]", "[2_UNIT]",
                                                          "[2_Feed]", "[2_SCALE]", "[2_System]"}));
}

} // namespace
} // namespace project_test
