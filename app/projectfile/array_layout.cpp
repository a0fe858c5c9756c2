// The array and hybrid tables laid out by the System tab's own column builders.
#include "app/projectfile/array_layout.h"

#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/projectfile/design_controls.h"
#include "app/tables/init_support.h"

namespace gFileHandle {

void layOutArrayColumns(int pass, int count) {
    gArray::mSetArrayCols(pass, count, true);
}

void layOutHybridColumns(int pass, int count) {
    gArray::mSetHybridCols(pass, count, true);
}

void lockMixedArrayElements(int pass) {
    platform::Grid& table = designWindow().grdSSArray[pass].grid();
    using namespace app::tables;
    for (int a = 1; a <= table.columnCount(); ++a) {
        const std::optional<double> kinds = table.number(a, ARRAY_ROW_KINDS);
        gInit::detail::setOpen(table, a, ARRAY_ROW_ELEMENTS, !(kinds && (*kinds == 2 || *kinds == 3)));
    }
}

} // namespace gFileHandle
