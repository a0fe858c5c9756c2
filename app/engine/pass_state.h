// The records of one pass as plain values: every array with its representative vessel and that vessel's
// elements, read from the record tables once and written back once, so that the feed-pressure iteration
// runs without going through the tables.
#pragma once

#include "app/engine/cascade.h"

#include <vector>

namespace platform {
class Grid;
}

namespace app::engine {

struct ArrayRecord {
    int record = 0;       // array record g
    int firstVessel = 0;  // vessel record V (0: none)
    int firstElement = 0; // element record E of vessel V (0: none)
    double boostPsi = 0;
    ArrayState state;
};

// The model and conditions of element record e, with the pass-1 permeate back pressure in force now.
ElementInput loadElementInput(int element);

// The three stream columns of a record.
void readRecordColumns(const platform::Grid& table, int record, RecordColumns& out, int rows);
void writeRecordColumns(platform::Grid& table, int record, const RecordColumns& in, int rows);

// Reads array record g with its first vessel and that vessel's elements. The element conditions take
// the pass-1 permeate back pressure in force now.
ArrayRecord loadArrayRecord(int record);
// Writes the array's streams, every vessel's feed, the first vessel's streams and its elements' streams
// and recovery estimates, and the model's work columns of the last element.
void storeArrayRecord(const ArrayRecord& array);

} // namespace app::engine
