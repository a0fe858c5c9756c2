// The pass table as it stood when the user began an entry in one of its cells. The mass balance runs on
// every keystroke and rewrites other cells as it goes (the feed, pass 2, the internal flows, the feed
// boxes): an entry the table refuses puts all of it back, exactly, not balanced again from rounded cells.
#pragma once

#include <string>
#include <vector>

namespace app {
class frmSubMain;
}

namespace app::input {

class PassEntryStart {
public:
    // At an entry's keystroke: keeps the table as it stands unless this entry's start is kept already.
    // Only the user's entry counts (the grid is editing the cell, which is its active cell), never a
    // nested run of the balance for another cell.
    void keep(frmSubMain& w, int col, int row);
    // The entry is over and was taken.
    void forget() { kept_ = false; }
    // Puts every cell but the edited one (the table has put that back itself), the feed boxes and the
    // pass table's follow-ups back as they were; false when no entry's start was kept.
    bool putBack(frmSubMain& w);

private:
    struct Box {
        std::string text, tag, tip;
    };
    bool kept_ = false;
    int col_ = 0;
    int row_ = 0;
    std::vector<std::string> texts_;
    std::vector<std::string> notes_;
    Box flows_[3];
};

} // namespace app::input
