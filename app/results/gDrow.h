// The flow-diagram module: the plant drawn on the result window's canvas after a projection and, reduced,
// as the sketch on the design window's System tab; and the capture of the drawn diagram for the report.
#pragma once

#include <string>

namespace app {
class frmResult;
class frmSubMain;
} // namespace app
namespace platform::forms {
class PictureBox;
}

namespace gDrow {

// Removes every drawn copy from the canvas (the result window's, or the sketch with isSubMain).
void mClearDiagram(bool isSubMain);
// Pumps and array icons with their recovery labels.
void mDrawPumpArray(int passes, int arrays1, int arrays2, bool isSubMain);
// Flow lines, symbols, stream labels and numbered positions, with the blending and recycle lines. With
// one pass it sets arrays2 to 0, so the steps after it see no second pass.
void mDrawFlowLines(int passes, int arrays1, int& arrays2, bool isSubMain);
// Tip texts of the numbered positions and of the array icons (result window only).
void mSetPositionTips(int passes, int arrays1, int arrays2);
// What a numbered position's tip shows before its two decimals: the flow and pressure in the user's units
// and the TDS in mg/L of the stream its tag names (pass, kind letter, index), with the arrays the tips
// were set with; zeros for a tag that names no stream, as its tip shows.
struct PositionValues {
    double flow = 0, tds = 0, pressure = 0;
};
PositionValues mPositionValues(const std::string& tag, int arrays1, int arrays2);
void mSetArrayTips(int passes, int arrays1, int arrays2);
// Redraws the design window's sketch after an input change (or the note under it when there is no feed).
void mRefreshSketch();
// Renders the result window's diagram into the bitmap the report reads. False when it could not be
// written; the caller tells the user.
bool mSaveDiagramBitmap();

// The layout values of the canvas about to be drawn (the sketch's with isSubMain).
void mSetDrawMetrics(bool isSubMain);
// The array recycle of a pass and its permeate-blending by-pass; called by mDrawFlowLines, which
// decides whether there is a blend. Both continue the running line index. A recycle is drawn when the
// recycle table gives it a flow and arrays within the pass (1 <= to <= from <= arrays).
void mDrawRecycleLine(int x0, int y0, int& lineIndex, int pass, int arrays, bool isSubMain);
void mDrawBlendLine(int x0, int y0, int& lineIndex, int pass, int arrays, bool isSubMain);

// The diagram bitmap lies in the per-user cache folder, under this name; writer and reader both take the
// path from mDiagramBitmapPath().
inline constexpr const char* DIAGRAM_BITMAP_FILE = "veldra3/graph.bmp";
std::string mDiagramBitmapPath();

// How far the drawn items of a canvas reach (twips from its top-left corner); the position table under
// the result diagram is not counted.
struct DiagramExtent {
    double right = 0;
    double bottom = 0;
};
DiagramExtent mDiagramExtent(const platform::forms::PictureBox& canvas);
// The top of the position table under the result diagram: its usual place, or lower, under the
// diagram's lowest item.
double mTipTableTop(const platform::forms::PictureBox& canvas);
// Sizes the sketch's canvas to the plant just drawn and shows the scroll bars that reach the rest.
void mFitSketch();

// The design of the two canvases and their template controls, run by each window's design().
void mDesignResultDiagram(app::frmResult& window);
void mDesignSketch(app::frmSubMain& window);

} // namespace gDrow
