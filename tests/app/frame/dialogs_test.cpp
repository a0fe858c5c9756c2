// The small dialogs: language choice, update period, user information, calculation notice, about box.
#include "frame_fixture.h"

#include "app/frame/frmAbout.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/frmLanSel.h"
#include "app/frame/frmMain.h"
#include "app/frame/frmSetUpdatePrd.h"
#include "app/frame/frmUserInfo.h"

namespace frame_test {
namespace {

using namespace platform::forms;

using LanguageDialogTest = FrameTest;

TEST_F(LanguageDialogTest, PreselectsTheSecondLanguageAndStoresPositionAndName) {
    writeLanguageList({"Korean", "English", "Chinese", "Japanese"});
    app::frmLanSel& dialog = app::appWindow<app::frmLanSel>();
    // Showing the dialog is what fills the list from the data file, so the list must be written
    // before this call.
    dialog.show();
    EXPECT_EQ(dialog.cboLanguage.text(), "English");
    EXPECT_FALSE(dialog.controlBox());
    dialog.cboLanguage.setListIndex(0);
    // The main window it opens needs the shipped design window files; the list stays ours.
    useShippedFiles();
    // useShippedFiles() has just set this to "English". Clearing it makes sure that the "Korean"
    // checked below was put there by the dialog.
    gstrLanguage.clear();
    dialog.cmdSelect_Click();
    // The stored value is the zero-based list position followed directly by the name, so position
    // 0 and "Korean" give "0Korean".
    EXPECT_EQ(stored("Settings\\Language"), "0Korean");
    EXPECT_EQ(gstrLanguage, "Korean");
    EXPECT_EQ(gstrLangIndex, "0");
    EXPECT_EQ(services.hostLanguage.language(), "ko"); // the desktop's own buttons in Korean too
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(app::appWindow<app::frmMain>().visible());
}

TEST_F(LanguageDialogTest, ShortOrMissingListsNeverStoreAPositionThatDoesNotExist) {
    writeLanguageList({"English"});
    app::frmLanSel& dialog = app::appWindow<app::frmLanSel>();
    dialog.show();
    // With one name there is no second position to preselect, so the selection falls back to
    // position 0 and the button stays usable.
    EXPECT_EQ(dialog.cboLanguage.listIndex(), 0);
    EXPECT_TRUE(dialog.cmdSelect.enabled());
    dialog.unload();

    // The dialog was unloaded above, so the next show() reads the list again and finds no data
    // file.
    fs::remove(root / "prog" / "bin" / "Veldra.dat");
    dialog.show();
    EXPECT_EQ(dialog.cboLanguage.listCount(), 4); // the fixed list
    EXPECT_EQ(dialog.cboLanguage.listIndex(), -1);
    EXPECT_FALSE(dialog.cmdSelect.enabled());
    // The handler is called directly, past the disabled button, so it has to refuse a missing
    // selection itself: nothing is stored and the dialog stays open.
    dialog.cmdSelect_Click();
    EXPECT_EQ(stored("Settings\\Language"), "");
    EXPECT_TRUE(dialog.visible());
    dialog.cboLanguage.setListIndex(1);
    EXPECT_TRUE(dialog.cmdSelect.enabled());
    dialog.unload();

    // A damaged count lists what the sheet holds instead of running away.
    writeFile(root / "prog" / "bin" / "Veldra.dat",
              "VELDRA-SHEET 1\n" + std::string(49, '\t') + "2000000000\tKorean\tEnglish\n");
    // The 49 tabs put the count into cell (50, 1), with two names after it. The list ends at those
    // two although the count says 2000000000, and the second one is still preselected.
    dialog.show();
    EXPECT_EQ(dialog.cboLanguage.listCount(), 2);
    EXPECT_EQ(dialog.cboLanguage.text(), "English");
}

TEST_F(LanguageDialogTest, ExitOrClosingByTheDesktopEndsTheProgramAndStoresNothing) {
    writeLanguageList({"Korean", "English"});
    app::appWindow<app::frmLanSel>().cmdExit_Click();
    EXPECT_TRUE(app::programEnded());
    // Without this reset the flag set by the Exit button would still stand, and the check after
    // userClose() would pass whatever closing does.
    app::resetProgramEnd();
    app::appWindow<app::frmLanSel>().show();
    EXPECT_TRUE(app::appWindow<app::frmLanSel>().userClose());
    EXPECT_TRUE(app::programEnded());
    EXPECT_EQ(stored("Settings\\Language"), "");
}

class UpdateDialogTest : public FrameTest {
protected:
    app::frmSetUpdatePrd& dialog() { return app::appWindow<app::frmSetUpdatePrd>(); }
    void SetUp() override {
        // The base part sets gstrLanguage to "Test" and points the language folder at the scratch
        // program, so the texts written next to Test.ini are the ones the dialog finds: PMSG006 is
        // its question, PMSG104 the title.
        FrameTest::SetUp();
        writeLanguage("[MESSAGE]\nPMSG006=Switch on?\nPMSG104=Update\n");
    }
};

TEST_F(UpdateDialogTest, FirstOpeningWritesTheDefaults) {
    // Opening is enough to write the defaults; OK is not pressed here. The period is kept as a
    // number of days, so the entry "Everyweek" goes with the stored "7".
    dialog().show();
    EXPECT_EQ(stored("Version\\UPERIOD"), "7");
    EXPECT_EQ(stored("Version\\AUTOUPDATE"), "0");
    EXPECT_EQ(dialog().cmbPeriod.text(), "Everyweek");
    EXPECT_EQ(dialog().chkUSEAUTO.value(), CheckValue::Unchecked);
    EXPECT_TRUE(dialog().cmbPeriod.enabled());
}

TEST_F(UpdateDialogTest, OkStoresThePeriodAndTheNextDueDate) {
    // The scripted clock's day is 2024-05-17.
    dialog().show();
    // Position 2 stands for 30 days. Counted from 2024-05-17, 14 days reach the end of May and the
    // other 16 lead to 2024-06-16.
    dialog().cmbPeriod.setListIndex(2);
    dialog().cmdOK_Click();
    EXPECT_EQ(stored("Version\\UPERIOD"), "30");
    EXPECT_EQ(stored("Version\\UPDATEDATE"), "20240616");
    EXPECT_FALSE(dialog().isLoaded());

    // Automatic update switched off: "0" and a due date one period (now 30 days) from today.
    store("Version\\AUTOUPDATE", "1");
    // OK unloaded the dialog, so this show() loads it again and picks up the "1" just stored. The
    // period list is disabled while automatic update is on.
    dialog().show();
    EXPECT_FALSE(dialog().cmbPeriod.enabled());
    dialog().chkUSEAUTO.setValue(CheckValue::Unchecked);
    // The same date is already stored from the first half. Emptying it proves that this second OK
    // writes the date itself.
    store("Version\\UPDATEDATE", "");
    dialog().cmdOK_Click();
    EXPECT_EQ(stored("Version\\AUTOUPDATE"), "0");
    EXPECT_EQ(stored("Version\\UPDATEDATE"), "20240616");
}

TEST_F(UpdateDialogTest, DecliningAutomaticUpdateKeepsTheDialogOpen) {
    dialog().show();
    // Setting the value from code runs the same reaction as a click by the user, so the period
    // list is disabled at once.
    dialog().chkUSEAUTO.setValue(CheckValue::Checked);
    EXPECT_FALSE(dialog().cmbPeriod.enabled());
    // The answer must be queued before the click, because the question is asked and answered
    // inside cmdOK_Click().
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    dialog().cmdOK_Click();
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown()[0].text, "Switch on?");
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "Update");
    EXPECT_TRUE(dialog().visible());
    // Answering No takes the tick back, and that in turn enables the period list again.
    EXPECT_EQ(dialog().chkUSEAUTO.value(), CheckValue::Unchecked);
    EXPECT_TRUE(dialog().cmbPeriod.enabled());
    EXPECT_EQ(stored("Version\\AUTOUPDATE"), "0");
    EXPECT_EQ(stored("Version\\UPERIOD"), "7");
    // Even the declined attempt stores a due date for the weekly period: 17 May plus 7 days is 24
    // May.
    EXPECT_EQ(stored("Version\\UPDATEDATE"), "20240524");

    // The same open dialog can be tried again. With Yes the switch is stored as "1" and the dialog
    // closes.
    dialog().chkUSEAUTO.setValue(CheckValue::Checked);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    dialog().cmdOK_Click();
    EXPECT_EQ(stored("Version\\AUTOUPDATE"), "1");
    EXPECT_FALSE(dialog().isLoaded());
}

TEST_F(UpdateDialogTest, AnOddStoredPeriodSelectsNothing) {
    store("Version\\UPERIOD", "5");
    dialog().show();
    // The list has no entry for 5 days, so the stored value is not rounded to a neighbour and the
    // selection stays empty at -1.
    EXPECT_EQ(dialog().cmbPeriod.listIndex(), -1);
    dialog().chkUSEAUTO.setValue(CheckValue::Checked);
    // Automatic update needs a selected period, so OK stops with a notice and leaves the dialog
    // open. Neither the text nor the title comes from the Test.ini written in SetUp().
    dialog().cmdOK_Click();
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown()[0].text, "Update Period should be selected");
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "Set Update Period");
    EXPECT_TRUE(dialog().visible());
    // With automatic update off the week is taken, so the stored values stay valid.
    dialog().chkUSEAUTO.setValue(CheckValue::Unchecked);
    dialog().cmdOK_Click();
    EXPECT_EQ(stored("Version\\UPERIOD"), "7");
    EXPECT_EQ(stored("Version\\UPDATEDATE"), "20240524");
}

TEST_F(UpdateDialogTest, SwitchWithTheDialogClosedStoresWhatIsStoredAndNeverAsks) {
    store("Version\\AUTOUPDATE", "1");
    // Called without the dialog having been shown, so there is no tick to read and the stored "1"
    // is written back. No answer is queued, as no question may appear.
    EXPECT_TRUE(gUpdate::mSaveAutoUpdate());
    EXPECT_EQ(stored("Version\\AUTOUPDATE"), "1");
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_FALSE(dialog().visible());
}

class UserInfoTest : public FrameTest {
protected:
    app::frmUserInfo& dialog() { return app::appWindow<app::frmUserInfo>(); }
    void SetUp() override {
        FrameTest::SetUp();
        writeLanguageList({"Korean", "English"});
        // PMSG014 and PMSG105 differ between the two files, so the text of the final message shows
        // which language was current when it was built.
        writeLanguage("[MESSAGE]\nPMSG014=Saved.\nPMSG105=User\nPMSG008=Reset?\nPMSG009=Bye.\n", "English");
        writeLanguage("[MESSAGE]\nPMSG014=KO saved\nPMSG105=KO user\n", "Korean");
        // These replace the "Test" language of the base fixture. The index "1" matches the place
        // of English in the list written above.
        gstrLanguage = "English";
        gstrLangIndex = "1";
    }
};

TEST_F(UserInfoTest, SaveStoresEverythingClosesAndThanksInTheNewLanguage) {
    dialog().show();
    EXPECT_EQ(dialog().cboLanguage.text(), "English");
    // The order follows the indexes of txtUserInfo: name, e-mail, company, home page, pump
    // efficiency.
    const char* texts[] = {"Ann", "ann@example.org", "Plant Co", "https://plant.example.org", "82"};
    for (int i = 0; i <= 4; ++i)
        dialog().txtUserInfo[i].setText(texts[i]);
    // Units are stored as list positions, not as unit names. Flow gets 2 and pressure 4, so
    // exchanging those two boxes would show in the stored values.
    dialog().cboUnit[0].setListIndex(2);
    dialog().cboUnit[1].setListIndex(4);
    dialog().cboUnit[2].setListIndex(1);
    dialog().cboUnit[3].setListIndex(1);
    dialog().cboLanguage.setListIndex(0);
    // Index 1 of the button array is Save. The language has to be switched before the closing
    // message is built, since that message is expected in Korean.
    dialog().cmdUserInfo_Click(1);
    EXPECT_EQ(stored("UserInfo\\Name"), "Ann");
    EXPECT_EQ(stored("UserInfo\\Email"), "ann@example.org");
    EXPECT_EQ(stored("UserInfo\\Company"), "Plant Co");
    EXPECT_EQ(stored("UserInfo\\Homepage"), "https://plant.example.org");
    EXPECT_EQ(stored("UserInfo\\PumpEff"), "82");
    EXPECT_EQ(stored("UserInfo\\Flow"), "2");
    EXPECT_EQ(stored("UserInfo\\Pressure"), "4");
    EXPECT_EQ(stored("UserInfo\\Flux"), "1");
    EXPECT_EQ(stored("UserInfo\\Temp"), "1");
    EXPECT_EQ(stored("Settings\\Language"), "0Korean");
    EXPECT_FALSE(dialog().isLoaded());
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown()[0].text, "KO saved");
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "KO user");
    EXPECT_EQ(services.messageBoxes.shown()[0].icon, MsgIcon::Information);
}

TEST_F(UserInfoTest, NoLanguageSelectedMeansNoSave) {
    fs::remove(root / "prog" / "bin" / "Veldra.dat");
    dialog().show();
    EXPECT_EQ(dialog().cboLanguage.listIndex(), -1);
    EXPECT_FALSE(dialog().cmdUserInfo[1].enabled());
    // Save is disabled without a language, and the handler called directly must hold to the same
    // rule: it stores no language and keeps the dialog open.
    dialog().cmdUserInfo_Click(1);
    EXPECT_EQ(stored("Settings\\Language"), "");
    EXPECT_TRUE(dialog().visible());
}

TEST_F(UserInfoTest, SystemInitializeAnsweredNoChangesNothing) {
    dialog().show();
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    dialog().cmdUserInfo_Click(2);
    // at() throws when no box was shown, which fails the test instead of reading past the end of
    // the list.
    const auto& box = services.messageBoxes.shown().at(0);
    EXPECT_EQ(box.text, "Reset?");
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(stored("Settings\\First"), "");
    EXPECT_TRUE(dialog().visible());
}

TEST_F(UserInfoTest, SystemInitializeYesThenCancelKeepsTheProgramWithTheResetStored) {
    // This also replaces the English.ini from SetUp() by the shipped one, so the checks below look
    // at icons and the number of boxes rather than at message texts.
    useShippedFiles();
    app::appWindow<app::frmMain>().show();
    dialog().show();
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);    // reset all settings?
    services.messageBoxes.queueAnswer(MsgAnswer::Cancel); // the main window's closing question
    dialog().cmdUserInfo_Click(2);
    // The reset is stored before the main window asks about closing. Cancelling there keeps the
    // program running but does not take the "N" back.
    EXPECT_EQ(stored("Settings\\First"), "N");
    EXPECT_FALSE(dialog().isLoaded());
    EXPECT_TRUE(app::appWindow<app::frmMain>().visible());
    EXPECT_FALSE(app::programEnded());
    ASSERT_EQ(services.messageBoxes.shown().size(), 3u);
    EXPECT_EQ(services.messageBoxes.shown()[1].icon, MsgIcon::Information);
}

TEST_F(UserInfoTest, DraggingTheBackgroundMovesTheBox) {
    dialog().show();
    const Twips left = dialog().left();
    const Twips top = dialog().top();
    dialog().userMouseDown(MouseButton::Left, 0, 300, 300);
    // The box moves by the distance from the point where the button went down: 450 - 300 = 150
    // across and 330 - 300 = 30 down.
    dialog().userMouseMove(MouseButton::Left, 0, 450, 330);
    EXPECT_EQ(dialog().left(), left + 150);
    EXPECT_EQ(dialog().top(), top + 30);
    dialog().userMouseUp(MouseButton::Left, 0, 450, 330);
    // After the release a further movement must not drag the box, so the left edge stays where the
    // drag ended.
    dialog().userMouseMove(MouseButton::None, 0, 900, 900);
    EXPECT_EQ(dialog().left(), left + 150);
}

using NoticeTest = FrameTest;

TEST_F(NoticeTest, CalculationNoticeTakesItsTextFromTheDesignWindowsLanguageFile) {
    writeLanguage("[CalcMsg]\nML00=Please wait.\n");
    // The notice reads the file named in gstrLangFile, a full path, so this must point at the
    // Test.ini that writeLanguage() fills.
    gstrLangFile = program + "/language/Test.ini";
    app::frmCalcMsg& notice = app::appWindow<app::frmCalcMsg>();
    notice.show();
    EXPECT_EQ(notice.lblMsg.caption(), "Please wait.");
    notice.unload();
    // With the key gone, the next load has to blank the caption instead of keeping the earlier
    // text or a built-in one.
    writeLanguage("[CalcMsg]\n");
    notice.show();
    EXPECT_EQ(notice.lblMsg.caption(), "");
}

TEST_F(NoticeTest, AboutBoxClosesOnlyOnItsPicture) {
    app::frmAbout& about = app::appWindow<app::frmAbout>();
    about.show();
    EXPECT_EQ(about.borderStyle(), FormBorderStyle::None);
    EXPECT_FALSE(about.txtAbout.enabled());
    // A click on the form itself has no effect. Without a border there is no title bar to close
    // the box by, so the picture's handler does it.
    about.userClick();
    EXPECT_TRUE(about.visible());
    about.imgExit_Click();
    EXPECT_FALSE(about.isLoaded());
}

} // namespace
} // namespace frame_test
