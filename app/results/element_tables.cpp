// The element tables: one column per element of an array's representative vessel with its flows,
// recovery, polarisation, pressures, flux, beta and osmotic pressure, red beyond the model's limits, and
// the vessel's total; the array buttons, the column click and the limit tip.
#include "app/engine/engine_tables.h"
#include "app/frame/gUnit.h"
#include "app/results/display_support.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_figures.h"
#include "app/results/result_rows.h"
#include "app/tables/design_tables.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <optional>
#include <string>

namespace gDisplay {

using namespace app::tables;
using namespace detail;
namespace engine = app::engine;

namespace {

// A value beyond the limit stored in its column turns its cell red; a column without a limit (no model
// known) marks nothing.
void markBeyond(platform::Grid& table, int col, int row, int limitRow, double value, bool above) {
    // The limit is read from the same column as the value, in display units, so a unit change
    // needs both rewritten. A value equal to its limit stays black.
    const std::optional<double> limit = table.number(col, limitRow);
    if (limit && (above ? value > *limit : value < *limit)) table.setForeColor(col, row, kRed);
}

std::string passPath(int pass, int array) {
    return "[Pass" + std::to_string(pass) + "] - [Array" + std::to_string(array) + "]";
}

} // namespace

void mSetArrayResult(int pass, int array) {
    // Pass and array are tested before they form a control index; an array beyond the tables'
    // number is skipped without a message.
    if (pass < 1 || pass > MAX_PASSES || array < 1 || array > MAX_ARRAYS_PER_PASS) return;
    platform::Grid& table = resultWindow().grdSSArrRes[ELEMTAB_INDEX(pass, array)].grid();
    const Vessel vessel = representativeVessel(arrayRecord(pass, array));
    // Red left from an earlier result is cleared first, because markBeyond sets red but does not
    // take it away. The limit rows must already hold this result's limits, which
    // mCheckDesignLimits writes.
    table.setForeColor(-1, -1, kBlack);

    // Every figure from the unrounded values, as the report shows them; the limits are judged in the
    // display units the user reads them in.
    double sumPermeate = 0.0, sumDrop = 0.0, maxPolarisation = 0.0, maxBeta = 0.0, area = 0.0;
    // Units differ among these totals: permeate and first feed stay in gpm and the area in ft2,
    // while the drop, last concentrate and first feed pressure are kept already converted. The
    // total column below converts the first group and writes the second as it is.
    double firstFeed = 0.0, lastConc = 0.0, firstFeedPress = 0.0;
    for (int i = 1; i <= vessel.elements; ++i) {
        // Column 1 is the head column, so element 1 stands in column 2. The limit check uses the
        // same offset.
        const int c = i + 1;
        const figures::ElementFigures f = figures::elementFigures(pass, array, i);
        const double feed = toDisplay(gUnit::kFlow, f.feedGpm);
        writeShown(table, c, ELEMTAB_ROW_FEED, feed);
        markBeyond(table, c, ELEMTAB_ROW_FEED, ELEMTAB_ROW_MAX_FEED_FLOW, feed, true);
        const double permeate = toDisplay(gUnit::kFlow, f.permeateGpm);
        writeShown(table, c, ELEMTAB_ROW_PERM, permeate);
        sumPermeate += f.permeateGpm;
        writeShown(table, c, ELEMTAB_ROW_RECOVERY, f.recoveryPct);
        markBeyond(table, c, ELEMTAB_ROW_RECOVERY, ELEMTAB_ROW_MAX_REC, f.recoveryPct, true);
        const double conc = toDisplay(gUnit::kFlow, f.concentrateGpm);
        writeShown(table, c, ELEMTAB_ROW_CONC, conc);
        markBeyond(table, c, ELEMTAB_ROW_CONC, ELEMTAB_ROW_MIN_CONC_FLOW, conc, false);
        const double feedPress = toDisplay(gUnit::kPressure, f.feedPsi);
        writeShown(table, c, ELEMTAB_ROW_FEED_PRESS, feedPress);
        markBeyond(table, c, ELEMTAB_ROW_FEED_PRESS, ELEMTAB_ROW_MAX_FEED_PRESS, feedPress, true);
        const double drop = toDisplay(gUnit::kPressure, f.dropPsi);
        writeShown(table, c, ELEMTAB_ROW_DIFF_P, drop);
        sumDrop += drop;
        writeShown(table, c, ELEMTAB_ROW_BETA, f.beta);
        maxBeta = std::max(maxBeta, f.beta);
        writeShownDecimals(table, c, ELEMTAB_ROW_CONC_POL, f.polarisation, 3);
        maxPolarisation = std::max(maxPolarisation, f.polarisation);
        // Area is summed beside the permeate so that the total flux is weighted by area, also
        // where a hybrid vessel mixes models. 10 gpm over 800 ft2 gives 10 / 800 * 1440 = 18 gfd;
        // averaging the elements' fluxes would differ when their areas do.
        area += f.areaFt2;
        const double flux = toDisplay(gUnit::kFlux, f.fluxGfd);
        writeShown(table, c, ELEMTAB_ROW_FLUX, flux);
        markBeyond(table, c, ELEMTAB_ROW_FLUX, ELEMTAB_ROW_MAX_FLUX, flux, true);
        writeShown(table, c, ELEMTAB_ROW_OSM_PRESS, toDisplay(gUnit::kPressure, f.osmoticPsi));
        // The elements are in series: the vessel's feed and feed pressure are those of element 1,
        // and its concentrate is whatever the last pass of the loop leaves in lastConc.
        if (i == 1) {
            firstFeed = f.feedGpm;
            firstFeedPress = feedPress;
        }
        lastConc = conc;
    }

    // The total goes in the last column. A table with one column or none has no room for it, and
    // writing there would overwrite the head column.
    const int total = table.columnCount();
    if (total <= 1) return;
    writeShown(table, total, ELEMTAB_ROW_FEED, toDisplay(gUnit::kFlow, firstFeed));
    writeShown(table, total, ELEMTAB_ROW_PERM, toDisplay(gUnit::kFlow, sumPermeate));
    // The vessel's recovery is its whole permeate over the feed of its first element: 40 gpm from
    // 100 gpm gives 40 %.
    writeShown(table, total, ELEMTAB_ROW_RECOVERY, 100.0 * ratio(sumPermeate, firstFeed));
    writeShown(table, total, ELEMTAB_ROW_CONC, lastConc);
    writeShown(table, total, ELEMTAB_ROW_FEED_PRESS, firstFeedPress);
    writeShown(table, total, ELEMTAB_ROW_DIFF_P, sumDrop);
    writeShownDecimals(table, total, ELEMTAB_ROW_CONC_POL, maxPolarisation, 3);
    writeShown(table, total, ELEMTAB_ROW_BETA, maxBeta);
    // The vessel's average flux over the area of all its elements.
    writeShown(table, total, ELEMTAB_ROW_FLUX,
               toDisplay(gUnit::kFlux, ratio(sumPermeate, area) * kMinutesPerDay));
    resultWindow().grdSSArrRes[ELEMTAB_INDEX(pass, array)].refreshView();
}

void mShowArray(int pass, int array) {
    app::frmResult& w = resultWindow();
    const int index = ELEMTAB_INDEX(pass, array);
    w.framSystemData[1].setCaption("Pass" + std::to_string(pass) + " Data");
    // The other element tables are hidden before the wanted one is shown and brought to the front,
    // which leaves one visible whichever was shown before.
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a)
            if (ELEMTAB_INDEX(p, a) != index) w.grdSSArrRes[ELEMTAB_INDEX(p, a)].setVisible(false);
    w.grdSSArrRes[index].setVisible(true);
    w.grdSSArrRes[index].zOrder(0);
    for (int t = 0; t <= 2; ++t)
        w.grdSSPassRes[t].setVisible(false);
    w.lblElementPath.setCaption(passPath(pass, array));
    step([&] { mSetPassData(pass); });
    // The ion table starts with the feed water of the whole array; a click on a column later
    // replaces it with that of the vessel or element.
    step([&] { mSetIonResult(engine::arrayTable(), STREAM_COL_FEED(arrayRecord(pass, array))); });
    step([&] { mSetArrayResult(pass, array); });
    step([&] { mSetScaleResult(pass); });
    // Column highlights are wiped from all element tables, not just the shown one, so an array
    // visited earlier does not come back with its old pick.
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= MAX_ARRAYS_PER_PASS; ++a)
            w.grdSSArrRes[ELEMTAB_INDEX(p, a)].grid().setBackColor(-1, -1, kWhite);
    platform::Grid& shownTable = w.grdSSArrRes[index].grid();
    // The separator is the column before the total. It must be painted after the loop above, which
    // has just turned it white.
    shownTable.setBackColor(shownTable.columnCount() - 1, -1, COLOR_DESIGN_GREY);
    w.grdSSArrRes[index].refreshView();
}

void mPickElementColumn(int index, int col) {
    app::frmResult& w = resultWindow();
    // The control index holds the pass in its tens and the array in its units: 23 is pass 2, array
    // 3. This must stay in step with ELEMTAB_INDEX.
    const int pass = index / 10, array = index % 10;
    platform::Grid& table = w.grdSSArrRes[index].grid();
    const int last = table.columnCount();
    // In a table of nine columns, 2 to 7 are elements 1 to 6, 8 is the separator and 9 the total.
    // Column 1 or lower restores the plain array path; a click on 8 or 9 leaves the caption as it
    // was.
    if (col > 1 && col < last - 1)
        w.lblElementPath.setCaption(passPath(pass, array) + " - [Element" + std::to_string(col - 1) + "]");
    else if (col < last - 1)
        w.lblElementPath.setCaption(passPath(pass, array));
    // The head column stands for the vessel; the separator and the total have no water of their own.
    const int picked = std::max(col, 1);
    if (picked >= last - 1) return;
    // The index row holds a vessel record in column 1 and element records in the columns after it,
    // so the stream table has to be chosen by the column. The same number looked up in the other
    // table would show another water.
    const int record = cellCount(table, picked, ELEMTAB_ROW_INDEX);
    const platform::Grid& streams = picked == 1 ? engine::vesselTable() : engine::elementTable();
    mSetIonResult(streams, STREAM_COL_FEED(record));
    // The earlier pick is cleared before the new one is coloured, so one column at a time is
    // marked.
    table.setBackColor(-1, -1, kWhite);
    table.setBackColor(picked, -1, kPicked);
    w.grdSSArrRes[index].refreshView();
}

void mElementLimitTip(int index, int col, int row, platform::TipRequest& tip) {
    // 0 means that the row has no limit, and no tip appears for such rows, the permeate or beta
    // for example.
    int limitRow = 0;
    switch (row) {
    case ELEMTAB_ROW_FEED:
        limitRow = ELEMTAB_ROW_MAX_FEED_FLOW;
        break;
    case ELEMTAB_ROW_CONC:
        // This limit is a minimum, unlike the other four, though the tip words them alike.
        limitRow = ELEMTAB_ROW_MIN_CONC_FLOW;
        break;
    case ELEMTAB_ROW_RECOVERY:
        limitRow = ELEMTAB_ROW_MAX_REC;
        break;
    case ELEMTAB_ROW_FEED_PRESS:
        limitRow = ELEMTAB_ROW_MAX_FEED_PRESS;
        break;
    case ELEMTAB_ROW_FLUX:
        limitRow = ELEMTAB_ROW_MAX_FLUX;
        break;
    default:
        break;
    }
    // Column 0 is left out, as it holds no element and so no limit.
    tip.show = limitRow != 0 && col != 0;
    if (tip.show)
        tip.text =
            " Limit : " + mFormatNumber(resultWindow().grdSSArrRes[index].grid().text(col, limitRow)) + " ";
}

} // namespace gDisplay
