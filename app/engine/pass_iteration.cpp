// The pressure correction of the feed-pressure iteration.
#include "app/engine/pass_iteration.h"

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

double osmoticAllowancePsi(double feedTdsMgL, double recovery) {
    return (feedTdsMgL / (1.0 - recovery) + feedTdsMgL) / 2.0 / 100.0;
}

double correctedFeedPressure(double oldPsi, double error, double stepFactor, double allowancePsi,
                             double direction) {
    if (!std::isfinite(error)) error = 1.0;
    const double change = (oldPsi - allowancePsi) * error * stepFactor;
    const double next = direction > 0.0 ? oldPsi + change : oldPsi - change;
    return std::isfinite(next) ? next : oldPsi;
}

} // namespace app::engine
