// The result display: the driver that, after a projection, draws the diagram and fills every view of the
// result window (or, for the design window, draws only the sketch), the two-decimal result format, and
// the fillers of the result window's views. The fillers are plain procedures on the tables: the result
// window's buttons and the report call them too.
#pragma once

#include "app/frame/shown_plant.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Grid;
struct TipRequest;
} // namespace platform

namespace gDisplay {

// isSubMain: draw only the design window's sketch; otherwise the result window's diagram and tables.
void mDisplayResult(bool isSubMain);

// "###,##0.00" in the locale's characters, half to even; an empty or blank text gives "0.00", and so does
// anything that is not a finite number (an unreadable value never shows as the previous one or as inf).
std::string mFormatNumber(double value);
std::string mFormatNumber(std::string_view cellText);

// ---- Views of the tables tab ------------------------------------------------------------------------
// Flow, TDS and pressure of the raw feed, the product and the concentrate that leaves the plant, the
// recovery and the feed temperature.
void mSetSystemData();
// Counter at zero, pass and array buttons, element-table columns, pass-table rows and unit heads for
// the configured passes and arrays (arrays beyond six per pass have no button or element table).
void mInitializeResult(int passes, int arrays1, int arrays2);
// Empties every view of the result window (figures, tables, diagram) and sets the counter from the
// message table before a Result: a run that is refused, or fails midway, never shows an earlier run's
// figures, nor does a report of them stay open.
void mClearResultViews();
// The loaded result window hears the changes of the plant shown. When another project or case takes
// the design window (New, Open, a case switch), nothing of the plant before stays in view: the window
// closes until the next Result, its figures, diagram and warnings emptied, with nothing to print.
void mShownPlantChanged(app::ShownPlant change);
// Vessels, elements and model of every array in the pass tables; a count of 0 leaves that pass alone.
void mResPassSet(int arrays1, int arrays2);
// The pass-data frame of pass 1 or 2, and the average flux of the totals row.
void mSetPassData(int pass);
// The array rows and the totals row of a pass table, from the projection's figures (result_figures.h).
void mSetPassResultGrid(int pass, int arrays);
// One element table (pass, array 1..6) with its red marks against the limits stored in it.
void mSetArrayResult(int pass, int array);
// The feed, permeate and concentrate of a stream table from its column firstCol on, in mg/L; a pH or
// alkalinity the projection could not form shows kUnknownMark (unknown_value.h).
void mSetIonResult(const platform::Grid& streams, int firstCol);
// The scaling table of a pass's concentrate, red where the pass raised its warning; an index or
// saturation the projection could not form shows kUnknownMark.
void mSetScaleResult(int pass);
// Design limits of every element and the scaling thresholds: message rows 3-26, the element tables'
// limit rows, the scaling-table notes; then the counter.
void mCheckDesignLimits(int passes);
// The counter caption from the message table's flags (its error rows and its warning rows).
void mSetCounterCaption();

// ---- The pass buttons and array buttons as procedures ----------------------------------------------
void mShowPass(int pass);
void mShowArray(int pass, int array);
// A click on a column of element table `index`: the water of that element (the head column: of the
// vessel) in the ion tables, and the column highlighted.
void mPickElementColumn(int index, int col);
// The tip of an element-table cell: the limit its value is judged by.
void mElementLimitTip(int index, int col, int row, platform::TipRequest& tip);
// The tip of a scaling-table row: why it is red.
void mScaleTip(int row, platform::TipRequest& tip);
// The ion-unit button: the ion tables in the unit its tag names, then the tag steps on.
void mNextIonUnit();

// ---- The message table -----------------------------------------------------------------------------
// Before a projection: flags 0, values emptied, units and models of the rows that get their own emptied.
void mResetMessageTable();
// Raised error rows (1, 2, 27, 28) and warning rows (3-26).
void mCountMessages(int& errors, int& warnings);
// The rows of one group of the table in the order they are listed: MSG_GROUP_ERRORS pass by pass, the
// projection recommendations (3-12) or the scale recommendations (13-26).
enum MessageGroup { MSG_GROUP_ERRORS = 0, MSG_GROUP_PROJECTION = 1, MSG_GROUP_SCALE = 2 };
std::vector<int> mMessageRows(MessageGroup group);

} // namespace gDisplay
