// The two canvases of the flow diagram as one shape: the result window's picMain and the design window's
// sketch PicBgrd carry template arrays of the same names, so every drawing routine works on whichever
// it is given. The position labels, recovery labels and tip boxes exist on the result window only.
#pragma once

#include "platform/forms/forms.h"

namespace app {
class frmSubMain;
}

namespace gDrow {

struct DiagramCanvas {
    bool isSubMain;
    platform::forms::PictureBox& canvas;
    platform::forms::ControlArray<platform::forms::Image>& imgPump;
    platform::forms::ControlArray<platform::forms::Image>& imgArray;
    platform::forms::ControlArray<platform::forms::Image>& imgBoostPump;
    platform::forms::ControlArray<platform::forms::Image>& imgArrowRight;
    platform::forms::ControlArray<platform::forms::Image>& imgArrowLeft;
    platform::forms::ControlArray<platform::forms::Image>& imgArrowRightTemp;
    platform::forms::ControlArray<platform::forms::Image>& imgArrowUp;
    platform::forms::ControlArray<platform::forms::Image>& imgArrowDown;
    platform::forms::ControlArray<platform::forms::Image>& imgPermBackP;
    platform::forms::ControlArray<platform::forms::Image>& imgA;
    platform::forms::ControlArray<platform::forms::Image>& imgS;
    platform::forms::ControlArray<platform::forms::Image>& imgCham;
    platform::forms::ControlArray<platform::forms::Line>& linFlow;
    platform::forms::ControlArray<platform::forms::Line>& linTemp;
    platform::forms::ControlArray<platform::forms::Line>& linCham;
    platform::forms::ControlArray<platform::forms::Label>& lblConc;
    platform::forms::Label& lblFeed; // lblFeedSubMain on the sketch
    platform::forms::Label& lblProd;
    // Result window only (null on the sketch).
    platform::forms::ControlArray<platform::forms::Label>* lblPos;
    platform::forms::ControlArray<platform::forms::Label>* lblArrRec;
};

// The sketch on the design window when isSubMain, else the result window's canvas.
DiagramCanvas canvasOf(bool isSubMain);

// The view the sketch's canvas scrolls in, with its two scroll bars.
void mDesignSketchView(app::frmSubMain& window);

} // namespace gDrow
