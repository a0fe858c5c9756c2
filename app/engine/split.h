// The permeate split of pass 1: the permeate of the front elements, from the feed end of array 1
// onwards, taken off as a stream of its own until the split flow is reached.
#pragma once

namespace gResult {

// Runs at the end of every pass-1 computation; the split is made at the second one with Split checked.
void permeateSplit(int arrays1);

} // namespace gResult
