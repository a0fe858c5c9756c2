// A window with one control of every kind, as a later window of the program would declare it, whose
// handlers record their calls.
#pragma once

#include "platform/forms/forms.h"

#include <string>
#include <vector>

namespace veldra_test {

using namespace platform::forms;

// Binds handlers in the constructor, builds the layout in design(), and gathers what happened in
// one list of strings, calls. Most handlers turn their event and its arguments into a line through
// note(), so a test drives a control and then compares the list. Two work differently: the key
// handler of txtCaseInfo acts on the text, and the grid's tip handler fills in a tip; neither
// leaves a line. rejectTds is the one switch that changes how a handler answers. The handlers
// capture this, so the form must outlive any event they can receive.
class SampleForm : public Form {
public:
    // The controls are constructed by their member initializers before this body runs, so they can
    // be bound here. The control arrays are still empty at this point: design() adds their
    // elements later, and the functions given to bindEvents must reach each of those with its own
    // index.
    SampleForm() : Form("frmSample") {
        txtTDS.bindEvents([this](TextBox& box, int index) {
            box.onChange = [this, index] { note("txtTDS_Change(" + std::to_string(index) + ")"); };
            // The call is recorded before the answer is given, so a refused validation leaves a
            // line too. cancel is written each time, false included, whatever value came in.
            box.onValidate = [this, index](bool& cancel) {
                note("txtTDS_Validate(" + std::to_string(index) + ")");
                cancel = rejectTds;
            };
            box.onLostFocus = [this, index] { note("txtTDS_LostFocus(" + std::to_string(index) + ")"); };
            box.onKeyDown = [this, index](int& keyCode, int shiftState) {
                note("txtTDS_KeyDown(" + std::to_string(index) + "," + std::to_string(keyCode) + "," +
                     std::to_string(shiftState) + ")");
            };
        });
        // Ctrl+A selects the whole text: 65 is the key code of A, and the shift state must equal
        // Ctrl exactly, so other modifiers held with it do not match. The caret goes to 0 first,
        // then the selection is stretched over the text's size. keyCode is a reference, and
        // zeroing it tells the caller that the key has been used.
        txtCaseInfo.onKeyDown = [this](int& keyCode, int shiftState) {
            if (keyCode == 65 && shiftState == shift::Ctrl) {
                txtCaseInfo.setSelStart(0);
                txtCaseInfo.setSelLength(static_cast<int>(txtCaseInfo.text().size()));
                keyCode = 0;
            }
        };
        // The text is read while the event runs, so the line shows what the box held at that
        // moment, for instance "cboUnit_Click GPM".
        cboUnit.onClick = [this] { note("cboUnit_Click " + cboUnit.text()); };
        cboUnit.onDropDown = [this] { note("cboUnit_DropDown " + cboUnit.text()); };
        lstModel.onClick = [this] { note("lstModel_Click " + lstModel.text()); };
        chkIonAnalysis.onClick = [this] { note("chkIonAnalysis_Click"); };
        optFeed.bindEvents([this](OptionButton& option, int index) {
            option.onClick = [this, index] { note("optFeed_Click(" + std::to_string(index) + ")"); };
        });
        cmdPJT.bindEvents([this](CommandButton& button, int index) {
            button.onClick = [this, index] { note("cmdPJT_Click(" + std::to_string(index) + ")"); };
        });
        // The number recorded is the tab that was left, not the one now in front.
        sstIF.onTabClick = [this](int previous) { note("sstIF_Click(" + std::to_string(previous) + ")"); };
        udcPass.onUpClick = [this] { note("udcPass_UpClick"); };
        udcPass.onDownClick = [this] { note("udcPass_DownClick"); };
        scrGH.onChange = [this] { note("scrGH_Change " + std::to_string(scrGH.value())); };
        mnuExit.onClick = [this] { note("mnuExit_Click"); };
        grdSSPass.events().editChange = [this](int col, int row) {
            note("grdSSPass_EditChange(" + std::to_string(col) + "," + std::to_string(row) + ")");
        };
        grdSSPass.events().change = [this](int col, int row) {
            note("grdSSPass_Change(" + std::to_string(col) + "," + std::to_string(row) + ")");
        };
        grdSSPass.events().comboSelChange = [this](int col, int row) {
            note("grdSSPass_ComboSelChange(" + std::to_string(col) + "," + std::to_string(row) + ")");
        };
        // Answers for row 1 only, with a text worked out from the column: column 2 gives "GPM :
        // 200". For other rows the request is left as it came.
        grdSSPass.events().textTipFetch = [](int col, int row, platform::TipRequest& tip) {
            if (row == 1) {
                tip.text = "GPM : " + std::to_string(col * 100);
                tip.show = true;
            }
        };
    }

    MenuItem mnuFile{this, "mnuFile"};
    MenuItem mnuExit{this, "mnuExit"};
    Frame framPJT{this, "framPJT"};
    ControlArray<Label> lblPJT{this, "lblPJT"};
    TextBox txtCaseInfo{this, "txtCaseInfo"};
    ControlArray<TextBox> txtTDS{this, "txtTDS"};
    ComboBox cboUnit{this, "cboUnit"};
    ListBox lstModel{this, "lstModel"};
    CheckBox chkIonAnalysis{this, "chkIonAnalysis"};
    ControlArray<OptionButton> optFeed{this, "optFeed"};
    ControlArray<CommandButton> cmdPJT{this, "cmdPJT"};
    TabStrip sstIF{this, "sstIF"};
    Label lblOnTab{this, "lblOnTab"};
    UpDown udcPass{this, "udcPass"};
    TextBox txtPassQty{this, "txtPassQty"};
    PictureBox picBase{this, "picBase"};
    Image imgPump{this, "imgPump"};
    Line linFlow{this, "linFlow"};
    Shape sapTip{this, "sapTip"};
    ScrollBar scrGH{this, "scrGH"};
    Timer tmrSpeed{this, "tmrSpeed"};
    GridControl grdSSPass{this, "grdSSPass"};

    // Set to true by a test to make the txtTDS boxes refuse validation; it is read at each event,
    // so it can be changed while the window is shown.
    bool rejectTds = false;
    // The recorded lines, oldest first; design() empties the list as its last step.
    std::vector<std::string> calls;
    void note(std::string call) { calls.push_back(std::move(call)); }

protected:
    void design() override {
        setCaption("Sample of every control");
        setStartUpPosition(StartUpPosition::Manual);
        move(0, 0, 12000, 9000);
        setFont(Font{"Verdana", 9});
        mnuFile.setCaption("&File");
        mnuExit.setCaption("E&xit");
        mnuExit.setParentMenu(&mnuFile);

        framPJT.setCaption("Project");
        framPJT.move(120, 60, 5400, 1500);
        const char* captions[] = {"Project Name", "Case Info"};
        // Positions inside a container count from that container: the labels stand at 300 and 720
        // within the frame, the second beside the text box placed at 680.
        for (int i = 0; i < 2; ++i) {
            Label& label = lblPJT.add(i);
            label.setCaption(captions[i]);
            label.setContainer(&framPJT);
            label.move(120, 300 + 420 * i, 1500, 285);
        }
        txtCaseInfo.setContainer(&framPJT);
        txtCaseInfo.setMultiLine(true);
        txtCaseInfo.setScrollBars(ScrollBars::Vertical);
        txtCaseInfo.move(1700, 680, 3500, 700);
        txtCaseInfo.setText("case note");

        // Three boxes side by side, at 5700, 6700 and 7700; each is 900 wide, which leaves a gap
        // of 100.
        for (int f = 0; f <= 2; ++f)
            txtTDS.add(f).move(5700 + 1000 * f, 180, 900, 315);
        cboUnit.setStyle(ComboStyle::DropdownList);
        for (const char* unit : {"m3/hr", "GPM", "GPD"})
            cboUnit.addItem(unit);
        cboUnit.setListIndex(0);
        cboUnit.move(5700, 600, 1500, 315);
        lstModel.addItem("RE-8040");
        lstModel.addItem("RE-4040");
        lstModel.move(7400, 600, 1500, 700);
        chkIonAnalysis.setCaption("Ion analysis");
        chkIonAnalysis.move(5700, 1000, 1600, 285);
        for (int i = 0; i < 2; ++i) {
            OptionButton& option = optFeed.add(i);
            option.setCaption(i == 0 ? "One feed" : "Two feeds");
            option.move(9100 + 1300 * i, 600, 1250, 285);
        }
        optFeed[0].setValue(true);
        const char* buttons[] = {"Save", "Result"};
        for (int i = 0; i < 2; ++i) {
            CommandButton& button = cmdPJT.add(i);
            button.setCaption(buttons[i]);
            button.move(9100 + 1300 * i, 1000, 1250, 420);
        }
        cmdPJT[1].setStyle(ButtonStyle::Graphical);
        cmdPJT[1].setBackColor(Color::rgb(255, 230, 230));

        // Tabs count from 0. The label goes on tab 2 and the up-down, text box and grid on tab 0,
        // while tab 1 stays empty, so switching tabs changes which controls are in sight.
        sstIF.setTabCount(3);
        sstIF.setTabCaption(0, "Feed");
        sstIF.setTabCaption(1, "Scaling");
        sstIF.setTabCaption(2, "System");
        sstIF.move(120, 1700, 6000, 3000);
        lblOnTab.setCaption("On the System tab");
        lblOnTab.setContainer(&sstIF, 2);
        lblOnTab.move(240, 600, 2500, 285);
        udcPass.setRange(1, 2);
        udcPass.setContainer(&sstIF, 0);
        udcPass.move(1300, 600, 255, 400);
        txtPassQty.setContainer(&sstIF, 0);
        txtPassQty.setLocked(true);
        txtPassQty.setText("1");
        txtPassQty.move(240, 600, 1000, 315);
        grdSSPass.setContainer(&sstIF, 0);
        grdSSPass.move(240, 1100, 5500, 1700);
        platform::Grid& grid = grdSSPass.grid();
        grid.setColumnCount(2);
        grid.setRowCount(3);
        grid.setHeadRowCount(2);
        grid.setHeadText(1, 0, "Pass 1");
        grid.setHeadText(1, 1, "value");
        grid.setHeadText(2, 0, "Pass 2");
        grid.setHeadText(2, 1, "value");
        grid.setText(0, 1, "Feed");
        grid.setText(0, 2, "Recovery");
        grid.setText(0, 3, "Arrays");
        grid.setColumnWidth(0, 12);
        grid.setColumnWidth(-1, 10);
        // Column -1 addresses the whole row, here both data columns. Row 3 becomes a combo whose
        // choices are separated by tabs, and the "2" set below is one of them.
        grid.setCellType(-1, 2, platform::CellType::number(0, 100, 2));
        grid.setCellType(-1, 3, platform::CellType::combo("1\t2\t3\t"));
        grid.setText(1, 1, "120.5");
        grid.setText(1, 2, "75");
        grid.setText(1, 3, "2");
        // Only the cell in column 2, row 1 is locked, with a grey ground; its neighbour in column
        // 1 stays open to editing, so both cases can be tried in one row.
        grid.setLocked(2, 1, true);
        grid.setBackColor(2, 1, platform::Rgb(220, 220, 220));
        platform::TipStyle tips;
        tips.mode = platform::TipMode::Floating;
        grid.setTipStyle(tips);

        picBase.setBackColor(Color::rgb(238, 248, 255));
        picBase.move(6300, 1700, 5400, 3000);
        imgPump.setContainer(&picBase);
        imgPump.setStretch(true);
        imgPump.setBorderStyle(BorderStyle::FixedSingle);
        imgPump.move(300, 300, 600, 600);
        linFlow.setContainer(&picBase);
        // The line joins its neighbours: it starts at 900, the picture's right edge (300 + 600),
        // and ends at 3900, the shape's left edge, at 600, the middle height of both.
        linFlow.setEnds(900, 600, 3900, 600);
        linFlow.setBorderColor(Color::rgb(0, 0, 255));
        linFlow.setBorderWidth(2);
        sapTip.setContainer(&picBase);
        sapTip.setShape(ShapeKind::RoundedRectangle);
        sapTip.setFillStyle(FillStyle::Solid);
        sapTip.setFillColor(Color::rgb(255, 255, 192));
        sapTip.move(3900, 300, 1200, 600);
        scrGH.setMax(26);
        scrGH.move(6300, 4750, 5400, 255);
        tmrSpeed.setInterval(500);
        tmrSpeed.setEnabled(false);
        // The handlers are already bound while the setters above run, so choosing a list entry or
        // an option may leave lines. Clearing last lets a test begin with an empty list; setters
        // added after this could put lines in it.
        calls.clear();
    }
};

} // namespace veldra_test
