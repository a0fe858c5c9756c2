// The flows of the pass table that must never go below zero, and what the user is told when an entry
// would take one there. Feeds, permeates and recoveries are never negative by themselves: only the split
// and the blending can take more water than a pass has.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {
class frmSubMain;
}

namespace app::input {

// The flows that must stay at zero or above: a pass's feed and permeate, each shown in its row, and
// what the pass's membranes make (the permeate with pass 1's split, without the blending), which no row
// shows.
enum class PassFlowKind : std::uint8_t { Feed, Permeate, MembranePermeate };

struct PassFlow {
    int pass = 0;
    PassFlowKind kind = PassFlowKind::Feed;
    bool operator==(const PassFlow&) const = default;
};

// A display cell of the pass table read as the text it held before the user's entry in it began (the
// grid holds the keystrokes' text while the entry is open).
struct CellBefore {
    int col = 0;
    int row = 0;
    std::string text;
};

// The flows of the shown passes below zero, as the user would look for them: the feeds first, then the
// permeates, then what the membranes make. With `before`, that cell is read as it held before.
std::vector<PassFlow> negativePassFlows(const frmSubMain& window,
                                        const std::optional<CellBefore>& before = std::nullopt);
// The first flow of `now` that `before` did not hold: a table that came with a negative flow (an older
// file) still takes entries that mend or do not touch it.
std::optional<PassFlow> newlyNegative(const std::vector<PassFlow>& before, const std::vector<PassFlow>& now);
// The refusal's message, naming the flow: by the row head the table shows, or as the permeate of the
// pass's membranes.
void tellNegativeFlow(const frmSubMain& window, PassFlow flow);

} // namespace app::input
