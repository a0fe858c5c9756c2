// Scaling-table drivers and the recovery search.
#include "app/chemistry/gCalcIon_scale.h"

#include "app/chemistry/column_chemistry.h"
#include "app/chemistry/design_access.h"
#include "app/chemistry/gCalcIon_carbonate.h"

#include <algorithm>
#include <cmath>

namespace gCalcIon {

using namespace app::tables;

using chem::Calc;

namespace {

constexpr double kConcHco3Floor = 0.004;
constexpr double kCo2Floor = 0.0001514;

std::size_t at(int row) {
    return static_cast<std::size_t>(row);
}

bool isIonRow(int row) {
    return row >= 1 && row <= ION_COUNT;
}

// A recovery of exactly 1 concentrates by 1 / (1 - 0.99) rather than dividing by 0.
double concentrationDivisor(double recovery) {
    return recovery == 1.0 ? 1.0 - 0.99 : 1.0 - recovery;
}

// A figure that cannot be computed is cleared: the cell must not show the last calculation's value.
void writeOrClear(platform::Grid& grid, int col, int row, Calc value, double scale = 1.0) {
    if (!value || !chem::writeKept(grid, col, row, value.value * scale)) chem::clearKept(grid, col, row);
}

void clearRows(platform::Grid& scale, int col, std::initializer_list<int> rows) {
    for (int row : rows)
        chem::clearKept(scale, col, row);
}

void writeIndices(platform::Grid& scale, int col, bool ok, const chem::CalciumIndices& idx) {
    if (!ok) return clearRows(scale, col, {SCALE_ROW_LSI, SCALE_ROW_SDSI});
    writeOrClear(scale, col, SCALE_ROW_LSI, idx.lsi);
    writeOrClear(scale, col, SCALE_ROW_SDSI, idx.sdsi);
}

// Every row of a column of the table, for a column that cannot be computed at all.
constexpr std::initializer_list<int> kColumnRows = {
    SCALE_ROW_PH,    SCALE_ROW_LSI,  SCALE_ROW_SDSI, SCALE_ROW_IONIC, SCALE_ROW_TDS,
    SCALE_ROW_HCO3,  SCALE_ROW_CO3,  SCALE_ROW_CO2,  SCALE_ROW_CASO4, SCALE_ROW_BASO4,
    SCALE_ROW_SRSO4, SCALE_ROW_CAF2, SCALE_ROW_SIO2};

void writeSaturations(platform::Grid& scale, int col, const chem::Saturations& s) {
    for (int k = 0; k < 5; ++k)
        writeOrClear(scale, col, SCALE_ROW_CASO4 + k, s.ratio[at(k)], 100.0);
}

chem::IonColumn rawFeed() {
    return chem::readGridIons(chem::feedIons(0), 1);
}

void soften(chem::IonColumn& ions, double na, double ca, double mg) {
    ions[ION_NA] = na;
    ions[ION_CA] = ca;
    ions[ION_MG] = mg;
    ions.readable[at(ION_NA)] = ions.readable[at(ION_CA)] = ions.readable[at(ION_MG)] = true;
}

// The adjusted water: the raw feed softened when asked, with the dose's ion, and the raw feed's total
// inorganic carbon split at the pH with the constants of that water itself, its boric acid at the same pH.
// The softener exchanges cations and the dose brings an ion: neither brings nor takes carbon, so the
// carbon is the raw feed's, taken with the raw feed's own constants. None when a step cannot be computed.
std::optional<chem::IonColumn> adjustedWater(const Pretreatment& p, const chem::IonTable& table, double tC) {
    const platform::Grid& scale = chem::scaleTable();
    const auto rawIonic = chem::keptNumber(scale, SCALE_COL_RAW, SCALE_ROW_IONIC);
    const auto feedPh = chem::boxNumber(chem::designWindow().txtFeedpH[0].text());
    const auto rawHco3 = chem::keptNumber(scale, SCALE_COL_RAW, SCALE_ROW_HCO3);
    chem::CarbonateSpecies shifted;
    if (!rawIonic || !feedPh || !rawHco3 ||
        !chem::carbonateAtPh(*rawIonic, *feedPh, p.pH, tC, *rawHco3, shifted))
        return std::nullopt;
    chem::IonColumn water = rawFeed();
    if (p.softened) soften(water, p.naMgL, p.caMgL, p.mgMgL);
    // The dose goes in after the softener, so that caustic soda's sodium is not exchanged away.
    if (p.doseMgL != 0.0 && isIonRow(p.doseRow)) water[p.doseRow] += p.doseMgL;
    if (!chem::settleWaterAtPh(water, table, chem::carbonOf(shifted), p.pH, tC)) return std::nullopt;
    return water;
}

// The concentrate ion column, written to column 6 of the total-feed grid as it is built: the adjusted
// water, every row concentrated. A cell of the feed that does not read empties its concentrate cell and
// counts 0 in the chemistry.
chem::IonColumn buildConcentrate(const chem::IonColumn& water, double recovery) {
    chem::IonColumn ions = water;
    platform::Grid& total = chem::feedIons(0);
    const double divisor = concentrationDivisor(recovery);
    for (int i = 1; i <= ION_COUNT; ++i) {
        ions[i] /= divisor;
        if (ions.readable[at(i)])
            chem::writeKept(total, IONS_COL_CONC, i, ions[i]);
        else
            chem::clearKept(total, IONS_COL_CONC, i);
    }
    return ions;
}

void clearConcentrateIons() {
    for (int i = 1; i <= ION_COUNT; ++i)
        chem::clearKept(chem::feedIons(0), IONS_COL_CONC, i);
}

// The figures of a concentrate column that the table and the recovery search share.
struct ConcFigures {
    chem::IonicStrength ionic;
    chem::CarbonicConstants k;
    double hco3 = 0.0;
    double co2 = 0.0;
    Calc pH;
    Calc co3Eq;
    bool indicesOk = false;
    chem::CalciumIndices indices;
};

ConcFigures concentrateFigures(const chem::IonColumn& conc, const chem::IonTable& table, double feedCo2,
                               double tC, double tK) {
    ConcFigures f;
    chem::IonColumn absolute = conc;
    for (int i = 1; i <= ION_COUNT; ++i)
        absolute[i] = std::fabs(absolute[i]);
    f.ionic = chem::ionicStrengthOf(absolute, table, true);
    f.k = chem::carbonicConstants(tC + chem::kKelvinOffset, f.ionic.value);
    f.hco3 = absolute[ION_HCO3] == 0.0 ? kConcHco3Floor : absolute[ION_HCO3];
    f.co2 = feedCo2 == 0.0 ? kCo2Floor : feedCo2;
    if (f.k.k1)
        f.pH = chem::phFromCo2Hco3(f.k.k1.value, f.co2, f.hco3);
    else
        f.pH = f.k.k1;
    const Calc ct = Calc(f.hco3) / chem::kMwHco3 / 1000.0 + Calc(f.co2) / chem::kMwCo2 / 1000.0 +
                    Calc(conc[ION_CO3]) / chem::kMwCo3 / 1000.0;
    const Calc h = chem::pow10(-f.pH);
    const Calc a2 = Calc(1.0) / (h / f.k.k2 + h * h / (f.k.k1 * f.k.k2) + 1.0);
    f.co3Eq = a2 * ct * chem::kMwCo3 * 1000.0;
    // Like the feed columns, no indices without a calcium figure.
    if (f.pH && f.co3Eq && conc.readable[at(ION_CA)])
        f.indicesOk = chem::calciumIndicesOf(conc[ION_HCO3], conc[ION_CA], table, f.ionic.value, f.pH.value,
                                             tK, f.co3Eq.value, f.indices);
    return f;
}

// The CO2 that enters the concentrate's pH is the adjusted water's, not concentrated.
bool fillConcentrateColumn(const chem::IonColumn& water, double recovery, const chem::IonTable& table,
                           double tC, double tK) {
    const chem::IonColumn conc = buildConcentrate(water, recovery);
    const ConcFigures f = concentrateFigures(conc, table, water[ION_CO2], tC, tK);
    platform::Grid& scale = chem::scaleTable();
    const int col = SCALE_COL_CONC;
    const Calc silicaPh = f.pH;
    chem::Saturations sat = chem::saturationsOf(conc, table, f.ionic.value, 0.0, silicaPh.valueOr(0.0), tC);
    if (!silicaPh) sat.ratio[4] = silicaPh;
    writeOrClear(scale, col, SCALE_ROW_PH, f.pH);
    writeIndices(scale, col, f.indicesOk, f.indices);
    chem::writeKept(scale, col, SCALE_ROW_IONIC, f.ionic.value);
    chem::writeKept(scale, col, SCALE_ROW_TDS, chem::ionSumTds(conc));
    chem::writeKept(scale, col, SCALE_ROW_HCO3, f.hco3);
    writeOrClear(scale, col, SCALE_ROW_CO3, f.co3Eq);
    chem::writeKept(scale, col, SCALE_ROW_CO2, f.co2);
    writeSaturations(scale, col, sat);
    return f.pH.ok() && f.indicesOk;
}

} // namespace

bool mCalcScaleRawFeed(double tC, double tK, double pH) {
    platform::Grid& scale = chem::scaleTable();
    const auto ionic = chem::keptNumber(scale, SCALE_COL_RAW, SCALE_ROW_IONIC);
    const auto co3 = chem::keptNumber(scale, SCALE_COL_RAW, SCALE_ROW_CO3);
    if (!ionic || !co3) {
        clearRows(scale, SCALE_COL_RAW,
                  {SCALE_ROW_LSI, SCALE_ROW_SDSI, SCALE_ROW_CASO4, SCALE_ROW_BASO4, SCALE_ROW_SRSO4,
                   SCALE_ROW_CAF2, SCALE_ROW_SIO2});
        return false;
    }
    const chem::IonColumn feed = rawFeed();
    const chem::IonTable table = chem::ionTable();
    writeSaturations(scale, SCALE_COL_RAW, chem::saturationsOf(feed, table, *ionic, 0.0, pH, tC));
    chem::CalciumIndices idx;
    const bool indicesOk =
        feed.readable[at(ION_HCO3)] && feed.readable[at(ION_CA)] &&
        chem::calciumIndicesOf(feed[ION_HCO3], feed[ION_CA], table, *ionic, pH, tK, *co3, idx);
    writeIndices(scale, SCALE_COL_RAW, indicesOk, idx);
    return indicesOk;
}

bool mCalcScaleAdjFeed(double tC, double tK, const Pretreatment& water) {
    platform::Grid& scale = chem::scaleTable();
    const chem::IonTable table = chem::ionTable();
    const int col = SCALE_COL_ADJUSTED;
    const double pH = water.pH;
    // Its ionic strength, saturations, indices and TDS are the adjusted water's own.
    const std::optional<chem::IonColumn> found = adjustedWater(water, table, tC);
    if (!found) {
        clearRows(scale, col, kColumnRows);
        return false;
    }
    const chem::IonColumn& adjusted = *found;
    chem::writeKept(scale, col, SCALE_ROW_HCO3, adjusted[ION_HCO3]);
    chem::writeKept(scale, col, SCALE_ROW_CO3, adjusted[ION_CO3]);
    chem::writeKept(scale, col, SCALE_ROW_CO2, adjusted[ION_CO2]);

    const double ionic = chem::strengthWithCarbonate(adjusted, table);
    const chem::Saturations sat = chem::saturationsOf(adjusted, table, ionic, 0.0, pH, tC);
    chem::CalciumIndices idx;
    const bool indicesOk =
        adjusted.readable[at(ION_CA)] && chem::calciumIndicesOf(adjusted[ION_HCO3], adjusted[ION_CA], table,
                                                                ionic, pH, tK, adjusted[ION_CO3], idx);

    chem::writeKept(scale, col, SCALE_ROW_PH, pH);
    writeIndices(scale, col, indicesOk, idx);
    chem::writeKept(scale, col, SCALE_ROW_IONIC, ionic);
    // The TDS every stream column holds: each ion once, boron as total boron and boric acid, CO3 and CO2
    // left out.
    chem::writeKept(scale, col, SCALE_ROW_TDS, chem::ionSumTds(adjusted));
    writeSaturations(scale, col, sat);
    return indicesOk;
}

bool mCalcScaleConc(double tC, double tK, double recovery, const Pretreatment& water) {
    const chem::IonTable table = chem::ionTable();
    const std::optional<chem::IonColumn> adjusted = adjustedWater(water, table, tC);
    if (!adjusted) {
        clearConcentrateIons();
        clearRows(chem::scaleTable(), SCALE_COL_CONC, kColumnRows);
        return false;
    }
    return fillConcentrateColumn(*adjusted, recovery, table, tC, tK);
}

bool mCalcConcAtRecovery(double tC, double tK, double recovery, const Pretreatment& water, double& lsi,
                         double& sdsi) {
    const chem::IonTable table = chem::ionTable();
    const std::optional<chem::IonColumn> adjusted = adjustedWater(water, table, tC);
    if (!adjusted) return false;
    const chem::IonColumn conc = buildConcentrate(*adjusted, recovery);
    const ConcFigures f = concentrateFigures(conc, table, (*adjusted)[ION_CO2], tC, tK);
    if (!f.indicesOk) return false;
    lsi = f.indices.lsi;
    sdsi = f.indices.sdsi;
    return true;
}

std::optional<double> searchRecoveryForLsi(double targetLsi,
                                           const std::function<std::optional<double>(double)>& lsiAt,
                                           int maxTrials) {
    double recovery = 15.0;
    double step = 10.0;
    int direction = 0;
    std::optional<double> previous;
    for (int trial = 0; trial < maxTrials; ++trial) {
        const std::optional<double> lsi = lsiAt(recovery);
        if (!lsi) return std::nullopt;
        if (std::fabs(*lsi - targetLsi) < 0.1) return recovery;
        const bool atBound = recovery <= 0.0 || recovery >= 100.0;
        if (atBound && previous && *previous == *lsi) return std::nullopt;
        previous = lsi;
        const int next = *lsi > targetLsi ? -1 : 1;
        if (direction != 0 && next != direction) step /= 2.0;
        direction = next;
        recovery = std::clamp(recovery + next * step, 0.0, 100.0);
    }
    return std::nullopt;
}

std::optional<double> mSearchRecoveryForLsi(double tC, double tK, const Pretreatment& water,
                                            double targetLsi) {
    const auto found = searchRecoveryForLsi(targetLsi, [&](double recoveryPct) -> std::optional<double> {
        double lsi = 0.0, sdsi = 0.0;
        if (!mCalcConcAtRecovery(tC, tK, recoveryPct / 100.0, water, lsi, sdsi)) return std::nullopt;
        return lsi;
    });
    if (found) mCalcScaleConc(tC, tK, *found / 100.0, water);
    return found;
}

} // namespace gCalcIon
