// The warnings window.
#include "app/results/frmResWarning.h"

#include "app/frame/gLanguage.h"
#include "app/frame/hover_buttons.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <string>
#include <vector>

namespace app {

using namespace platform::forms;
using namespace app::tables;

namespace {

// Positions are in twips, 20 to a point: 120 twips are 6 points.
constexpr Twips kBoxLeft = 120;
constexpr Twips kBoxGap = 225;
constexpr Twips kLineLeft = 360;

// The lines of one box: the raised rows of its rows, or the one line that says there are none.
std::vector<std::string> boxLines(int box) {
    // The rows are read from the result window's own grid, so the checks must have filled it
    // before this window loads.
    const platform::Grid& messages = appWindow<frmResult>().grdSSEWMsg.grid();
    std::vector<std::string> lines;
    // The box number is used directly as the message group. Reordering the boxes or the
    // enumerators would put messages under the wrong title.
    for (int row : gDisplay::mMessageRows(static_cast<gDisplay::MessageGroup>(box))) {
        // The checks raise a row by writing "1" into its flag; an empty flag reads as 0 and the
        // row is passed over.
        if (messages.numberOr(MSG_COL_FLAG, row, 0.0) != 1.0) continue;
        std::string line = messages.text(MSG_COL_TEXT, row);
        // Error lines are plain text. The other boxes join value, unit and model without adding
        // blanks, because the unit text brings its own punctuation: "18.00", " %), " and a model
        // name X become "18.00 %), X".
        if (box > 0)
            line += messages.text(MSG_COL_VALUE, row) + messages.text(MSG_COL_UNIT, row) +
                    messages.text(MSG_COL_MODEL, row);
        // Scale lines leave out the pass text: the rows' remark already says what is meant.
        if (box < 2) line += " " + messages.text(MSG_COL_PASS, row);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

frmResWarning::frmResWarning(WindowKey) : Form("frmResWarning") {
    cmdOK.onClick = [this] { cmdOK_Click(); };
    // The lines drag the window as its body does.
    for (auto* lines : {&lblSMsg, &lblPWMsg})
        lines->bindEvents([this](Label& line, int) {
            // The coordinates are relative to the label, not the window. The drag still works
            // because it uses just the difference between press and move, both reported by the
            // same label.
            line.onMouseDown = [this](MouseButton b, int s, Twips x, Twips y) { Form_MouseDown(b, s, x, y); };
            line.onMouseMove = [this](MouseButton b, int s, Twips x, Twips y) { Form_MouseMove(b, s, x, y); };
            line.onMouseUp = [this](MouseButton b, int s, Twips x, Twips y) { Form_MouseUp(b, s, x, y); };
        });
}

void frmResWarning::design() {
    setCaption("Warnings");
    setBorderStyle(FormBorderStyle::None);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setBackColor(Color::rgb(255, 192, 192));
    setFont(Font{"Arial Narrow", 9});
    move(0, 0, 8640, 3890);
    designHoverButton(cmdOK, HoverEffects::Off).setCaption("OK");
    cmdOK.move(7380, 330, 1065, 675);
    for (int box = 0; box <= 2; ++box) {
        Shape& s = sapMsgBox.add(box);
        s.setShape(ShapeKind::Rectangle);
        s.setFillStyle(FillStyle::Solid);
        s.setFillColor(Color::rgb(255, 220, 220));
        s.setBackStyle(BackStyle::Opaque);
        s.setBackColor(Color::rgb(255, 220, 220));
        s.setBorderColor(Color::rgb(255, 255, 255));
        s.setBorderWidth(2);
        // Box 0 is narrower to leave room for the OK button: it ends at 120 + 7035 = 7155 and the
        // button starts at 7380. Tops and heights here are provisional, since layOutBox sets them.
        s.move(kBoxLeft, 120, box == 0 ? 7035 : 8415, 1100);
        s.setVisible(false);
    }
    for (Label* title : {&lblEMsgTitle, &lblPWMsgTitle, &lblSWMsgTitle}) {
        title->setFont(Font{"Arial Narrow", 9, true});
        title->setBackStyle(BackStyle::Transparent);
        title->setAutoSize(true);
        title->setVisible(false);
    }
    Label& dot = lblDot.add(0);
    dot.setCaption("\u25CF");
    dot.setFont(Font{"Arial Narrow", 6});
    dot.setAutoSize(true);
    dot.setBackStyle(BackStyle::Transparent);
    dot.move(kLineLeft, 600, 120, 165);
    dot.setVisible(false);
    Label& line = lblSMsg.add(0);
    line.setAutoSize(true);
    line.setBackStyle(BackStyle::Transparent);
    line.move(570, 570, 6300, 225);
    line.setVisible(false);
    Label& longLine = lblPWMsg.add(0);
    // Projection recommendations may run over two lines, so this template wraps in a fixed size
    // where lblSMsg grows with its text. layOutBox gives these lines a wider pitch to match.
    longLine.setWordWrap(true);
    longLine.setBackStyle(BackStyle::Transparent);
    longLine.move(570, 570, 7575, 525);
    longLine.setVisible(false);
}

void frmResWarning::Form_Load() {
    blnDrag = false;
    // Copies from an earlier showing are removed first; otherwise the new lines would be added to
    // the old ones.
    ClearMessageList();
    BuildMessageList();
    lblEMsgTitle.setCaption(gLanguage::langText("RESULT SCAN", "RWL01"));
    lblSWMsgTitle.setCaption(gLanguage::langText("RESULT SCAN", "RWL02"));
    lblPWMsgTitle.setCaption(gLanguage::langText("RESULT SCAN", "RWL03"));
}

Twips frmResWarning::layOutBox(int box, Twips top) {
    Label& title = box == 0 ? lblEMsgTitle : box == 1 ? lblPWMsgTitle : lblSWMsgTitle;
    title.move(kLineLeft, top + 150);
    title.setVisible(true);
    title.zOrder(0);
    std::vector<std::string> lines = boxLines(box);
    const bool none = lines.empty();
    // An empty box gets one line saying so, which keeps the line count at 1 or more for the height
    // below.
    if (none) lines.push_back(gLanguage::langText("REPORT", box == 0 ? "RD016" : "RD014"));
    const Twips pitch = box == 1 ? 500 : 300;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Twips dotTop = top + 650 + pitch * static_cast<Twips>(n);
        // Copies are added after the highest index, leaving template 0 alone. Boxes 0 and 2 share
        // lblSMsg, so the numbering of its copies runs on from one box to the other.
        Label& dot = lblDot.load(lblDot.ubound() + 1);
        dot.move(kLineLeft, dotTop);
        auto& texts = box == 1 ? lblPWMsg : lblSMsg;
        Label& text = texts.load(texts.ubound() + 1);
        text.move(570, dotTop - 30);
        text.setCaption(lines[n]);
        for (Label* shownLabel : {&dot, &text}) {
            shownLabel->setVisible(true);
            shownLabel->zOrder(0);
        }
    }
    const auto count = static_cast<Twips>(lines.size());
    // One line in box 0 gives 300 + 800 = 1100, and two in box 1 give 2 * 500 + 800 = 1800. Box 1
    // without warnings takes 1000 instead of 1300.
    const Twips height = box == 1 && none ? 1000 : pitch * count + 800;
    Shape& frame = sapMsgBox[box];
    frame.move(kBoxLeft, top, box == 0 ? frame.width() : 8415, height);
    frame.setVisible(true);
    // The frame is opaque, so it goes to the back while title, dots and lines were brought to the
    // front.
    frame.zOrder(1);
    return height;
}

void frmResWarning::BuildMessageList() {
    Twips top = 120;
    // Each box starts where the one before ended, plus the gap. With nothing raised the tops are
    // 120, 1445 and 2670, and the window becomes 3770 + 120 = 3890 high, its design height.
    for (int box = 0; box <= 2; ++box)
        top += layOutBox(box, top) + (box < 2 ? kBoxGap : 0);
    setHeight(top + 120);
}

void frmResWarning::ClearMessageList() {
    // Unloading runs from the highest index down and stops at the template, which later copies are
    // loaded from.
    for (auto* copies : {&lblDot, &lblSMsg, &lblPWMsg})
        while (copies->ubound() >= 1)
            copies->unload(copies->ubound());
}

void frmResWarning::cmdOK_Click() {
    ClearMessageList();
    unload();
}

void frmResWarning::Form_MouseDown(MouseButton, int, Twips x, Twips y) {
    blnDrag = true;
    dragX = x;
    dragY = y;
}

void frmResWarning::Form_MouseMove(MouseButton, int, Twips x, Twips y) {
    if (!blnDrag) return;
    // The pointer position is relative to the window, so adding the distance from the press point
    // puts that point back under the pointer. Pressed at 500 and now at 560, the window moves by
    // 60; dragX and dragY must therefore keep their press values during the drag.
    setTop(top() + (y - dragY));
    setLeft(left() + (x - dragX));
}

void frmResWarning::Form_MouseUp(MouseButton, int, Twips, Twips) {
    blnDrag = false;
}

} // namespace app
