// Setting a value from code runs the control's handler at once, exactly once, and only when the value
// changes; user input that reaches the same value runs it the same way.
#include "sample_window.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>

namespace veldra_test {
namespace {

// One row of the table below. The test runs set twice on the same window, so a setter must ask for
// the same value each time and must really change it the first time.
struct ValueCase {
    // Used in failure messages and, with its punctuation replaced, as the test's name, so it must
    // stay unique within the table after that replacement.
    const char* what;
    std::function<void(SampleWindow&)> set;
    // Compared with the recorded call as text, arguments included: element 2 of the text box array
    // reports "txtTDS_Change(2)", and going to tab 2 reports "sstMain_Click(0)".
    const char* handler;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase; without it a failing case is printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.what;
}

class ValueSetFromCode : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueSetFromCode, FiresOnceAndNotAgainForTheSameValue) {
    const ValueCase& c = GetParam();
    SampleWindow w;
    w.load();
    // Drops whatever loading recorded, so the counts below come from the setter alone.
    w.calls.clear();
    c.set(w);
    EXPECT_EQ(w.count(c.handler), 1) << c.what;
    // The total must stay at 1: a second call would make it 2, while a handler that never ran
    // would already have failed above.
    c.set(w);
    EXPECT_EQ(w.count(c.handler), 1) << c.what << ": the same value again must fire nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryValueControl, ValueSetFromCode,
    ::testing::Values(
        ValueCase{"text box text", [](SampleWindow& w) { w.txtName.setText("7.5"); }, "txtName_Change"},
        ValueCase{"text box of an array", [](SampleWindow& w) { w.txtTDS[2].setText("350"); },
                  "txtTDS_Change(2)"},
        ValueCase{"editable combo text", [](SampleWindow& w) { w.cboEdit.setText("GPD"); }, "cboEdit_Change"},
        ValueCase{"editable combo list index", [](SampleWindow& w) { w.cboEdit.setListIndex(1); },
                  "cboEdit_Click"},
        ValueCase{"pick-only combo list index", [](SampleWindow& w) { w.cboList.setListIndex(2); },
                  "cboList_Click"},
        ValueCase{"pick-only combo text", [](SampleWindow& w) { w.cboList.setText("bar"); }, "cboList_Click"},
        ValueCase{"list box index", [](SampleWindow& w) { w.lstItems.setListIndex(0); }, "lstItems_Click"},
        ValueCase{"check box value", [](SampleWindow& w) { w.chkOption.setChecked(true); },
                  "chkOption_Click"},
        ValueCase{"check box grayed", [](SampleWindow& w) { w.chkOption.setValue(CheckValue::Grayed); },
                  "chkOption_Click"},
        ValueCase{"disabled check box",
                  [](SampleWindow& w) {
                      // Disabled first, so the value is set while the control is disabled; the
                      // handler is still expected.
                      w.chkOption.setEnabled(false);
                      w.chkOption.setChecked(true);
                  },
                  "chkOption_Click"},
        ValueCase{"hidden check box",
                  [](SampleWindow& w) {
                      // Same order as for the disabled box: hidden before the value changes.
                      w.chkOption.setVisible(false);
                      w.chkOption.setChecked(true);
                  },
                  "chkOption_Click"},
        ValueCase{"option turned on", [](SampleWindow& w) { w.optB.setValue(true); }, "optB_Click"},
        ValueCase{"tab strip tab", [](SampleWindow& w) { w.sstMain.setTab(2); }, "sstMain_Click(0)"},
        ValueCase{"up-down value", [](SampleWindow& w) { w.udcCount.setValue(3); }, "udcCount_Change"},
        ValueCase{"scroll bar value", [](SampleWindow& w) { w.scrView.setValue(26); }, "scrView_Change"}),
    [](const ::testing::TestParamInfo<ValueCase>& param) {
        // GoogleTest allows only letters, digits and underscores in a parameter name, so "up-down
        // value" becomes "up_down_value".
        std::string name = param.param.what;
        // The cast matters because isalnum is undefined for a negative char.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ValueEvents, TurningAnOptionOffFiresNothingAndOnlyItsGroupIsCleared) {
    SampleWindow w;
    w.load();
    w.calls.clear();
    w.optB.setValue(true);
    EXPECT_FALSE(w.optA.value());    // same frame: turned off, without its handler
    EXPECT_TRUE(w.optOther.value()); // on the form itself: another group
    // Comparing the whole list, not one count, also proves that optA's handler stayed silent when
    // optA was turned off.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"optB_Click"}));
    w.optB.setValue(false);
    EXPECT_EQ(w.calls.size(), 1u);
}

TEST(ValueEvents, UserClicksOnADisabledCheckBoxDoNothingWhileCodeStillFires) {
    SampleWindow w;
    w.chkOption.setEnabled(false);
    w.calls.clear();
    w.chkOption.userClick();
    EXPECT_EQ(w.chkOption.value(), CheckValue::Unchecked);
    EXPECT_TRUE(w.calls.empty());
    w.chkOption.setEnabled(true);
    // Two clicks bring the box back to Unchecked, so the value alone would look as if nothing had
    // happened; the count of 2 shows that both took effect.
    w.chkOption.userClick();
    w.chkOption.userClick();
    EXPECT_EQ(w.chkOption.value(), CheckValue::Unchecked);
    EXPECT_EQ(w.count("chkOption_Click"), 2);
}

TEST(ValueEvents, LockedTextBoxRefusesTypingButNotCode) {
    SampleWindow w;
    w.txtName.setLocked(true);
    w.calls.clear();
    w.txtName.userType("typed");
    EXPECT_EQ(w.txtName.text(), "");
    w.txtName.setText("from code");
    // The list was cleared before the typing, so this single entry also shows that the refused
    // typing fired nothing.
    EXPECT_EQ(w.calls, (std::vector<std::string>{"txtName_Change"}));
}

TEST(ValueEvents, TypingIsCutToTheMaximumLength) {
    SampleWindow w;
    w.txtName.setMaxLength(6);
    // Eight characters against a limit of six: the first six, "123.45", are kept and the entry is
    // not refused as a whole.
    w.txtName.userType("123.4567");
    EXPECT_EQ(w.txtName.text(), "123.45");
    w.txtName.setText("123.4567"); // code is not limited
    EXPECT_EQ(w.txtName.text(), "123.4567");
}

TEST(ValueEvents, ComboEntriesKeepTheSelectionOnTheirEntry) {
    SampleWindow w;
    w.cboList.setListIndex(1); // "Bar"
    w.calls.clear();
    // Inserting at 0 pushes "Bar" from index 1 to 2, and the selection moves with it.
    w.cboList.addItem("atm", 0);
    EXPECT_EQ(w.cboList.listIndex(), 2);
    EXPECT_EQ(w.cboList.text(), "Bar");
    // Removes the selected entry itself, which leaves no selection rather than passing it to a
    // neighbour.
    w.cboList.removeItem(2);
    EXPECT_EQ(w.cboList.listIndex(), -1);
    EXPECT_EQ(w.cboList.text(), "");
    EXPECT_TRUE(w.calls.empty()); // entry changes run no handler
    EXPECT_THROW(w.cboList.setListIndex(7), std::out_of_range);
    EXPECT_THROW(w.cboList.setText("kPa"), std::invalid_argument);
}

TEST(ValueEvents, EditableComboTextFollowsAnEqualEntry) {
    SampleWindow w;
    w.cboEdit.setText("gpm");
    EXPECT_EQ(w.cboEdit.listIndex(), 1);
    // A text equal to no entry resets the index to -1; the earlier 1 is not kept.
    w.cboEdit.setText("gpd");
    EXPECT_EQ(w.cboEdit.listIndex(), -1);
}

TEST(ValueEvents, UpDownArrowsStepWithinTheRangeAndAlwaysReportTheClick) {
    SampleWindow w;
    w.udcCount.setValue(5);
    w.calls.clear();
    w.udcCount.userUp(); // at the top: no change, but the click is reported
    EXPECT_EQ(w.calls, (std::vector<std::string>{"udcCount_UpClick"}));
    // 5 is the top of the range, so code asking for 6 gets an exception, where the user's arrow
    // simply stays put.
    EXPECT_THROW(w.udcCount.setValue(6), std::out_of_range);
}

// Of the four ticks only the second counts; each of the others has exactly one condition missing.
TEST(ValueEvents, TimerTicksOnlyWhileLoadedEnabledAndWithAnInterval) {
    SampleWindow w;
    w.tmrTick.tick(); // the window is not loaded: a timer of an unloaded window never runs
    w.load();
    w.tmrTick.tick();
    w.tmrTick.setEnabled(false);
    w.tmrTick.tick();
    // Enabled again so that the zero interval is the only thing stopping the last tick.
    w.tmrTick.setEnabled(true);
    w.tmrTick.setInterval(0);
    w.tmrTick.tick();
    EXPECT_EQ(w.count("tmrTick_Timer"), 1);
}

TEST(ValueEvents, HandlersRunBeforeTheSetterReturnsAndMaySetOtherValues) {
    // The design's water-source lists mirror each other: a handler that sets another control fires that
    // control's handler inside its own run.
    SampleWindow w;
    w.load();
    w.calls.clear();
    // This replaces the handler that did the recording, so it notes its own call, and does so
    // before setting the text to fix the expected order.
    w.cboList.onClick = [&w] {
        w.note("cboList_Click");
        w.txtName.setText(w.cboList.text());
    };
    w.cboList.setListIndex(0);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"cboList_Click", "txtName_Change"}));
    // The handler read the combo's text during its run, so the new selection must be in place
    // before the handler is called.
    EXPECT_EQ(w.txtName.text(), "Kg/cm2");
}

} // namespace
} // namespace veldra_test
