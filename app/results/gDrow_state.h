// The layout that the diagram routines share while they draw one canvas: set by mSetDrawMetrics (the
// lengths) and mClearDiagram (the icon sizes, read from the canvas's templates), and the count of
// drawn lines that carry no position number. All in twips.
#pragma once

namespace gDrow {

extern int mintStepX;      // horizontal step: one line segment, the gap between icons
extern int mintArrowOfs;   // puts an arrow head onto its line
extern int mintPosOfsX;    // a position label left of its horizontal line's end
extern int mintPosOfsY;    // and above it
extern int mintPosOfsXV;   // a position label left of its vertical line
extern int mintPosOfsYV;   // and above its lower end
extern int mintMarginX;    // the diagram starts at twice this
extern int mintTopY;       // top of the upper pass row
extern int mintArrayStepY; // each further array of a pass lies this much lower
extern int mintPassStepY;  // between the rows of pass 1 and pass 2
extern int mintTipGap;     // inset of a tip-box label in its box

extern int mintArrowW;
extern int mintArrayW;
extern int mintArrayH;
extern int mintPumpW;

extern int mintPosSkip;

// Top of the tip-box table under the diagram (twips), unless the diagram reaches lower (mTipTableTop).
// The report prints the positions as tables of its own, so the captured picture stops above it.
inline constexpr int kTipTableTop = 4700;
// A tip box and its label as the templates have them; the table widens its columns for a long figure.
inline constexpr int kTipBoxWidth = 1000;
inline constexpr int kTipLabelWidth = 900;

} // namespace gDrow
