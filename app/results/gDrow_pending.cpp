// Stand-ins for the flow-diagram module until the diagram is drawn: the callers already run their
// drawing steps through these.
#include "app/results/gDrow.h"

namespace gDrow {

void mClearDiagram(bool) {}
void mDrawPumpArray(int, int, int, bool) {}
void mDrawFlowLines(int, int, int&, bool) {}
void mSetPositionTips(int, int, int) {}
void mSetArrayTips(int, int, int) {}
void mRefreshSketch() {}
bool mSaveDiagramBitmap() {
    return false;
}

} // namespace gDrow
