// What the result display's fillers share: the result window, guarded reads of the working tables (a
// cell that holds no number reads as 0, a ratio over 0 is 0), the display units, the two-decimal value
// a shown text stands for, and where an array's representative vessel and its elements live.
#pragma once

#include "platform/grid/cell_type.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Grid;
}
namespace app {
class frmResult;
}

namespace gDisplay::detail {

// Text colours of the result tables: red beyond a limit; and the back colour of a picked column.
inline constexpr platform::Rgb kRed{255, 0, 0};
inline constexpr platform::Rgb kBlack{0, 0, 0};
inline constexpr platform::Rgb kWhite{255, 255, 255};
inline constexpr platform::Rgb kPicked{200, 255, 200};
// Flux in gfd from gpm over ft2.
inline constexpr double kMinutesPerDay = 60.0 * 24.0;

app::frmResult& resultWindow();

// A cell's number, 0 when it holds none.
double cellValue(const platform::Grid& table, int col, int row);
// A cell as a whole number (half to even), 0 when it holds none.
int cellCount(const platform::Grid& table, int col, int row);

// Internal unit -> the unit chosen on the design window (kind: gUnit::UnitKind); 0 when it cannot be
// converted. And the way back.
double toDisplay(int kind, double internal);
double toInternal(int kind, double shown);
// The shown name of the display unit of a kind (the design window's unit list text).
std::string unitName(int kind);

// part / whole; 0 when whole is 0 or the quotient is not finite (an undefined ratio shows "0.00").
double ratio(double part, double whole);

// Number of arrays of pass p in the design window's pass table (0 when unreadable).
int arraysOfPass(int pass);
// Array record of array a of pass p: pass 1's arrays first.
int arrayRecord(int pass, int array);

// The representative vessel of an array record and its elements' records.
struct Vessel {
    int record = 0;
    int firstElement = 0;
    int elements = 0;
};
Vessel representativeVessel(int arrayRecord);

// The model an element record was computed with (the hybrid kind's own model), else the array's model.
std::string elementModel(int elementRecord, int pass, int array);
// Catalogue row of a model in the element data table; 0 when there is none.
int modelRow(std::string_view model);

// Runs one step of a filling: a step that fails leaves its view as far as it got and the next step still
// runs, so one bad value never leaves the rest of the window with the previous result.
void step(const std::function<void()>& body);

// The scaling table's rows red, with the reason as their note, where pass p raised its scale warnings;
// black and without a note elsewhere.
void markScaleRows(int pass);

// Writes mFormatNumber(value) into a cell; and a value with more decimals in the same form.
void writeShown(platform::Grid& table, int col, int row, double value);
void writeShownDecimals(platform::Grid& table, int col, int row, double value, int decimals);

} // namespace gDisplay::detail
