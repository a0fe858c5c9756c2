// The projection engine's procedures as the rest of the program calls them: one projection (mResult)
// and its steps, from the element data lookup through the passes to the result chemistry.
#pragma once

#include <string_view>

namespace gResult {

// One whole projection from the design window's inputs, in the fixed order of its steps. False when it
// was refused before anything was computed (the refusal is shown and recorded).
bool mResult();

// Checks, before anything is computed, what the projection needs; shows the first refusal and records it
// (recordRefusal). False when the projection must not run.
bool mCheckDesign(int passes, int arrays1, int arrays2);

// Element data lookup: rows 7-13 of every array (or hybrid kind) column from the catalogue. False when
// the system temperature cannot be read (a box has been shown).
bool mElementInfo(int passes, int arrays1, int arrays2);
bool mElementInfoHybrid(int passes, int arrays1, int arrays2);

// Feed stream and first feed-pressure estimate of a pass into the stream table's base-feed column.
bool mFeedPressure(int pass, int arrays, double recycleFlowGpm);

// Sizes and links the working tables and writes every record's configuration. False when a recycle
// setting is refused or a cell cannot be read (a box has been shown).
bool mOptionCheck(int passes, int arrays1, int arrays2);

// The element, vessel and array calculations on the record tables.
void mElementCalc(int element);
void mVesselCalc(int arrayRecord);
void mArrayCalc(int arrayRecord);

// One pass: the feed-pressure iteration, the pass streams and, for pass 1, the permeate split.
void mPassCalc(int pass, int arrays);

// The passes of the plant, with blending, concentrate recycle, second-pass pH and no-pump options.
void mSystemCalc(int passes, int arrays1, int arrays2);

// Feed stream set-up: mode 1 the system feed, mode 2 the pretreatment applied to a feed column.
void mFeedIonReSet(int mode, int column);

// Product streams, the chemistry of every stream and the pass result values.
void mResultWaterChem(int passes, int arrays1, int arrays2);

// Raw-water and feed columns of the scaling summary.
void mScaleSummary(int passes);
// A design without an ion analysis: the figures that need ions (pH, alkalinity, indices, saturations)
// become unknown in every stream and result table.
void mForgetIonFigures(int passes);

// Appends a calculation error code to the error table and raises the pass's flag in the message table.
void recordCalcError(std::string_view codeStem, int passId);

// A pass whose feed pressure does not carry its concentrate to its end: the pass's code
// "CALC_PRESSURE_RUN_OUT_ERROR_PASSn" in the error table and the pass's pressure row of the message
// table raised.
void recordPressureRunOut(int passId);

// A projection refused before anything was computed: the pass's code "CALC_NOT_CONVERGE_ERROR_PASSn"
// (the code of a pass without elements) in column 1 of a new error-table row and the key of the message
// shown ("RMSG310"; empty when the step showed its own) in column 2; the pass's flag is raised.
void recordRefusal(int passId, std::string_view messageKey);

} // namespace gResult
