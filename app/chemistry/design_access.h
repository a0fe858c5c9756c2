// The design window's tables and boxes that the chemistry reads and writes by name, in one place.
#pragma once

#include "app/chemistry/ion_column.h"
#include "app/input/frmSubMain.h"

#include <optional>
#include <string_view>

namespace chem {

app::frmSubMain& designWindow();
const platform::Grid& elementData(); // grdSSData
IonTable ionTable();                 // charges and molar masses of grdSSData, kept between calls
platform::Grid& feedIons(int feed);  // grdSSIons(feed): 0 total, 1, 2
platform::Grid& scaleTable();        // grdSSScale

// A box's whole text as a number with the locale's separators; none for an empty or other text.
std::optional<double> boxNumber(std::string_view text);

} // namespace chem
