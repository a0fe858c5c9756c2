// What the feed tab's handlers set off after a change: the chemistry of a feed, and the total feed's flow,
// shares and temperature from the two feeds.
#pragma once

namespace platform::forms {
class TextBox;
}
namespace app {
class frmSubMain;
}

namespace app::feedtotals {

// After a change of a feed's ions or pH: TDS, carbonate, alkalinity, ion balance, then the blend.
void refreshFeedChemistry(int feed);
// The same without the blend; the TDS from the ions only while ion analysis is on, so that a TDS typed
// without an analysis is never replaced by the sum of an empty ion table.
void feedChemistry(frmSubMain& w, int feed);
// The total flow (text, gpm tag and tip) as the sum of the feeds, and the feeds' shares of it when it is
// not 0.
void totalFlowFromFeeds(frmSubMain& w);
// What is typed is the plant: the feeds' total, as the total box shows it, becomes pass 1's feed and the
// pass table follows at its recovery, as after a pass-1 feed typed there. The flow boxes keep the texts
// typed; their second values are the pass table's.
void passTableFromFeeds(frmSubMain& w);
// The feeds' flows (second values and tips) as the total's flow shared out as the share boxes share it,
// the shares the blend of the feeds is made with; their texts stay. Shares that add up to nothing leave
// them as they are.
void feedFlowsFromShares(frmSubMain& w);
// After a feed's temperature was entered (the system temperature enters as the total's): the total takes
// it (feed 0 gives it to both feeds) or the share-weighted mean of the feeds, the scaling and system
// temperature boxes take the total's, then the chemistry of every feed runs at it.
void temperatureFollowUp(frmSubMain& w, int feed);
// A temperature in the display unit as deg C.
double toCelsius(const frmSubMain& w, double shown);
// One temperature box's text, tag (deg C) and tip into another: the temperature boxes always agree.
void copyTemperature(const platform::forms::TextBox& from, platform::forms::TextBox& to);

} // namespace app::feedtotals
