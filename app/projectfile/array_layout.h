// The array and hybrid tables laid out for a number of arrays, as the System tab's builders do it; the
// case transfer lays the tables out before it puts a case's array cells back.
#pragma once

namespace gFileHandle {

void layOutArrayColumns(int pass, int count);
void layOutHybridColumns(int pass, int count);

} // namespace gFileHandle
