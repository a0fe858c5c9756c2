// The chemistry the engine calls for every stream column: ionic strength with the carbonic-acid
// constants, the stream pH, the osmotic pressure and the saturations of one column of a working table,
// each reading the ion table of the element data table as the design window holds it; and that ion
// table converted from its cells against the copy the chemistry keeps between calls.
#include "app/chemistry/design_access.h"
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_indices.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/chemistry/ion_column.h"
#include "app/frame/app_windows.h"
#include "platform/forms/services/scripted_services.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Setup {
    platform::forms::ScriptedServices services;
    platform::Grid table{2, 44};

    Setup() {
        chem::designWindow().grdSSData.grid().loadSheet(std::string(VELDRA_STAGE_DIR) + "/bin/Veldra.dat");
        table.setCellType(-1, -1, platform::CellType::number(-99999999.9999, 99999999.9999, 4));
        const double water[19] = {0, 120, 5,   0,   90,  25, 0,   0.05, 1.5, 180,
                                  8, 200, 0.8, 250, 0.5, 12, 0.2, 0,    18};
        for (int row = 1; row <= 18; ++row)
            table.setNumber(1, row, water[row]);
        table.setNumber(1, 23, 25.0);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

void BM_IonicStrength(benchmark::State& state) {
    Setup& s = setup();
    double k1 = 0, k2 = 0, hco3 = 0, mw = 0, ionic = 0;
    for (auto _ : state) {
        gCalcIon::mCalcIonicStrength(1, 25.0, k1, k2, hco3, mw, ionic, true, 0, true, &s.table);
        benchmark::DoNotOptimize(ionic);
    }
}
BENCHMARK(BM_IonicStrength);

void BM_StreamPh(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(gCalcIon::mCalcStreamPH(1, s.table, 25.0));
}
BENCHMARK(BM_StreamPh);

void BM_OsmoticPressure(benchmark::State& state) {
    Setup& s = setup();
    double psi = 0;
    for (auto _ : state) {
        gCalcIon::mCalcOsmoticPressure(&s.table, 1, 0.0, 0.02, 298.15, psi);
        benchmark::DoNotOptimize(psi);
    }
}
BENCHMARK(BM_OsmoticPressure);

void BM_SaturationsAndIndices(benchmark::State& state) {
    Setup& s = setup();
    double lsi = 0, sdsi = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gCalcIon::mSatCaSO4(0.02, 1, 0.0, true, &s.table));
        benchmark::DoNotOptimize(gCalcIon::mSatSiO2(7.5, 25.0, 1, true, &s.table));
        gCalcIon::mCalcLsiSdsi(0.02, 7.5, 298.15, 0.5, 1, false, true, &s.table, lsi, sdsi);
        benchmark::DoNotOptimize(lsi);
    }
}
BENCHMARK(BM_SaturationsAndIndices);

// The ion table converted from its text cells, and the kept copy checked against those texts.
void BM_IonTableConvert(benchmark::State& state) {
    setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(chem::IonTable::read(chem::elementData()));
}
BENCHMARK(BM_IonTableConvert);

void BM_IonTableKept(benchmark::State& state) {
    setup();
    for (auto _ : state)
        benchmark::DoNotOptimize(chem::ionTable());
}
BENCHMARK(BM_IonTableKept);

} // namespace
