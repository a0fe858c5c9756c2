// The defaults of the design window's tabs, the pass count, the unit change with its flow helpers, the
// feed tab's front feed, the result tables' tips, the fouling defaults of a water type, and the clearing of
// the working tables before a projection.
#pragma once

namespace gInit {

// Tab defaults, run by the design window's loading in this order: feed, scaling, system, project; then
// the result tables' tips.
void mInitFeedTab();
void mInitScaleTab();
void mInitSystemTab();
void mInitProjectTab();
void mInitResultTextTips();

// Applies a pass count (1 or 2; anything else changes nothing) to the system tab.
void mSetPassCount(int passCount);

// Re-expresses the shown values of a unit kind (0 flow, 1 pressure, 2 flux, 3 temperature) from their
// internal twins; choice is the list position now chosen (read for temperature only).
void mApplyUnitChange(int kind, int choice);

// A flow in gpm in the flow unit chosen in cboUnit(0), with the shared converter's factors (0.22712 m3/hr
// per gpm, 1.697674 lmh per gfd); out is left as it was when no flow unit is chosen.
void mFlowToUnit(double valueGpm, double& out);
void mGpmToM3hr(double valueGpm, double& out);
void mGpmToGpd(double valueGpm, double& out);
void mGfdToLmh(double valueGfd, double& out);
void mM3hrToGpd(double valueM3hr, double& out);

// Brings the controls of one feed (0 total, 1 feed 1, 2 feed 2) to the front of the feed tab.
void mShowFeedControls(int feed);

// Flux decline and salt-passage increase of pass 1 from feed 1's water type (index 1), or pass 2's
// fixed values (index 2); any other index changes nothing.
void mSetFoulingByWaterType(int index);

// Clears the working tables for a new projection: every stream, record and scaling cell to 0, the value
// columns of the main-result table to 0, the error table to no rows, the vessel and element tables back
// to one record.
void mClearWorkTables();

// The array count a pass can hold: any count from typing or a file comes into 1..6.
int clampArrayCount(double count);

} // namespace gInit
