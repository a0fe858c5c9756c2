// The view of each control kind, made by one factory.
#pragma once

#include "platform/forms/control.h"
#include "platform/qt/control_view.h"

#include <memory>

namespace platform::qt {

// The entry point for making views: it examines the control and forwards to one of the makers
// below, so callers need not know the kind. The control and the window are taken by reference,
// while the returned view belongs to the caller.
std::unique_ptr<ControlView> makeControlView(forms::Control& control, FormWindow& window);

// Each maker expects a control of its own kind; calling one directly skips the kind check that
// makeControlView performs.
std::unique_ptr<ControlView> makeTextBoxView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeComboBoxView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeListBoxView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeCommandButtonView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeCheckBoxView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeOptionButtonView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeLabelView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeFrameView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makePictureBoxView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeImageView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeLineView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeShapeView(forms::Control& control, FormWindow& window);
// The tab strip's view also supplies the parent widgets for controls placed on its pages.
std::unique_ptr<ControlView> makeTabStripView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeUpDownView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeScrollBarView(forms::Control& control, FormWindow& window);
// This view and the menu item's return no widget from makeWidget, so code using a view must allow
// for that.
std::unique_ptr<ControlView> makeTimerView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeMenuItemView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeGridView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makePrintDocumentView(forms::Control& control, FormWindow& window);

// Diagram canvases (picture boxes that draw their scene) and the drawn controls on them.
bool isSceneCanvas(const forms::Control& control);
// makeControlView asks this after isSceneCanvas, so a control matching both is treated as a
// canvas.
bool isSceneItem(const forms::Control& control);
// Chosen ahead of the kind, so these two replace the ordinary view of the same control.
std::unique_ptr<ControlView> makeSceneCanvasView(forms::Control& control, FormWindow& window);
std::unique_ptr<ControlView> makeSceneItemView(forms::Control& control, FormWindow& window);

} // namespace platform::qt
