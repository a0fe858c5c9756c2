// The feed stream of a projection: the system feed from the feed and scaling tabs, the pretreatment of a
// feed column, and the first feed-pressure estimate of a pass.
#include "app/chemistry/carbonate.h"
#include "app/chemistry/dosing.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/chemistry/ion_column.h"
#include "app/engine/columns.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/engine/ph_adjust.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

struct FeedFailure {};

double need(std::optional<double> v) {
    if (!v) throw FeedFailure{};
    return *v;
}

void setIfNumber(platform::Grid& t, int col, int row, std::optional<double> v) {
    if (v) t.setNumber(col, row, *v);
}

// The pretreatment dose as the Scaling tab worked it out while its box still shows it; what the box shows
// when it came otherwise (a project opened, a case put back, a dose typed).
double pretreatDose(const app::frmSubMain& form) {
    if (const std::optional<double> kept = form.pretreatDose.unrounded()) return *kept;
    return need(boxText(form.txtChemDoRate));
}

} // namespace

void mFeedIonReSet(int mode, int column) {
    auto& form = designWindow();
    platform::Grid& s = mainTable();
    const platform::Grid& ions = form.grdSSIons[0].grid();
    try {
        if (!ionAnalysis()) {
            for (int r = 1; r <= MAIN_ROWS; ++r)
                s.setNumber(MAIN_COL_BASE_FEED, r, 0);
            for (int r = 1; r <= IONS_ROWS; ++r)
                s.setText(MAIN_COL_UNIT, r, ions.text(IONS_COL_UNIT, r));
            if (form.txtTDS[0].text().empty()) {
                gLanguage::mShowMessage("R", 101, "", "", "recommendation");
                return;
            }
            const double tds = need(boxText(form.txtTDS[0]));
            for (int c : {MAIN_COL_BASE_FEED, MAIN_COL_RAW_FEED}) {
                s.setNumber(c, ION_NA, tds * 23.0 / 58.5);
                s.setNumber(c, ION_CL, tds * 35.5 / 58.5);
                s.setNumber(c, ION_HCO3, 0.0001);
                s.setNumber(c, ROW_PH, 7);
            }
            s.setNumber(MAIN_COL_BASE_FEED, ROW_TDS, tds);
            return;
        }
        if (mode == 1) {
            for (int r = 1; r <= IONS_ROWS; ++r) {
                const auto v = chem::keptNumber(ions, IONS_COL_MGL, r);
                setIfNumber(s, column, r, v);
                setIfNumber(s, MAIN_COL_RAW_FEED, r, v);
                s.setText(MAIN_COL_UNIT, r, ions.text(IONS_COL_UNIT, r));
            }
        }
        if (mode == 1 || mode == 2) {
            const platform::Grid& scale = form.grdSSScale.grid();
            s.setNumber(column, ROW_PH, need(chem::keptNumber(scale, mode, 1)));
            s.setNumber(column, ION_HCO3, need(chem::keptNumber(scale, mode, 6)));
            s.setNumber(column, ION_CO2, need(chem::keptNumber(scale, mode, 8)));
            s.setNumber(column, ION_CO3, need(chem::keptNumber(scale, mode, 7)));
            if (isChecked(form.chkScale[0])) {
                // The softener works from the total ion table, so a repeated call gives the same values.
                double na = 0, ca = 0, mg = 0;
                if (!gCalcIon::mCalcSoftener(need(boxText(form.txtCaLeakage)),
                                             need(boxText(form.txtMgLeakage)), na, ca, mg))
                    throw FeedFailure{};
                s.setNumber(column, ION_NA, na);
                s.setNumber(column, ION_CA, ca);
                s.setNumber(column, ION_MG, mg);
                if (mode == 1) {
                    // A softener exchanges cations and keeps the raw feed's carbon and pH: its water's
                    // carbonate and boric acid are split with that water's own constants, as the Scaling
                    // tab's adjusted column has them, at the feed's temperature.
                    setIfNumber(s, column, ROW_TEMP, boxValue(form.txtTemp[0]));
                    const chem::CarbonateSpecies raw{s.numberOr(column, ION_HCO3, 0.0),
                                                     s.numberOr(column, ION_CO3, 0.0),
                                                     s.numberOr(column, ION_CO2, 0.0)};
                    settleColumnAtPh(s, column, chem::carbonOf(raw), s.numberOr(column, ROW_PH, 0.0));
                }
            }
        }
        if (mode == 2) {
            // The dose of the product reaches its ion as the pure chemical converted by molar mass: the
            // chemical that moves the feed towards the target, never a dose below zero, which would
            // take the ion out of the water.
            const int chemical = gCalcIon::mPretreatChemical();
            if (chemical >= 0 && chemical <= 2) {
                const double dose = std::max(pretreatDose(form), 0.0);
                const double fraction = need(boxText(form.txtChemConce)) / 100.0;
                const auto kind = static_cast<chem::DoseChemical>(chemical);
                const int row = chem::doseIonRow(kind);
                s.setNumber(column, row,
                            s.numberOr(column, row, 0) + chem::doseIonIncrement(kind, dose, fraction));
            }
            // The adjusted feed's carbonate, split with the constants of the water as dosed and softened,
            // and its boric acid at the target: the pass's feed reads the target pH in every view.
            const chem::CarbonateSpecies adjusted{s.numberOr(column, ION_HCO3, 0.0),
                                                  s.numberOr(column, ION_CO3, 0.0),
                                                  s.numberOr(column, ION_CO2, 0.0)};
            settleColumnAtPh(s, column, chem::carbonOf(adjusted), s.numberOr(column, ROW_PH, 0.0));
        }
        Column c{};
        readColumn(s, column, c, ION_COUNT);
        s.setNumber(column, ROW_TDS, tdsWithoutCarbonate(c));
    } catch (const FeedFailure&) {
        platform::forms::msgBox("gResult.mFeedIonReSet : Type mismatch");
    }
}

namespace {

// The ageing factor of the first estimate: the straight line while it stays above 0, else compounded.
double ageingFactor(double declinePct, double ageYears) {
    const double line = 1.0 - declinePct / 100.0 * ageYears;
    if (line > 0.0) return line;
    const double compound = std::pow(1.0 - declinePct / 100.0, ageYears);
    return std::isfinite(compound) ? compound : 0.0;
}

// gamma^0.14-weighted molar sum of a column at its ionic strength, CO3 and CO2 left out.
double activityMolality(const Column& c, const IonConstants& ions, double strength) {
    const double s = std::sqrt(std::max(strength, 0.0));
    double sum = 0.0;
    for (int i = 1; i <= ION_COUNT; ++i) {
        if (i == ION_CO3 || i == ION_CO2 || ions.molarMass[i] <= 0.0) continue;
        const double z = ions.charge[i];
        sum +=
            std::pow(std::pow(10.0, -0.5 * z * z * s / (s + 1.0)), 0.14) * c[i] / ions.molarMass[i] / 1000.0;
    }
    return sum;
}

} // namespace

bool mFeedPressure(int pass, int arrays, double recycleFlowGpm) {
    auto& form = designWindow();
    platform::Grid& s = mainTable();
    const bool hybrid = hybridOption();
    const int p = pass == 2 ? 2 : 1;
    platform::Grid& design = hybrid ? designHybrid(p) : designArrays(p);

    // Elements and membrane area of the pass.
    double elements = 0.0, area = 0.0;
    int kindCol = 1;
    for (int a = 1; a <= arrays; ++a) {
        int first = a, count = 1;
        if (hybrid) {
            first = kindCol;
            count = cellInt(designArrays(p), a, ARRAY_ROW_KINDS).value_or(0);
            kindCol += std::max(count, 0);
        }
        for (int j = first; j < first + count; ++j) {
            const double v = cellInt(design, j, ARRAY_ROW_VESSELS).value_or(0);
            const double e = cellInt(design, j, ARRAY_ROW_ELEMENTS).value_or(0);
            elements += v * e;
            area += design.numberOr(j, ARRAY_ROW_AREA, 0.0) * v * e;
        }
    }
    if (elements < 1.0) {
        gLanguage::mShowMessage("R", 301, "", "", "recommendations");
        return false;
    }

    const double a = design.numberOr(1, ARRAY_ROW_A, 0.0);
    const double c = design.numberOr(1, ARRAY_ROW_C, 0.0);
    const double u = design.numberOr(1, ARRAY_ROW_U, 0.0);
    const double refP = design.numberOr(1, ARRAY_ROW_REF_P, 0.0);
    const platform::Grid& passes = passTable();
    const double recoveryPct = passes.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY, 0.0);
    const double decline = passes.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_FLUX_DECLINE, 0.0);
    const double age = passes.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_MEMBRANE_AGE, 0.0);
    const double blend =
        toInternal(gUnit::kFlow, passes.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_BLENDING, 0.0));

    double t = 0, q = 0, tds = 0;
    if (p == 2) {
        t = s.numberOr(MAIN_COL_WORK, ROW_TEMP, 0.0);
        // The blend leaves no less than nothing for pass 2 when pass 1 delivers less than it.
        q = std::max(s.numberOr(MAIN_COL_WORK, ROW_FLOW, 0.0) - blend, 0.0);
        tds = s.numberOr(MAIN_COL_WORK, ROW_TDS, 0.0);
    } else {
        t = boxValue(form.txtSysTemp).value_or(0.0);
        q = boxValue(form.txtGPM[0]).value_or(0.0);
        tds = boxText(form.txtTDS[0]).value_or(0.0);
    }
    const double r = recoveryPct / 100.0;
    const double g = ageingFactor(decline, age);
    const double tcf = std::exp((1.0 / 298.0 - 1.0 / (t + 273.15)) * u);

    const auto feedGpm = boxValue(form.txtGPM[0]);
    const auto feedTemp = boxValue(form.txtTemp[0]);
    const auto tdsBox = boxText(form.txtTDS[0]);
    const auto econd = boxText(form.txtEcond[0]);
    double molality = 0.0;
    if (ionAnalysis()) {
        if (p == 2) {
            for (int i = 1; i <= ION_COUNT; ++i)
                s.setNumber(MAIN_COL_BASE_FEED, i, s.numberOr(MAIN_COL_WORK, i, 0));
            s.setNumber(MAIN_COL_BASE_FEED, ROW_FLOW, q);
            s.setNumber(MAIN_COL_BASE_FEED, ROW_TDS, tds);
            s.setNumber(MAIN_COL_BASE_FEED, ROW_TEMP, t);
        } else {
            setIfNumber(s, MAIN_COL_BASE_FEED, ROW_FLOW, feedGpm);
            setIfNumber(s, MAIN_COL_BASE_FEED, ROW_TEMP, feedTemp);
            setIfNumber(s, MAIN_COL_RAW_FEED, ROW_FLOW, feedGpm);
            setIfNumber(s, MAIN_COL_RAW_FEED, ROW_TEMP, feedTemp);
            setIfNumber(s, MAIN_COL_RAW_FEED, ROW_PH, boxText(form.txtFeedpH[0]));
            setIfNumber(s, MAIN_COL_RAW_FEED, ROW_ECOND, econd);
            if (s.numberOr(MAIN_COL_BASE_FEED, ION_HCO3, 0.0) == 0.0) {
                s.setNumber(MAIN_COL_BASE_FEED, ION_HCO3, 0.001);
                s.setNumber(MAIN_COL_RAW_FEED, ION_HCO3, 0.001);
                s.setNumber(MAIN_COL_BASE_FEED, ION_CO2, 0.0002);
                s.setNumber(MAIN_COL_RAW_FEED, ION_CO2, 0.0002);
            }
            // The raw water's TDS is the sum of its ions, as every stream's is: the TDS box shows that
            // sum at two decimals, and the streams mixed from the raw water carry the sum itself.
            Column raw{};
            readColumn(s, MAIN_COL_RAW_FEED, raw, ION_COUNT);
            s.setNumber(MAIN_COL_RAW_FEED, ROW_TDS, tdsWithoutCarbonate(raw));
        }
        Column feed{};
        readColumn(s, MAIN_COL_BASE_FEED, feed, ION_COUNT);
        const double strength = ionicStrength(streamOf(feed).ion, ionConstants());
        molality = activityMolality(feed, ionConstants(), strength);
    } else {
        for (int i = 1; i <= ION_COUNT; ++i)
            s.setNumber(MAIN_COL_BASE_FEED, i, 0);
        const double box = tdsBox.value_or(0.0);
        const auto rawFlow = feedGpm
                                 ? std::optional<double>(*feedGpm - (systemOption(9) ? recycleFlowGpm : 0.0))
                                 : std::nullopt;
        for (int col : {MAIN_COL_BASE_FEED, MAIN_COL_RAW_FEED}) {
            s.setNumber(col, ION_NA, box * 23.0 / 58.5);
            s.setNumber(col, ION_CL, box * 35.5 / 58.5);
            setIfNumber(s, col, ROW_FLOW, col == MAIN_COL_RAW_FEED ? rawFlow : feedGpm);
            setIfNumber(s, col, ROW_TDS, tdsBox);
            setIfNumber(s, col, ROW_TEMP, feedTemp);
            setIfNumber(s, col, ROW_ECOND, econd);
            s.setNumber(col, ION_HCO3, 0.001);
            s.setNumber(col, ION_CO2, 0.0002);
            s.setNumber(col, ROW_PH, 7);
        }
        const double m = tds * 2.0 / 58.5 / 1000.0;
        const double strength = m / 2.0;
        const double gamma = std::pow(10.0, -0.5 * std::sqrt(strength) / (1.0 + std::sqrt(strength)));
        molality = m * std::pow(gamma, 0.14);
    }

    const double piFeed = 14.69 * 0.082054 * (t + 273.15) * molality;
    const double piConc = piFeed / (1.0 - r);
    const double qp = (q - blend) * r;
    const double flux = qp / area;
    const double ae = a * g * tcf * std::pow(flux / refP, c);
    const double estimate = qp / (ae * area) + (piFeed + piConc) * 0.5;
    // A value that cannot be formed is not written: the iteration starts from what the cell held.
    s.setNumber(MAIN_COL_BASE_FEED, ROW_PRESSURE, estimate);
    return true;
}

} // namespace gResult
