// The projection's figures for every view, from the unrounded values of the working tables.
#include "app/results/result_figures.h"

#include "app/engine/engine_tables.h"
#include "app/engine/stream_acidity.h"
#include "app/input/system_cells.h"
#include "app/results/display_support.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"
#include "platform/forms/combo_box.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace gDisplay::figures {

using namespace app::tables;
using detail::cellCount;
using detail::cellValue;
using detail::ratio;
namespace engine = app::engine;

namespace {

double percent(double part, double whole) {
    return 100.0 * ratio(part, whole);
}

// The projection's own count of pass 1's arrays places pass 2's records; the pass table's before any.
int recordOf(int pass, int array) {
    const int arrays1 = projectedArrays(1);
    return ARRAY_RECORD(pass, array, arrays1 > 0 ? arrays1 : detail::arraysOfPass(1));
}

detail::Vessel vesselOf(int pass, int array) {
    return detail::representativeVessel(recordOf(pass, array));
}

// An array's vessels as the design window's array table gives them (a hybrid array's kinds share them).
int vesselsOf(int pass, int array) {
    return cellCount(engine::designArrays(pass), array, ARRAY_ROW_VESSELS);
}

// Vessels, elements per vessel and models of an array as the projection sizes it from the design
// window's tables: a hybrid vessel holds all its kinds' elements, and its models are the kinds'.
void makeup(ArrayFigures& f, int pass, int array) {
    const platform::Grid& design = engine::designArrays(pass);
    f.vessels = vesselsOf(pass, array);
    if (!engine::hybridOption()) {
        f.elementsPerVessel = cellCount(design, array, ARRAY_ROW_ELEMENTS);
        f.models = design.text(array, ARRAY_ROW_MODEL);
    } else {
        const platform::Grid& kinds = engine::designHybrid(pass);
        int first = 1;
        for (int a = 1; a < array; ++a)
            first += std::max(cellCount(design, a, ARRAY_ROW_KINDS), 0);
        std::vector<std::string> models;
        for (int k = first; k < first + std::max(cellCount(design, array, ARRAY_ROW_KINDS), 0); ++k) {
            f.elementsPerVessel += cellCount(kinds, k, ARRAY_ROW_ELEMENTS);
            const std::string model = kinds.text(k, ARRAY_ROW_MODEL);
            if (!model.empty() && std::find(models.begin(), models.end(), model) == models.end())
                models.push_back(model);
        }
        for (const std::string& model : models)
            f.models += (f.models.empty() ? "" : "\n") + model;
    }
    f.elements = static_cast<long long>(f.vessels) * f.elementsPerVessel;
}

bool splitMade() {
    return cellValue(engine::mainTable(), MAIN_COL_SPLIT, ROW_FLOW) > 0.0;
}

// A stream column as a permeate: flow, TDS and ions (its pH is the caller's to take or form).
PermeateStream columnPermeate(const platform::Grid& table, int col) {
    PermeateStream p;
    p.gpm = cellValue(table, col, ROW_FLOW);
    p.tds = cellValue(table, col, ROW_TDS);
    for (int i = 1; i <= ION_COUNT; ++i)
        p.mgL[static_cast<std::size_t>(i)] = cellValue(table, col, i);
    return p;
}

// Two permeates as one, mixed by flow.
PermeateStream mixed(const PermeateStream& a, const PermeateStream& b) {
    PermeateStream p;
    p.gpm = a.gpm + b.gpm;
    p.tds = ratio(a.gpm * a.tds + b.gpm * b.tds, p.gpm);
    for (std::size_t i = 1; i < p.mgL.size(); ++i)
        p.mgL[i] = ratio(a.gpm * a.mgL[i] + b.gpm * b.mgL[i], p.gpm);
    return p;
}

// An array's permeate as its row counts it. Pass 1's arrays count what the split took from them: what an
// array made before the split is its vessels' elements' permeate together, since the split takes from
// the element permeates of pass 1, front elements first, and leaves the elements as they were computed;
// an array the split did not reach keeps its stream as it is. Without its vessel's records the split
// counts where it starts, in array 1.
PermeateStream arrayPermeate(int pass, int array, int vessels, const detail::Vessel& vessel) {
    const int record = recordOf(pass, array);
    PermeateStream p = columnPermeate(engine::arrayTable(), STREAM_COL_PERM(record));
    if (pass != 1 || !splitMade()) return p;
    if (vessel.elements <= 0 || vessels <= 0)
        return array == 1 ? mixed(p, columnPermeate(engine::mainTable(), MAIN_COL_SPLIT)) : p;
    const platform::Grid& elements = engine::elementTable();
    double flow = 0.0, salt = 0.0;
    std::array<double, ION_COUNT + 1> loads{};
    for (int e = vessel.firstElement; e < vessel.firstElement + vessel.elements; ++e) {
        const double q = cellValue(elements, STREAM_COL_PERM(e), ROW_FLOW);
        flow += q;
        salt += q * cellValue(elements, STREAM_COL_PERM(e), ROW_TDS);
        for (int i = 1; i <= ION_COUNT; ++i)
            loads[static_cast<std::size_t>(i)] += q * cellValue(elements, STREAM_COL_PERM(e), i);
    }
    const double before = flow * vessels;
    // Anything within the tables' rounding of the stream itself is no take.
    if (before - p.gpm <= 1e-6 * std::max(before, 1.0)) return p;
    p.gpm = before;
    p.tds = ratio(salt, flow);
    for (int i = 1; i <= ION_COUNT; ++i)
        p.mgL[static_cast<std::size_t>(i)] = ratio(loads[static_cast<std::size_t>(i)], flow);
    return p;
}

// The concentrate that leaves a pass: its last array's, after any array recycle was taken off it.
struct Leaving {
    double gpm = 0, tds = 0, psi = 0;
};
Leaving leavingConcentrate(int pass) {
    const int arrays = projectedArrays(pass);
    if (arrays < 1) return {};
    const platform::Grid& streams = engine::arrayTable();
    const int col = STREAM_COL_CONC(recordOf(pass, arrays));
    return {cellValue(streams, col, ROW_FLOW), cellValue(streams, col, ROW_TDS),
            cellValue(streams, col, ROW_PRESSURE)};
}

} // namespace

int projectedArrays(int pass) {
    return std::clamp(cellCount(engine::mainResTable(), RES_COL_PASS(pass), RES_ROW_ARRAY_COUNT), 0,
                      RECORD_HEAD_ARRAYS);
}

ElementFigures elementFigures(int pass, int array, int element) {
    ElementFigures f;
    const detail::Vessel vessel = vesselOf(pass, array);
    if (element < 1 || element > vessel.elements) return f;
    const int e = vessel.firstElement + element - 1;
    const platform::Grid& s = engine::elementTable();
    f.feedGpm = cellValue(s, STREAM_COL_FEED(e), ROW_FLOW);
    f.permeateGpm = cellValue(s, STREAM_COL_PERM(e), ROW_FLOW);
    f.concentrateGpm = cellValue(s, STREAM_COL_CONC(e), ROW_FLOW);
    f.recoveryPct = percent(f.permeateGpm, f.feedGpm);
    f.polarisation = std::exp(0.7 * f.recoveryPct / 100.0);
    f.feedPsi = cellValue(s, STREAM_COL_FEED(e), ROW_PRESSURE);
    f.concentratePsi = cellValue(s, STREAM_COL_CONC(e), ROW_PRESSURE);
    f.dropPsi = f.feedPsi - f.concentratePsi;
    f.feedTds = cellValue(s, STREAM_COL_FEED(e), ROW_TDS);
    f.permeateTds = cellValue(s, STREAM_COL_PERM(e), ROW_TDS);
    f.osmoticPsi = cellValue(s, STREAM_COL_FEED(e), ROW_OSMOTIC);
    // Each element by its own model, as the projection computed it.
    if (const int row = detail::modelRow(detail::elementModel(e, pass, array)); row > 0) {
        const platform::Grid& data = engine::dataTable();
        f.areaFt2 = cellValue(data, DATA_COL_AREA, row);
        f.beta = std::exp(cellValue(data, DATA_COL_CP_COEF, row) * f.recoveryPct / 100.0);
    }
    f.fluxGfd = ratio(f.permeateGpm, f.areaFt2) * detail::kMinutesPerDay;
    return f;
}

ArrayFigures arrayFigures(int pass, int array) {
    ArrayFigures f;
    const int record = recordOf(pass, array);
    const detail::Vessel vessel = vesselOf(pass, array);
    makeup(f, pass, array);

    const platform::Grid& s = engine::arrayTable();
    f.feedGpm = cellValue(s, STREAM_COL_FEED(record), ROW_FLOW);
    const PermeateStream permeate = arrayPermeate(pass, array, f.vessels, vessel);
    f.permeateGpm = permeate.gpm;
    f.permeateTds = permeate.tds;
    // The concentrate as it leaves the array (the diagram's stream), with what an array recycle takes
    // off it there counted back: the row balances as the array made it.
    f.concentrateGpm = cellValue(s, STREAM_COL_CONC(record), ROW_FLOW);
    const platform::Grid& res = engine::mainResTable();
    if (cellCount(res, RES_COL_PASS(pass), RES_ROW_RECIRC_FROM) == array)
        f.concentrateGpm += cellValue(engine::mainTable(), MAIN_COL_RECYC(pass), ROW_FLOW);
    f.recoveryPct = percent(f.permeateGpm, f.feedGpm);
    for (int e = 1; e <= vessel.elements; ++e) {
        const ElementFigures element = elementFigures(pass, array, e);
        f.polarisation = std::max(f.polarisation, element.polarisation);
        f.areaFt2 += element.areaFt2 * f.vessels;
    }
    f.feedPsi = cellValue(s, STREAM_COL_FEED(record), ROW_PRESSURE);
    f.concentratePsi = cellValue(s, STREAM_COL_CONC(record), ROW_PRESSURE);
    f.dropPsi = f.feedPsi - f.concentratePsi;
    f.fluxGfd = cellValue(engine::arrayResTable(), record, ARRAYRES_ROW_AVG_FLUX);
    f.feedTds = cellValue(s, STREAM_COL_FEED(record), ROW_TDS);
    f.concentrateTds = cellValue(s, STREAM_COL_CONC(record), ROW_TDS);
    f.rejectionPct = f.feedTds == 0.0 ? 0.0 : 100.0 * (1.0 - f.permeateTds / f.feedTds);
    return f;
}

PassFigures passFigures(int pass) {
    PassFigures f;
    const int arrays = projectedArrays(pass);
    double fluxTimesArea = 0.0, area = 0.0;
    for (int a = 1; a <= arrays; ++a) {
        const ArrayFigures array = arrayFigures(pass, a);
        if (a == 1) {
            f.elementsPerVessel = array.elementsPerVessel;
            f.models = array.models;
            f.feedGpm = array.feedGpm;
            f.feedPsi = array.feedPsi;
            f.feedTds = array.feedTds;
        }
        if (a == arrays) {
            f.concentrateGpm = array.concentrateGpm;
            f.concentratePsi = array.concentratePsi;
            f.concentrateTds = array.concentrateTds;
        }
        f.vessels += array.vessels;
        f.elements += array.elements;
        f.dropPsi += array.dropPsi;
        f.polarisation = std::max(f.polarisation, array.polarisation);
        fluxTimesArea += array.fluxGfd * array.areaFt2;
        area += array.areaFt2;
    }
    // The pass's average flux as its arrays made it (the pass table's design flux is the target).
    f.fluxGfd = ratio(fluxTimesArea, area);
    // The pass's permeate as every view shows it, the split included.
    const PermeateStream permeate = passPermeate(pass);
    f.permeateGpm = permeate.gpm;
    f.permeateTds = permeate.tds;
    f.recoveryPct = percent(f.permeateGpm, f.feedGpm);
    f.rejectionPct = f.feedTds == 0.0 ? 0.0 : 100.0 * (1.0 - f.permeateTds / f.feedTds);
    return f;
}

PermeateStream passPermeate(int pass) {
    const platform::Grid& main = engine::mainTable();
    const int col = MAIN_COL_PASS_PROD(pass);
    PermeateStream p = columnPermeate(main, col);
    if (pass != 1 || !splitMade()) {
        if (!isUnknown(main, col, ROW_PH)) p.pH = cellValue(main, col, ROW_PH);
        return p;
    }
    // The split left pass 1 apart from what goes on in its column: together they are what it made.
    p = mixed(p, columnPermeate(main, MAIN_COL_SPLIT));
    engine::Column c{};
    for (int i = 1; i <= ION_COUNT; ++i)
        c[static_cast<std::size_t>(i)] = p.mgL[static_cast<std::size_t>(i)];
    c[ROW_TEMP] = cellValue(main, col, ROW_TEMP);
    if (const engine::StreamAcidity acidity = engine::streamAcidity(c); acidity.pH.ok())
        p.pH = acidity.pH.value;
    return p;
}

PlantFigures plantFigures() {
    PlantFigures f;
    const platform::Grid& main = engine::mainTable();
    f.feedGpm = cellValue(main, MAIN_COL_RAW_FEED, ROW_FLOW);
    f.feedTds = cellValue(main, MAIN_COL_RAW_FEED, ROW_TDS);
    f.feedPsi = cellValue(main, MAIN_COL_RAW_FEED, ROW_PRESSURE);
    f.productGpm = cellValue(main, MAIN_COL_SYS_PROD, ROW_FLOW);
    f.productTds = cellValue(main, MAIN_COL_SYS_PROD, ROW_TDS);
    f.productPsi = cellValue(main, MAIN_COL_SYS_PROD, ROW_PRESSURE);
    // Pass 1's concentrate leaves, less what an array recycle leads back; pass 2's too, unless the
    // concentrate recycle leads it back to the feed. The line's pressure is pass 1's.
    const Leaving first = leavingConcentrate(1);
    f.concentrateGpm = first.gpm;
    f.concentrateTds = first.tds;
    f.concentratePsi = first.psi;
    if (projectedArrays(2) > 0 && !engine::systemOption(app::input::kConcentrateRecycle)) {
        const Leaving second = leavingConcentrate(2);
        const double gpm = first.gpm + second.gpm;
        f.concentrateTds = ratio(first.gpm * first.tds + second.gpm * second.tds, gpm);
        f.concentrateGpm = gpm;
    }
    f.recoveryPct = percent(f.productGpm, f.feedGpm);
    return f;
}

std::string dosedChemical(int dosed, const platform::forms::ComboBox& choice) {
    return dosed >= 0 && dosed < choice.listCount() ? choice.list(dosed) : choice.text();
}

} // namespace gDisplay::figures
