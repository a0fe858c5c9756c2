// Definitions of the design tables' shared list texts.
#include "app/tables/tables_globals.h"

std::string gstrModelList;
std::string gstrArrayCntList;
std::string gstrHybridCntList;
std::string gstrIonUnitList;
std::string gstrSdiTimeList;

namespace app {

void resetTablesGlobals() {
    gstrModelList.clear();
    gstrArrayCntList.clear();
    gstrHybridCntList.clear();
    gstrIonUnitList.clear();
    gstrSdiTimeList.clear();
}

} // namespace app
