// The feed tab's follow-ups: feed chemistry, total flow and shares, total temperature.
#include "app/input/feed_totals.h"

#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/frame/app_windows.h"
#include "app/input/feed_box_format.h"
#include "app/input/feed_values.h"
#include "app/input/frmSubMain.h"
#include "app/tables/init_support.h"
#include "platform/base/number_format.h"

#include <string>

namespace app::feedtotals {

void feedChemistry(frmSubMain& w, int feed) {
    if (w.chkIonAnalysis.isChecked()) gCalcIon::mSumIonTds(feed, false, nullptr);
    gCalcIon::mRefreshFeedCarbonate(feed);
    gCalcIon::mCalcTotalAlkalinity(feed, false, nullptr, 0.0);
    gCalcIon::mCalcIonBalance(feed);
}

void refreshFeedChemistry(int feed) {
    feedChemistry(appWindow<frmSubMain>(), feed);
    gCalcIon::mBlendFeedSources(feed);
}

void totalFlowFromFeeds(frmSubMain& w) {
    const double shown = feedvalues::boxNumber(w.txtGPM[1]) + feedvalues::boxNumber(w.txtGPM[2]);
    w.txtGPM[0].setText(feedformat::flowText(shown));
    const double gpm1 = feedvalues::tagNumber(w.txtGPM[1]);
    const double gpm2 = feedvalues::tagNumber(w.txtGPM[2]);
    const double total = gpm1 + gpm2;
    gInit::detail::setInternal(w.txtGPM[0], total, "GPM = ");
    if (total == 0.0) return; // the shares keep their texts
    w.txtPercent[1].setText(platform::formatNumber(gpm1 / total * 100.0, "###.00"));
    w.txtPercent[2].setText(platform::formatNumber(gpm2 / total * 100.0, "###.00"));
}

void passTableFromFeeds(frmSubMain& w) {
    std::string typed[3];
    for (int f = 0; f <= 2; ++f)
        typed[f] = w.txtGPM[f].text();
    const double total = feedvalues::boxNumber(w.txtGPM[1]) + feedvalues::boxNumber(w.txtGPM[2]);
    w.grdSSPass.grid().setNumber(tables::PASS_COL_DISPLAY(1), tables::PASS_ROW_FEED, total);
    w.grdSSPass_EditChange(tables::PASS_COL_DISPLAY(1), tables::PASS_ROW_FEED);
    // The balance shows the feeds from their gpm again, which in some units (GPD) is coarser than the
    // figures typed.
    for (int f = 0; f <= 2; ++f)
        w.txtGPM[f].setText(typed[f]);
}

void feedFlowsFromShares(frmSubMain& w) {
    const double share1 = feedvalues::boxNumber(w.txtPercent[1]);
    const double share2 = feedvalues::boxNumber(w.txtPercent[2]);
    if (!(share1 + share2 > 0.0)) return;
    const double total = feedvalues::tagNumber(w.txtGPM[0]);
    gInit::detail::setInternal(w.txtGPM[1], total * share1 / (share1 + share2), "GPM = ");
    gInit::detail::setInternal(w.txtGPM[2], total * share2 / (share1 + share2), "GPM = ");
}

double toCelsius(const frmSubMain& w, double shown) {
    return w.cboUnit[3].listIndex() == 0 ? shown : (shown - 32.0) / 1.8;
}

void copyTemperature(const platform::forms::TextBox& from, platform::forms::TextBox& to) {
    to.setText(from.text());
    to.setTag(from.tag());
    to.setTipText(from.tipText());
}

void temperatureFollowUp(frmSubMain& w, int feed) {
    if (feed == 0) {
        copyTemperature(w.txtTemp[0], w.txtTemp[1]);
        copyTemperature(w.txtTemp[0], w.txtTemp[2]);
    } else {
        const double mean =
            feedvalues::boxNumber(w.txtTemp[1]) * feedvalues::boxNumber(w.txtPercent[1]) / 100.0 +
            feedvalues::boxNumber(w.txtTemp[2]) * feedvalues::boxNumber(w.txtPercent[2]) / 100.0;
        // The total holds the mean it shows: a project file keeps the shown figure, and an opened
        // project or a case switch must project from the same temperature as the typed one.
        w.txtTemp[0].setText(platform::formatNumber(mean, "###.00"));
        gInit::detail::setInternal(w.txtTemp[0], toCelsius(w, feedvalues::boxNumber(w.txtTemp[0])), "C = ");
    }
    copyTemperature(w.txtTemp[0], w.txtScTemp);
    copyTemperature(w.txtTemp[0], w.txtSysTemp);
    for (int g = 0; g <= 2; ++g)
        feedChemistry(w, g);
    // Two feeds: the total's water is their mixture, blended again from the feeds' carbonate at their new
    // temperatures; its pH and carbonate depend on each feed's temperature and on the total's.
    if (feedvalues::boxNumber(w.txtFeedQty) == 2) gCalcIon::mBlendFeedSources(1);
}

} // namespace app::feedtotals
