// The canvases and the design of their templates: sizes, pictures, captions and looks that every copy
// takes over from its template.
#include "app/results/gDrow_canvas.h"
#include "app/results/gDrow_state.h"

#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/results/gDrow.h"
#include "app/results/gDrow_symbols.h"

namespace gDrow {

using namespace platform::forms;

namespace {

constexpr Color kCanvasColor = Color::rgb(238, 248, 255);

// The braces fill DiagramCanvas by position, so this list must keep the struct's field order: two
// Image arrays swapped here still compile and put the wrong symbol in the diagram. The canvas and
// the feed label come in as arguments because the two windows name them differently. The result
// holds references to the window's controls and must not outlive the window. The two null pointers
// at the end stay null unless canvasOf fills them.
template <class W> DiagramCanvas canvasFrom(W& w, PictureBox& canvas, Label& feedLabel, bool isSubMain) {
    return DiagramCanvas{isSubMain,      canvas,          w.imgPump,      w.imgArray,
                         w.imgBoostPump, w.imgArrowRight, w.imgArrowLeft, w.imgArrowRightTemp,
                         w.imgArrowUp,   w.imgArrowDown,  w.imgPermBackP, w.imgA,
                         w.imgS,         w.imgCham,       w.linFlow,      w.linTemp,
                         w.linCham,      w.lblConc,       feedLabel,      w.lblProd,
                         nullptr,        nullptr};
}

// Sizes are in twips. The template itself stays hidden; drawing code loads copies of it, places
// them and makes those visible.
void designPicture(Image& image, Picture picture, Twips width, Twips height, bool stretch) {
    image.setPicture(std::move(picture));
    image.setStretch(stretch);
    image.setBorderStyle(BorderStyle::None);
    image.move(0, 0, width, height);
    image.setVisible(false);
}

// Sets every look a diagram label shares, so a caller that wants another one (opaque, centred,
// other colours) has to set it after this call or it is overwritten. The window background colour
// shows only once a label is made opaque, as the position labels are.
void designLabel(Label& label, const std::string& caption, bool autoSize) {
    label.setCaption(caption);
    label.setAutoSize(autoSize);
    label.setBackStyle(BackStyle::Transparent);
    label.setBackColor(Color::system(SystemColor::WindowBackground));
    label.setForeColor(Color::system(SystemColor::WindowText));
    label.setVisible(false);
}

// The templates both canvases share, at the result window's sizes or the sketch's.
void designTemplates(const DiagramCanvas& c) {
    using symbols::Arrow;
    const int k = c.isSubMain ? 1 : 0;
    // 1440 twips to the inch over 96 dots gives 15 twips per pixel: the pump's 375 twips become a
    // 25-pixel picture, the sketch's 270 an 18-pixel one.
    const double px = 1.0 / 15.0; // the pictures' pixel sizes at 96 dots per inch
    const Twips pumpW = k == 0 ? 375 : 270;
    designPicture(c.imgPump[0], symbols::pump(pumpW * px), pumpW, pumpW, false);
    // The one picture that is stretched: symbols::array() takes no size, so the control scales it
    // to 315 x 285 or, on the sketch, 150 x 135 twips. The capture for the report computes its
    // width from this template's width, so a change here also changes the size of the saved
    // bitmap.
    designPicture(c.imgArray[0], symbols::array(), k == 0 ? 315 : 150, k == 0 ? 285 : 135, true);
    const Twips boostW = k == 0 ? 240 : 150;
    designPicture(c.imgBoostPump[0], symbols::booster(boostW * px), boostW, boostW, false);
    // The arrow heads have the same size on both canvases, 90 x 75 twips or 6 x 5 pixels for the
    // horizontal ones and 75 x 75 for the vertical ones.
    designPicture(c.imgArrowRight[0], symbols::arrow(Arrow::Right), 90, 75, false);
    designPicture(c.imgArrowRightTemp[0], symbols::arrow(Arrow::Right), 90, 75, false);
    designPicture(c.imgArrowLeft[0], symbols::arrow(Arrow::Left), 90, 75, false);
    designPicture(c.imgArrowUp[0], symbols::arrow(Arrow::Up), 75, 75, false);
    designPicture(c.imgArrowDown[0], symbols::arrow(Arrow::Down), 75, 75, false);
    // 225 x 120 twips make a 15 x 8 pixel valve, 135 x 75 a 9 x 5 pixel one; the sizes are
    // multiples of 15, so the pictures get whole pixels.
    const Twips valveW = k == 0 ? 225 : 135, valveH = k == 0 ? 120 : 75;
    designPicture(c.imgPermBackP[0], symbols::valve(valveW * px, valveH * px), valveW, valveH, false);
    const Twips markW = k == 0 ? 300 : 150;
    designPicture(c.imgA[0], symbols::mark('A', markW * px), markW, markW, false);
    designPicture(c.imgS[0], symbols::mark('S', markW * px), markW, markW, false);
    const Twips chamW = k == 0 ? 330 : 240, chamH = k == 0 ? 240 : 150;
    designPicture(c.imgCham[0], symbols::dosing(chamW * px, chamH * px), chamW, chamH, false);
    for (Line* line : {&c.linFlow[0], &c.linTemp[0]}) {
        line->setBorderColor(Color::system(SystemColor::WindowText));
        line->setBorderStyle(LineStyle::Solid);
        line->setBorderWidth(1);
        line->setVisible(false);
    }
    c.linCham[0].setBorderColor(Color::rgb(192, 0, 192));
    c.linCham[0].setVisible(false);
    // The sketch has room for single letters only; with automatic sizing each label takes the
    // width of its caption.
    designLabel(c.lblConc[0], c.isSubMain ? "C" : "Concentrate", true);
    designLabel(c.lblFeed, c.isSubMain ? "F" : "Feed", true);
    designLabel(c.lblProd, c.isSubMain ? "P" : "Product", true);

    c.canvas.setBackColor(kCanvasColor);
    c.canvas.setPicture(symbols::logo());
    c.canvas.setDrawsScene(true);
}

// The three arrays run in parallel: entry n of captions, labels and boxes belongs to the same line
// of the tip column, so a reordering has to be made in all three.
void designTipColumn(app::frmResult& w) {
    const char* const captions[] = {"GPM", "Flow", "TDS", "Press"};
    ControlArray<Label>* labels[] = {&w.lblTipIndex, &w.lblTipGPM, &w.lblTipTDS, &w.lblTipPress};
    ControlArray<Shape>* boxes[] = {&w.sapTipIndex, &w.sapTipGPM, &w.sapTipTDS, &w.sapTipPress};
    for (int line = 0; line < 4; ++line) {
        Label& label = (*labels[line])[0];
        designLabel(label, captions[line], false);
        label.setAlignment(Alignment::Center);
        label.setBackColor(Color::system(SystemColor::ButtonFace));
        label.setForeColor(Color::system(SystemColor::ButtonText));
        // A narrow face keeps "35,000.00" inside its box.
        label.setFont(Font{"Arial Narrow", 9});
        label.setWidth(kTipLabelWidth);
        label.setHeight(240);
        Shape& box = (*boxes[line])[0];
        box.setShape(ShapeKind::Rectangle);
        box.setBackColor(Color::system(SystemColor::WindowBackground));
        // Only the first box is filled; the other three let the canvas show through and draw just
        // their outline.
        box.setBackStyle(line == 0 ? BackStyle::Opaque : BackStyle::Transparent);
        box.setWidth(kTipBoxWidth);
        box.setHeight(285);
        box.setVisible(false);
    }
}

} // namespace

// Looks the window up on each call. Only the result window's canvas gets the position and recovery
// label arrays, so routines that use them must test for null first.
DiagramCanvas canvasOf(bool isSubMain) {
    if (isSubMain) {
        auto& w = app::appWindow<app::frmSubMain>();
        return canvasFrom(w, w.PicBgrd, w.lblFeedSubMain, true);
    }
    auto& w = app::appWindow<app::frmResult>();
    DiagramCanvas c = canvasFrom(w, w.picMain, w.lblFeed, false);
    c.lblPos = &w.lblPos;
    c.lblArrRec = &w.lblArrRec;
    return c;
}

// Works on the window passed in, whose template elements 0 must already exist. The label pointers
// in c stay null here, which designTemplates never reads; those two templates are set up directly
// through w.
void mDesignResultDiagram(app::frmResult& w) {
    DiagramCanvas c = canvasFrom(w, w.picMain, w.lblFeed, false);
    designTemplates(c);
    Label& pos = w.lblPos[0];
    designLabel(pos, "1", false);
    pos.setAlignment(Alignment::Center);
    pos.setBorderStyle(BorderStyle::FixedSingle);
    // Must follow designLabel, which makes the label transparent; the fill keeps the number
    // readable where a line runs behind it.
    pos.setBackStyle(BackStyle::Opaque);
    pos.setWidth(285);
    pos.setHeight(210);
    Label& recovery = w.lblArrRec[0];
    designLabel(recovery, "100%", false);
    recovery.setAlignment(Alignment::Center);
    recovery.setFont(Font{"Arial Narrow", 9});
    recovery.setWidth(495);
    recovery.setHeight(210);
    designTipColumn(w);
}

void mDesignSketch(app::frmSubMain& w) {
    // The sketch and its note lie under the System tab's tables; the sketch in a view that scrolls
    // over a deep or long plant.
    mDesignSketchView(w);
    w.lblMsg.setContainer(&w.sstIF, 2);
    w.lblMsg.move(240, 10410, 6435, 285);
    w.lblMsg.setBorderStyle(BorderStyle::FixedSingle);
    w.lblMsg.setBackStyle(BackStyle::Transparent);
    w.lblMsg.setCaption("");
    // Element 0 of each array is created here and placed on the sketch's canvas. This has to come
    // before designTemplates, which indexes [0] of every one of them.
    for (auto* images :
         {&w.imgArray, &w.imgPump, &w.imgBoostPump, &w.imgArrowRight, &w.imgArrowLeft, &w.imgArrowRightTemp,
          &w.imgArrowUp, &w.imgArrowDown, &w.imgPermBackP, &w.imgA, &w.imgS, &w.imgCham})
        images->add(0).setContainer(&w.PicBgrd);
    for (auto* lines : {&w.linFlow, &w.linTemp, &w.linCham})
        lines->add(0).setContainer(&w.PicBgrd);
    w.lblConc.add(0).setContainer(&w.PicBgrd);
    w.lblFeedSubMain.setContainer(&w.PicBgrd);
    w.lblProd.setContainer(&w.PicBgrd);
    designTemplates(canvasFrom(w, w.PicBgrd, w.lblFeedSubMain, true));
}

} // namespace gDrow
