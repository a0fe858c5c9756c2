// The pass table as it stood when the user began an entry in one of its cells. The mass balance runs on
// every keystroke and rewrites other cells as it goes (the feed, pass 2, the internal flows, the feed
// boxes), and with Auto Design Array on lays the arrays out anew: an entry the table refuses puts all of
// it back, exactly, not balanced or designed again from rounded cells.
#pragma once

#include "app/input/pass_flows.h"
#include "app/input/plant_tables.h"

#include <optional>
#include <string>
#include <vector>

namespace app {
class frmSubMain;
}

namespace app::input {

// The pass table, the array and hybrid tables laid out for it, the feed boxes and the shares that follow
// it, as they stood, with the flows that were below zero then.
class PassTableSnapshot {
public:
    // With `before`, that cell is kept as it held before the user's entry in it.
    explicit PassTableSnapshot(frmSubMain& w, const std::optional<CellBefore>& before = std::nullopt);
    // Puts the tables back whole, then the pass table's follow-ups (the recovery box, the scaling
    // calculation, the total feed water and the sketch), then the feed boxes and shares as they showed.
    void putBack(frmSubMain& w) const;
    const std::vector<PassFlow>& negativeFlows() const { return negative_; }

private:
    struct Box {
        std::string text, tag, tip;
    };
    PlantTables tables_;
    Box flows_[3];
    std::string shares_[3];
    std::vector<PassFlow> negative_;
};

class PassEntryStart {
public:
    // At an entry's keystroke: keeps the table as it stands unless this entry's start is kept already.
    // Only the user's entry counts (the grid is editing the cell, which is its active cell), never a
    // nested run of the balance for another cell.
    void keep(frmSubMain& w, int col, int row);
    // The entry is over and was taken.
    void forget() { start_.reset(); }
    // Puts the table, the feed boxes and the pass table's follow-ups back as they were; false when no
    // entry's start was kept.
    bool putBack(frmSubMain& w);
    // The entry in (col, row) was taken: when it left a flow below zero that was not, the whole table
    // goes back, the entered cell too, and the flow is returned.
    std::optional<PassFlow> refuseNegative(frmSubMain& w, int col, int row);

private:
    std::optional<PassTableSnapshot> start_;
    int col_ = 0;
    int row_ = 0;
};

} // namespace app::input
