// The design-time layout of the design window: places of its controls, list items, captions and the
// layouts of its tables.
#include "app/input/frmSubMain.h"

#include "app/frame/hover_buttons.h"
#include "app/frame/unit_lists.h"
#include "app/results/gDrow.h"

#include "app/tables/design_tables.h"
#include "app/tables/table_layouts.h"

#include <string>

namespace app {

using namespace platform::forms;
using namespace app::tables;

namespace {

// Appends the texts in the order given and clears nothing first, so an entry's position in the
// call is its position in the list. Calling it twice on one box would list the entries twice.
void addItems(ComboBox& box, std::initializer_list<const char*> items) {
    for (const char* item : items)
        box.addItem(item);
}

// Puts a control into its container, then sizes it, and hands back the same control with its own
// type, so that a call can go on with setStyle or setCaption. A null container means the window
// itself. The page number counts for the tabbed sstIF (0 feed, 1 scaling, 2 system); other parents
// get -1. Coordinates are written relative to the parent, so moving a frame takes its contents
// along.
template <class C>
C& place(C& control, Control* container, int page, int left, int top, int width, int height) {
    control.setContainer(container, page);
    control.move(left, top, width, height);
    return control;
}

} // namespace

// Builds the window once, from the header inwards. The order matters: designHeader adds the tab
// control and the twelve lblSystem labels that the system tab later fills, and designFeedTab adds
// the lblTemp labels that the scaling and system tabs move into place. Running a tab before these
// would reach for array members that do not exist yet.
void frmSubMain::design() {
    setCaption("DESIGN");
    setFont(Font{"Verdana", 9});
    setControlBox(false);
    move(0, 0, 15360, 13620);
    designHeader();
    designFeedTab();
    designScaleTab();
    designSystemTab();
    designWorkTables();
}

void frmSubMain::designHeader() {
    place(framPJT, nullptr, -1, 30, -90, 12525, 2175);
    static const char* const kLabels[] = {"Project Name", "Projected By", "Company", "E-Mail",
                                          "Homepage",     "Case Info",    "Case",    "Version",
                                          "Date",         "Unit",         "Option"};
    // The labels fill two columns of six: i / 6 gives the column and i % 6 the line. "Version", 7,
    // lands at left 120 + 6200 = 6320 and top 240 + 300 = 540, level with txtPJTVer, whose top is
    // 510. "Unit", 9, leaves the grid for the unit frame.
    for (int i = 0; i <= 10; ++i) {
        Label& label = lblPJT.add(i);
        label.setCaption(kLabels[i]);
        if (i == 9)
            place(label, &framUnit, -1, 120, 30, 2400, 240);
        else
            place(label, &framPJT, -1, 120 + 6200 * (i / 6), 240 + 300 * (i % 6), 1500, 240);
    }
    // "Option" carries a language text but names nothing on the header: it stays out of sight.
    lblPJT[10].setVisible(false);
    // The order must follow labels 0 to 4, since the same index sets both lines. A box sits 30
    // above its label so that the two texts look level.
    TextBox* const boxes[] = {&txtPJTName, &txtPJTBy, &txtComp, &txtEMail, &txtHomePage};
    for (int i = 0; i < 5; ++i)
        place(*boxes[i], &framPJT, -1, 1700, 210 + 300 * i, 4300, 285);
    place(txtCaseInfo, &framPJT, -1, 1700, 1710, 10600, 400);
    txtCaseInfo.setMultiLine(true);
    txtCaseInfo.setScrollBars(ScrollBars::Vertical);
    // The case list and the text box below take the same spot, so one of them has to be hidden
    // whenever the other shows. The list is the one in view at the start.
    place(cboCase, &framPJT, -1, 7900, 210, 1000, 315);
    place(txtCase, &framPJT, -1, 7900, 210, 1000, 285).setVisible(false);
    place(txtPJTVer, &framPJT, -1, 7900, 510, 1500, 285);
    place(txtPJTDate, &framPJT, -1, 7900, 810, 1500, 285);
    // Locked, borderless and grey, the file name reads as plain text but stays a text box, so a
    // long path can still be scrolled and selected.
    place(txtFileName, &framPJT, -1, 7900, 1110, 4400, 285);
    txtFileName.setLocked(true);
    txtFileName.setBorderStyle(BorderStyle::None);
    txtFileName.setBackColor(Color::rgb(192, 192, 192));
    static const char* const kButtons[] = {"Save", "Result", "Exit", "Open", "+", "-"};
    // "Result" stands on the window itself, just under the unit frame, which ends at 1800. The
    // others lie in the header frame: "Save" at 10000, "Open" at 11200, and "+" and "-" at 9000
    // and 9420, next to the case list they follow.
    for (int i = 0; i <= 5; ++i) {
        CommandButton& button = designHoverButton(cmdPJT.add(i));
        button.setCaption(kButtons[i]);
        if (i == 1)
            place(button, nullptr, -1, 12600, 1830, 2625, 525);
        else
            place(button, &framPJT, -1,
                  i == 0   ? 10000
                  : i == 3 ? 11200
                           : 9000 + 420 * (i - 4),
                  i == 0 || i == 3 ? 210 : 210, i >= 4 ? 400 : 1100, 315);
    }
    // "Exit" has no place of its own: the formula gives it 9000 + 420 * (2 - 4) = 8160, on top of
    // the case list. Showing it needs a new position first.
    cmdPJT[2].setVisible(false);

    place(framUnit, nullptr, -1, 12600, 0, 2625, 1800);
    static const char* const kUnitLabels[] = {"", "Flow", "Pressure", "Flux", "Temp"};
    // The whole label array is added here although the unit frame uses 1 to 4 alone. Labels 0 and
    // 5 to 11 wait without a place until designSystemTab puts them on its page.
    for (int i = 0; i <= 11; ++i)
        lblSystem.add(i);
    // Combo and unit list share the index kind, while the label is one further on because label 0
    // belongs to the system tab. For kind 2, label 3 reads "Flux" at 330 + 720 = 1050, with its
    // combo at 1020. A new order of unitLists() would need the captions reordered too.
    for (int kind = 0; kind <= 3; ++kind) {
        place(lblSystem[kind + 1], &framUnit, -1, 120, 330 + 360 * kind, 1000, 240)
            .setCaption(kUnitLabels[kind + 1]);
        ComboBox& unit = place(cboUnit.add(kind), &framUnit, -1, 1200, 300 + 360 * kind, 1300, 315);
        unit.setStyle(ComboStyle::DropdownList);
        for (std::string_view name : unitLists()[static_cast<std::size_t>(kind)])
            unit.addItem(std::string(name));
    }

    place(sstIF, nullptr, -1, 0, 2100, 15200, 11130);
    // These page numbers are the ones the place calls below pass with sstIF, so a tab inserted
    // before another shifts them all.
    sstIF.setTabCount(3);
    sstIF.setTabCaption(0, "Feed");
    sstIF.setTabCaption(1, "Scaling");
    sstIF.setTabCaption(2, "System");

    static const char* const kViews[] = {"D", "O", "m", "M", "A", "V", "E", "a", "v", "e", "C", "L", "c"};
    // Thirteen buttons of width 210 stand edge to edge from 9120 to 11850, where cboWidth begins.
    // The strip starts out hidden and needs setVisible before it can be used.
    for (int i = 0; i <= 12; ++i) {
        CommandButton& view = place(cmdView.add(i), nullptr, -1, 9120 + 210 * i, 2100, 210, 240);
        view.setCaption(kViews[i]);
        view.setVisible(false);
    }
    place(cboWidth, nullptr, -1, 9120 + 210 * 13, 2100, 600, 315);
    cboWidth.setStyle(ComboStyle::DropdownList);
    addItems(cboWidth, {"1", "2", "3"});
    cboWidth.setVisible(false);
}

void frmSubMain::designFeedTab() {
    place(framFeedMain, &sstIF, 0, 60, 420, 15000, 7500);
    // The feed tabs are a strip of heads over the top of the feed frame, level with its left edge.
    place(sstFeed, &sstIF, 0, 60, 540, 14990, 400).zOrder(0);
    sstFeed.setTabCount(3);
    sstFeed.setTabCaption(0, "Total");
    sstFeed.setTabCaption(1, "Feed 1");
    sstFeed.setTabCaption(2, "Feed 2");
    // One line per value: the label (language keys FL00..FL12) at the left, the feed's box beside it.
    constexpr int kTop = 660, kLine = 370, kBox = 1900;
    const auto line = [&](int k) { return kTop + kLine * k; };
    const int labelLine[] = {0, -1, 1, 2, 3, 4, -1, 5, 6, 7, 8, 9, -1};
    for (int i = 0; i <= 12; ++i) {
        Label& label = lblFeed.add(i);
        if (labelLine[i] >= 0) place(label, &framFeedMain, -1, 240, line(labelLine[i]) + 40, 1600, 240);
    }
    // The further feed data sit under the value boxes, where their four columns have room.
    constexpr int kInfoTop = kTop + kLine * 10 + 300;
    place(lblFeed[1], &framFeedMain, -1, 11900, kTop + 40, 700, 240);
    place(lblFeed[6], &framFeedMain, -1, 240, kInfoTop - 300, 2900, 240);
    place(lblFeed[12], &framFeedMain, -1, 11900, line(1) + 40, 2900, 240);
    static const char* const kFeedLabels[] = {
        "Number of Feed", "Date :",  "Water Source", "TDS mg/l as Ion", "Temperature", "Feed",        "etc",
        "E cond",         "Feed pH", "Total Cation", "Total Anion",     "Extra Ion",   "Auto Balance"};
    for (int i = 0; i <= 12; ++i)
        lblFeed[i].setCaption(kFeedLabels[i]);
    place(txtFeedQty, &framFeedMain, -1, kBox, line(0), 500, 285).setLocked(true);
    place(udcFeed, &framFeedMain, -1, kBox + 500, line(0), 255, 285);
    // Two feeds are the limit throughout this tab: the strip has two feed heads and the loop below
    // makes controls for the total and feeds 1 and 2. The count box is locked, so the user cannot
    // type past this range.
    udcFeed.setRange(1, 2);
    place(chkIonAnalysis, &framFeedMain, -1, 5400, line(0), 1800, 285).setCaption("Ion Analysis");

    // Index 0 is the total, 1 and 2 are the feeds. The three sets lie on the same coordinates, so
    // they cover one another and just one set should be visible at a time.
    for (int f = 0; f <= 2; ++f) {
        place(cboFeed.add(f), &framFeedMain, -1, kBox, line(1), 3300, 315).setStyle(ComboStyle::DropdownList);
        place(txtTDS.add(f), &framFeedMain, -1, kBox, line(2), 1200, 285);
        place(txtTemp.add(f), &framFeedMain, -1, kBox, line(3), 1200, 285);
        place(txtGPM.add(f), &framFeedMain, -1, kBox, line(4), 1200, 285);
        place(txtPercent.add(f), &framFeedMain, -1, kBox + 2000, line(4), 900, 285);
        // The conductivity and the ion sums are worked out from the feed, never typed, and so is the
        // total's TDS, the feeds' blend: they look as the other computed boxes do, greyed, and still show
        // their figures.
        place(txtEcond.add(f), &framFeedMain, -1, kBox, line(5), 1200, 285).setLocked(true);
        // The total's pH is the mixed water's, computed from the feeds: it is shown, not typed.
        place(txtFeedpH.add(f), &framFeedMain, -1, kBox, line(6), 1200, 285).setLocked(f == 0);
        place(txtTotCat.add(f), &framFeedMain, -1, kBox, line(7), 1200, 285).setLocked(true);
        place(txtTotAn.add(f), &framFeedMain, -1, kBox, line(8), 1200, 285).setLocked(true);
        for (TextBox* computed : {&txtEcond[f], &txtTotCat[f], &txtTotAn[f]})
            computed->setEnabled(false);
        if (f == 0) txtTDS[f].setEnabled(false);
        place(txtExtraIon.add(f), &framFeedMain, -1, kBox, line(9), 1200, 285);
        // The total's table is wider than a feed's and ends at 5400 + 6405 = 11805, short of the
        // button column at 11900. A wider table would run under the buttons.
        GridControl& ions =
            place(grdSSIons.add(f), &framFeedMain, -1, 5400, line(1), f == 0 ? 6405 : 5900, 6150);
        layoutIonTable(ions.grid(), f);
    }
    for (int f = 0; f <= 2; ++f)
        place(lblTemp.add(f), &framFeedMain, -1, kBox + 1300, line(3) + 40, 400, 240);
    // The temperature unit is shown on three pages, one label for each. Labels 1 and 2 change
    // parent here but keep feed-tab coordinates until designScaleTab and designSystemTab move
    // them.
    lblTemp[1].setContainer(&sstIF, 1);
    lblTemp[2].setContainer(&sstIF, 2);
    place(lblFlow, &framFeedMain, -1, kBox + 1300, line(4) + 40, 700, 240);
    place(lblToDay, &framFeedMain, -1, 12600, kTop + 40, 1800, 240);
    static const char* const kFeedButtons[] = {"Scaling Calculations", "Adjust Na", "Adjust Cl",
                                               "Adjust NaCl", "Reset to Zero"};
    for (int k = 0; k <= 4; ++k) {
        CommandButton& button = place(designHoverButton(cmdFeed.add(k)), &framFeedMain, -1, 11900,
                                      line(2) + 400 * (k - 1), 1700, 345);
        button.setCaption(kFeedButtons[k]);
    }
    cmdFeed[0].setVisible(false);
    place(grdSSFeedInfo, &framFeedMain, -1, 240, kInfoTop, 5000, 2400);
    layoutFeedInfoTable(grdSSFeedInfo.grid());
    // The feed tabs only choose the front feed: a strip of tab heads above the feed controls, which
    // lie on the frame itself, so that its labels stay in view.
}

void frmSubMain::designScaleTab() {
    // Wide enough for the three columns beside the row heads, so that the concentrate is in view.
    place(grdSSScale, &sstIF, 1, 7600, 560, 6400, 4600);
    layoutScaleTable(grdSSScale.grid());
    static const char* const kScaleLabels[] = {"Calculation Options",
                                               "System Recovery",
                                               "Temp",
                                               "Ca++ Leakage",
                                               "Mg++ Leakage",
                                               "Dosing Chemical",
                                               "Chemical Concentration",
                                               "Chemical Dosing rate",
                                               "Manufacture",
                                               "Model Name",
                                               "Dosing rate"};
    for (int i = 0; i <= 10; ++i)
        lblScale.add(i).setCaption(kScaleLabels[i]);
    // Language keys CL00..CL10 name the labels: 0 the (hidden) calculation option, 1 recovery, 2 temperature,
    // 3-4 the softener, 5-7 the pH adjustment, 8-10 the antiscalant.
    place(lblScale[0], &sstIF, 1, 240, 6600, 2000, 240).setVisible(false);
    place(cboCalOpt, &sstIF, 1, 2400, 6560, 3000, 315).setStyle(ComboStyle::DropdownList);
    cboCalOpt.setVisible(false);
    place(lblScale[1], &sstIF, 1, 240, 600, 2000, 240);
    place(txtSysRecv, &sstIF, 1, 2400, 560, 1000, 285);
    txtSysRecv.setMaxLength(6); // "###.00"
    place(txtSysRecvView, &sstIF, 1, 3500, 560, 1000, 285).setVisible(false);
    place(lblScale[2], &sstIF, 1, 240, 970, 2000, 240);
    place(txtScTemp, &sstIF, 1, 2400, 930, 1000, 285);
    lblTemp[1].move(3500, 970, 400, 240);
    static const char* const kOptions[] = {"I/E Softening", "pH Adjustment", "Anti Scalent Dosing"};
    static const char* const kFrames[] = {"I/E Softening", "pH Adjustment", "Anti-Scalent"};
    // One block per treatment, 1700 apart: the check box on top and its frame 300 below. Block 0
    // runs from 1450 to 3050 and block 1 starts at 3150, so a frame can grow by less than 100
    // before it meets the next check box.
    for (int k = 0; k <= 2; ++k) {
        place(chkScale.add(k), &sstIF, 1, 240, 1450 + 1700 * k, 2800, 285).setCaption(kOptions[k]);
        place(framScale.add(k), &sstIF, 1, 240, 1750 + 1700 * k, 7000, 1300).setCaption(kFrames[k]);
    }
    const auto row = [this](int label, int frame, int line, Control& box, int width) {
        place(lblScale[label], &framScale[frame], -1, 120, 280 + 340 * line, 2800, 240);
        place(box, &framScale[frame], -1, 3000, 240 + 340 * line, width, 285);
    };
    row(3, 0, 0, txtCaLeakage, 1000);
    row(4, 0, 1, txtMgLeakage, 1000);
    row(5, 1, 0, cboDoChem, 1300);
    row(6, 1, 1, txtChemConce, 1000);
    row(7, 1, 2, txtChemDoRate, 1000);
    // The dose names what it is: the chemical dosed may be the other kind from the one chosen.
    place(lblChemDosed, &framScale[1], -1, 4100, 280 + 340 * 2, 2000, 240).setCaption("mg/L");
    row(8, 2, 0, txtManuF, 2500);
    row(9, 2, 1, txtModel, 2500);
    row(10, 2, 2, txtDoRate, 1000);
    // The antiscalant is only recorded: its maker and model are short names.
    txtManuF.setMaxLength(13);
    txtModel.setMaxLength(13);
    cboDoChem.setStyle(ComboStyle::DropdownList);
    // Same entries in the same order as the cboSysChem lists on the system tab, so an index means
    // the same chemical in all three.
    addItems(cboDoChem, {"H2SO4", "HCl", "NaOH"});
    static const char* const kScaleButtons[] = {"Reset", "Calculation", "OK"};
    for (int k = 0; k <= 2; ++k)
        place(designHoverButton(cmdScale.add(k)), &sstIF, 1, 7600 + 1800 * k, 5300, 1700, 400)
            .setCaption(kScaleButtons[k]);
    cmdScale[2].setVisible(false);
}

void frmSubMain::designSystemTab() {
    place(txtPassQty, &sstIF, 2, 1900, 560, 500, 285).setLocked(true);
    place(udcPass, &sstIF, 2, 2400, 560, 255, 285);
    udcPass.setRange(1, 2);
    static const char* const kOptions[] = {"Same Back pressure",
                                           "No H/P in 2nd Pass",
                                           "Permeate Blending",
                                           "Same Element type within each Pass",
                                           "Same Vessel length within each Pass",
                                           "2nd Pass pH Adjustment",
                                           "Post Treatment",
                                           "Auto Design Array",
                                           "Split",
                                           "Concentration Recycle",
                                           "Hybrid"};
    // A check box's index is its caption's position here, and the array cell handlers find these
    // boxes through constants such as kSameVesselLength. Inserting or reordering captions without
    // those constants would tie options to the wrong behaviour.
    for (int i = 0; i <= 10; ++i)
        place(chkSystem.add(i), &sstIF, 2, 10600, 560 + 330 * i, 4400, 285).setCaption(kOptions[i]);
    // A new window starts with auto design on; changing a model, vessel or element cell in an
    // array table clears it again through grdSSArray_Change.
    chkSystem[7].setChecked(true);
    // Decides how a model cell is edited: ticked, a click opens the picker window; unticked,
    // leaveArrayCell turns the cell into a combo as it is entered.
    place(chkSelEleProp, &sstIF, 2, 10600, 4300, 2400, 285).setCaption("Model select");
    // Language keys SL00..SL11: 0 passes, 1-4 the unit frame, 7 the system temperature, 5, 6, 8 the second
    // pass's pH adjustment and 11, 10, 9 the post treatment.
    static const char* const kSystemLabels[] = {"Number of Pass", "Chemical",      "Adjusted pH", "Temp",
                                                "Concentration",  "Concentration", "Adjusted pH", "Chemical"};
    lblSystem[0].setCaption(kSystemLabels[0]);
    // Entry 0 went to label 0, so label 5 takes entry 1, "Chemical", and label 11 takes entry 7.
    // Labels 1 to 4 are skipped because the header already gave them the unit captions.
    for (int i = 5; i <= 11; ++i)
        lblSystem[i].setCaption(kSystemLabels[i - 4]);
    place(lblSystem[0], &sstIF, 2, 240, 600, 1600, 240);
    place(lblSystem[7], &sstIF, 2, 240, 940, 1600, 240);
    place(txtSysTemp, &sstIF, 2, 1900, 900, 1000, 285);
    txtSysTemp.setMaxLength(6); // "###.00"
    lblTemp[2].move(3000, 940, 400, 240);
    // Both combos must be added before the table of lines below takes their addresses.
    for (int i = 0; i <= 1; ++i) {
        ComboBox& chem = cboSysChem.add(i);
        chem.setStyle(ComboStyle::DropdownList);
        addItems(chem, {"H2SO4", "HCl", "NaOH"});
    }
    struct Line {
        int label;
        Control* box;
    };
    // Each group reads chemical, adjusted pH, concentration; the post treatment's label numbers
    // run backwards, 11, 10, 9, to give that same order.
    const Line lines[] = {{5, &cboSysChem[0]},  {6, &txtSys2ndAdjusted},   {8, &txtSys2ndConc},
                          {11, &cboSysChem[1]}, {10, &txtSysPostAdjusted}, {9, &txtSysPostConc}};
    // The last three lines drop by a further 120 to set the post treatment apart: k = 3 lies at
    // 4700 + 1020 + 120 = 5840. The two hidden dose boxes below repeat the tops 4700 and 5840 as
    // plain numbers, so they must be changed along with this formula.
    for (int k = 0; k < 6; ++k) {
        const int top = 4700 + 340 * k + (k >= 3 ? 120 : 0);
        place(lblSystem[lines[k].label], &sstIF, 2, 10600, top + 40, 2000, 240);
        place(*lines[k].box, &sstIF, 2, 12700, top, 1300, 285);
    }
    place(txtSys2ndChemDoRate, &sstIF, 2, 14000, 4700, 900, 285).setVisible(false);
    place(txtSysPostChemDoRate, &sstIF, 2, 14000, 5840, 900, 285).setVisible(false);

    place(grdSSPass, &sstIF, 2, 240, 1400, 4305, 4000);
    layoutPassTable(grdSSPass.grid());
    place(grdSSArrRec, &sstIF, 2, 240, 5500, 4305, 1380);
    layoutRecycleTable(grdSSArrRec.grid());
    // The array tables begin right of the pass table with its second pass shown.
    for (int p = 1; p <= 2; ++p) {
        // Tables are indexed by pass number, from 1, as the cell handlers expect. The zero
        // rectangle just attaches them to the page; they need a real place and size before they
        // can be seen.
        layoutArrayTable(place(grdSSArray.add(p), &sstIF, 2, 0, 0, 0, 0).grid());
        layoutHybridTable(place(grdSSHybrid.add(p), &sstIF, 2, 0, 0, 0, 0).grid());
    }
    layoutSystemTables();
    // The Hybrid mark beside the pass count tells that the hybrid tables below the arrays count.
    place(frmHybrid, &sstIF, 2, 3000, 480, 1300, 400).setVisible(false);
    // The frame and its label are hidden separately, so both have to be made visible for the mark
    // to appear.
    place(lblHybrid, &frmHybrid, -1, 60, 130, 1100, 240).setCaption("  Hybrid");
    lblHybrid.setVisible(false);
    gDrow::mDesignSketch(*this);
}

// These grids serve as storage rather than display. They share one rectangle, which does not
// matter while they are hidden, but two shown together would cover each other.
void frmSubMain::designWorkTables() {
    GridControl* const hidden[] = {&grdSSpMain,     &grdSSpMainRes,   &grdSSpArray,   &grdSSpArrayRes,
                                   &grdSSpVessel,   &grdSSpVesselRes, &grdSSpElement, &grdSSpElementRes,
                                   &grdSSpTmpArray, &grdSSLesSCRes,   &grdSSError,    &grdSSpSplit,
                                   &grdSSData,      &grdSSCase};
    for (GridControl* table : hidden) {
        table->move(0, 2400, 8595, 7605);
        table->setVisible(false);
    }
    layoutStreamTable(grdSSpMain.grid());
    layoutMainResultTable(grdSSpMainRes.grid());
    // Array, vessel and element streams share one layout and differ in head word and column count;
    // the element table also has its own row count. Code that walks rows must use ELEMENT_ROWS
    // there, not STREAM_ROWS.
    layoutRecordStreamTable(grdSSpArray.grid(), "Array", ARRAY_STREAM_COLS, STREAM_ROWS);
    layoutRecordStreamTable(grdSSpVessel.grid(), "Vessel", VESSEL_STREAM_COLS, STREAM_ROWS);
    layoutRecordStreamTable(grdSSpElement.grid(), "Element", ELEMENT_STREAM_COLS, ELEMENT_ROWS);
    layoutArrayResultTable(grdSSpArrayRes.grid());
    layoutVesselResultTable(grdSSpVesselRes.grid());
    layoutElementResultTable(grdSSpElementRes.grid());
    layoutRecycleScratchTable(grdSSpTmpArray.grid());
    layoutScaleSummaryTable(grdSSLesSCRes.grid());
    layoutErrorTable(grdSSError.grid());
    layoutSplitTable(grdSSpSplit.grid());
    layoutCaseStore(grdSSCase.grid());
}

} // namespace app
