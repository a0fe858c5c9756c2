// Softening, dosing, osmotic pressure and cubic roots on the design tables.
#include "app/chemistry/gCalcIon_pretreat.h"

#include "app/chemistry/column_chemistry.h"
#include "app/chemistry/cubic.h"
#include "app/chemistry/design_access.h"
#include "app/chemistry/dosing.h"
#include "app/chemistry/solution.h"

#include <algorithm>

namespace gCalcIon {

using namespace app::tables;

using chem::Calc;

// Connects the design tables and boxes to the softening, dosing, osmotic pressure and cubic
// calculations. The routines gather their inputs, hand them to the chemistry functions and copy
// results out only after success. Nothing here writes to the grids or boxes, so storing a result
// is the caller's task.
bool mCalcSoftener(double caLeakageMgL, double mgLeakageMgL, double& naMgL, double& caMgL, double& mgMgL) {
    const platform::Grid& total = chem::feedIons(0);
    const platform::Grid& data = chem::elementData();
    const auto naMeq = chem::keptNumber(total, 3, ION_NA);
    const auto caMeq = chem::keptNumber(total, 3, ION_CA);
    const auto mgMeq = chem::keptNumber(total, 3, ION_MG);
    const auto fNa = data.number(DATA_COL_ION(ION_NA), DATA_ROW_ION_MEQ);
    const auto fCa = data.number(DATA_COL_ION(ION_CA), DATA_ROW_ION_MEQ);
    const auto fMg = data.number(DATA_COL_ION(ION_MG), DATA_ROW_ION_MEQ);
    if (!naMeq || !caMeq || !mgMeq || !fNa || !fCa || !fMg) return false;
    // A softener only exchanges the hardness the water holds: a leakage above the raw Ca or Mg leaves
    // that ion as it is (otherwise it would add hardness and take sodium below zero).
    auto leakage = [](double leakMgL, double meq, double factor) {
        // Converts the raw hardness from meq/L back to mg/L as the ceiling: 2 meq/L at a factor of
        // 0.05 is 40 mg/L, so a leakage of 50 becomes 40 and one of 5 stays 5. A factor of 0 or
        // less gives no ceiling.
        const double raw = factor > 0.0 ? meq / factor : leakMgL;
        // The inner max keeps the upper bound at 0 or more, since std::clamp requires ordered
        // bounds.
        return std::clamp(leakMgL, 0.0, std::max(raw, 0.0));
    };
    const double ca = leakage(caLeakageMgL, *caMeq, *fCa), mg = leakage(mgLeakageMgL, *mgMeq, *fMg);
    const Calc na = chem::softenedSodium(*naMeq, *caMeq, *mgMeq, *fNa, *fCa, *fMg, ca, mg);
    if (!na) return false;
    naMgL = std::max(na.value, 0.0);
    // The capped leakage is returned, which can be lower than the one requested.
    caMgL = ca;
    mgMgL = mg;
    return true;
}

bool mCalcChemDose(double ionicStrength, double pHBefore, double pHAfter, double tempK, double hco3MgL,
                   double co3MgL, double fraction, double boronMgL, double& h2so4MgL, double& hclMgL,
                   double& naohMgL, double& hco3AfterMgL, double& co3AfterMgL, double& co2AfterMgL) {
    chem::ChemDose d;
    if (!chem::chemDose(ionicStrength, pHBefore, pHAfter, tempK, hco3MgL, co3MgL, fraction, boronMgL, d))
        return false;
    h2so4MgL = d.h2so4;
    hclMgL = d.hcl;
    naohMgL = d.naoh;
    hco3AfterMgL = d.after.hco3;
    co3AfterMgL = d.after.co3;
    co2AfterMgL = d.after.co2;
    return true;
}

int mPretreatChemical() {
    app::frmSubMain& w = chem::designWindow();
    const int chosen = w.cboDoChem.listIndex();
    if (!w.txtFeedpH.exists(0)) return chosen;
    const auto pH = chem::boxNumber(w.txtFeedpH[0].text());
    // The target comes from the scaling table's adjusted column, so the answer reflects the pH
    // last stored there.
    const auto target = chem::keptNumber(chem::scaleTable(), SCALE_COL_ADJUSTED, SCALE_ROW_PH);
    if (!pH || !target) return chosen;
    return chem::chemicalMovingPh(chosen, *pH, *target);
}

bool mCalcOsmoticPressure(const platform::Grid* table, int column, double tdsMgL, double ionicStrength,
                          double tempK, double& osmoticPsi) {
    Calc pressure;
    // Column 0 works from the TDS argument alone; for other columns that argument is ignored and
    // the ions decide.
    if (column == 0) {
        pressure = chem::osmoticPressureOfTds(tdsMgL, ionicStrength, tempK);
    } else {
        if (!table) return false;
        const chem::IonColumn ions = chem::readTableIons(*table, column);
        const Calc sum = chem::activityMolarSum(ions, chem::ionTable(), ionicStrength, true);
        // Pressure is the constant times the absolute temperature times the activity-weighted
        // molar sum, so `tempK` must be in kelvin.
        pressure = Calc(chem::kOsmoticConstant) * tempK * sum;
    }
    if (!pressure) return false;
    osmoticPsi = pressure.value;
    return true;
}

bool mSolveCubic(double a, double b, double c, double d, std::array<double, 3>& re,
                 std::array<double, 3>& im) {
    // The solver receives bare pointers; the fixed array type guarantees room for three real and
    // three imaginary parts.
    return chem::solveCubic(a, b, c, d, re.data(), im.data());
}

} // namespace gCalcIon
