// The focus protocol: validate on the control losing the focus (a cancel keeps the focus there and
// runs no lost-focus), then lost focus, then got focus of the new control.
#include "sample_window.h"

#include <gtest/gtest.h>

namespace veldra_test {
namespace {

class Focus : public ::testing::Test {
protected:
    void SetUp() override {
        w.load();
        ASSERT_TRUE(w.txtTDS[0].setFocus());
        w.calls.clear();
    }
    SampleWindow w;
};

TEST_F(Focus, AcceptedValidationRunsLostFocusThenGotFocus) {
    EXPECT_TRUE(w.txtName.setFocus());
    EXPECT_EQ(w.calls,
              (std::vector<std::string>{"txtTDS_Validate(0)", "txtTDS_LostFocus(0)", "txtName_GotFocus"}));
    EXPECT_EQ(w.activeControl(), &w.txtName);
}

TEST_F(Focus, CancelledValidationKeepsTheFocusAndSkipsLostFocus) {
    w.rejectTds = true;
    EXPECT_FALSE(w.txtName.setFocus());
    EXPECT_EQ(w.activeControl(), &w.txtTDS[0]);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"txtTDS_Validate(0)"}));
    // Once the entry is accepted the focus moves and lost focus runs.
    w.rejectTds = false;
    EXPECT_TRUE(w.txtTDS[1].setFocus());
    EXPECT_EQ(w.calls, (std::vector<std::string>{"txtTDS_Validate(0)", "txtTDS_Validate(0)",
                                                 "txtTDS_LostFocus(0)", "txtTDS_GotFocus(1)"}));
}

TEST_F(Focus, ATargetThatCausesNoValidationSkipsValidate) {
    w.cmdOK.setCausesValidation(false);
    w.rejectTds = true;
    EXPECT_TRUE(w.cmdOK.setFocus());
    EXPECT_EQ(w.calls, (std::vector<std::string>{"txtTDS_LostFocus(0)"}));
}

TEST_F(Focus, ControlsTheUserCannotReachRefuseTheFocus) {
    w.txtName.setVisible(false);
    w.cmdOK.setEnabled(false);
    w.chkOption.setContainer(&w.sstMain, 1); // on a tab that is not shown
    EXPECT_FALSE(w.txtName.setFocus());
    EXPECT_FALSE(w.cmdOK.setFocus());
    EXPECT_FALSE(w.chkOption.setFocus());
    EXPECT_FALSE(w.lblTitle.setFocus()); // labels never take it
    EXPECT_EQ(w.activeControl(), &w.txtTDS[0]);
    EXPECT_TRUE(w.calls.empty());
}

TEST_F(Focus, HidingTheFocusedControlOrTurningItsTabAwayDropsTheFocus) {
    w.txtTDS[0].setVisible(false);
    EXPECT_EQ(w.activeControl(), nullptr);
    w.chkOption.setContainer(&w.sstMain, 0);
    ASSERT_TRUE(w.chkOption.setFocus());
    w.sstMain.setTab(1);
    EXPECT_EQ(w.activeControl(), nullptr);
}

} // namespace
} // namespace veldra_test
