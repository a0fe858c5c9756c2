// The element kinds of a hybrid vessel and the elements they share: a vessel of an array with two or three
// kinds holds the array's elements per vessel in all, shared over its kinds in the hybrid table.
#pragma once

#include "platform/grid/grid.h"

#include <string>
#include <vector>

namespace app::input {

// The most elements a pressure vessel holds.
inline constexpr int kMaxVesselElements = 9;

// The elements of kind `kind` (1-based) of `kinds` kinds sharing a vessel of `elements`: as evenly as
// they go, the first kinds one more (7 over 3 kinds is 3 + 2 + 2), and never fewer than one.
int kindShare(int elements, int kinds, int kind);

// The hybrid table's first column of array `array`: the kinds of the arrays before it come first.
int firstKindColumn(const platform::Grid& arrays, int array);

// The kinds of a vessel of array `array` share `elements` anew, as kindShare gives them.
void shareVesselElements(const platform::Grid& arrays, platform::Grid& hybrid, int array, int elements);

// The elements of a hybrid vessel of array `array`: the counts of its kinds in the hybrid table.
int vesselElements(const platform::Grid& arrays, const platform::Grid& hybrid, int array);

// The elements of each array's kinds as the hybrid table holds them, by the array number its columns'
// heads end in: entry a lists array a's counts in kind order (0 for a cell without a number). Read before
// a rebuild, so that a change of one array's kinds, which moves the later arrays' columns, moves their
// counts with them.
std::vector<std::vector<int>> heldKindElements(const platform::Grid& hybrid);
// The models of each array's kinds as the hybrid table holds them, read as heldKindElements reads the
// counts, so that the models chosen for a vessel's kinds stay with them.
std::vector<std::vector<std::string>> heldKindModels(const platform::Grid& hybrid);

// A vessel cannot hold more kinds than elements: the kinds of array column `col` come down to `elements`
// when they are more (one kind opens the array's elements cell again). True when they came down.
bool lowerKindsTo(platform::Grid& arrays, int col, int elements);

} // namespace app::input
