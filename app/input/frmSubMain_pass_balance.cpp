// The pass table's mass balance: every keystroke in a pass column re-balances permeate, recovery, feed,
// blending and split of that pass, carries pass 1's permeate into pass 2's feed, keeps the internal twins
// in gpm and gfd, and brings the feed boxes, the total feed water and the sketch along.
#include "app/chemistry/gCalcIon_feed.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/feed_box_format.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/system_cells.h"
#include "app/results/gDrow.h"
#include "app/tables/design_tables.h"
#include "app/tables/gInit.h"
#include "platform/base/number_format.h"

#include <exception>

namespace app {

using namespace app::tables;
using input::finite;
using input::InputFault;
using input::needNumber;
using input::quotient;

namespace {

// The message (section MESSAGE) of a pass table that the feed boxes cannot follow, $01$ the value.
constexpr int kUnsettled = 7;

// One run of the handler on pass column p. Every read is strict: a cell without a number ends the run
// where it is (InputFault), keeping what it wrote so far.
class PassBalance {
public:
    PassBalance(frmSubMain& window, int pass) : w_(window), t_(window.grdSSPass.grid()), p_(pass) {}

    // The follow-ups of a balance on a table that needs none.
    void settle() {
        showRecovery();
        closingSteps();
    }

    void run(int row) {
        switch (row) {
        case PASS_ROW_PERMEATE:
        case PASS_ROW_RECOVERY:
            permeateOrRecoveryChanged(row);
            break;
        case PASS_ROW_FEED:
            feedChanged();
            break;
        case PASS_ROW_AVG_FLUX:
            put(PASS_COL_INTERNAL(p_), row, input::toInternal(gUnit::kFlux, cell(p_, row)));
            break;
        case PASS_ROW_BLENDING:
            blendingChanged();
            break;
        case PASS_ROW_ARRAY_COUNT:
            arrayCountTyped();
            break;
        case PASS_ROW_SPLIT:
            if (p_ == 1) splitChanged();
            break;
        default:
            put(PASS_COL_INTERNAL(p_), row, cell(p_, row));
            break;
        }
        if (movesPermeate(row)) refreshFluxes();
        closingSteps();
    }

private:
    double cell(int col, int row) const { return needNumber(t_, col, row); }
    void put(int col, int row, double value) { t_.setNumber(col, row, finite(value)); }
    double flowIn(double shown) const { return input::toInternal(gUnit::kFlow, shown); }
    bool option(int index) const { return w_.chkSystem[index].isChecked(); }
    // The blending of a pass counts only while "Permeate Blending" is on.
    double countedBlending(int pass) const {
        return option(input::kBlending) ? cell(pass, PASS_ROW_BLENDING) : 0;
    }
    double countedSplit() const { return option(input::kSplit) ? cell(1, PASS_ROW_SPLIT) : 0; }
    double noteNumber(int col, int row) const { return needNumber(t_.note(col, row)); }

    // Only pass 1's recovery leaves both permeates where they were: pass 2's moves pass 1's permeate,
    // which is pass 2's feed.
    bool movesPermeate(int row) const {
        switch (row) {
        case PASS_ROW_PERMEATE:
        case PASS_ROW_FEED:
        case PASS_ROW_BLENDING:
        case PASS_ROW_SPLIT:
            return true;
        case PASS_ROW_RECOVERY:
            return p_ == 2;
        default:
            return false;
        }
    }
    // The design flux of a pass is its permeate over its membranes: whichever pass the edit began in,
    // both passes' permeates may have moved.
    void refreshFluxes() {
        gArray::mCalcPassFlux(2);
        gArray::mCalcPassFlux(1);
    }

    // A nested run of the handler for a dependent cell, without coupling pass 1 to pass 2 again.
    void nested(int col, int row, bool uncouple = true) {
        if (uncouple) w_.blnPassCoupling = false;
        w_.grdSSPass_EditChange(col, row);
    }

    void permeateOrRecoveryChanged(int row) {
        const double permeate = cell(p_, PASS_ROW_PERMEATE);
        const double recovery = cell(p_, PASS_ROW_RECOVERY);
        const double blending = countedBlending(p_);
        const double split = cell(1, PASS_ROW_SPLIT);
        if (p_ == 1) {
            const double feed1 = quotient((permeate - blending + split) * 100, recovery) + blending;
            put(1, PASS_ROW_FEED, feed1);
            put(PASS_COL_INTERNAL(1), PASS_ROW_FEED, flowIn(feed1));
            put(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY, recovery);
            put(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, flowIn(permeate + split));
        } else {
            // Pass 2's feed is pass 1's permeate: pass 1 follows at its own recovery.
            const double feed2 = quotient((permeate - blending - split) * 100, recovery) + blending;
            put(2, PASS_ROW_FEED, feed2);
            put(1, PASS_ROW_PERMEATE, feed2);
            const double blending1 = countedBlending(1);
            const double feed1 =
                quotient((feed2 - blending1 + split) * 100, cell(1, PASS_ROW_RECOVERY)) + blending1;
            put(1, PASS_ROW_FEED, feed1);
            put(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, flowIn(split + feed2));
            put(PASS_COL_INTERNAL(2), PASS_ROW_PERMEATE, flowIn(permeate - split));
            put(PASS_COL_INTERNAL(2), PASS_ROW_FEED, flowIn(feed2));
            put(PASS_COL_INTERNAL(1), PASS_ROW_FEED, flowIn(feed1));
            put(PASS_COL_INTERNAL(2), PASS_ROW_RECOVERY, recovery);
        }

        if (option(input::kAutoDesign)) gArray::mAutoDesignArray();
        if (p_ == 1 && row == PASS_ROW_PERMEATE && w_.blnPassCoupling) {
            put(2, PASS_ROW_FEED, permeate);
            nested(2, PASS_ROW_FEED);
        }
        showRecovery();
    }

    // The Scaling tab's recovery box follows pass 1's; setting it runs its change handler, which starts
    // the scaling calculation too.
    void showRecovery() {
        w_.txtSysRecv.setText(platform::formatNumber(cell(1, PASS_ROW_RECOVERY), "###.00"));
        w_.cmdScale_Click(1);
    }

    void feedChanged() {
        const double feed = cell(p_, PASS_ROW_FEED);
        const double recovery = cell(p_, PASS_ROW_RECOVERY);
        const double blending = countedBlending(p_);
        const double split = countedSplit();
        if (p_ == 1) {
            const double permeate = (feed - blending) / 100 * recovery + blending - split;
            put(1, PASS_ROW_PERMEATE, permeate);
            put(2, PASS_ROW_FEED, permeate);
            put(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, flowIn(split + permeate));
            put(PASS_COL_INTERNAL(1), PASS_ROW_FEED, flowIn(feed));
            put(PASS_COL_INTERNAL(2), PASS_ROW_FEED,
                cell(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE) - cell(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT));
            nested(2, PASS_ROW_FEED, false);
        } else {
            const double permeate = (feed - blending) / 100 * recovery + blending + split;
            put(2, PASS_ROW_PERMEATE, permeate);
            const double split2 = cell(PASS_COL_INTERNAL(2), PASS_ROW_SPLIT);
            put(PASS_COL_INTERNAL(2), PASS_ROW_PERMEATE, flowIn(permeate) - split2);
            put(PASS_COL_INTERNAL(2), PASS_ROW_FEED, flowIn(feed));
            put(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, flowIn(feed) + split2);
        }
    }

    void blendingChanged() {
        const double blending = cell(p_, PASS_ROW_BLENDING);
        const double old = noteNumber(p_, PASS_ROW_BLENDING);
        t_.setNote(p_, PASS_ROW_BLENDING, platform::numberText(blending));
        if (p_ == 1) {
            // Blended feed replaces membrane permeate; with blending switched off it goes back.
            const double permeate = cell(1, PASS_ROW_PERMEATE);
            const double moved =
                option(input::kBlending) ? permeate + old - blending : permeate + old + blending;
            put(1, PASS_ROW_PERMEATE, moved);
            put(2, PASS_ROW_FEED, moved);
            nested(1, PASS_ROW_PERMEATE);
        }
        nested(2, PASS_ROW_FEED);
        put(PASS_COL_INTERNAL(p_), PASS_ROW_BLENDING, flowIn(blending));
    }

    void arrayCountTyped() {
        const double typed = cell(p_, PASS_ROW_ARRAY_COUNT);
        const int count = gInit::clampArrayCount(typed);
        // A pass holds 1 to 6 arrays: the cell shows the count the tables were built for.
        if (typed != count) put(p_, PASS_ROW_ARRAY_COUNT, count);
        w_.chkSystem[input::kAutoDesign].setChecked(false);
        gArray::mSetArrayCols(p_, count, true);
        gArray::mSetHybridCols(p_, count, true);
        gArray::mCalcPassFlux(p_);
        t_.setActiveCell(p_, PASS_ROW_BLENDING);
        gDrow::mRefreshSketch();
        put(PASS_COL_INTERNAL(p_), PASS_ROW_ARRAY_COUNT, count);
    }

    // The split takes flow from pass 2's feed to the final product; pass 1's total permeate stays.
    void splitChanged() {
        const double split = cell(1, PASS_ROW_SPLIT);
        const double old = noteNumber(1, PASS_ROW_SPLIT);
        const double recovery = cell(1, PASS_ROW_RECOVERY);
        const double permeate = cell(1, PASS_ROW_PERMEATE);
        if (option(input::kSplit)) {
            t_.setNote(1, PASS_ROW_SPLIT, platform::numberText(split));
            const double moved = permeate + old - split;
            put(1, PASS_ROW_PERMEATE, moved);
            put(2, PASS_ROW_FEED, moved);
            put(PASS_COL_INTERNAL(1), PASS_ROW_SPLIT, flowIn(split));
            put(PASS_COL_INTERNAL(2), PASS_ROW_SPLIT, flowIn(split));
        } else {
            t_.setNote(1, PASS_ROW_SPLIT, "0");
            const double moved = permeate + old + split;
            put(1, PASS_ROW_PERMEATE, moved);
            put(2, PASS_ROW_FEED, moved);
            for (int col : {1, 2, PASS_COL_INTERNAL(1), PASS_COL_INTERNAL(2)})
                put(col, PASS_ROW_SPLIT, 0);
            put(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, flowIn(moved));
            put(PASS_COL_INTERNAL(1), PASS_ROW_FEED, flowIn(cell(1, PASS_ROW_FEED)));
            put(PASS_COL_INTERNAL(1), PASS_ROW_RECOVERY, recovery);
        }
        nested(2, PASS_ROW_FEED);
    }

    // The feed boxes of the Feed tab follow the pass-1 feed: the total takes it, the two sources keep
    // their shares of it.
    void closingSteps() {
        t_.setNote(1, PASS_ROW_SPLIT, t_.text(1, PASS_ROW_SPLIT));
        const double feedGpm = cell(PASS_COL_INTERNAL(1), PASS_ROW_FEED);
        auto showFlow = [](platform::forms::TextBox& box, double gpm) {
            box.setTag(platform::numberText(gpm));
            box.setTipText("GPM = " + box.tag());
        };
        double shown = 0;
        w_.txtGPM[0].setTag(platform::numberText(feedGpm));
        w_.txtGPM[0].setTipText("GPM = " + t_.text(PASS_COL_INTERNAL(1), PASS_ROW_FEED));
        gInit::mFlowToUnit(feedGpm, shown);
        w_.txtGPM[0].setText(feedformat::flowText(shown));

        const double share1 = needNumber(w_.txtGPM[1].tag());
        const double share2 = needNumber(w_.txtGPM[2].tag());
        // Sources without any flow have no shares to keep: they stay as for a feed of 0.
        if (feedGpm != 0 && share1 + share2 != 0) {
            const double flow1 = finite(share1 * feedGpm / (share1 + share2));
            const double flow2 = finite(feedGpm * share2 / (share1 + share2));
            int f = 1;
            for (double flow : {flow1, flow2}) {
                platform::forms::TextBox& box = w_.txtGPM[f++];
                showFlow(box, flow);
                double boxShown = 0;
                gInit::mFlowToUnit(flow, boxShown);
                box.setText(feedformat::flowText(boxShown));
            }
        }
        if (!gCalcIon::mBlendFeedSources(0)) throw InputFault("total feed not recomputed");
        gDrow::mRefreshSketch();
    }

    frmSubMain& w_;
    platform::Grid& t_;
    int p_;
};

} // namespace

void frmSubMain::grdSSPass_EditChange(int col, int row) {
    if (col != PASS_COL_DISPLAY(1) && col != PASS_COL_DISPLAY(2)) return;
    passEntryStart.keep(*this, col, row);
    try {
        PassBalance(*this, col).run(row);
    } catch (const std::exception&) {
        // Half-typed entries (an empty cell, a recovery of 0) end the run quietly; the next keystroke
        // balances again.
    }
    blnPassCoupling = true;
}

void frmSubMain::settlePassTable() {
    try {
        PassBalance(*this, PASS_COL_DISPLAY(1)).settle();
    } catch (const std::exception& error) {
        // Nobody is typing here: a project opened, a case shown, the closing save, a feed count changed.
        // A table that cannot be settled leaves the feed boxes with the flows before, which the user
        // must know of.
        const auto* fault = dynamic_cast<const InputFault*>(&error);
        gLanguage::mShowMessage("S", kUnsettled, fault != nullptr ? fault->value : "", "", "Error");
    }
    blnPassCoupling = true;
}

} // namespace app
