// Keeping and putting back the pass, array and hybrid tables as one.
#include "app/input/plant_tables.h"

#include "app/input/frmSubMain.h"

namespace app::input {

namespace {

// The pass table first: it is the one kept for the start of an entry in it.
std::vector<platform::forms::GridControl*> plantControls(frmSubMain& w) {
    std::vector<platform::forms::GridControl*> controls{&w.grdSSPass};
    for (int p = 1; p <= 2; ++p) {
        controls.push_back(&w.grdSSArray[p]);
        controls.push_back(&w.grdSSHybrid[p]);
    }
    return controls;
}

} // namespace

PlantTables::PlantTables(frmSubMain& w) {
    for (const platform::forms::GridControl* control : plantControls(w))
        kept_.push_back(control->grid().copy());
}

void PlantTables::putBack(frmSubMain& w) const {
    const std::vector<platform::forms::GridControl*> controls = plantControls(w);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        controls[i]->grid().restoreFrom(kept_[i]);
        // A table given other columns is shown with them at once, not after the code that follows.
        controls[i]->refreshView();
    }
}

} // namespace app::input
