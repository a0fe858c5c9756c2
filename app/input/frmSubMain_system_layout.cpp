// Where the array and hybrid tables of the two passes sit on the System tab. Each pass has a band of its
// own right of the pass table (which widens for a second pass); with Hybrid on, the pass's hybrid table
// takes the lower part of the band and its array table scrolls above it.
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"

namespace app {

namespace {
constexpr int kTablesLeft = 5600;  // clear of the two-pass pass table (240 + 5280)
constexpr int kTablesWidth = 4900; // up to the options
constexpr int kBandTop = 560;
constexpr int kBandHeight = 3150;   // two bands above the sketch
constexpr int kArrayHeight = 2400;  // every shown row of an array table
constexpr int kHybridHeight = 1500; // head, the three shown rows and the scroll bar
} // namespace

void frmSubMain::layoutSystemTables() {
    const bool hybrid = chkSystem[input::kHybrid].isChecked();
    for (int p = 1; p <= 2; ++p) {
        const int top = kBandTop + kBandHeight * (p - 1);
        const int arrayHeight = hybrid ? kBandHeight - kHybridHeight - 30 : kArrayHeight;
        grdSSArray[p].move(kTablesLeft, top, kTablesWidth, arrayHeight);
        grdSSHybrid[p].move(kTablesLeft, top + arrayHeight + 15, kTablesWidth, kHybridHeight);
    }
}

} // namespace app
