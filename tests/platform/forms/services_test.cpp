// The scripted services answer only what a test queued, and every launcher refuses the same requests.
#include "platform/forms/services/scripted_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>

namespace platform::forms {
namespace {

// Tests the free functions that application code calls for message boxes, dialogs, launching and
// the wait cursor, with ScriptedServices standing in for the real services. Constructing a
// ScriptedServices installs it behind msgBox, clock(), launcher() and the others, and its end
// restores what was there before. A test queues the user's answers first, makes the calls, and
// then reads the recorded requests. A question for which nothing fitting is queued throws, so a
// forgotten answer cannot pass unnoticed.
TEST(ScriptedMessageBoxes, RecordsEveryBoxAndAnswersQuestionsFromTheQueue) {
    ScriptedServices services;
    services.messageBoxes.queueAnswer(MsgAnswer::Cancel);
    // A box with just an OK button is no question: it returns OK and leaves the queued Cancel for
    // the next box.
    EXPECT_EQ(msgBox("Saved.", MsgButtons::OK, MsgIcon::Information, "Veldra"), MsgAnswer::OK);
    EXPECT_EQ(msgBox("Save changes?", MsgButtons::YesNoCancel, MsgIcon::Critical, "Close", 2),
              MsgAnswer::Cancel);
    ASSERT_EQ(services.messageBoxes.shown().size(), 2u);
    const MessageBoxRequest& question = services.messageBoxes.shown()[1];
    EXPECT_EQ(question.text, "Save changes?");
    EXPECT_EQ(question.title, "Close");
    EXPECT_EQ(question.icon, MsgIcon::Critical);
    EXPECT_EQ(question.defaultButton, 2);
}

TEST(ScriptedMessageBoxes, AQuestionWithoutAQueuedAnswerOrWithAForeignAnswerFails) {
    ScriptedServices services;
    EXPECT_THROW(msgBox("Delete?", MsgButtons::YesNo), std::logic_error);
    // OK is not among the buttons of a Yes/No box, so the queued answer is rejected instead of
    // being handed to code that could not expect it.
    services.messageBoxes.queueAnswer(MsgAnswer::OK);
    EXPECT_THROW(msgBox("Delete?", MsgButtons::YesNo), std::logic_error);
}

TEST(Services, NothingInstalledFailsLoudlyAndScopesRestore) {
    EXPECT_THROW(msgBox("no service"), std::logic_error);
    {
        ScriptedServices services;
        EXPECT_EQ(&clock(), &services.clock);
        // The scripted clock stands at a fixed date, so results that depend on the date are the
        // same on every run.
        EXPECT_EQ(clock().today(), (DateTime{2024, 5, 17, 0, 0, 0}));
    }
    EXPECT_THROW(msgBox("no service"), std::logic_error);
}

TEST(ScriptedFileDialogs, AnswersFromTheQueueAndRecordsTheRequest) {
    ScriptedServices services;
    // An empty optional is a real queued answer, the user's cancel. It differs from an empty
    // queue, which makes the call throw, as openFile does below.
    services.fileDialogs.queueSave(std::nullopt);
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = "Projects (*.zok3)|*.zok3";
    request.fileName = "Plant 1.zok3";
    EXPECT_EQ(fileDialogs().saveFile(request), std::nullopt); // cancelled
    EXPECT_THROW(fileDialogs().openFile(request), std::logic_error);
    // Both dialogs are recorded, including the one that threw: the request is noted before an
    // answer is looked for.
    ASSERT_EQ(services.fileDialogs.shown().size(), 2u);
    EXPECT_TRUE(services.fileDialogs.shown()[0].save);
    EXPECT_EQ(services.fileDialogs.shown()[0].request, request);
}

TEST(FileFilter, SplitsDescriptionsAndPatterns) {
    // Descriptions and patterns alternate between the bars, and semicolons separate the patterns
    // of one entry, with the spaces around them dropped. "Broken" has no pattern after it, so
    // three descriptions give two filters.
    EXPECT_EQ(parseFileFilter("Projects (*.zok3)|*.zok3|Pictures|*.bmp; *.png|Broken"),
              (std::vector<FileFilter>{{"Projects (*.zok3)", {"*.zok3"}}, {"Pictures", {"*.bmp", "*.png"}}}));
    EXPECT_TRUE(parseFileFilter("").empty());
    EXPECT_TRUE(parseFileFilter("No patterns|").empty());
}

TEST(Launcher, OnlyWebAddressesAreOpenedAsUrls) {
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme must be http or https in either case, and a host must follow. A user name, port,
    // path, query and fragment are accepted, but a space or line break anywhere refuses the
    // address.
    const Case cases[] = {
        {"https://www.example.com/", true},
        {"HTTP://example.com/path?q=1#x", true},
        {"http://user@host:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:a@b.c", false},
        {"http://", false},
        {"https:///nohost", false},
        {"http://exa mple.com", false},
        {"http://example.com/\n", false},
        {"", false},
        {"-https://example.com", false},
    };
    ScriptedServices services;
    for (const Case& c : cases) {
        EXPECT_EQ(isWebUrl(c.url), c.web) << c.url;
        // openUrl has to agree with isWebUrl for each address, which shows that the check is made
        // on the way to the launcher and callers need not make it themselves.
        EXPECT_EQ(launcher().openUrl(c.url), c.web ? LaunchResult::Started : LaunchResult::Refused) << c.url;
    }
    // Refused requests never reach an implementation.
    EXPECT_EQ(services.launcher.launched().size(), 3u);
}

TEST(Launcher, ProgramsNeedAnAbsolutePathToAnExecutableAndKeepTheirArguments) {
    ScriptedServices services;
    // A bare name is refused rather than looked up in the search path, even though sh exists on
    // the system.
    EXPECT_EQ(launcher().startProgram("sh", {"-c", "true"}), LaunchResult::Refused);
    EXPECT_EQ(launcher().startProgram("/nonexistent/Updater", {}), LaunchResult::Refused);
    // Creates a file that exists but cannot be executed, so this refusal has a different cause
    // from that of the missing path above. The output directory must exist and be writable.
    const std::string plainFile = std::string(VELDRA_TEST_OUTPUT_DIR) + "/not_a_program.txt";
    std::FILE* f = std::fopen(plainFile.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(launcher().startProgram(plainFile, {}), LaunchResult::Refused); // no execute permission
    // The arguments stay a list and are not joined into a command line: "a b" remains one
    // argument, and the shell characters in the second stay plain text.
    EXPECT_EQ(launcher().startProgram("/bin/sh", {"a b", "$(x); y"}), LaunchResult::Started);
    ASSERT_EQ(services.launcher.launched().size(), 1u);
    EXPECT_EQ(services.launcher.launched()[0].arguments, (std::vector<std::string>{"a b", "$(x); y"}));
    EXPECT_EQ(launcher().openPath("/nonexistent/Manual"), LaunchResult::Refused);
    EXPECT_EQ(launcher().openPath("/tmp"), LaunchResult::Started);
}

TEST(WaitCursor, ScopedWaitCursorRestoresAfterAFailure) {
    ScriptedServices services;
    try {
        ScopedWaitCursor busy;
        EXPECT_TRUE(waitCursor().waiting());
        throw std::runtime_error("calculation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(waitCursor().waiting());
    // Leaving the try block destroys the ScopedWaitCursor before the handler is entered. The
    // history shows exactly one switch on and one switch off, so the cursor is not restored twice.
    EXPECT_EQ(services.waitCursor.history(), (std::vector<bool>{true, false}));
}

} // namespace
} // namespace platform::forms
