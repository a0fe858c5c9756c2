// Shared list texts of the design tables' combo cells, as the rest of the program knows them by name.
// Each item of the first three is followed by a tab; the last two have no tab after their last item.
#pragma once

#include <string>

extern std::string gstrModelList;     // the catalogue's model names, catalogue order
extern std::string gstrArrayCntList;  // "1" .. "6": the array counts a pass can take
extern std::string gstrHybridCntList; // "1" .. "3": element kinds per vessel
extern std::string gstrIonUnitList;   // "as Ion", "as CaCO3"
extern std::string gstrSdiTimeList;   // "5 min", "15 min"

namespace app {
void resetTablesGlobals();
} // namespace app
