// The Feed tab's value boxes (pH, flow, share, TDS and temperature of each feed): their range checks, the
// form an accepted value takes, the second value in internal units, and what an accepted value sets off.
// Leaving a box validates it twice: the validate event, which keeps the focus on a refused entry, then
// the lost-focus handler, whose refusal is dropped. A refused entry is never used: the box shows its last
// accepted value again and nothing is computed from what was typed.
#include "app/input/frmSubMain.h"

#include "app/chemistry/gCalcIon_feed.h"
#include "app/frame/gUnit.h"
#include "app/input/feed_box_format.h"
#include "app/input/feed_totals.h"
#include "app/input/feed_values.h"
#include "app/input/gArray.h"
#include "app/input/pass_entry.h"
#include "app/tables/init_support.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"

namespace app {

using namespace platform::forms;

namespace {

constexpr int kEnterKey = 13;

} // namespace

// ---- Focus --------------------------------------------------------------------------------------------

void frmSubMain::txtFeedpH_GotFocus(int index) {
    feedvalues::selectEntry(txtFeedpH[index]);
}

void frmSubMain::txtGPM_GotFocus(int index) {
    feedvalues::selectEntry(txtGPM[index]);
}

void frmSubMain::txtTemp_GotFocus(int index) {
    feedvalues::selectEntry(txtTemp[index]);
}

void frmSubMain::txtTDS_GotFocus(int index) {
    feedvalues::selectEntry(txtTDS[index]);
    intTdsFocusIndex = index;
    blnTdsValidated = false;
}

// ---- pH ---------------------------------------------------------------------------------------------------

void frmSubMain::txtFeedpH_Validate(int index, bool& cancel) {
    double pH = 0.0;
    if (!gUnit::mCheckNumText(txtFeedpH[index], 1, 14, pH)) {
        cancel = true;
        return;
    }
    txtFeedpH[index].setText(platform::numberText(pH));
    if (feedvalues::boxNumber(txtFeedQty) == 1) {
        txtFeedpH[0].setText(txtFeedpH[1].text());
        feedtotals::feedChemistry(*this, 0);
    }
    feedtotals::feedChemistry(*this, index);
}

void frmSubMain::txtFeedpH_LostFocus(int index) {
    bool cancel = false;
    txtFeedpH_Validate(index, cancel);
    // Boric acid and borate split anew at the new pH, in the feed and in the total.
    grdSSIons_EditChange(index, 1, app::tables::ION_B);
    grdSSIons_EditChange(0, 1, app::tables::ION_B);
}

// ---- Flow
// ---------------------------------------------------------------------------------------------------

void frmSubMain::txtGPM_Validate(int index, bool& cancel) {
    TextBox& box = txtGPM[index];
    const std::string accepted = box.programText();
    // A flow typed is the plant's new feed; a box only passed through, or left a second time, changes
    // nothing (its text is rounded: taken again, it would move the plant by that rounding).
    if (box.text() == accepted) return;
    // The range is in gpm, whatever unit the box shows: the entry is checked after conversion.
    const std::optional<double> shown = platform::toNumber(box.text());
    double gpm = shown.value_or(0.0);
    if (shown) {
        gUnit::mConvertUnit(gUnit::kFlow, *shown, gpm, false);
        box.setText(platform::numberText(gpm));
    }
    double checked = 0.0;
    if (!gUnit::mCheckNumText(box, 0, 999.99, checked)) {
        box.setText(accepted); // the flow the tag still holds, as the box showed it
        cancel = true;
        return;
    }
    // The pass table takes the typed feed as pass 1's; a feed too small for the split or the blending
    // would leave a flow of it below zero: the entry is refused and all goes back as it was.
    const input::PassTableSnapshot before(*this);
    gInit::detail::setInternal(box, gpm, "GPM = ");
    box.setText(feedformat::flowText(*shown));
    feedtotals::totalFlowFromFeeds(*this);
    feedtotals::passTableFromFeeds(*this);
    if (const auto flow = input::newlyNegative(before.negativeFlows(), input::negativePassFlows(*this))) {
        before.putBack(*this);
        box.setText(accepted);
        cancel = true;
        input::tellNegativeFlow(*this, *flow);
        return;
    }
    // The pass table took the feed: the arrays are laid out for its new permeates, as after an entry in
    // the pass table.
    gArray::designWhenAutomatic();
    // New shares make a new mixture: its temperature first, then its water.
    if (feedvalues::boxNumber(txtFeedQty) == 2) feedtotals::temperatureFollowUp(*this, index);
    gCalcIon::mBlendFeedSources(index);
}

void frmSubMain::txtGPM_KeyDown(int index, int& keyCode, int) {
    if (keyCode != kEnterKey) return;
    bool cancel = false;
    txtGPM_Validate(index, cancel);
}

void frmSubMain::txtGPM_LostFocus(int index) {
    bool cancel = false;
    txtGPM_Validate(index, cancel);
}

// ---- Share
// --------------------------------------------------------------------------------------------------

void frmSubMain::txtPercent_Validate(int index, bool& cancel) {
    double share = 0.0;
    if (!gUnit::mCheckNumText(txtPercent[index], 0, 100, share)) {
        cancel = true;
        return;
    }
    txtPercent[index].setText(platform::formatNumber(share, "###.00"));
    gCalcIon::mBlendFeedSources(index);
}

void frmSubMain::txtPercent_LostFocus(int index) {
    bool cancel = false;
    txtPercent_Validate(index, cancel);
}

// ---- TDS
// --------------------------------------------------------------------------------------------------------

void frmSubMain::txtTDS_Validate(int index, bool& cancel) {
    // With an ion analysis the TDS is the ions' sum: a typed one is passed on but keeps the focus.
    if (chkIonAnalysis.isChecked()) cancel = true;
    double tds = 0.0;
    if (!gUnit::mCheckNumText(txtTDS[index], 0, 999999.99, tds)) {
        cancel = true;
        return;
    }
    txtTDS[index].setText(platform::formatNumber(tds, feedformat::boxPattern(feedformat::kTds)));
    gCalcIon::mCheckTdsWaterType(index);
    gCalcIon::mRecalcFeedWater();
}

void frmSubMain::txtTDS_LostFocus(int index) {
    bool cancel = false;
    txtTDS_Validate(index, cancel);
}

// ---- Temperature
// ------------------------------------------------------------------------------------------------

void frmSubMain::txtTemp_Validate(int index, bool& cancel) {
    TextBox& box = txtTemp[index];
    double shown = 0.0;
    if (!gUnit::mCheckNumText(box, 0, 999.99, shown)) {
        cancel = true;
        return;
    }
    box.setText(platform::formatNumber(shown, "###.00"));
    gInit::detail::setInternal(box, feedtotals::toCelsius(*this, shown), "C = ");
    feedtotals::temperatureFollowUp(*this, index);
}

void frmSubMain::txtTemp_LostFocus(int index) {
    bool cancel = false;
    txtTemp_Validate(index, cancel);
}

} // namespace app
