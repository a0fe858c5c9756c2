// The figures a Result shows (the result window with its diagram and warnings, and the report built
// from them) are those of the plant the design window held at that Result. What changes that plant, or
// what the report prints of it, says so here; the windows that show it listen and let go of what is no
// longer so. The project commands thus need not know the windows above them.
#pragma once

namespace app {

enum class ShownPlant {
    Replaced,  // File New, Open or a case switch: the design window holds another plant
    Renamed,   // the project took a file name: a report prints the one it had
    Projected, // a Result is about to show the plant anew
};

using ShownPlantListener = void (*)(ShownPlant change);

// Listens from now on; listening again with the same function changes nothing.
void listenToShownPlant(ShownPlantListener listener);
// Tells every listener, in the order they began to listen.
void shownPlantChanged(ShownPlant change);

} // namespace app
