// The bracketing search of a pass's feed pressure.
#include "app/engine/pressure_search.h"

#include <algorithm>
#include <cmath>

namespace app::engine {

FeedPressureSearch::FeedPressureSearch(int passes, const PressureTrial& earlier)
    : passesLeft_(passes), last_(earlier) {
    note(earlier);
}

void FeedPressureSearch::note(const PressureTrial& trial) {
    (trial.shortGpm > 0.0 ? short_ : enough_) = trial;
}

std::optional<double> FeedPressureSearch::next(const PressureTrial& latest) {
    if (!startPsi_) startPsi_ = latest.psi;
    note(latest);
    const PressureTrial before = last_;
    last_ = latest;
    if (passesLeft_ <= 0) return std::nullopt;
    --passesLeft_;

    double next = latest.psi;
    if (short_ && enough_) {
        // A solution lies between the two: a secant through them, and a bisection at least every second
        // step, so that the bracket halves however the permeate bends inside it.
        const PressureTrial& a = *short_;
        const PressureTrial& b = *enough_;
        const double middle = (a.psi + b.psi) / 2.0;
        next = middle;
        if (!bisectNext_) {
            const double secant = a.psi + a.shortGpm * (b.psi - a.psi) / (a.shortGpm - b.shortGpm);
            if (secant > std::min(a.psi, b.psi) && secant < std::max(a.psi, b.psi)) next = secant;
        }
        bisectNext_ = !bisectNext_;
    } else {
        // Towards the target through the last two passes where the permeate rose with the pressure. Where
        // it did not, the pass is in a stretch where more pressure gives less water (an element drying the
        // next one out): the search steps over it with twice its last move, the way the permeate asks.
        const double move = latest.psi - before.psi;
        const double gained = before.shortGpm - latest.shortGpm;
        if (move != 0.0 && gained / move > 0.0)
            next = latest.psi + latest.shortGpm * move / gained;
        else
            next = latest.psi + (latest.shortGpm > 0.0 ? 2.0 : -2.0) * std::abs(move);
        // Never more than half the pressure in one move: far from its last passes the permeate may
        // answer otherwise.
        const double reach = std::abs(latest.psi) / 2.0;
        next = std::clamp(next, latest.psi - reach, latest.psi + reach);
    }
    if (!std::isfinite(next) || next > 2.0 * *startPsi_) return std::nullopt;
    return next;
}

} // namespace app::engine
