// The window texts: menus and design window from the language file, result window texts, blanks for
// missing keys and padding of button captions.
#include "frame_fixture.h"

#include "app/frame/frmMain.h"
#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"

namespace frame_test {
namespace {

class WindowTextsTest : public FrameTest {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base set-up has to be called here,
        // before the shipped files are put to use.
        FrameTest::SetUp();
        useShippedFiles();
    }
};

TEST_F(WindowTextsTest, ShippedEnglishLabelsTheMenusAndTheDesignWindow) {
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    // Loaded before the texts are applied, so that the captions checked below are read after
    // mApplyMainLanguage has written them.
    design.ensureLoaded();
    gLanguage::mApplyMainLanguage();
    EXPECT_EQ(gstrLangFile, program + "/language/English.ini");
    app::frmMain& main = app::appWindow<app::frmMain>();
    EXPECT_EQ(main.mnuFile.caption(), "&File");
    EXPECT_EQ(main.mnuUpdate.caption(), "&Update Setting");
    EXPECT_EQ(design.lblPJT[0].caption(), "Project Name");
    EXPECT_EQ(design.cmdPJT[1].caption(), "Result");
    EXPECT_EQ(design.sstIF.tabCaption(0), "Feed");
    EXPECT_EQ(design.chkIonAnalysis.caption(), "Ion Analysis");
    EXPECT_EQ(design.lblFeed[0].caption(), "Number of Feed");
    // Grid cells are addressed column first: column 0, row 1 is the head of the first row.
    EXPECT_EQ(design.grdSSPass.grid().text(0, 1), "Permeate");
    EXPECT_EQ(design.lblScale[5].caption().find("Radadivi"), std::string::npos);
}

TEST_F(WindowTextsTest, MissingSectionBlanksItsTargetsAndDoubleWidthButtonsArePadded) {
    // Two Hangul syllables, as a double-width language file would hold them.
    const std::string word = "\xEC\xA0\x80\xEC\x9E\xA5";
    // PL02 and PB02 hold the same word, so the label and the button can differ only by the
    // padding. There is no section for the feed texts, while CL99 and SL99 supply the captions of
    // tabs 1 and 2.
    writeLanguage("[PROJECT]\nPL00=Name\nPL02=" + word + "\nPB02=" + word +
                  "\n[SCALE]\nCL99=Scaling\n[SYSTEM]\nSL99=System\n");
    gstrLanguage = "Test";
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    design.ensureLoaded();
    gLanguage::mApplyMainLanguage();
    EXPECT_EQ(design.lblPJT[0].caption(), "Name");
    EXPECT_EQ(design.lblPJT[2].caption(), word);
    // The two syllables take six bytes in UTF-8 and gain two trailing blanks on the button; the
    // label above gets none.
    EXPECT_EQ(design.cmdPJT[2].caption(), word + "  ");
    EXPECT_EQ(design.sstIF.tabCaption(0), "");
    EXPECT_EQ(design.sstIF.tabCaption(1), "Scaling");
    EXPECT_EQ(design.sstIF.tabCaption(2), "System");
    // The label array can have gaps in its indexes, so each one is tested with exists before it is
    // read.
    for (int n = 0; n < design.lblFeed.count(); ++n)
        if (design.lblFeed.exists(n)) {
            EXPECT_EQ(design.lblFeed[n].caption(), "") << n;
        }
    EXPECT_EQ(design.chkIonAnalysis.caption(), "");
    EXPECT_EQ(design.grdSSFeedInfo.grid().headText(1, 0), "");
    EXPECT_EQ(app::appWindow<app::frmMain>().mnuFile.caption(), "");
}

TEST_F(WindowTextsTest, ResultWindowTextsGoToTheirRowsAndCells) {
    writeLanguage("[RESULT SCAN]\nRT00=Tables\nRB00=Print\nSS5R09=Ninth\nSS5R10=Tenth\nSS6R01=Pass 1 failed\n"
                  "SS6C01=Saturation\nSS6C04=Pass 1\nSS6C05=Pass 2\n");
    gstrLanguage = "Test";
    app::frmResult& result = app::appWindow<app::frmResult>();
    result.ensureLoaded();
    // Read before the texts are applied, as the reference for a row that must stay untouched.
    // Table 11 serves for all four tables, which carry the same text there.
    const std::string row10 = result.grdSSArrRes[11].grid().text(0, 10);
    // Shown on purpose, so that the check after the call proves that mApplyResultLanguage hides
    // the window.
    result.show();
    gLanguage::mApplyResultLanguage();
    EXPECT_FALSE(result.visible());
    EXPECT_EQ(result.sstResult.tabCaption(0), "Tables");
    EXPECT_EQ(result.sstResult.tabCaption(1), "");
    EXPECT_EQ(result.cmdRES[0].caption(), "Print");
    // Key numbers are not always row numbers: SS5R09 goes to row 9 but SS5R10 to row 16, and row
    // 10 keeps the text it had.
    for (int table : {11, 16, 21, 26}) {
        EXPECT_EQ(result.grdSSArrRes[table].grid().text(0, 9), "Ninth") << table;
        EXPECT_EQ(result.grdSSArrRes[table].grid().text(0, 16), "Tenth") << table;
        EXPECT_EQ(result.grdSSArrRes[table].grid().text(0, 10), row10) << table;
    }
    const platform::Grid& messages = result.grdSSEWMsg.grid();
    EXPECT_EQ(messages.text(1, 1), "Pass 1 failed");
    // One key fills many cells, so the remarks are counted over rows 1 to 26. The total of ten
    // catches a missing or surplus row, and the single cells below fix some of the places.
    int remarks = 0;
    for (int row = 1; row <= 26; ++row)
        remarks += messages.text(4, row) == "Saturation" ? 1 : 0;
    EXPECT_EQ(remarks, 10);
    EXPECT_EQ(messages.text(4, 13), "Saturation");
    EXPECT_EQ(messages.text(4, 24), "Saturation");
    EXPECT_EQ(messages.text(4, 18), "");
    // The two pass names share column 5: SS6C04 lands in row 3 and SS6C05 in row 12.
    EXPECT_EQ(messages.text(5, 3), "Pass 1");
    EXPECT_EQ(messages.text(5, 12), "Pass 2");
}

} // namespace
} // namespace frame_test
