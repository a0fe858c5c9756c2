// The listeners to the plant shown.
#include "app/frame/shown_plant.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {

// Plain functions that find their windows when called: a window made anew (tests) is found as well.
std::vector<ShownPlantListener>& listeners() {
    static std::vector<ShownPlantListener> all;
    return all;
}

} // namespace

void listenToShownPlant(ShownPlantListener listener) {
    std::vector<ShownPlantListener>& all = listeners();
    if (listener != nullptr && std::find(all.begin(), all.end(), listener) == all.end())
        all.push_back(listener);
}

void shownPlantChanged(ShownPlant change) {
    // A listener may load a window that begins to listen: it hears the next change.
    const std::vector<ShownPlantListener> now = listeners();
    for (ShownPlantListener listener : now)
        listener(change);
}

} // namespace app
