// Storage of the engine's shared variables.
#include "app/engine/engine_globals.h"

#include "app/engine/engine_tables.h"

// Holds values shared between engine steps; resetEngineGlobals restores these same start values
// and empties the catalogue cache, so it is read afresh.
double gdblPass1PermBackPress = 0.0;
int gintSplitPassCnt = 0;
int gintSys2ndDosedChem = -1;
int gintSysPostDosedChem = -1;

namespace app {
void resetEngineGlobals() {
    gdblPass1PermBackPress = 0.0;
    gintSplitPassCnt = 0;
    gintSys2ndDosedChem = -1;
    gintSysPostDosedChem = -1;
    engine::refreshCatalogue();
}
} // namespace app
