// The flow-diagram module: the plant drawn on the result window's canvas after a projection and, reduced,
// as the sketch on the design window's System tab; and the capture of the drawn diagram for the report.
#pragma once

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
void mSetArrayTips(int passes, int arrays1, int arrays2);
// Redraws the design window's sketch after an input change (or the note under it when there is no feed).
void mRefreshSketch();
// Renders the result window's diagram into the bitmap the report reads. False when it could not be
// written; the caller tells the user.
bool mSaveDiagramBitmap();

} // namespace gDrow
