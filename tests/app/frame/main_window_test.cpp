// The main window: its caption, the closing question with its three answers, File Exit, and the Help,
// Option and Update commands.
#include "frame_fixture.h"

#include "app/frame/frmAbout.h"
#include "app/frame/frmMain.h"
#include "app/frame/frmUserInfo.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"

namespace frame_test {
namespace {

using namespace platform::forms;

class MainWindowTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        useShippedFiles();
    }
    // Looks the window up on each call instead of keeping a reference, so a test can call
    // app::resetAppWindows() and go on with main() afterwards.
    app::frmMain& main() { return app::appWindow<app::frmMain>(); }
    // The save stands in for the design window's, reporting the given outcome.
    void saveReports(app::SaveOutcome outcome) {
        // Replaces any earlier hook but leaves the counter alone: a test that calls saveReports()
        // several times sees saves add up unless it clears it. The hook holds this, so it must not
        // run once the fixture is gone.
        main().designSave = [this, outcome] {
            ++saves;
            app::reportSaveOutcome(outcome);
        };
    }
    int saves = 0;
};

TEST_F(MainWindowTest, CaptionCarriesTheStoredVersion) {
    main().show();
    // Started without the updater: the program's own version, and nothing written for it.
    EXPECT_EQ(main().caption(), "VELDRA v4.0");
    // An empty read shows that the 4.0 in the caption came from the program and was not stored on
    // the way.
    EXPECT_EQ(gIni::mRegRead(std::string(gIni::kRegKey) + "Version\\VMAINVERSION"), "");
    EXPECT_TRUE(app::appWindow<app::frmSubMain>().visible());
    EXPECT_EQ(main().width(), 15405);
    // Drops the windows already shown, so the second show() builds its caption from the version
    // stored next.
    app::resetAppWindows();
    store("Version\\VMAINVERSION", "3.1.2");
    main().show();
    EXPECT_EQ(main().caption(), "VELDRA v3.1.2");
}

TEST_F(MainWindowTest, ClosingQuestionAnswers) {
    main().show();
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::Cancel);
    EXPECT_FALSE(main().userClose());
    EXPECT_TRUE(main().visible());
    EXPECT_FALSE(app::programEnded());
    const auto& box = services.messageBoxes.shown().at(0);
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.title, "Save Project"); // PMSG102 of the English file
    EXPECT_EQ(saves, 0);

    // Yes, but the save dialog is cancelled, the save fails or it never says: the project stays open.
    for (const auto outcome :
         {app::SaveOutcome::Cancelled, app::SaveOutcome::Failed, app::SaveOutcome::NotReported}) {
        saveReports(outcome);
        services.messageBoxes.queueAnswer(MsgAnswer::Yes);
        EXPECT_FALSE(main().userClose());
        EXPECT_EQ(saves, 1);
        // saveReports() does not clear the count, so it is set back here; each round, and the
        // final Yes below, can then expect exactly 1.
        saves = 0;
        EXPECT_TRUE(main().visible());
        EXPECT_FALSE(app::programEnded());
    }

    // The successful save comes last because it ends the program, and the rounds above need it
    // still running.
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(main().userClose());
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(app::programEnded());
}

TEST_F(MainWindowTest, ClosingWithNoEndsWithoutSaving) {
    main().show();
    // The hook is installed although No must not call it: only then does a count of 0 prove that
    // saving was skipped.
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    EXPECT_TRUE(main().userClose());
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(app::programEnded());
}

TEST_F(MainWindowTest, YesOnTheScalingTabTakesTheScalingTemperatureFirst) {
    main().show();
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    design.chkIonAnalysis.setChecked(true);
    // The Scaling tab needs both calcium and sulfate in the analysis. Setting the number is
    // followed by a direct call of the edit handler, which stands in for the user's typing.
    for (int row : {app::tables::ION_CA, app::tables::ION_SO4}) {
        design.grdSSIons[1].grid().setNumber(app::tables::IONS_COL_MGL, row, 100);
        design.grdSSIons_EditChange(1, app::tables::IONS_COL_MGL, row);
    }
    design.sstIF.setTab(1);
    // Stops the test if the tab did not open, since the closing below would then start from
    // another tab and prove nothing about this one.
    ASSERT_EQ(design.sstIF.tab(), 1);
    design.txtScTemp.setText("31");
    std::string seenBySave;
    // The system temperature is read inside the hook, at the moment of saving; read after the
    // close, it would not show that the value was taken over before the save. The hook refers to
    // locals of this test, so it may run only while the test body does.
    main().designSave = [&] {
        seenBySave = design.txtSysTemp.text();
        app::reportSaveOutcome(app::SaveOutcome::Saved);
    };
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    main().userClose();
    // The system temperature box checks the value on the way and shows it in its own format.
    EXPECT_EQ(seenBySave, "31.00");
}

// File Exit asks what closing the window asks: unsaved work is never dropped without a word.
TEST_F(MainWindowTest, ExitAsksTheClosingQuestion) {
    main().show();
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::Cancel);
    main().mnuExit_Click();
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown().at(0).buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(main().visible());
    EXPECT_FALSE(app::programEnded());

    // Yes whose save dialog is cancelled keeps the program too; Yes that saves ends it.
    saveReports(app::SaveOutcome::Cancelled);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    main().mnuExit_Click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(app::programEnded());

    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    main().mnuExit_Click();
    // The count runs on through the test: Cancel adds nothing, Yes with a cancelled save makes 1,
    // and this Yes makes 2.
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(app::programEnded());
}

TEST_F(MainWindowTest, ExitWithNoEndsWithoutSaving) {
    main().show();
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    main().mnuExit_Click();
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(app::programEnded());
}

TEST_F(MainWindowTest, HelpFallsBackToEnglishThenToTheMessage) {
    gstrLanguage = "Korean";
    writeLanguage("[MESSAGE]\nPMSG012=No help file was found.\n", "Korean");
    main().show();
    const fs::path bin = root / "prog" / "bin"; // "Bin" in the design: found whatever its letter case
    struct Case {
        std::vector<const char*> files;
        const char* opened; // "" for the message
    };
    // Each row leaves out the file that won the row before, which fixes the order: Korean.chm,
    // Korean.hlp, English.chm, English.hlp, then the message. The second row also shows that a
    // Korean .hlp goes before an English .chm.
    const Case cases[] = {
        {{"Korean.chm", "Korean.hlp", "English.chm"}, "Korean.chm"},
        {{"Korean.hlp", "English.chm"}, "Korean.hlp"},
        {{"English.chm", "English.hlp"}, "English.chm"},
        {{"English.hlp"}, "English.hlp"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Clears what the previous row left behind; fs::remove just returns false for a file that
        // isn't there.
        for (const char* name : {"Korean.chm", "Korean.hlp", "English.chm", "English.hlp"})
            fs::remove(bin / name);
        for (const char* name : c.files)
            writeFile(bin / name, "help");
        // The recorded launches and boxes pile up over the rows, so each row is measured against
        // the counts just before its click.
        const std::size_t launches = services.launcher.launched().size();
        const std::size_t boxes = services.messageBoxes.shown().size();
        main().mnuCont_Click();
        if (std::string(c.opened).empty()) {
            EXPECT_EQ(services.launcher.launched().size(), launches);
            ASSERT_EQ(services.messageBoxes.shown().size(), boxes + 1);
            EXPECT_EQ(services.messageBoxes.shown().back().text, "No help file was found.");
            EXPECT_EQ(services.messageBoxes.shown().back().title, "Error");
        } else {
            ASSERT_EQ(services.launcher.launched().size(), launches + 1) << c.opened;
            EXPECT_EQ(services.launcher.launched().back().target, (bin / c.opened).string());
        }
    }
}

TEST_F(MainWindowTest, ManualFolderIsMadeAndOpened) {
    main().show();
    main().mnuTecManu_Click();
    EXPECT_TRUE(fs::is_directory(root / "prog" / "Manual"));
    ASSERT_EQ(services.launcher.launched().size(), 1u);
    EXPECT_EQ(services.launcher.launched()[0].kind, ScriptedLauncher::Kind::Path);
}

TEST_F(MainWindowTest, WebLinkOpensOnlyWebAddresses) {
    main().show();
    main().mnuWebLink_Click();
    ASSERT_EQ(services.launcher.launched().size(), 1u);
    EXPECT_EQ(services.launcher.launched()[0].kind, ScriptedLauncher::Kind::Url);
    EXPECT_EQ(services.launcher.launched()[0].target.rfind("https://", 0), 0u);
    for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)"}) {
        store("Settings\\WebSite", address);
        main().mnuWebLink_Click();
    }
    // Still the one launch from the first click: if any of the three addresses had been opened,
    // the count would be higher.
    EXPECT_EQ(services.launcher.launched().size(), 1u);
}

TEST_F(MainWindowTest, AboutShowsVersionAndLastUpdate) {
    store("Version\\VMAINVERSION", "3.0.7");
    store("Version\\LASTUPDATE", "2024-05-01");
    main().show();
    main().mnuAbout_Click();
    app::frmAbout& about = app::appWindow<app::frmAbout>();
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(about.txtAbout.text(), "Ver.3.0.7\nLast Update : 2024-05-01");
    EXPECT_EQ(gvarProgVersion, "3.0.7");
    // A version of a single blank counts as none, so the box falls back to 4.0 while the stored
    // date stays.
    store("Version\\VMAINVERSION", " ");
    main().mnuAbout_Click();
    EXPECT_EQ(about.txtAbout.text(), "Ver.4.0\nLast Update : 2024-05-01");
}

TEST_F(MainWindowTest, PreferenceFillsTheDialogAndShowsItModal) {
    store("UserInfo\\Name", "Ann");
    main().show();
    std::string seen;
    // Queued before the menu click, because the handler acts as the user while the modal dialog is
    // up. The name is read there, as the dialog is no longer loaded once the click returns.
    services.formHost.queueModal([&](Form&) {
        auto& dialog = app::appWindow<app::frmUserInfo>();
        seen = dialog.txtUserInfo[0].text();
        dialog.cmdUserInfo_Click(0);
    });
    main().mnuPref_Click();
    EXPECT_EQ(seen, "Ann");
    EXPECT_FALSE(app::appWindow<app::frmUserInfo>().isLoaded());
}

TEST_F(MainWindowTest, LiveUpdateAsksFirstAndStartsTheUpdaterOnlyAfterwards) {
    main().show();
    // No updater to start: the program stays rather than vanish.
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    main().mnuLvUpdate_Click();
    EXPECT_TRUE(main().visible());
    EXPECT_FALSE(app::programEnded());

    // From here on there is an updater to start, so an empty launch list is due to the answer or
    // the save outcome.
    writeProgram(root / "prog" / "Updater");
    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::Cancel);
    main().mnuLvUpdate_Click();
    EXPECT_TRUE(services.launcher.launched().empty());
    EXPECT_TRUE(main().visible());
    EXPECT_FALSE(app::programEnded());
    EXPECT_EQ(stored("Version\\AUTOUPDATE"), "0"); // the choice is stored before the question

    saveReports(app::SaveOutcome::Cancelled);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    main().mnuLvUpdate_Click();
    EXPECT_TRUE(services.launcher.launched().empty());
    EXPECT_FALSE(app::programEnded());

    saveReports(app::SaveOutcome::Saved);
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    main().mnuLvUpdate_Click();
    ASSERT_EQ(services.launcher.launched().size(), 1u);
    EXPECT_EQ(services.launcher.launched()[0].kind, ScriptedLauncher::Kind::Program);
    EXPECT_EQ(services.launcher.launched()[0].target, program + "/Updater");
    EXPECT_TRUE(services.launcher.launched()[0].arguments.empty());
    EXPECT_TRUE(app::programEnded());
    // Four clicks, answered No, Cancel, Yes and Yes, leave four boxes; another question during the
    // unload would make it 5.
    EXPECT_EQ(services.messageBoxes.shown().size(), 4u); // no second question while unloading
}

} // namespace
} // namespace frame_test
