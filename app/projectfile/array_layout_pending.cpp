// Until the System tab's column builders are in, the tables only get the number of columns the arrays
// (and their element kinds) take.
#include "app/projectfile/array_layout.h"

#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/tables/design_tables.h"

namespace gFileHandle {

using namespace app::tables;

void layOutArrayColumns(int pass, int count) {
    designWindow().grdSSArray[pass].grid().setColumnCount(count);
}

void layOutHybridColumns(int pass, int count) {
    app::frmSubMain& w = designWindow();
    const platform::Grid& arrays = w.grdSSArray[pass].grid();
    int columns = 0;
    for (int a = 1; a <= count; ++a)
        columns += wholeNumberIn(arrays.text(a, ARRAY_ROW_KINDS), 1, 3).value_or(1);
    w.grdSSHybrid[pass].grid().setColumnCount(columns);
}

} // namespace gFileHandle
