// Carbonate core procedures on the design tables.
#include "app/chemistry/gCalcIon_carbonate.h"

#include "app/chemistry/carbonate.h"
#include "app/chemistry/column_chemistry.h"
#include "app/chemistry/design_access.h"

#include <cmath>

namespace gCalcIon {

using namespace app::tables;

using chem::Calc;

// Connects the design window's grids and boxes to the plain-value chemistry of the chem namespace.
// The ionic strength step comes first: it reads a column, from a table or a feed grid, and gives
// the k1, k2 and HCO3 on which the stream pH and the CO3/CO2 split rest. mRefreshFeedCarbonate
// runs that chain for one feed and writes the species back to its grid. The two TDS pressure
// procedures stand apart: they read a pass's flows and TDS from the main grid and store one term
// in the results grid.
Calc mLog10(double x) {
    return platform::checkedLn(Calc(x)) / std::log(10.0);
}

Calc mCalcBoricAcid(double pH, double boronMgL) {
    return chem::boricAcid(pH, boronMgL);
}

namespace {

// n has two meanings: in the table form it is the column of the table, in the grid form the index
// of the feed grid, whose column is then gridColumn. A null table gives a default column, and
// gridMode has no effect on the table form.
chem::IonColumn readColumn(int n, int gridColumn, bool tableForm, const platform::Grid* table,
                           chem::IonRead gridMode) {
    if (tableForm) return table ? chem::readTableIons(*table, n) : chem::IonColumn{};
    return chem::readGridIons(chem::feedIons(n), gridColumn, gridMode);
}

} // namespace

void mCalcIonicStrength(int n, double tempC, double& k1, double& k2, double& hco3MgL, double& mwHco3,
                        double& ionicStrength, bool withCarbonate, int gridColumn, bool tableForm,
                        const platform::Grid* table) {
    // Only the ionic strength is always set. The other four outputs keep what the caller passed in
    // when their value does not read or compute, so callers must give them a starting value.
    ionicStrength = 0.0;
    const chem::IonTable ions = chem::ionTable();
    const chem::IonColumn column = readColumn(n, gridColumn, tableForm, table, chem::IonRead::Absolute);
    const chem::IonicStrength is = chem::ionicStrengthOf(column, ions, withCarbonate);
    if (is.hco3MgL) hco3MgL = *is.hco3MgL;
    if (is.mwHco3) mwHco3 = *is.mwHco3;
    ionicStrength = is.value;
    const chem::CarbonicConstants k = chem::carbonicConstants(tempC + chem::kKelvinOffset, is.value);
    if (k.k1) k1 = k.k1.value;
    if (k.k2) k2 = k.k2.value;
}

bool mCalcActivityMolality(int n, double ionicStrength, double& sum, int gridColumn, bool tableForm,
                           const platform::Grid* table) {
    // Cleared first, so a caller that ignores the return value finds 0 and not an old sum.
    sum = 0.0;
    const chem::IonTable ions = chem::ionTable();
    // Both forms keep the sign here: only the ionic strength takes absolute values of a feed grid.
    const chem::IonColumn column = readColumn(n, gridColumn, tableForm, table, chem::IonRead::Signed);
    const Calc s = chem::activityMolarSum(column, ions, ionicStrength, false);
    if (!s) return false;
    sum = s.value;
    return true;
}

Calc mCalcStreamPH(int column, const platform::Grid& table, double tempC) {
    double k1 = 0.0, k2 = 0.0, hco3 = 0.0, mw = 0.0, ionic = 0.0;
    mCalcIonicStrength(column, tempC, k1, k2, hco3, mw, ionic, true, 0, true, &table);
    // The species are read again from the table because the call above leaves its HCO3 output at 0
    // when the cell does not read. Here a missing cell has to fail the pH and must not pass for a
    // concentration of 0.
    const auto co2 = table.number(column, ION_CO2);
    const auto co3 = table.number(column, ION_CO3);
    const auto hco3Cell = table.number(column, ION_HCO3);
    if (!co2 || !co3 || !hco3Cell) return Calc::fail(platform::CalcError::NotFinite);
    return chem::streamPh(*hco3Cell, *co3, *co2, k1, k2);
}

bool mCalcCO3CO2(double pH, double k1, double k2, double hco3MgL, double& co3MgL, double& co2MgL) {
    chem::CarbonateSpecies s;
    // The split goes into a local first, so on failure the caller's CO3 and CO2 stay as they were.
    if (!chem::co3Co2FromHco3(pH, k1, k2, hco3MgL, s)) return false;
    co3MgL = s.co3;
    co2MgL = s.co2;
    return true;
}

bool mCalcCarbonateAtPH(double ionicStrength, double oldPh, double newPh, double tempC, double hco3OldMgL,
                        double& hco3MgL, double& co3MgL, double& co2MgL) {
    chem::CarbonateSpecies s;
    if (!chem::carbonateAtPh(ionicStrength, oldPh, newPh, tempC, hco3OldMgL, s)) return false;
    hco3MgL = s.hco3;
    co3MgL = s.co3;
    co2MgL = s.co2;
    return true;
}

namespace {

// A species into the three unit columns of its row, with the ion table's factors.
void writeSpecies(platform::Grid& grid, const platform::Grid& data, int row, double mgL) {
    chem::writeKept(grid, 1, row, mgL);
    // A factor that does not read skips its own unit column only; that cell keeps its former
    // content while the mg/L value is still written.
    if (const auto f8 = data.number(DATA_COL_ION(row), DATA_ROW_ION_CACO3))
        chem::writeKept(grid, 2, row, mgL * *f8);
    if (const auto f9 = data.number(DATA_COL_ION(row), DATA_ROW_ION_MEQ))
        chem::writeKept(grid, 3, row, mgL * *f9);
}

} // namespace

bool mRefreshFeedCarbonate(int n) {
    app::frmSubMain& w = chem::designWindow();
    // The temperature comes from the box's tag, whereas the pH below comes from the box's text.
    const auto tempC = chem::boxNumber(w.txtTemp[n].tag());
    if (!tempC) return false;
    double k1 = 0.0, k2 = 0.0, hco3 = 0.0, mw = 0.0, ionic = 0.0;
    mCalcIonicStrength(n, *tempC, k1, k2, hco3, mw, ionic, true, 1, false, nullptr);
    const auto pH = chem::boxNumber(w.txtFeedpH[n].text());
    // Both boxes have been read by now and nothing has been written yet, so a return here leaves
    // the grids unchanged.
    if (!pH) return false;
    double co3 = 0.0, co2 = 0.0;
    mCalcCO3CO2(*pH, k1, k2, hco3, co3, co2);
    platform::Grid& grid = chem::feedIons(n);
    const platform::Grid& data = chem::elementData();
    writeSpecies(grid, data, ION_CO3, co3);
    writeSpecies(grid, data, ION_CO2, co2);
    // Only feed 0, the total, is carried on to the scaling table; feeds 1 and 2 end with their own
    // grid.
    if (n == 0) {
        platform::Grid& scale = chem::scaleTable();
        chem::writeKept(scale, SCALE_COL_RAW, SCALE_ROW_PH, *pH);
        chem::writeKept(scale, SCALE_COL_RAW, SCALE_ROW_CO3, co3);
        chem::writeKept(scale, SCALE_COL_RAW, SCALE_ROW_CO2, co2);
        w.txtScTemp.setText(w.txtTemp[0].text());
        // The tag has to follow the text, since the tag is where the feed temperature is read as a
        // number.
        w.txtScTemp.setTag(w.txtTemp[0].tag());
    }
    return true;
}

namespace {

struct PassStreams {
    Calc tds;
    Calc recovery;
};

PassStreams passStreams(int p) {
    const platform::Grid& main = chem::designWindow().grdSSpMain.grid();
    const auto tds = main.number(MAIN_COL_PASS_FEED(p), ROW_TDS);
    const auto feed = main.number(MAIN_COL_PASS_FEED(p), ROW_FLOW);
    const auto perm = main.number(MAIN_COL_PASS_PROD(p), ROW_FLOW);
    // The recovery of 0 is only a filler here; the failed TDS is what keeps the pressure term from
    // being written.
    if (!tds || !feed || !perm) return {Calc::fail(platform::CalcError::NotFinite), Calc(0.0)};
    // Recovery is a fraction of the feed, not a percentage: 50 of permeate from 100 of feed gives
    // 0.5.
    return {Calc(*tds), Calc(*perm) / *feed};
}

bool writeTdsPressure(int p, Calc term) {
    // A failed term returns before the grid is touched, so the cell keeps its earlier value.
    if (!term) return false;
    return chem::designWindow().grdSSpMainRes.grid().setNumber(RES_CELL_TDS_PRESS_COL,
                                                               RES_CELL_TDS_PRESS_ROW(p), term.value);
}

} // namespace

bool mCalcTdsPressureSW(int p) {
    const PassStreams s = passStreams(p);
    // Logarithmic mean of the TDS along the pass. At 35000 mg/L and a recovery of 0.5 the factor
    // is ln 2 / 0.5 = 1.386, so x is about 48520. A recovery of 0 or 1 has no such mean, and the
    // term fails.
    const Calc x = s.tds * platform::checkedLn(Calc(1.0) / (Calc(1.0) - s.recovery)) / s.recovery;
    const Calc term = Calc(3e-8) * x * x + Calc(0.0029) * x - 116.44 - Calc(2e-13) * x * x * x;
    return writeTdsPressure(p, term);
}

bool mCalcTdsPressureBW(int p) {
    const PassStreams s = passStreams(p);
    // Plain mean of the feed TDS and the feed TDS divided by the recovery. For 2000 and 0.5 that
    // is (4000 + 2000) / 2 = 3000, and the term is 9.9 - 5.0102 = 4.8898.
    const Calc x = (s.tds / s.recovery + s.tds) / 2.0;
    return writeTdsPressure(p, Calc(0.0033) * x - 5.0102);
}

} // namespace gCalcIon
