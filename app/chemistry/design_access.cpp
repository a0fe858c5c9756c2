// Named access to the design window for the chemistry.
#include "app/chemistry/design_access.h"

#include "platform/base/number_parse.h"

namespace chem {

// Gives the chemistry one route to the design window's grids: the accessors go through
// designWindow and return references to the live grids, so a write through feedIons or scaleTable
// changes the window's own table.
app::frmSubMain& designWindow() {
    return app::appWindow<app::frmSubMain>();
}

const platform::Grid& elementData() {
    return designWindow().grdSSData.grid();
}

IonTable ionTable() {
    return cachedIonTable(elementData());
}

platform::Grid& feedIons(int feed) {
    return designWindow().grdSSIons[feed].grid();
}

platform::Grid& scaleTable() {
    return designWindow().grdSSScale.grid();
}

std::optional<double> boxNumber(std::string_view text) {
    return platform::toNumber(text);
}

} // namespace chem
