// The array layout of the System tab: the builders of the array and hybrid table columns, the automatic
// array design of both passes and the average flux of a pass. The pass table, the system options, the
// cell editing, the water-source choice and the case transfer call them as procedures.
#pragma once

namespace gArray {

// The columns of grdSSArray(pass): with setCount, exactly count arrays (1 to 6); otherwise the table's own
// column count. Records the count in the pass table's internal array-count cell and refreshes every
// column: head, model (column 1's under "Same Element type"), catalogue row and data, defaults of empty
// vessel, pressure and kinds cells, and column 1's elements under "Same Vessel length".
void mSetArrayCols(int pass, int count, bool setCount);
// The columns of grdSSHybrid(pass): one per element kind of each array, arrays in order, as rows 18 of
// the array table give them (setCount), or as many arrays as the last column's head names (otherwise).
// An array of one kind takes the array's elements per vessel; the kinds of an array of several keep
// their elements while the array keeps its kinds, and under "Same Vessel length" while they make a
// vessel as long as array 1's, whose elements they otherwise share (the array's elements cell then
// tells that length); without the option, new kinds share the array's own elements. With setCount the
// kinds of an array of several keep their models too; a single kind and a new kind take the array's
// model (the default when it has none). Without it, a single kind's model (one chosen in the hybrid
// table) becomes its array's.
void mSetHybridCols(int pass, int count, bool setCount);

// Lays out both passes from the pass table's recovery and permeate: arrays and elements per vessel, and,
// above the flow thresholds, models and vessel counts from the feed-water type's design fluxes, with
// fewer arrays when the vessels cannot give each one at least one. The element kinds of a hybrid vessel
// share its elements per vessel (the array table's count), in both passes. Throws
// app::input::InputFault when a value it needs is missing; what it wrote before stays.
void mAutoDesignArray();
// The automatic design after an edit of the plant's flows outside the pass table, while "Auto Design
// Array" is on. A plant it cannot lay out keeps the arrays it has, quietly, as after an entry in the pass
// table. True when the arrays were laid out anew.
bool designWhenAutomatic();
// The design model in row 1 (with its catalogue data) and the vessel counts in row 2 of every column of
// the pass's array table, or of its hybrid table, where every element kind of an array takes the array's
// count. arrays 1 to 3 (other counts set no vessels); typeColumn the water type's column of the element
// data table; flowGpm the pass permeate. Throws app::input::InputFault.
void mDesignArrayVessels(int pass, int arrays, int elements, int typeColumn, double flowGpm);
void mDesignHybridVessels(int pass, int arrays, int elements, int typeColumn, double flowGpm);

// The average flux of a pass into row 7 of the pass table (display and internal column), from the
// membrane area of its arrays (or hybrid kinds) and its permeate through the membranes. A pass whose
// area or flows cannot be read keeps the row as it was.
void mCalcPassFlux(int pass);

} // namespace gArray
