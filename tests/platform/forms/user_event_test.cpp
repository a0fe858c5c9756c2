// A failing handler ends only its own user event: the writes made before the failure stay, the user is
// told in one message box, and the next event is handled as if nothing had happened.
#include "sample_window.h"

#include "platform/forms/services/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace veldra_test {
namespace {

struct FailingCase {
    const char* what;
    std::function<void(SampleWindow&)> arm; // makes one handler write, then fail
    std::function<void(SampleWindow&)> act; // the user's action that runs it
    const char* event;                      // how the report names the event
};

void PrintTo(const FailingCase& c, std::ostream* os) {
    *os << c.what;
}

class FailingHandler : public ::testing::TestWithParam<FailingCase> {};

TEST_P(FailingHandler, IsReportedOnceAndKeepsWhatItWrote) {
    const FailingCase& c = GetParam();
    ScriptedServices services;
    SampleWindow w;
    w.show();
    c.arm(w);
    EXPECT_NO_THROW(c.act(w));
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u) << c.what;
    const MessageBoxRequest& box = services.messageBoxes.shown()[0];
    EXPECT_NE(box.text.find("disk full"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(c.event), std::string::npos) << box.text;
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(w.lblTitle.caption(), "written before the failure") << c.what;

    // The program goes on: the same action, no longer failing, runs normally.
    w.lblTitle.setCaption("");
    w.calls.clear();
    w.cmdOK.onClick = [&w] { w.note("cmdOK_Click"); };
    w.cmdOK.userClick();
    EXPECT_EQ(w.count("cmdOK_Click"), 1);
    EXPECT_EQ(services.messageBoxes.shown().size(), 1u);
}

// A handler that writes something visible and then fails.
std::function<void()> writesThenFails(SampleWindow& w) {
    return [&w] {
        w.lblTitle.setCaption("written before the failure");
        throw std::runtime_error("disk full");
    };
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfUserInput, FailingHandler,
    ::testing::Values(
        FailingCase{"button click", [](SampleWindow& w) { w.cmdOK.onClick = writesThenFails(w); },
                    [](SampleWindow& w) { w.cmdOK.userClick(); }, "cmdOK click"},
        FailingCase{"typing", [](SampleWindow& w) { w.txtName.onChange = writesThenFails(w); },
                    [](SampleWindow& w) { w.txtName.userType("7"); }, "txtName typing"},
        FailingCase{"check box", [](SampleWindow& w) { w.chkOption.onClick = writesThenFails(w); },
                    [](SampleWindow& w) { w.chkOption.userClick(); }, "chkOption click"},
        FailingCase{"list pick", [](SampleWindow& w) { w.cboList.onClick = writesThenFails(w); },
                    [](SampleWindow& w) { w.cboList.userPick(1); }, "cboList pick"},
        FailingCase{"tab pick",
                    [](SampleWindow& w) { w.sstMain.onTabClick = [f = writesThenFails(w)](int) { f(); }; },
                    [](SampleWindow& w) { w.sstMain.userPickTab(2); }, "sstMain tab pick"},
        FailingCase{"up-down arrow", [](SampleWindow& w) { w.udcCount.onUpClick = writesThenFails(w); },
                    [](SampleWindow& w) { w.udcCount.userUp(); }, "udcCount up"},
        FailingCase{
            "key",
            [](SampleWindow& w) { w.txtName.onKeyDown = [f = writesThenFails(w)](int&, int) { f(); }; },
            [](SampleWindow& w) { w.txtName.userKeyDown(13, 0); }, "txtName key down"},
        FailingCase{"timer tick", [](SampleWindow& w) { w.tmrTick.onTimer = writesThenFails(w); },
                    [](SampleWindow& w) { w.tmrTick.tick(); }, "tmrTick timer"},
        FailingCase{"menu", [](SampleWindow& w) { w.mnuFile.onClick = writesThenFails(w); },
                    [](SampleWindow& w) { w.mnuFile.userClick(); }, "mnuFile click"},
        FailingCase{"validation on a focus move",
                    [](SampleWindow& w) {
                        w.txtTDS[1].setFocus();
                        w.txtTDS[1].onValidate = [f = writesThenFails(w)](bool&) { f(); };
                    },
                    [](SampleWindow& w) { w.userMoveFocus(&w.txtName); }, "frmSample focus move"}));

TEST(UserEvent, AHandlerRunFromCodeFailsTheEventThatRanIt) {
    // The click sets the check box from code; its handler fails: the click's handler ends there and the
    // user sees one report, named after the click.
    ScriptedServices services;
    SampleWindow w;
    w.show();
    w.chkOption.onClick = [] { throw std::logic_error("bad state"); };
    w.cmdOK.onClick = [&w] {
        w.note("before");
        w.chkOption.setChecked(true);
        w.note("after");
    };
    w.calls.clear();
    w.cmdOK.userClick();
    EXPECT_EQ(w.count("before"), 1);
    EXPECT_EQ(w.count("after"), 0);
    EXPECT_TRUE(w.chkOption.isChecked());
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(services.messageBoxes.shown()[0].text.find("cmdOK click"), std::string::npos);
}

TEST(UserEvent, ANestedEventLoopHandlesItsOwnEvents) {
    // A modal window's loop runs inside a click: a failure in that window is its own event, and the
    // click goes on once the modal window is closed.
    ScriptedServices services;
    SampleWindow w;
    w.show();
    w.txtName.onChange = [] { throw 42; };
    w.cmdOK.onClick = [&w] {
        {
            const platform::NestedEventLoop loop;
            w.txtName.userType("x");
        }
        w.note("after the modal window");
    };
    w.calls.clear();
    w.cmdOK.userClick();
    EXPECT_EQ(w.count("after the modal window"), 1);
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(services.messageBoxes.shown()[0].text.find("txtName typing"), std::string::npos);
    EXPECT_NE(services.messageBoxes.shown()[0].text.find("unknown failure"), std::string::npos);
}

TEST(UserEvent, AFailingTableHandlerLeavesTheEntryAndTheTableUsable) {
    ScriptedServices services;
    Form window("frmTable");
    GridControl table(&window, "grdSSIons", 0);
    table.grid().setColumnCount(3);
    table.grid().setRowCount(3);
    int changes = 0;
    table.events().editChange = [](int, int) { throw std::runtime_error("no ion table"); };
    table.events().change = [&changes](int, int) { ++changes; };
    auto& g = table.grid();
    ASSERT_TRUE(g.userBeginEdit());
    EXPECT_FALSE(g.userEditText("120")); // the event failed, the keystroke's text stays
    EXPECT_EQ(g.text(1, 1), "120");
    ASSERT_EQ(services.messageBoxes.shown().size(), 1u);
    EXPECT_NE(services.messageBoxes.shown()[0].text.find("grdSSIons(0) typing"), std::string::npos);
    EXPECT_TRUE(g.userCommitEdit().ok());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(g.userMoveTo(2, 2));
}

TEST(UserEvent, WithoutServicesAFailureStillEndsOnlyTheEvent) {
    platform::UserEventFailureReporter none;
    const auto previous = platform::setUserEventFailureReporter(none);
    bool ran = false;
    EXPECT_FALSE(platform::dispatchUserEvent("test event", [] { throw std::runtime_error("x"); }));
    EXPECT_TRUE(platform::dispatchUserEvent("test event", [&ran] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(platform::insideUserEvent());
    platform::setUserEventFailureReporter(previous);
}

} // namespace
} // namespace veldra_test
