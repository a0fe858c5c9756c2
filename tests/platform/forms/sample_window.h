// A small window with one control of each kind whose handlers count their calls and record their order.
#pragma once

#include "platform/forms/forms.h"

#include <map>
#include <string>
#include <vector>

namespace veldra_test {

using namespace platform::forms;

// Serves as the common test window: its handlers write their names into calls, and tests compare
// that list to see what ran and in which order. The constructor only binds handlers, which does
// not load the window; the first touch of a control does, running design and then Form_Load. Since
// design runs again after an unload, it must set up the controls completely each time. The
// counters and the log belong to the object and are not reset by an unload, apart from the
// clearing of calls in design.
class SampleWindow : public Form {
public:
    SampleWindow() : Form("frmSample") {
        // No element of txtTDS exists yet at this point. The array keeps this function and runs it
        // for its elements as they are made, both for those of the design and for later run-time
        // copies. The index is captured by value, so each handler reports its own element.
        txtTDS.bindEvents([this](TextBox& box, int index) {
            box.onChange = [this, index] { note("txtTDS_Change(" + std::to_string(index) + ")"); };
            box.onValidate = [this, index](bool& cancel) {
                note("txtTDS_Validate(" + std::to_string(index) + ")");
                // Read when the validation runs, not when the handler is bound, so a test can
                // switch rejectTds between two focus moves.
                cancel = rejectTds;
            };
            box.onLostFocus = [this, index] { note("txtTDS_LostFocus(" + std::to_string(index) + ")"); };
            box.onGotFocus = [this, index] { note("txtTDS_GotFocus(" + std::to_string(index) + ")"); };
        });
        txtName.onChange = [this] { note("txtName_Change"); };
        txtName.onGotFocus = [this] { note("txtName_GotFocus"); };
        cboEdit.onChange = [this] { note("cboEdit_Change"); };
        cboEdit.onClick = [this] { note("cboEdit_Click"); };
        cboList.onClick = [this] { note("cboList_Click"); };
        lstItems.onClick = [this] { note("lstItems_Click"); };
        chkOption.onClick = [this] { note("chkOption_Click"); };
        optA.onClick = [this] { note("optA_Click"); };
        optB.onClick = [this] { note("optB_Click"); };
        // The handler receives the tab that was shown before, so the recorded number is the one
        // being left, not the one picked.
        sstMain.onTabClick = [this](int previous) {
            note("sstMain_Click(" + std::to_string(previous) + ")");
        };
        udcCount.onChange = [this] { note("udcCount_Change"); };
        udcCount.onUpClick = [this] { note("udcCount_UpClick"); };
        scrView.onChange = [this] { note("scrView_Change"); };
        cmdOK.onClick = [this] { note("cmdOK_Click"); };
        tmrTick.onTimer = [this] { note("tmrTick_Timer"); };
        mnuFile.onClick = [this] { note("mnuFile_Click"); };
    }

    ControlArray<TextBox> txtTDS{this, "txtTDS"};
    TextBox txtName{this, "txtName"};
    ComboBox cboEdit{this, "cboEdit"};
    ComboBox cboList{this, "cboList"};
    ListBox lstItems{this, "lstItems"};
    CheckBox chkOption{this, "chkOption"};
    Frame framGroup{this, "framGroup"};
    OptionButton optA{this, "optA"};
    OptionButton optB{this, "optB"};
    OptionButton optOther{this, "optOther"}; // outside the frame: a group of its own
    TabStrip sstMain{this, "sstMain"};
    UpDown udcCount{this, "udcCount"};
    ScrollBar scrView{this, "scrView"};
    CommandButton cmdOK{this, "cmdOK"};
    Label lblTitle{this, "lblTitle"};
    ControlArray<Label> lblDot{this, "lblDot"};
    Timer tmrTick{this, "tmrTick"};
    MenuItem mnuFile{this, "mnuFile"};

    bool rejectTds = false;
    int loads = 0;
    int designs = 0;
    std::vector<std::string> calls;

    int count(const std::string& call) const {
        int n = 0;
        // Compares the whole text, index included: "txtTDS_Change(5)" does not count calls from
        // element 4.
        for (const auto& c : calls)
            n += c == call ? 1 : 0;
        return n;
    }
    void note(std::string call) { calls.push_back(std::move(call)); }

protected:
    void design() override {
        ++designs;
        setCaption("Sample");
        move(0, 0, 9000, 6000);
        // Stacks the three boxes 400 apart, with tops at 120, 520 and 920. Tests rely on the
        // indexes 0 to 2 and on the width of 1200.
        for (int f = 0; f <= 2; ++f)
            txtTDS.add(f).move(120, 120 + 400 * f, 1200, 300);
        txtName.move(1500, 120, 2000, 300);
        cboEdit.move(1500, 520, 2000, 300);
        cboEdit.addItem("m3/hr");
        cboEdit.addItem("GPM");
        cboList.setStyle(ComboStyle::DropdownList);
        cboList.addItem("Kg/cm2");
        cboList.addItem("Bar");
        cboList.addItem("psig");
        lstItems.addItem("one");
        lstItems.addItem("two");
        lstItems.addItem("three");
        chkOption.setCaption("Option");
        framGroup.setCaption("Group");
        framGroup.move(4000, 120, 2000, 1500);
        optA.setContainer(&framGroup);
        optB.setContainer(&framGroup);
        // The containers are set before the values because option buttons exclude each other
        // within their container. With optA in the frame and optOther on the window, both can be
        // on at once.
        optA.setValue(true);
        optOther.setValue(true);
        sstMain.setTabCount(3);
        udcCount.setRange(0, 5);
        scrView.setMax(26);
        cmdOK.setCaption("OK");
        lblTitle.setCaption("Title");
        // The template for run-time copies: load passes on its caption and tip text, so tests look
        // for these values in the copy.
        Label& dot = lblDot.add(0);
        dot.setCaption("*");
        dot.setVisible(false);
        dot.setTipText("template");
        tmrTick.setInterval(500);
        mnuFile.setCaption("&File");
        // Setting values above can run handlers that are already bound, and those calls are not
        // what a test wants to see. Form_Load runs after design, so its own entry stays in the
        // list.
        calls.clear();
    }
    void Form_Load() override {
        ++loads;
        note("Form_Load");
    }
};

} // namespace veldra_test
