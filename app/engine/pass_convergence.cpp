// When a pass's feed-pressure iteration ends.
#include "app/engine/pass_convergence.h"

#include "app/engine/pass_iteration.h"

namespace app::engine {

PassVerdict FeedPressureIteration::after(const ArrayPassOutcome& pass) {
    const double target = rules_.targetGpm;
    const double sum = pass.permeateGpm;
    const double direction = (target - sum) * pass.feedGpm;
    const double e = halvedError(target != 0.0 ? std::abs(1.0 - sum / target) : HUGE_VAL);
    error_ = e;
    if (e < rules_.flowTol && pass.recycleSettled) return PassVerdict::Converged;
    // Once converged within the data file's tolerances, the further passes only settle the recycle:
    // they count towards no limit of the pressure iteration, and a recycle that will not settle
    // further stays as those tolerances accepted it. The pressure keeps being corrected meanwhile, so
    // a pass may drift off them while it settles; then it has not converged.
    const bool withinTolerances = e < rules_.flowTol && pass.recycleOffBy <= rules_.recycleTol;
    converged_ = converged_ || withinTolerances;
    if (converged_ && ++settling_ > RECYCLE_SETTLING_PASSES)
        return withinTolerances ? PassVerdict::Converged : PassVerdict::NotConverged;
    step_ = dampedStepFactor(step_, {lastDirection_, lastError_}, {direction, e});
    lastDirection_ = direction;
    lastError_ = e;
    nextPsi_ = correctedFeedPressure(pass.feedPsi, e, step_,
                                     osmoticAllowancePsi(pass.feedTdsMgL, rules_.recovery), direction);
    // An undefined error means the arrays gave no usable permeate: that is no convergence, and
    // further corrections cannot find one.
    if (std::isnan(e)) return PassVerdict::NotConverged;
    const PressureTrial trial{pass.feedPsi, target - sum};
    if (!converged_ && ++counted_ > rules_.maxCorrections) {
        // The corrections would pass their limit: the search takes over from this pass and the one
        // before it, for as many array passes again.
        if (!search_) search_.emplace(rules_.maxCorrections, previous_);
        const std::optional<double> next = search_->next(trial);
        if (!next) return PassVerdict::NotConverged;
        nextPsi_ = *next;
    }
    previous_ = trial;
    return PassVerdict::NextPressure;
}

} // namespace app::engine
