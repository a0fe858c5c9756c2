// The array and hybrid tables laid out for a number of arrays (with the count set), as the case transfer
// and the reader need them before they put a case's array cells back.
#pragma once

namespace gFileHandle {

void layOutArrayColumns(int pass, int count);
void layOutHybridColumns(int pass, int count);
// An array of 2 or 3 element kinds has its elements per vessel fixed, its cell locked, as the choice of
// its kinds leaves it; one kind opens it again.
void lockMixedArrayElements(int pass);

} // namespace gFileHandle
