// The tables and controls the engine works on, reached through the design and result windows.
#pragma once

#include "app/engine/catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Grid;
namespace forms {
class TextBox;
class CheckBox;
} // namespace forms
} // namespace platform

namespace app {
class frmSubMain;
}

namespace app::engine {

app::frmSubMain& designWindow();
platform::Grid& mainTable();            // grdSSpMain
platform::Grid& mainResTable();         // grdSSpMainRes
platform::Grid& arrayTable();           // grdSSpArray
platform::Grid& arrayResTable();        // grdSSpArrayRes
platform::Grid& vesselTable();          // grdSSpVessel
platform::Grid& vesselResTable();       // grdSSpVesselRes
platform::Grid& elementTable();         // grdSSpElement
platform::Grid& elementResTable();      // grdSSpElementRes
platform::Grid& tmpArrayTable();        // grdSSpTmpArray
platform::Grid& errorTable();           // grdSSError
platform::Grid& dataTable();            // grdSSData
platform::Grid& passTable();            // grdSSPass
platform::Grid& recycleTable();         // grdSSArrRec
platform::Grid& scaleSumTable();        // grdSSLesSCRes
platform::Grid& designArrays(int pass); // grdSSArray(p)
platform::Grid& designHybrid(int pass); // grdSSHybrid(p)
platform::Grid& messageTable();         // the result window's grdSSEWMsg

bool isChecked(const platform::forms::CheckBox& box);
bool systemOption(int index); // chkSystem(index)
bool ionAnalysis();
bool hybridOption();

// A text read as a number: the locale's form, then the file form; none when it is not a number.
std::optional<double> textNumber(std::string_view text);
// A box's second value (the number kept beside the shown text), else its text.
std::optional<double> boxValue(const platform::forms::TextBox& box);
std::optional<double> boxText(const platform::forms::TextBox& box);
// A cell as a whole number (rounded half to even, as the design's integer reads); none when not a number.
std::optional<int> cellInt(const platform::Grid& table, int col, int row);

// The ion table of the element data table and a catalogue row by model name (blanks around trimmed).
const IonConstants& ionConstants();
const ElementData* catalogueData(std::string_view model);
// Forget what was read from the element data table (a new projection reads it again).
void refreshCatalogue();

// mConvertUnit towards the internal unit.
double toInternal(int kind, double shown);

} // namespace app::engine
