// The array and hybrid tables laid out for a number of arrays (with the count set), as the case transfer
// and the reader need them before they put a case's array cells back.
#pragma once

namespace gFileHandle {

void layOutArrayColumns(int pass, int count);
void layOutHybridColumns(int pass, int count);

} // namespace gFileHandle
