// The data file bin/Veldra.dat: loading it into the element data table with a check of what its readers
// rely on, so that a broken file is refused at once with the cell it breaks on, instead of failing later
// inside a calculation; and publishing the catalogue to the element picker and the model list.
#pragma once

#include <optional>
#include <string>

namespace platform {
class Grid;
}

namespace gDataFile {

// A cell of a data file that breaks what its readers expect.
struct DataFileFault {
    int column = 0;
    int row = 0;
    std::string problem; // "holds no number", ...
};

// The first broken cell of a loaded element data table, or none when every reader will find what it
// expects. An empty table (no data file) has no fault: the program then runs on its fixed lists.
std::optional<DataFileFault> findDataFileFault(const platform::Grid& table);

// "cell (col, row): problem".
std::string describeFault(const DataFileFault& fault);

// Loads the file into the table. A missing file leaves the table empty without a word; a file that cannot
// be read or breaks the table's invariants is refused with a message that names the line or the cell, and
// the table is left empty too, so that no reader meets half a catalogue. True when the file was taken.
bool mLoadDataTable(platform::Grid& table, const std::string& path);

// Fills the element picker grid from the catalogue and appends every model name, each followed by a tab,
// to gstrModelList (the caller empties it first).
void mFillElementList();

// Fills the picker grid only (the picker's own loading, and a change of the display units).
void fillPickerGrid(platform::Grid& picker, const platform::Grid& data);

// The picker's texts of one catalogue row (columns 2 to 4), in the display units in force.
std::string pickerAreaText(double areaFt2);
std::string pickerPressureText(const std::string& storedPsi);
std::string pickerFlowText(double nominalGpm);

} // namespace gDataFile
