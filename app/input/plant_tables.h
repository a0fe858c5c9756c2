// The pass table and both passes' array and hybrid tables, kept as they stood and put back whole: the
// automatic design lays them out together, so a design or an entry that does not stand undoes them
// together.
#pragma once

#include "platform/grid/grid.h"

#include <vector>

namespace app {
class frmSubMain;
}

namespace app::input {

class PlantTables {
public:
    explicit PlantTables(frmSubMain& w);
    // The pass table as kept.
    platform::Grid& passTable() { return kept_.front(); }
    // Every table as it was kept, content, layout and all; the tables' views follow them.
    void putBack(frmSubMain& w) const;

private:
    std::vector<platform::Grid> kept_;
};

} // namespace app::input
