// The pressure correction of the feed-pressure iteration of a pass: how far the permeate sum misses its
// target, and the next feed pressure from that error.
#pragma once

namespace app::engine {

// The relative error brought below 1 by halving (an error of 1 or more ends between 0.5 and 1); an
// infinite or undefined error comes back as it is.
double halvedError(double error);

// The step factor: pass 1 moves boldly when it has its own pump before pass 2, otherwise cautiously.
double pressureStepFactor(int pass, bool noPumpBeforePass2);

// A pressure correction's direction (its sign: up when above 0) and the error that called for it.
struct PressureStep {
    double direction = 0;
    double error = 0;
};

// The step factor for the next correction: halved when the correction turns back (the previous one
// went the other way) without the error having been at least halved. The step assumes a permeate that
// follows the feed pressure less its osmotic allowance; where the pressure losses of the arrays take
// most of the feed pressure the permeate answers far more steeply, and the full step then overshoots
// by about as much as it corrected, so that the pressure swings about the target without end or dies
// away too slowly for the iteration limit. A swing that dies away quickly keeps its step.
double dampedStepFactor(double stepFactor, const PressureStep& last, const PressureStep& next);

// The part of the feed pressure that the correction leaves alone: the mean of the feed's and the
// concentrate's TDS (mg/L) over 100, read as psi.
double osmoticAllowancePsi(double feedTdsMgL, double recovery);

// The next feed pressure: up when more permeate is wanted (direction > 0), else down, in proportion to
// the pressure's distance from the allowance, never below zero. An unbounded error moves it by its full
// allowance; a result that cannot be formed keeps the old pressure.
double correctedFeedPressure(double oldPsi, double error, double stepFactor, double allowancePsi,
                             double direction);

} // namespace app::engine
