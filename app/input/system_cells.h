// Reading and writing the System tab's tables the way its handlers need: strict reads that end a step on a
// cell that holds no number (the step then stops where it is, keeping what it wrote), the checked
// arithmetic of the mass balance, and the small cell looks and lists the handlers share.
#pragma once

#include "platform/grid/grid.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace app {
class frmSubMain;
}

namespace app::input {

// The indices of the system options chkSystem(0..10).
enum SystemOption : int {
    kSameBackPressure = 0,
    kNoPumpPass2 = 1,
    kBlending = 2,
    kSameElementType = 3,
    kSameVesselLength = 4,
    kPass2Ph = 5,
    kPostTreatment = 6,
    kAutoDesign = 7,
    kSplit = 8,
    kConcentrateRecycle = 9,
    kHybrid = 10,
};

// A step that cannot be done: a cell or value that is empty or not a number, a division by zero, an
// overflow, a model the catalogue lacks. Thrown by the strict reads and the automatic design; the pass
// table's handler catches it and ends its run quietly. Besides the developer's description it keeps what
// a user would look for: the model the catalogue lacks, or the value (as written) that cannot be used.
struct InputFault : std::runtime_error {
    enum class Subject : std::uint8_t { Value, Model };
    explicit InputFault(const std::string& what, std::string unusable = {}, Subject about = Subject::Value)
        : std::runtime_error(what), value(std::move(unusable)), subject(about) {}
    std::string value;
    Subject subject;
};

// The cell as a number, or InputFault.
double needNumber(const platform::Grid& table, int col, int row);
// The cell as a whole number (rounded half to even), or InputFault.
int needWhole(const platform::Grid& table, int col, int row);
// The cell as a whole number; fallback for an empty or non-numeric cell.
int wholeOr(const platform::Grid& table, int col, int row, int fallback);
// A text as a number, or InputFault.
double needNumber(std::string_view text);
// a / b, or InputFault when b is 0 or the quotient is not finite.
double quotient(double a, double b);
// The value itself, or InputFault when it is not finite.
double finite(double value);

// A flow, pressure or flux in the display unit of its kind, in the internal unit (gpm, psi, gfd).
double toInternal(int kind, double shown);

// The number of passes in txtPassQty (1 when it holds no number).
int passCount(const frmSubMain& window);
// The arrays of a pass as the pass table's count cell gives them (1 when it holds no number).
int arrayCount(const frmSubMain& window, int pass);

// The catalogue row of a model in the element data table: the first row whose name equals it exactly
// (case and blanks count); 0 when there is none.
int catalogueRow(std::string_view model);
// Row 6 (the catalogue row) and rows 7-13 (the model's data) of a model column from a catalogue row. The
// temperature coefficient follows the system temperature (txtSysTemp's tag, set to 25 when blank).
void writeModelData(frmSubMain& window, platform::Grid& table, int col, int catalogueRow);

// The row-1 model cells as plain left-aligned text cells of at most 20 characters.
void makeModelCellsText(platform::Grid& table);

// The kinds of element a vessel of array a of a pass holds (row 18 of the array table, 1 to 3; 1 when
// the cell holds no number).
int elementKinds(const platform::Grid& arrays, int array);

// The array a column belongs to: the number (one or two digits) at the end of its head, blanks around
// ignored; 0 when the head ends in no digit.
int headArrayNumber(const platform::Grid& table, int col);

// "Hybrid" can be chosen only while some array of either pass holds more than one element kind.
void updateHybridAvailability(frmSubMain& window);
// "2nd Pass pH Adjustment" is within reach with two passes and an ion analysis (a TDS alone names no
// carbonate, so no pH to adjust), and its chemical, concentration and target pH while it is and is on.
// The option keeps its value either way: the user's choice comes back with the analysis.
void reachSecondPassPh(frmSubMain& window);

// The system recovery box of the Scaling tab (txtSysRecv), whose handlers live with that tab's: the
// check of an entry (0 to 100 %; a refusal keeps the focus through cancel), which sets pass 1's recovery
// and re-balances the pass table, and the change that starts the scaling calculation unless the
// calculation option says otherwise.
void checkSystemRecovery(frmSubMain& window, bool& cancel);
void systemRecoveryChanged(frmSubMain& window);

} // namespace app::input
