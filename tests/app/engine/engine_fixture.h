// The shipped element data table, loaded once for the engine tests, and feeds made of it.
#pragma once

#include "app/engine/catalogue.h"
#include "app/engine/element_model.h"
#include "platform/grid/grid.h"

#include <gtest/gtest.h>

#include <string>

namespace engine_test {

inline const platform::Grid& dataTable() {
    static platform::Grid grid = [] {
        platform::Grid g;
        const auto result = g.loadSheet(std::string(VELDRA_SOURCE_DIR) + "/data/bin/Veldra.dat");
        EXPECT_TRUE(result.ok) << "data file";
        return g;
    }();
    return grid;
}

inline const app::engine::IonConstants& ionConstants() {
    static const app::engine::IonConstants ions = app::engine::ionConstantsFrom(dataTable());
    return ions;
}

inline app::engine::ElementData catalogueModel(const std::string& name) {
    const int row = app::engine::findModelRow(dataTable(), name, true);
    EXPECT_GT(row, 0) << name;
    return app::engine::elementDataFromRow(dataTable(), row);
}

// Sodium chloride split by the ion table's molar masses.
inline app::engine::StreamValues naclFeed(double tdsMgL, double flowGpm, double pressurePsi,
                                          double tempC = 25) {
    const auto& ions = ionConstants();
    app::engine::StreamValues s;
    const double na = ions.molarMass[1], cl = ions.molarMass[9];
    s.ion[1] = tdsMgL * na / (na + cl);
    s.ion[9] = tdsMgL * cl / (na + cl);
    s.tdsMgL = tdsMgL;
    s.flowGpm = flowGpm;
    s.pressurePsi = pressurePsi;
    s.tempC = tempC;
    return s;
}

// A brackish well water with hardness, carbonate, boron and silica (mg/L), scaled to the wanted TDS.
inline app::engine::StreamValues mixedFeed(double scale, double flowGpm, double pressurePsi,
                                           double tempC = 25) {
    app::engine::StreamValues s;
    const double mg[19] = {0, 400, 10, 1, 120, 40, 0.1, 0.05, 5, 600, 10, 300, 1, 250, 2, 15, 1, 0.9, 20};
    for (int i = 1; i <= 18; ++i)
        s.ion[i] = mg[i] * scale;
    s.tdsMgL = app::engine::permeateTds(s.ion);
    s.flowGpm = flowGpm;
    s.pressurePsi = pressurePsi;
    s.tempC = tempC;
    return s;
}

} // namespace engine_test
