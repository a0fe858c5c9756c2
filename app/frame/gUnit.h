// Unit conversion between the internal units (gpm, psi, gfd, C) and the units chosen in the design
// window's unit lists, the range check of numeric text boxes, and the block deletion of table columns.
#pragma once

#include <functional>

namespace platform {
class Grid;
struct EntryResult;
} // namespace platform
namespace platform::forms {
class TextBox;
}

namespace gUnit {

// Unit kinds: the index of the design window's unit list cboUnit(kind).
enum UnitKind : int { kFlow = 0, kPressure = 1, kFlux = 2, kTemperature = 3 };

// Pressure factors are units per kgf/cm2; psi relate to them through this constant.
inline constexpr double kPsiPerKgCm2 = 14.22335;
// The first unit of the flow and flux lists per internal unit: m3/hr per gpm, lmh per gfd.
inline constexpr double kM3hrPerGpm = 0.22712;
inline constexpr double kLmhPerGfd = 1.697674;

// toDisplay: internal value -> the unit chosen in cboUnit(kind); else the reverse. The list position is
// read at every call. A position outside the list gives 0 (flow, pressure, flux, to display) or leaves
// result as it was (temperature; any conversion from display that would divide by zero; unknown kind);
// so does a value or a result that is not a finite number.
void mConvertUnit(int kind, double value, double& result, bool toDisplay);

// The list position of the display unit of a kind: the design window's cboUnit(kind).ListIndex.
int displayUnitIndex(int kind);
// Replaces where displayUnitIndex reads from (tests, and windows that convert with units of their own);
// an empty function restores the design window.
void setDisplayUnitSource(std::function<int(int kind)> source);

// The range check of a numeric box: True and the number when the text is a number (locale form) from
// minimum to maximum, both included. Otherwise the box gets its last accepted value back (the text code
// last put there; the minimum when that is out of range too), GMSG001 (not a number) or GMSG002 (with
// minimum and maximum) is shown titled "Error", and False is returned.
bool mCheckNumText(platform::forms::TextBox& box, double minimum, double maximum, double& value);

// The same messages for a table cell whose entry the table refused (it keeps its earlier value):
// GMSG001 for a text that is not a number, GMSG002 with the cell's minimum and maximum for one out of
// range. Every table of the program says so once mUseCellRangeMessages has run.
void mShowRefusedEntry(const platform::EntryResult& result);
void mUseCellRangeMessages();

// Deletes the columns first..last (first <= 0: the column after the active one; last <= first: just
// first) and shrinks the table by as many columns.
void mDeleteCols(platform::Grid& table, int firstCol, int lastCol);

} // namespace gUnit
