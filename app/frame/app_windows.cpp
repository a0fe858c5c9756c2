// Keeps the one instance of each window.
#include "app/frame/app_windows.h"

#include <unordered_map>
#include <vector>

namespace app {
namespace {

struct Windows {
    std::unordered_map<std::type_index, platform::forms::Form*> byType;
    std::vector<std::unique_ptr<platform::forms::Form>> owned; // in creation order
};

Windows& windows() {
    static Windows all;
    return all;
}

} // namespace

namespace detail {

platform::forms::Form* findWindow(std::type_index type) {
    const auto it = windows().byType.find(type);
    return it == windows().byType.end() ? nullptr : it->second;
}

platform::forms::Form& keepWindow(std::type_index type, std::unique_ptr<platform::forms::Form> window) {
    platform::forms::Form& kept = *window;
    windows().owned.push_back(std::move(window));
    windows().byType[type] = &kept;
    return kept;
}

} // namespace detail

void resetAppWindows() {
    Windows& all = windows();
    all.byType.clear();
    // Later windows may refer to earlier ones while they go: destroy in reverse order of creation.
    while (!all.owned.empty())
        all.owned.pop_back();
}

} // namespace app
