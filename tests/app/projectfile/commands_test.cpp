// The project commands: Save with its dialog and questions, Open and the recent files, New, Save As and
// the project named on the command line.
#include "project_fixture.h"

#include "app/frame/frame_support.h"
#include "app/frame/frmCalcMsg.h"
#include "app/frame/gMain.h"
#include "app/projectfile/project_commands.h"
#include "app/projectfile/recent_files.h"

namespace project_test {
namespace {

using platform::forms::MsgAnswer;
using platform::forms::MsgButtons;

// Shared steps for the command tests. savedProject makes a real file from the window, and
// recentList fills the settings and has the menu loaded from them. recentStored and recentMenu
// read the two copies of the recent list, settings and menu, so a test can check that both hold
// the same paths in the same order.
class Commands : public ProjectTest {
protected:
    // A saved project of `cases` cases named <name>1.. in the projects folder.
    std::string savedProject(const std::string& file, int cases, const std::string& name = "Case") {
        // The window's fields are stored as case c, with only the project name changed from one
        // case to the next. The window is left showing the last name, such as "Mine1", and tests
        // of a refused file rely on that to see that nothing was replaced.
        for (int c = 1; c <= cases; ++c) {
            w().txtPJTName.setText(name + std::to_string(c));
            mFormToCase(c);
        }
        // Written directly and not through the Save command, so no dialog or message has to be
        // scripted. Tests that need the file to be the current project set gstrFileName
        // themselves. EXPECT is used because a fatal ASSERT can't stand in a function that returns
        // a value.
        EXPECT_EQ(saveProjectFile(project(file), cases), platform::IniStatus::Ok);
        return project(file);
    }
    void recentList(const std::vector<std::string>& paths) {
        // The count and the entries are separate settings, and the entries are numbered from 1.
        // Entries left above a smaller count are not cleared here, so a reader must stop at the
        // count.
        storeSetting("FileInfo\\FileCnt", std::to_string(paths.size()));
        for (std::size_t i = 0; i < paths.size(); ++i)
            storeSetting("FileInfo\\File" + std::to_string(i + 1), paths[i]);
        gMain::mLoadRecentFiles();
    }
    std::vector<std::string> recentStored() const {
        std::vector<std::string> paths;
        // std::stoi throws when the setting holds no number, so a count that was never written
        // fails the test and is not mistaken for an empty list.
        const int count = std::stoi(stored("FileInfo\\FileCnt"));
        for (int i = 1; i <= count; ++i)
            paths.push_back(stored("FileInfo\\File" + std::to_string(i)));
        return paths;
    }
    std::vector<std::string> recentMenu() const {
        std::vector<std::string> paths;
        // The menu entries are read from 1 up to kRecentFiles, and hidden ones are skipped. The
        // tag holds the full path, while the caption shows the file name alone, so only the tag
        // can be compared with the settings.
        for (int i = 1; i <= kRecentFiles; ++i)
            if (mainWindow().mnuRecFile[i].visible()) paths.push_back(mainWindow().mnuRecFile[i].tag());
        return paths;
    }
    static bool noticeShown() { return app::appWindow<app::frmCalcMsg>().isLoaded(); }
};

TEST_F(Commands, SavingANewProjectAsksForItsNameAndRemembersIt) {
    // This folder does not exist yet. The Save command has to create it before the dialog can
    // start there, which the checks after the click confirm.
    const fs::path folder = root / "new" / "folder";
    storeSetting("FileInfo\\BasePath", folder.string() + "/");
    // The blanks around the name must not reach the dialog: it is expected to propose "Plant A".
    w().txtPJTName.setText("  Plant A ");
    // The second entry in the case list is what makes the saved file end with CASE=2.
    w().cboCase.addItem("2");
    // The path is answered without an extension, and the file is expected with .zok3 added.
    services.fileDialogs.queueSave(project("Plant A"));
    // Cleared before the click, so that the outcome read at the end can only come from this save.
    app::clearSaveOutcome();
    w().cmdPJT_Click(0);

    EXPECT_TRUE(fs::is_directory(folder));
    const auto& dialog = services.fileDialogs.shown().at(0);
    EXPECT_TRUE(dialog.save);
    EXPECT_EQ(dialog.request.fileName, "Plant A");
    EXPECT_EQ(dialog.request.filter, "VELDRA Projection Files(*.zok3)|*.zok3");
    // fs::equivalent asks whether both paths lead to the same directory, so a trailing slash in
    // the setting makes no difference. It needs the folder to exist.
    EXPECT_TRUE(fs::equivalent(dialog.request.startFolder, folder));
    const std::string file = project("Plant A.zok3");
    EXPECT_TRUE(readFile(file).ends_with("[CASE]\r\nCASE=2\r\n"));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"The project has been saved."});
    EXPECT_EQ(services.messageBoxes.shown()[0].title, "Save Project");
    EXPECT_EQ(w().txtFileName.text(), "Plant A");
    EXPECT_EQ(gstrFileName, file);
    // The start folder was root/new/folder; after the save the setting names the folder of the
    // file chosen, so the next dialog would not start from the old one.
    EXPECT_EQ(stored("FileInfo\\BasePath"), project(""));
    EXPECT_EQ(recentStored(), std::vector<std::string>{file});
    EXPECT_EQ(mainWindow().mnuRecFile[1].caption(), "Plant A.zok3");
    EXPECT_TRUE(mainWindow().mnuRecFileBar.visible());
    EXPECT_EQ(app::lastSaveOutcome(), app::SaveOutcome::Saved);

    // Saved again: into the same file, without a dialog or a message.
    w().txtPJTName.setText("Plant B");
    // gstrFileName is set by now, so nothing is queued for the dialog. The counts stay at one
    // dialog and one message from the first save.
    w().cmdPJT_Click(0);
    EXPECT_EQ(services.fileDialogs.shown().size(), 1u);
    EXPECT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(readFile(file).find("PTB00000=Plant B"), std::string::npos);
}

TEST_F(Commands, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string file = project("there.zok3");
    writeFile(file, "old");
    // No has to come first. It leaves the file and the empty gstrFileName as they were, so the
    // second round goes through the dialog again; after a Yes the path would be known and Save
    // would ask nothing.
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        services.fileDialogs.queueSave(file);
        services.messageBoxes.queueAnswer(answer);
        app::clearSaveOutcome();
        w().cmdPJT_Click(0);
        // The last message differs by answer. After No it is the question itself, while after Yes
        // the question has been followed by the message that the project was saved.
        const auto& question = services.messageBoxes.shown().back();
        if (answer == MsgAnswer::No) {
            EXPECT_EQ(question.text, "The file already exists.\nDo you want to replace it?");
            EXPECT_EQ(question.title, "Replace File");
            EXPECT_EQ(question.defaultButton, 2);
            EXPECT_EQ(readFile(file), "old");
            EXPECT_EQ(gstrFileName, "");
            EXPECT_EQ(app::lastSaveOutcome(), app::SaveOutcome::Cancelled);
        } else {
            EXPECT_EQ(question.text, "The project has been saved.");
            EXPECT_EQ(gstrFileName, file);
        }
    }
    // The dialog is told not to ask about overwriting because the command puts its own question;
    // with both, the user would be asked twice.
    EXPECT_FALSE(services.fileDialogs.shown()[0].request.confirmOverwrite);
}

TEST_F(Commands, ACancelledDialogIsSilentAndAFailedSaveSaysSo) {
    services.fileDialogs.queueSave(std::nullopt);
    app::clearSaveOutcome();
    w().cmdPJT_Click(0);
    EXPECT_TRUE(services.messageBoxes.shown().empty());
    EXPECT_EQ(app::lastSaveOutcome(), app::SaveOutcome::Cancelled);

    // A directory with the project's name makes the write fail on every platform without touching
    // permissions. With gstrFileName set to it, Save goes straight to writing, and the directory
    // must still be there afterwards.
    fs::create_directories(root / "projects" / "taken.zok3");
    gstrFileName = project("taken.zok3");
    w().cmdPJT_Click(0);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("could not be saved"), std::string::npos);
    EXPECT_NE(messageTexts()[0].find(project("taken.zok3")), std::string::npos);
    EXPECT_EQ(app::lastSaveOutcome(), app::SaveOutcome::Failed);
    EXPECT_TRUE(fs::is_directory(project("taken.zok3")));

    // A new project saved into a folder that is not there: said so, and the path is not remembered.
    gstrFileName.clear();
    // Unlike the start folder taken from the settings, the folder of a chosen file is not created.
    // The path stays empty after the failure, so a later Save asks for a name again.
    services.fileDialogs.queueSave(project("gone/p.zok3"));
    w().cmdPJT_Click(0);
    EXPECT_NE(messageTexts().back().find("could not be saved"), std::string::npos);
    EXPECT_EQ(gstrFileName, "");
    EXPECT_TRUE(recentMenu().empty());
}

// The notice "Working. Please wait..." shows while a project loads, never behind a question, the file
// dialog or a refusal.
TEST_F(Commands, TheLoadingNoticeStaysAwayFromQuestionsDialogsAndRefusals) {
    // Stands between the program and the scripted services. Each question, message or dialog is
    // first noted if the loading notice is up at that moment, then passed on, so the queued
    // answers work as usual. One object serves as both interfaces and keeps a single list.
    struct Watch : platform::forms::MessageBoxes, platform::forms::FileDialogs {
        explicit Watch(platform::forms::ScriptedServices& s) : scripted(s) {}
        platform::forms::MsgAnswer show(const platform::forms::MessageBoxRequest& request) override {
            note(request.text);
            return scripted.messageBoxes.show(request);
        }
        std::optional<std::string> openFile(const platform::forms::FileDialogRequest& request) override {
            note("the open dialog");
            return scripted.fileDialogs.openFile(request);
        }
        std::optional<std::string> saveFile(const platform::forms::FileDialogRequest& request) override {
            note("the save dialog");
            return scripted.fileDialogs.saveFile(request);
        }
        void note(const std::string& what) {
            // A local struct has no fixture object to call on, which is why noticeShown is static.
            if (noticeShown()) behindNotice.push_back(what);
        }
        platform::forms::ScriptedServices& scripted;
        std::vector<std::string> behindNotice;
    } watch(services);
    platform::forms::ServiceSet set;
    set.messageBoxes = &watch;
    set.fileDialogs = &watch;
    // Declared after watch and set, so it is destroyed before them and the services it installs
    // never outlive the objects they point to.
    const platform::forms::ScopedServices scoped(set);

    const std::string good = savedProject("good.zok3", 2);
    const std::string bad = project("bad.zok3");
    // The [CASE] section is there but its count is no number, so the file is refused only after it
    // has been chosen and looked at.
    writeFile(bad, "[CASE]\nCASE=x\n");
    // With a TDS in the feed, Open asks its question first. The refused file leaves the TDS in
    // place, so the question comes again before the good file.
    w().txtTDS[0].setText("1500");
    for (const std::string& file : {bad, good}) {
        services.messageBoxes.queueAnswer(MsgAnswer::No); // save the project shown first?
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();
    }
    // Set after the opens, because opening the good file puts that file in the list.
    recentList({bad});
    mainWindow().mnuRecFile_Click(1);
    EXPECT_EQ(gstrFileName, good);
    EXPECT_EQ(recentMenu(), std::vector<std::string>{bad}) << "the refused file stays where it was";
    EXPECT_EQ(watch.behindNotice, std::vector<std::string>{});
    // Guards against an empty check: two questions before the opens and two refusals of the bad
    // file make at least four messages that passed through the watch.
    EXPECT_GE(services.messageBoxes.shown().size(), 4u);
}

// A value present in the file but refused by its control takes the new project's value, never the case
// read before it, and the load reports each such case and key once, at its end. A missing key still
// leaves what the case before it had.
TEST_F(Commands, RefusedValuesTakeTheNewProjectsValueAndAreReportedOnce) {
    std::string text = readFile(savedProject("refused.zok3", 3));
    // Replaces a key's line in one case only. The search starts at the section's header, so the
    // same key in an earlier case is passed over. The end lies behind the line break, so a null
    // value removes the whole line and leaves no blank one.
    const auto put = [&](const std::string& section, const std::string& keyName, const char* value) {
        const std::size_t at = text.find(keyName + "=", text.find("[" + section + "]"));
        ASSERT_NE(at, std::string::npos) << section << " " << keyName;
        const std::size_t end = text.find("\r\n", at) + 2;
        text.replace(at, end - at, value == nullptr ? "" : keyName + "=" + value + "\r\n");
    };
    // Case 2 gets a valid 70 and case 3 the unusable "abc". The expected 75 is the new project's
    // recovery; a 70 would mean that case 2's value had been carried over. The feed key shows the
    // opposite rule: set to 1 in case 2 and removed from case 3, it stays checked.
    put("2_System", "MSS00201", "70");
    put("2_Feed", "FCK00000", "1");
    put("3_System", "MSS00201", "abc");
    put("3_System", "MTB00000", "7");
    put("3_UNIT", "UCB00000", "9");
    put("3_Feed", "FCK00000", nullptr);
    const std::string file = project("refused.zok3");
    writeFile(file, text);
    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();

    ASSERT_EQ(w().cboCase.text(), "3");
    EXPECT_EQ(w().grdSSPass.grid().text(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY), "75");
    EXPECT_EQ(w().txtPassQty.text(), "1");
    EXPECT_EQ(w().cboUnit[0].listIndex(), 0);
    EXPECT_TRUE(w().chkIonAnalysis.isChecked()) << "a missing key keeps the case read before it";
    const auto& shown = services.messageBoxes.shown();
    ASSERT_EQ(shown.size(), 1u); // the report alone: a new project's window holds nothing to save
    EXPECT_EQ(shown[0].title, "Input Check");
    // The whole text is compared, so the order of the keys counts too. It is not the order of the
    // edits above, and the valid 70 and the missing key must not appear.
    EXPECT_EQ(shown[0].text, "Some values in the project file\n" + file +
                                 "\ncould not be used and were replaced by those of a new project:\n"
                                 "Case 3: UCB00000\nCase 3: MTB00000\nCase 3: MSS00201");
    EXPECT_FALSE(noticeShown());
}

// The array table takes 1 to 999 vessels and 1 to 9 elements per vessel, whole numbers: a file asking
// for another plant is refused like any value its cell cannot take, so that no Result ever works out a
// plant the window could not have made.
TEST_F(Commands, VesselAndElementCountsTheWindowCannotTakeAreRefused) {
    const std::string plant = readFile(std::string(VELDRA_TEST_DATA_DIR) + "/plants/split.zok3");
    struct Case {
        const char* keyName;
        const char* value;
        int row;
        const char* templateValue; // the new project's array 1
    };
    // Values just outside the ranges (0 and 1000 vessels, 10 elements), one far outside, a
    // fraction, and one for the hybrid table, whose key starts with H.
    const Case cases[] = {
        {"MSS10201", "0", ARRAY_ROW_VESSELS, "1"},    {"MSS10201", "1000", ARRAY_ROW_VESSELS, "1"},
        {"MSS10301", "10", ARRAY_ROW_ELEMENTS, "6"},  {"MSS10301", "19419", ARRAY_ROW_ELEMENTS, "6"},
        {"MSS10301", "2.5", ARRAY_ROW_ELEMENTS, "6"}, {"H1030101", "12", ARRAY_ROW_ELEMENTS, "6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keyName) + "=" + c.value);
        std::string text = plant;
        const std::size_t at = text.find(std::string(c.keyName) + "=");
        ASSERT_NE(at, std::string::npos);
        // Stops at the first character of the line break, whichever kind the file uses, so only
        // the key and its value are replaced.
        const std::size_t end = text.find_first_of("\r\n", at);
        text.replace(at, end - at, std::string(c.keyName) + "=" + c.value);
        const std::string file = project("asks.zok3");
        writeFile(file, text);
        w().txtTDS[0].setText(""); // nothing worth saving: Open asks no question
        // Messages add up over the loop because the services are shared, so each round is measured
        // from its own start. Exactly one more is allowed, the report.
        const std::size_t before = services.messageBoxes.shown().size();
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();

        ASSERT_EQ(services.messageBoxes.shown().size(), before + 1);
        EXPECT_EQ(
            services.messageBoxes.shown().back().text,
            "Some values in the project file\n" + file +
                "\ncould not be used and were replaced by those of a new project:\nCase 1: " + c.keyName);
        const platform::Grid& table =
            c.keyName[0] == 'H' ? w().grdSSHybrid[1].grid() : w().grdSSArray[1].grid();
        EXPECT_EQ(table.text(1, c.row), c.templateValue);
        // The stored case is checked as well as the visible table. If the refused number stayed in
        // the case grid, showing or saving that case later would bring it back.
        EXPECT_EQ(w().grdSSCase.grid().text(1, c.keyName[0] == 'H' ? CASE_ROW_HYBRID(1, 1, 1, c.row)
                                                                   : CASE_ROW_ARRAY(1, 1, c.row)),
                  c.templateValue);
    }
}

TEST_F(Commands, TheRecentFileListKeepsFiveNewestFirst) {
    const std::vector<std::string> five{"/p/1.zok3", "/p/2.zok3", "/p/3.zok3", "/p/4.zok3", "/p/5.zok3"};
    struct Case {
        std::vector<std::string> before;
        std::string put;
        std::vector<std::string> after;
    };
    // An empty list, a full one whose oldest entry drops out, a path already listed that moves up
    // without being doubled, and the top entry, which changes nothing. The paths name no real
    // files, as the list is kept without opening them.
    const Case cases[] = {
        {{}, "/p/new.zok3", {"/p/new.zok3"}},
        {five, "/p/new.zok3", {"/p/new.zok3", "/p/1.zok3", "/p/2.zok3", "/p/3.zok3", "/p/4.zok3"}},
        {five, "/p/3.zok3", {"/p/3.zok3", "/p/1.zok3", "/p/2.zok3", "/p/4.zok3", "/p/5.zok3"}},
        {five, "/p/1.zok3", five},
    };
    for (const Case& c : cases) {
        // A new window for each row, so that menu entries from the row before can't make the check
        // pass.
        loadWindow(platform::NumberLocale::point());
        recentList(c.before);
        mPutRecentFile(c.put);
        EXPECT_EQ(recentStored(), c.after) << c.put;
        EXPECT_EQ(recentMenu(), c.after) << c.put;
        EXPECT_EQ(stored("FileInfo\\BasePath"), "/p/");
    }
    recentList(five);
    // Entry 4 goes to the top and 1 to 3 each move down one place, while 5, below the gap, stays
    // where it was.
    mMoveRecentFileToTop(4);
    EXPECT_EQ(recentStored(),
              (std::vector<std::string>{"/p/4.zok3", "/p/1.zok3", "/p/2.zok3", "/p/3.zok3", "/p/5.zok3"}));
    EXPECT_EQ(mainWindow().mnuRecFile[1].caption(), "4.zok3");
}

TEST_F(Commands, OpeningLoadsEveryCaseAndShowsTheLast) {
    const std::string file = savedProject("three.zok3", 3);
    // savedProject left its values in the window; loading the window anew makes sure that what is
    // checked below came from the file.
    loadWindow(platform::NumberLocale::point());
    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();
    EXPECT_TRUE(services.messageBoxes.shown().empty()) << "a window without a TDS holds nothing to save";
    EXPECT_EQ(services.fileDialogs.shown()[0].request.filter,
              "VELDRA Projection Files(*.zok3)|*.zok3|All files(*.*)|*.*");
    EXPECT_EQ(w().cboCase.listCount(), 3);
    EXPECT_EQ(w().cboCase.text(), "3");
    EXPECT_EQ(w().txtPJTName.text(), "Case3");
    // The window shows case 3, but case 1 must still be stored under its own column.
    EXPECT_EQ(store().text(1, CASE_ROW_PROJECT_NAME), "Case1");
    EXPECT_EQ(gstrFileName, file);
    EXPECT_EQ(w().txtFileName.text(), "three");
    // A new project has this box checked and an opened one does not, so this tells the two
    // starting states apart.
    EXPECT_FALSE(w().chkSystem[7].isChecked());
    EXPECT_EQ(recentStored(), std::vector<std::string>{file});
    EXPECT_FALSE(noticeShown());
}

TEST_F(Commands, OpeningAsksFirstWhenTheFeedHoldsATds) {
    const std::string file = savedProject("p.zok3", 1);
    w().txtTDS[0].setText("1500");
    // Cancel has to stop the command before the file dialog, so no file is queued.
    services.messageBoxes.queueAnswer(MsgAnswer::Cancel);
    mainWindow().mnuOpen_Click();
    EXPECT_EQ(services.messageBoxes.shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_TRUE(services.fileDialogs.shown().empty());
    EXPECT_FALSE(noticeShown());

    // Asked once: the question is not put again once the file is chosen.
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();
    EXPECT_EQ(services.messageBoxes.shown().size(), 2u);
    EXPECT_EQ(gstrFileName, file);

    // An empty TDS box counts as 0: nothing is asked.
    w().txtTDS[0].setText("");
    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();
    EXPECT_EQ(services.messageBoxes.shown().size(), 2u);
    EXPECT_EQ(gstrFileName, file);
}

TEST_F(Commands, AFileThatIsNoProjectIsRefusedAndChangesNothing) {
    const std::string current = savedProject("mine.zok3", 1, "Mine");
    gstrFileName = current;
    w().txtFileName.setText("mine");
    // A known list and current path are set up first, so that a refusal which touched either of
    // them would show.
    recentList({current});
    const std::string other = project("notes.txt");
    writeFile(other, "shopping list\n");
    services.fileDialogs.queueOpen(other);
    mainWindow().mnuOpen_Click();
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(messageTexts()[0].find("is not a project file"), std::string::npos);
    EXPECT_EQ(w().txtPJTName.text(), "Mine1");
    EXPECT_EQ(gstrFileName, current);
    EXPECT_EQ(w().txtFileName.text(), "mine");
    EXPECT_EQ(recentStored(), std::vector<std::string>{current});
    EXPECT_FALSE(noticeShown());

    // A recent entry whose file is gone is refused the same way.
    fs::remove(current);
    // Entry 1 is the file just removed. The refusal comes from the file itself, and the project in
    // the window stays.
    mainWindow().mnuRecFile_Click(1);
    EXPECT_NE(messageTexts().back().find("does not exist"), std::string::npos);
    EXPECT_EQ(w().txtPJTName.text(), "Mine1");
}

TEST_F(Commands, ARecentEntryOpensItsFileAndMovesUp) {
    const std::string a = savedProject("a.zok3", 1, "A");
    const std::string b = savedProject("b.zok3", 2, "B");
    recentList({a, b});
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    mainWindow().mnuRecFile_Click(2);
    EXPECT_EQ(w().txtPJTName.text(), "B2");
    EXPECT_EQ(recentStored(), (std::vector<std::string>{b, a}));
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    // After the first open, entry 1 is b. Opening the entry already on top must leave the order
    // alone.
    mainWindow().mnuRecFile_Click(1);
    EXPECT_EQ(recentStored(), (std::vector<std::string>{b, a}));
}

TEST_F(Commands, NewStartsFromTheTemplateAndStopsWhenTheAskedSaveDidNotHappen) {
    w().txtPJTName.setText("work");
    w().txtSysRecv.setText("60");
    services.messageBoxes.queueAnswer(MsgAnswer::Yes);
    // The user answers Yes and then cancels the file dialog. Since nothing was saved, New has to
    // stop and keep the work; acting on the Yes alone would lose it.
    services.fileDialogs.queueSave(std::nullopt);
    mainWindow().mnuNew_Click();
    EXPECT_EQ(services.messageBoxes.shown()[0].text, "Do you want to save the current project?");
    EXPECT_EQ(w().txtPJTName.text(), "work");

    // A second case and a path are added so that the reset has something to clear: the case list
    // and the store must both shrink to one case, and the path must be emptied.
    w().cboCase.addItem("2");
    gstrFileName = "/somewhere/x.zok3";
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    mainWindow().mnuNew_Click();
    EXPECT_EQ(w().txtPJTName.text(), "");
    EXPECT_EQ(w().txtSysRecv.text(), "75.00");
    EXPECT_EQ(w().txtPJTDate.text(), app::todayShortDate());
    EXPECT_TRUE(w().chkSystem[7].isChecked());
    EXPECT_EQ(w().cboCase.listCount(), 1);
    EXPECT_EQ(store().columnCount(), 1);
    EXPECT_EQ(gstrFileName, "");
    EXPECT_EQ(w().txtFileName.text(), "");
    EXPECT_EQ(w().sstIF.tab(), 0);
}

TEST_F(Commands, SaveAsThatIsCancelledKeepsThePathThereWas) {
    services.fileDialogs.queueSave(std::nullopt);
    mainWindow().mnuSaveAs_Click();
    EXPECT_EQ(gstrFileName, "");

    const std::string old = savedProject("old.zok3", 1);
    gstrFileName = old;
    // The box is made to differ from the current path, so the "old" expected below proves that a
    // cancelled Save As writes the name back.
    w().txtFileName.setText("changed");
    services.fileDialogs.queueSave(std::nullopt);
    mainWindow().mnuSaveAs_Click();
    EXPECT_EQ(gstrFileName, old);
    EXPECT_EQ(w().txtFileName.text(), "old");

    services.fileDialogs.queueSave(project("new.zok3"));
    mainWindow().mnuSaveAs_Click();
    EXPECT_EQ(gstrFileName, project("new.zok3"));
    EXPECT_EQ(w().txtFileName.text(), "new");
}

TEST_F(Commands, AProjectOnTheCommandLineIsOpenedWhileTheWindowLoads) {
    const std::string file = savedProject("cmd line.zok3", 2, "Cmd");
    recentList({"/p/1.zok3", "/p/2.zok3", "/p/3.zok3", "/p/4.zok3", "/p/5.zok3"});
    // The argument has blanks outside the quotes and one inside the file name. The outer blanks
    // and the quotes must go, and the inner blank must stay. The recent list is already full, so
    // its fifth entry drops out.
    loadWindow(platform::NumberLocale::point(), "  \"" + file + "\" ");
    EXPECT_EQ(gstrFileName, file);
    EXPECT_EQ(w().cboCase.listCount(), 2);
    EXPECT_EQ(w().txtPJTName.text(), "Cmd2");
    EXPECT_EQ(w().txtFileName.text(), "cmd line");
    EXPECT_EQ(w().sstIF.tab(), 0);
    EXPECT_EQ(recentStored(),
              (std::vector<std::string>{file, "/p/1.zok3", "/p/2.zok3", "/p/3.zok3", "/p/4.zok3"}));
    EXPECT_FALSE(noticeShown());

    // A file that is not there leaves the window as a new project with 75.00 recovery, and the
    // path from the load before must not remain.
    loadWindow(platform::NumberLocale::point(), project("missing.zok3"));
    EXPECT_EQ(gstrFileName, "");
    EXPECT_EQ(w().txtSysRecv.text(), "75.00");
    EXPECT_NE(messageTexts().back().find("does not exist"), std::string::npos);
}

} // namespace
} // namespace project_test
