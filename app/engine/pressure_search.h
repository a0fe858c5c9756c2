// The search of a pass's feed pressure that takes over when the corrections of the iteration would pass
// their limit. The correction assumes a permeate that follows the feed pressure less the osmotic
// allowance; near its osmotic limit a pass answers far less steeply, each correction then removes only a
// few percent of the error, and the limit is reached before a pass that has a solution finds it. The
// search needs nothing but the permeate each array pass gave.
#pragma once

#include <optional>

namespace app::engine {

// One array pass as the search sees it: its feed pressure (psi) and how far its permeate fell short of
// the target (gpm; below 0 when it made too much).
struct PressureTrial {
    double psi = 0;
    double shortGpm = 0;
};

class FeedPressureSearch {
public:
    // `passes`: how many pressures it may ask for; `earlier`: the array pass before the one it starts from.
    FeedPressureSearch(int passes, const PressureTrial& earlier);

    // The feed pressure of the next array pass after `latest`, or nothing when the search gives up: its
    // passes are spent, or it would go above twice the pressure it started from.
    std::optional<double> next(const PressureTrial& latest);

private:
    void note(const PressureTrial& trial);

    int passesLeft_ = 0;
    std::optional<double> startPsi_;
    PressureTrial last_;
    // The latest trial that made too little permeate and the latest that made enough: once both are
    // known, a solution lies between them.
    std::optional<PressureTrial> short_, enough_;
    bool bisectNext_ = false;
};

} // namespace app::engine
