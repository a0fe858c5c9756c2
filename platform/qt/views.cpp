// The factory of control views.
#include "platform/qt/views.h"

namespace platform::qt {

// Picks the view for a control by testing for diagram scenes first and then by the control's kind,
// and hands ownership to the caller. The chosen view downcasts its control without a check, so
// each case must pair a kind with the maker written for it.
std::unique_ptr<ControlView> makeControlView(forms::Control& control, FormWindow& window) {
    using forms::ControlKind;
    // The scene tests must precede the switch: a canvas is a picture box by kind and would
    // otherwise get the ordinary picture box view.
    if (isSceneCanvas(control)) return makeSceneCanvasView(control, window);
    if (isSceneItem(control)) return makeSceneItemView(control, window);
    switch (control.kind()) {
    case ControlKind::TextBox:
        return makeTextBoxView(control, window);
    case ControlKind::ComboBox:
        return makeComboBoxView(control, window);
    case ControlKind::ListBox:
        return makeListBoxView(control, window);
    case ControlKind::CheckBox:
        return makeCheckBoxView(control, window);
    case ControlKind::OptionButton:
        return makeOptionButtonView(control, window);
    case ControlKind::CommandButton:
        return makeCommandButtonView(control, window);
    case ControlKind::Label:
        return makeLabelView(control, window);
    case ControlKind::Frame:
        return makeFrameView(control, window);
    case ControlKind::PictureBox:
        return makePictureBoxView(control, window);
    case ControlKind::Image:
        return makeImageView(control, window);
    case ControlKind::Line:
        return makeLineView(control, window);
    case ControlKind::Shape:
        return makeShapeView(control, window);
    case ControlKind::TabStrip:
        return makeTabStripView(control, window);
    case ControlKind::UpDown:
        return makeUpDownView(control, window);
    case ControlKind::ScrollBar:
        return makeScrollBarView(control, window);
    // Timers and menu items get a view too, though theirs makes no widget.
    case ControlKind::Timer:
        return makeTimerView(control, window);
    case ControlKind::MenuItem:
        return makeMenuItemView(control, window);
    case ControlKind::Grid:
        return makeGridView(control, window);
    case ControlKind::PrintDocument:
        return makePrintDocumentView(control, window);
    }
    // A kind without a case above is shown as a label, so the result is not null for want of a
    // match.
    return makeLabelView(control, window);
}

} // namespace platform::qt
