// The array and hybrid tables laid out by the System tab's own column builders.
#include "app/projectfile/array_layout.h"

#include "app/input/gArray.h"

namespace gFileHandle {

void layOutArrayColumns(int pass, int count) {
    gArray::mSetArrayCols(pass, count, true);
}

void layOutHybridColumns(int pass, int count) {
    gArray::mSetHybridCols(pass, count, true);
}

} // namespace gFileHandle
