// The frame's shared procedures: INI keys, the settings store, path checks, messages, caption padding,
// unit conversion, the numeric range check and column deletion.
#include "frame_fixture.h"

#include "app/frame/gLanguage.h"
#include "platform/base/number_locale.h"
#include "platform/forms/text_box.h"
#include "platform/grid/grid.h"

#include <cmath>

namespace frame_test {
namespace {

using platform::forms::MsgButtons;
using platform::forms::MsgIcon;

using IniTest = FrameTest;

TEST_F(IniTest, ReadsKeysWithTheNumberAndLengthRules) {
    const fs::path file = root / "a.ini";
    writeFile(file, "[S]\nONE=1.0\nHALF=0.50\nGROUPED=1,234.5\nION=Na\nUNIT=12 mg\nLONG=" +
                        std::string(800, 'x') + "\n");
    const std::string path = file.string();
    // A value that is a number as a whole comes back in its shortest form: "1.0" as "1", "0.50" as
    // "0.5", and "1,234.5" without its grouping comma. The lower-case name "one" still finds ONE.
    EXPECT_EQ(gIni::mReadIni("S", "one", path), "1");
    EXPECT_EQ(gIni::mReadIni("S", "HALF", path), "0.5");
    EXPECT_EQ(gIni::mReadIni("S", "GROUPED", path), "1234.5");
    EXPECT_EQ(gIni::mReadIni("S", "ION", path), "Na");
    // A number followed by a unit is not a number as a whole, so the text is returned as it
    // stands.
    EXPECT_EQ(gIni::mReadIni("S", "UNIT", path), "12 mg");
    // Long values are cut: of the 800 characters in the file the first 749 come back.
    EXPECT_EQ(gIni::mReadIni("S", "LONG", path), std::string(749, 'x'));
    EXPECT_EQ(gIni::mReadIni("S", "MISSING", path), "");
    // A missing file gives the same empty text as a missing key, so a caller can't tell the two
    // apart by the result.
    EXPECT_EQ(gIni::mReadIni("S", "ONE", (root / "none.ini").string()), "");
    {
        // The file keeps the point as its decimal sign, while the value handed back follows the
        // number locale in force. The inner block ends the comma locale again before the test goes
        // on.
        platform::ScopedLocale comma(platform::NumberLocale::comma());
        EXPECT_EQ(gIni::mReadIni("S", "HALF", path), "0,5");
    }
}

TEST_F(IniTest, WritesUpperCaseKeysAndNumbersInFileForm) {
    const std::string path = (root / "w.ini").string();
    // Writing relies on these two globals to understand the number it is given, so they are set by
    // hand to match the locale.
    gstrDecimalSep = ".";
    gstrThousandSep = ",";
    EXPECT_EQ(gIni::mWriteIni("Case", "flow", "1,234.5", path), platform::IniStatus::Ok);
    // "Plant 1,2" contains digits and a comma but is not a number, so the comma must survive.
    EXPECT_EQ(gIni::mWriteIni("Case", "name", "Plant 1,2", path), platform::IniStatus::Ok);
    {
        platform::ScopedLocale comma(platform::NumberLocale::comma());
        // The separators change together with the locale. Now the point groups and the comma is
        // the decimal sign, so "1.234,5" is written as 1234.5, the same file form as the first
        // value.
        gstrDecimalSep = ",";
        gstrThousandSep = ".";
        EXPECT_EQ(gIni::mWriteIni("Case", "temp", "1.234,5", path), platform::IniStatus::Ok);
    }
    // Keys are raised to upper case while the section keeps its spelling, and new keys follow in
    // the order they were written.
    EXPECT_EQ(readFile(path), "[Case]\nFLOW=1234.5\nNAME=Plant 1,2\nTEMP=1234.5\n");
    // A failed write reaches the caller, so that a save can say so.
    EXPECT_NE(gIni::mWriteIni("Case", "x", "1", (root / "no" / "such" / "w.ini").string()),
              platform::IniStatus::Ok);
}

TEST_F(IniTest, StoreValuesReadBackAndMissingOnesAreEmpty) {
    EXPECT_EQ(gIni::mRegRead(reg("Settings\\First")), "");
    EXPECT_TRUE(gIni::mRegWrite(reg("Settings\\First"), "Y"));
    // Names in the store are found without regard to case. A value that was never stored reads as
    // empty text, as the first check shows.
    EXPECT_EQ(gIni::mRegRead(reg("settings\\first")), "Y");
    EXPECT_FALSE(gIni::mRegWrite("NOROOT\\x\\y", "1")); // swallowed, just not stored
}

TEST_F(IniTest, CheckPathModes) {
    const fs::path deep = root / "one" / "two" / "three";
    fs::create_directories(root / "one");
    // Mode 1 creates what is missing. Only "one" exists here, so two levels have to be made in a
    // single call.
    EXPECT_TRUE(gIni::mCheckPath(deep.string(), 1));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_FALSE(gIni::mCheckPath(deep.string(), 0)); // a folder is not a file
    writeFile(deep / "f.txt", "x");
    EXPECT_TRUE(gIni::mCheckPath((deep / "f.txt").string(), 0));
    // Mode 2 accepts an existing folder, which mode 0 refused above; mode 3 says no even to the
    // folder that mode 2 accepts.
    EXPECT_TRUE(gIni::mCheckPath(deep.string(), 2));
    EXPECT_FALSE(gIni::mCheckPath(deep.string(), 3));
}

using MessageTest = FrameTest;

TEST_F(MessageTest, KeysAreGroupMsgAndThreeDigits) {
    // The number is filled up with zeros to three digits, so 3 becomes "003" and 301 stays as it
    // is.
    EXPECT_EQ(gLanguage::messageKey("P", 3), "PMSG003");
    EXPECT_EQ(gLanguage::messageKey("G", 2), "GMSG002");
    EXPECT_EQ(gLanguage::messageKey("R", 301), "RMSG301");
}

TEST_F(MessageTest, MarkersAreReplaced) {
    writeLanguage("[MESSAGE]\nPMSG003=Save first?$CR$Really $01$\nGMSG002=From $01$ to $02$.\n"
                  "RMSG301=No area.\n");
    // The plain call turns $CR$ into a line break but leaves $01$ in place. The call with
    // arguments fills it, and an empty argument removes the marker while the blank before it
    // stays.
    EXPECT_EQ(gLanguage::mGetMessage("P", 3), "Save first?\nReally $01$");
    EXPECT_EQ(gLanguage::mGetMessageArgs("P", 3, "", ""), "Save first?\nReally ");
    std::string text;
    // This form hands the text back through its third parameter and takes the arguments after it.
    gLanguage::mGetMessageArgs("G", 2, text, "0", "100");
    EXPECT_EQ(text, "From 0 to 100.");
    // The last argument is the box's title and is shown as given, not looked up in the language
    // file.
    gLanguage::mShowMessage("R", 301, "", "", "recommendations");
    gLanguage::mShowMessage("F", 9, "", "", "Error"); // a missing key is an empty box
    ASSERT_EQ(services.messageBoxes.shown().size(), 2u);
    const auto& box = services.messageBoxes.shown()[0];
    EXPECT_EQ(box.text, "No area.");
    EXPECT_EQ(box.title, "recommendations");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(services.messageBoxes.shown()[1].text, "");
}

TEST_F(MessageTest, MessagesFollowALanguageChangeAtOnce) {
    writeLanguage("[MESSAGE]\nPMSG014=Saved.\n", "English");
    writeLanguage("[MESSAGE]\nPMSG014=Gespeichert.\n", "German");
    gstrLanguage = "English";
    EXPECT_EQ(gLanguage::mGetMessage("P", 14), "Saved.");
    // Changing the global is all that is needed: the language is looked up at the time of the
    // call, so a text read earlier under English must not be returned again.
    gstrLanguage = "German";
    EXPECT_EQ(gLanguage::mGetMessage("P", 14), "Gespeichert.");
}

TEST(CaptionPadding, OneBlankPerDoubleWidthCharacter) {
    // Each syllable takes three bytes in UTF-8, yet the nine bytes give three blanks: the count
    // goes by characters, not by bytes.
    EXPECT_EQ(gLanguage::mPadCaption("\xEC\xA0\x80\xEC\x9E\xA5\xED\x95\x98"), // three Hangul syllables
              "\xEC\xA0\x80\xEC\x9E\xA5\xED\x95\x98   ");
    EXPECT_EQ(gLanguage::mPadCaption("Save"), "Save");
    EXPECT_EQ(gLanguage::mPadCaption("OK\xE4\xB8\xAD"), "OK\xE4\xB8\xAD "); // two Latin, one Han
    EXPECT_EQ(gLanguage::mCharWidth(U'\u4E2D'), 2);
    // This character takes two bytes in UTF-8 but is one column wide, so a rule based on its UTF-8
    // length would be wrong.
    EXPECT_EQ(gLanguage::mCharWidth(U'\u00E9'), 1); // single-byte above 127 counts 1
}

using UnitTest = FrameTest;

TEST_F(UnitTest, ConvertsEachKindBothWays) {
    struct Case {
        int kind;
        int position;
        double internal;
        double display;
    };
    // Expected figures: the unit factors of the design (1 kgf/cm2 = 14.22335 psi); tolerance 1e-9
    // relative.
    const Case cases[] = {
        {gUnit::kFlow, 0, 100, 22.712},
        {gUnit::kFlow, 2, 100, 144000},
        {gUnit::kFlow, 1, 100, 100},
        {gUnit::kPressure, 0, 14.22335, 1},
        {gUnit::kPressure, 1, 14.22335, 0.980665},
        {gUnit::kPressure, 3, 14.22335, 14.22335},
        {gUnit::kPressure, 1, 14.22335 / 0.980665, 1}, // 1 Bar is about 14.50378 psi
        {gUnit::kFlux, 0, 10, 16.97674},
        {gUnit::kTemperature, 1, 25, 77},
        {gUnit::kTemperature, 0, 25, 25},
    };
    for (const Case& c : cases) {
        // The unit source returns the list position chosen for a kind. It holds a reference to c,
        // so it is replaced in each pass and once more after the loop before anything else is
        // converted.
        gUnit::setDisplayUnitSource([&](int) { return c.position; });
        // Both results start at -1, which no case expects, so a conversion that leaves its result
        // alone is noticed.
        double shown = -1;
        double back = -1;
        // True converts from the internal unit to the displayed one, false back again. Flow at
        // position 2 gives 100 * 1440 = 144000, and temperature at position 1 gives 25 * 1.8 + 32
        // = 77.
        gUnit::mConvertUnit(c.kind, c.internal, shown, true);
        gUnit::mConvertUnit(c.kind, c.display, back, false);
        EXPECT_NEAR(shown, c.display, 1e-9 * c.display) << c.kind << "/" << c.position;
        EXPECT_NEAR(back, c.internal, 1e-9 * c.internal) << c.kind << "/" << c.position;
    }
    double bar = 0;
    gUnit::setDisplayUnitSource([](int) { return 1; });
    gUnit::mConvertUnit(gUnit::kPressure, 1, bar, false);
    EXPECT_NEAR(bar, 14.50378, 5e-6); // 14.22335 / 0.980665, to the 5 decimals quoted
}

TEST_F(UnitTest, PositionOutsideTheListNeverDividesByZero) {
    gUnit::setDisplayUnitSource([](int) { return 7; });
    double result = 5;
    // Position 7 has no flow unit. Towards the display the result is 0; on the way back, where a
    // zero factor would be a divisor, the result keeps its earlier 5.
    gUnit::mConvertUnit(gUnit::kFlow, 100, result, true);
    EXPECT_EQ(result, 0);
    result = 5;
    gUnit::mConvertUnit(gUnit::kFlow, 100, result, false);
    EXPECT_EQ(result, 5);
    // Temperature behaves differently from flow here: an unknown position leaves the result alone
    // in the display direction too. So does the unknown kind 9 below.
    gUnit::mConvertUnit(gUnit::kTemperature, 100, result, true);
    EXPECT_EQ(result, 5);
    gUnit::mConvertUnit(9, 100, result, true);
    EXPECT_EQ(result, 5);
    // A value beyond what the unit can hold, or one that is no number, never reaches a box as inf/NaN.
    gUnit::setDisplayUnitSource([](int) { return 2; }); // GPD: 1440 per gpm
    // 1e308 * 1440 is beyond the range of a double and would become infinite, so the result keeps
    // its 5.
    gUnit::mConvertUnit(gUnit::kFlow, 1e308, result, true);
    EXPECT_EQ(result, 5);
    gUnit::mConvertUnit(gUnit::kFlow, std::nan(""), result, false);
    EXPECT_EQ(result, 5);
}

class RangeWindow : public platform::forms::Form {
public:
    // A bare window with a single box, enough for the range check to work on without loading one
    // of the program's dialogs.
    RangeWindow() : Form("frmRange") {}
    platform::forms::TextBox txtValue{this, "txtValue"};
};

TEST_F(UnitTest, RangeCheckAcceptsTheRangeAndResetsToTheMinimum) {
    writeLanguage("[MESSAGE]\nGMSG001=Not a number.\nGMSG002=From $01$ to $02$.\n");
    RangeWindow window;
    struct Case {
        const char* text;
        bool accepted;
        const char* message; // "" for none
    };
    const Case cases[] = {
        {"7", true, ""},
        {"14", true, ""},
        {"1", true, ""},
        {"15", false, "From 1 to 14."},
        {"0.5", false, "From 1 to 14."},
        {"", false, "Not a number."},
        {"abc", false, "Not a number."},
    };
    for (const Case& c : cases) {
        // The text is set by the program, not typed, so a refused one is replaced by the lower
        // limit, 1. Both limits belong to the range: 1 and 14 pass, while 0.5 and 15 do not.
        window.txtValue.setText(c.text);
        // The shown boxes add up over the whole loop, so each case is measured against the count
        // before its own check.
        const std::size_t before = services.messageBoxes.shown().size();
        double value = -1;
        EXPECT_EQ(gUnit::mCheckNumText(window.txtValue, 1, 14, value), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(value, std::stod(c.text));
            EXPECT_EQ(services.messageBoxes.shown().size(), before);
        } else {
            EXPECT_EQ(window.txtValue.text(), "1") << c.text;
            // This has to stop the test on failure, because back() on the next line needs at least
            // one box.
            ASSERT_EQ(services.messageBoxes.shown().size(), before + 1);
            EXPECT_EQ(services.messageBoxes.shown().back().text, c.message);
            EXPECT_EQ(services.messageBoxes.shown().back().title, "Error");
        }
    }
}

// What the user typed and the check refused is not kept: the box shows the value the program last put
// there again (the last accepted one), and the value handed back is untouched.
TEST_F(UnitTest, RangeCheckGivesARefusedEntryTheLastAcceptedValueBack) {
    writeLanguage("[MESSAGE]\nGMSG001=Not a number.\nGMSG002=From $01$ to $02$.\n");
    RangeWindow window;
    window.show();
    window.txtValue.setText("7.5");
    for (const char* typed : {"15", "abc", ""}) {
        window.txtValue.userType(typed);
        // Confirms that the typed text really replaced 7.5. Otherwise the check for 7.5 below
        // would pass without anything having been restored.
        ASSERT_EQ(window.txtValue.text(), typed);
        double value = -1;
        EXPECT_FALSE(gUnit::mCheckNumText(window.txtValue, 1, 14, value)) << typed;
        EXPECT_EQ(window.txtValue.text(), "7.5") << typed;
        // The start value -1 lies outside the range, so its survival shows that a refused entry
        // writes nothing to the caller's variable.
        EXPECT_EQ(value, -1) << typed;
    }
}

TEST(DeleteCols, RemovesTheCaseAndMovesTheLaterOnesLeft) {
    platform::Grid cases(3, 2);
    for (int c = 1; c <= 3; ++c)
        cases.setText(c, 1, "case " + std::to_string(c));
    // Columns are counted from 1. A last column of 0 means that just the first one given goes, so
    // column 2 is removed and "case 3" moves into its place.
    gUnit::mDeleteCols(cases, 2, 0);
    ASSERT_EQ(cases.columnCount(), 2);
    EXPECT_EQ(cases.text(2, 1), "case 3");
    // No first column: the one after the active column goes; a range past the end takes no other column.
    cases.setActiveCell(1, 1);
    // Column 1 is active, so the range starts at column 2 and is asked to run to 9. Two columns
    // are left at this point, so one is removed and "case 1" remains.
    gUnit::mDeleteCols(cases, 0, 9);
    EXPECT_EQ(cases.columnCount(), 1);
    EXPECT_EQ(cases.text(1, 1), "case 1");
}

} // namespace
} // namespace frame_test
