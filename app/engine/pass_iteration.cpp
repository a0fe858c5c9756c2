// The pressure correction of the feed-pressure iteration.
#include "app/engine/pass_iteration.h"

#include <algorithm>
#include <cmath>

namespace app::engine {

double halvedError(double error) {
    while (std::isfinite(error) && error >= 1.0)
        error /= 2.0;
    return error;
}

double pressureStepFactor(int pass, bool noPumpBeforePass2) {
    return pass == 1 && !noPumpBeforePass2 ? 0.92 : 0.7;
}

double dampedStepFactor(double stepFactor, const PressureStep& last, const PressureStep& next) {
    // A direction of 0 lowers the pressure, as the correction itself does.
    const bool wasUp = last.direction > 0.0, goesUp = next.direction > 0.0;
    const bool turnsBack = last.direction != 0.0 && wasUp != goesUp;
    return turnsBack && !(next.error < 0.5 * last.error) ? stepFactor / 2.0 : stepFactor;
}

double osmoticAllowancePsi(double feedTdsMgL, double recovery) {
    return (feedTdsMgL / (1.0 - recovery) + feedTdsMgL) / 2.0 / 100.0;
}

double correctedFeedPressure(double oldPsi, double error, double stepFactor, double allowancePsi,
                             double direction) {
    if (!std::isfinite(error)) error = 1.0;
    // The step goes the way the permeate asks even below the allowance: a step proportional to the
    // signed distance would turn there and drive the pressure away without bound. Near the allowance
    // the step keeps a tenth of the pressure, so that the iteration can cross it instead of stalling
    // there. A feed pressure below zero means nothing, so the downward step stops at zero.
    const double change =
        std::max(std::abs(oldPsi - allowancePsi), 0.1 * std::abs(oldPsi)) * error * stepFactor;
    const double next = direction > 0.0 ? oldPsi + change : std::max(oldPsi - change, 0.0);
    return std::isfinite(next) ? next : oldPsi;
}

} // namespace app::engine
