// The fixed unit lists of the four unit kinds (flow, pressure, flux, temperature), shared by the design
// window's and the user-information dialog's unit boxes.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace app {

inline const std::array<std::vector<std::string_view>, 4>& unitLists() {
    static const std::array<std::vector<std::string_view>, 4> lists{{
        {"m3/hr", "GPM", "GPD"},
        {"Kg/cm2", "Bar", "atm", "psig", "kPa"},
        {"lmh", "gfd"},
        {"C", "F"},
    }};
    return lists;
}

} // namespace app
