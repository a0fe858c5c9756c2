// Feed-water totals on the design window.
#include "app/chemistry/gCalcIon_feed.h"

#include "app/chemistry/carbonate.h"
#include "app/chemistry/column_chemistry.h"
#include "app/chemistry/design_access.h"
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/solution.h"
#include "app/frame/gLanguage.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"

#include <cmath>

namespace gCalcIon {

using namespace app::tables;

using chem::Calc;

namespace {

// Blends two feeds into the total feed and derives its figures for the design window. A changed
// feed first refreshes the total's blend column; the recalculation then copies it to mg/L and
// derives the CaCO3 and meq/L columns, TDS, pH, carbonate split, alkalinity and ion balance. The
// order matters, since later steps read from the grids and boxes what earlier steps have just
// written there. Without ion analysis only TDS and conductivity are combined. A step that cannot
// be computed ends the chain, and what was written before it stays.
constexpr const char* kTdsPattern = "###,##0.00";
constexpr const char* kMeqPattern = "###,###,##0.000";

// Handed back as an optional, so that callers stop on an unreadable factor instead of converting
// with a wrong one.
std::optional<double> factor(int ionRow, int dataRow) {
    return chem::elementData().number(DATA_COL_ION(ionRow), dataRow);
}

} // namespace

double mCalcConductivity(double tdsMgL) {
    return chem::conductivityFromTds(tdsMgL);
}

// With n of 0 the blend column is left alone and the totals are rebuilt from what it already
// holds. For n > 0 both feeds are read again whichever changed: shares of 60 and 40 % with 100 and
// 200 mg/L give 0.6 * 100 + 0.4 * 200 = 140 mg/L.
bool mBlendFeedSources(int n) {
    if (n > 0) {
        app::frmSubMain& w = chem::designWindow();
        const double share1 = platform::leadingNumber(w.txtPercent[1].text()) / 100.0;
        const double share2 = platform::leadingNumber(w.txtPercent[2].text()) / 100.0;
        const chem::IonColumn f1 = chem::readGridIons(chem::feedIons(1), IONS_COL_MGL);
        const chem::IonColumn f2 = chem::readGridIons(chem::feedIons(2), IONS_COL_MGL);
        platform::Grid& total = chem::feedIons(0);
        for (int r = 1; r <= ION_COUNT; ++r) {
            const double s = share1 * f1[r] + share2 * f2[r];
            chem::writeKept(total, IONS_COL_BLEND, r, s);
            // The pH shift of the adjusted water starts from this raw HCO3, so it has to follow
            // the blend.
            if (r == ION_HCO3) chem::writeKept(chem::scaleTable(), SCALE_COL_RAW, SCALE_ROW_HCO3, s);
        }
    }
    return mRecalcFeedWater();
}

namespace {

// The carbonate balance of a feed as its grid, temperature and pH boxes give it.
std::optional<chem::CarbonateBalance> feedBalance(app::frmSubMain& w, int feed) {
    // The temperature is read from the box's tag and the pH from the box's text; one that does not
    // read leaves the feed without a balance.
    const auto tempC = chem::boxNumber(w.txtTemp[feed].tag());
    const auto pH = chem::boxNumber(w.txtFeedpH[feed].text());
    if (!tempC || !pH) return std::nullopt;
    double k1 = 0.0, k2 = 0.0, hco3 = 0.0, mw = 0.0, ionic = 0.0;
    mCalcIonicStrength(feed, *tempC, k1, k2, hco3, mw, ionic, true, IONS_COL_MGL, false, nullptr);
    return chem::carbonateBalance(*pH, k1, k2, hco3);
}

// The total's pH is that of the mixed water. One feed is the total itself; two feeds mix their
// alkalinity and inorganic carbon by their shares, and the pH that holds that mixture at the total's
// own constants is shown to two decimals, the form the projection then starts from. A feed whose
// balance cannot be formed leaves the total's pH as it was.
void mixTotalPh(app::frmSubMain& w) {
    // A quantity box that does not read counts as one feed, and the pH text of feed 1 is then
    // copied as it stands, without rounding.
    if (chem::boxNumber(w.txtFeedQty.text()).value_or(1.0) != 2.0) {
        w.txtFeedpH[0].setText(w.txtFeedpH[1].text());
        return;
    }
    const double share1 = platform::leadingNumber(w.txtPercent[1].text()) / 100.0;
    const double share2 = platform::leadingNumber(w.txtPercent[2].text()) / 100.0;
    const auto b1 = feedBalance(w, 1);
    const auto b2 = feedBalance(w, 2);
    const auto tempC = chem::boxNumber(w.txtTemp[0].tag());
    // A share sum of 0 would divide by zero in the weighted means below.
    if (!b1 || !b2 || !tempC || share1 + share2 <= 0.0) return;
    const double sum = share1 + share2;
    chem::CarbonateBalance mixed;
    // Dividing by the share sum makes this a true mean even when the shares do not add up to 1:
    // 0.3 and 0.3 with 2 and 4 mmol give 1.8 / 0.6 = 3.
    mixed.alkalinityMmol = (share1 * b1->alkalinityMmol + share2 * b2->alkalinityMmol) / sum;
    mixed.carbonMmol = (share1 * b1->carbonMmol + share2 * b2->carbonMmol) / sum;
    double k1 = 0.0, k2 = 0.0, hco3 = 0.0, mw = 0.0, ionic = 0.0;
    // Reads the total's own mg/L column, which must therefore already hold the blend when this
    // routine runs.
    mCalcIonicStrength(0, *tempC, k1, k2, hco3, mw, ionic, true, IONS_COL_MGL, false, nullptr);
    if (const auto pH = chem::phOfCarbonateBalance(mixed, k1, k2))
        w.txtFeedpH[0].setText(platform::numberText(platform::roundHalfEven(*pH, 2)));
}

bool recalcWithIons() {
    platform::Grid& total = chem::feedIons(0);
    for (int r = 1; r <= ION_COUNT; ++r) {
        // A blend cell that does not read stops here, with the rows before it already converted.
        const auto c = chem::keptNumber(total, IONS_COL_BLEND, r);
        if (!c) return false;
        chem::writeKept(total, IONS_COL_MGL, r, *c);
        const auto f8 = factor(r, DATA_ROW_ION_CACO3);
        const auto f9 = factor(r, DATA_ROW_ION_MEQ);
        if (!f8 || !f9) return false;
        chem::writeKept(total, IONS_COL_CACO3, r, *c * *f8);
        chem::writeKept(total, IONS_COL_MEQ, r, *c * *f9);
    }
    // Sums the mg/L column, so it has to wait until the loop has filled every row.
    if (!mSumIonTds(0, false, nullptr)) return false;
    mixTotalPh(chem::designWindow());
    // The carbonate split and the alkalinity divide by HCO3.
    if (chem::keptNumber(total, IONS_COL_MGL, ION_HCO3).value_or(1.0) == 0.0)
        chem::writeKept(total, IONS_COL_MGL, ION_HCO3, 0.001);
    // Needs the pH box that mixTotalPh has just set; run earlier, it would split the carbonate at
    // the previous pH.
    if (!mRefreshFeedCarbonate(0)) return false;
    // The pH argument has no effect here, because the grid form replaces it with the pH box.
    if (!mCalcTotalAlkalinity(0, false, nullptr, 0.0)) return false;
    return mCalcIonBalance(0);
}

// Each feed's TDS is weighted by its percentage: 1000 mg/L at 60 % and 2000 mg/L at 40 % give 600
// + 800 = 1400 mg/L. If feed 2 does not read, feed 1's conductivity box has already been updated,
// but the total's boxes keep their old text.
bool recalcTdsOnly() {
    app::frmSubMain& w = chem::designWindow();
    double total = 0.0;
    for (int i = 1; i <= 2; ++i) {
        const auto tds = chem::boxNumber(w.txtTDS[i].text());
        const auto share = chem::boxNumber(w.txtPercent[i].text());
        if (!tds || !share) return false;
        total += *tds * *share / 100.0;
        w.txtEcond[i].setText(platform::formatNumber(chem::conductivityFromTds(*tds), kTdsPattern));
    }
    w.txtTDS[0].setText(platform::formatNumber(total, kTdsPattern));
    // Taken from the blended TDS through the correlation, not averaged from the two
    // conductivities.
    w.txtEcond[0].setText(platform::formatNumber(chem::conductivityFromTds(total), kTdsPattern));
    return true;
}

} // namespace

bool mRecalcFeedWater() {
    return chem::designWindow().chkIonAnalysis.isChecked() ? recalcWithIons() : recalcTdsOnly();
}

Calc mSumIonTds(int n, bool tableForm, const platform::Grid* table) {
    // The table form returns before the design window is touched, so computed streams can use it
    // without changing boxes.
    if (tableForm) {
        if (!table) return Calc::fail(platform::CalcError::NotFinite);
        return Calc(chem::ionSumTds(chem::readTableIons(*table, n)));
    }
    const double sum = chem::ionSumTds(chem::readGridIons(chem::feedIons(n), IONS_COL_MGL));
    app::frmSubMain& w = chem::designWindow();
    w.txtTDS[n].setText(platform::formatNumber(sum, kTdsPattern));
    w.txtEcond[n].setText(platform::formatNumber(chem::conductivityFromTds(sum), kTdsPattern));
    if (n == 0) chem::writeKept(chem::scaleTable(), SCALE_COL_RAW, SCALE_ROW_TDS, sum);
    // Comes last because the check reads the TDS box written above.
    mCheckTdsWaterType(n);
    return Calc(sum);
}

namespace {
// A count rather than a flag, so that holds can nest: with two alive, the end of the inner one
// leaves 1 and the check still waits.
int waterTypeCheckHolds = 0;
} // namespace

WaterTypeCheckHold::WaterTypeCheckHold() {
    ++waterTypeCheckHolds;
}

// Only releases the hold; whoever held it must run the check itself.
WaterTypeCheckHold::~WaterTypeCheckHold() {
    --waterTypeCheckHolds;
}

void mCheckTdsWaterType(int n) {
    if (waterTypeCheckHolds > 0) return;
    app::frmSubMain& w = chem::designWindow();
    const auto tds = chem::boxNumber(w.txtTDS[n].text());
    if (!tds) return;
    const int k = w.cboFeed[n].listIndex();
    // Exactly 15000 mg/L still passes. At 20000 mg/L with list position 2 the message appears and
    // position 5 is set, while positions 5 and 6 are kept as chosen.
    if (*tds > 15000.0 && k != 5 && k != 6) {
        gLanguage::mShowMessage("F", 4, "", "", "Error");
        w.cboFeed[n].setListIndex(5);
    }
    if (!w.chkSystem[7].isChecked()) return;
    const platform::Grid& data = chem::elementData();
    // Without a water type chosen there is no recommended model: column 10 holds the block's labels.
    const int type1 = w.cboFeed[1].listIndex() + 1;
    const std::string model1 = type1 >= 1 ? data.text(DATA_COL_WATER_TYPE(type1), DATA_ROW_WT_MODEL) : "";
    const int types =
        static_cast<int>(data.numberOr(DATA_CELL_WATER_TYPE_COUNT_COL, DATA_CELL_WATER_TYPE_COUNT_ROW, 0.0));
    // Pass 2 takes the model of the last water type in the element data, whatever type is chosen
    // for the feed.
    const std::string model2 = types >= 1 ? data.text(DATA_COL_WATER_TYPE(types), DATA_ROW_WT_MODEL) : "";
    for (int p = 1; p <= 2; ++p) {
        const std::string& model = p == 1 ? model1 : model2;
        // Without a model the pass keeps the entries it has, rather than having them blanked.
        if (model.empty()) continue;
        for (platform::Grid* g : {&w.grdSSArray[p].grid(), &w.grdSSHybrid[p].grid()})
            for (int col = 1; col <= g->columnCount(); ++col)
                g->setText(col, 1, model);
    }
}

Calc mCalcTotalAlkalinity(int n, bool tableForm, const platform::Grid* table, double pH) {
    app::frmSubMain& w = chem::designWindow();
    std::optional<double> tempC;
    if (tableForm) {
        if (!table) return Calc::fail(platform::CalcError::NotFinite);
        tempC = table->number(n, ROW_TEMP);
    } else {
        tempC = chem::boxNumber(w.txtTemp[n].tag());
    }
    if (!tempC) return Calc::fail(platform::CalcError::NotFinite);
    double k1 = 0.0, k2 = 0.0, hco3 = 0.0, mw = 0.0, ionic = 0.0;
    mCalcIonicStrength(n, *tempC, k1, k2, hco3, mw, ionic, true, IONS_COL_MGL, tableForm, table);
    // The scaling columns read this stored ionic strength, so the total's alkalinity must be
    // computed before them. It is written even if the alkalinity itself then fails.
    if (!tableForm && n == 0) chem::writeKept(chem::scaleTable(), SCALE_COL_RAW, SCALE_ROW_IONIC, ionic);
    if (!tableForm) {
        const auto boxPh = chem::boxNumber(w.txtFeedpH[n].text());
        if (!boxPh) return Calc::fail(platform::CalcError::NotFinite);
        // The caller's pH counts only in the table form.
        pH = *boxPh;
    }
    const Calc a = chem::totalAlkalinity(pH, k1, k2, hco3, mw, ionic);
    if (a && !tableForm) chem::writeKept(chem::feedIons(n), IONS_COL_MGL, ROW_TOT_ALK, a.value);
    return a;
}

// Turns each mg/L into meq/L as value / molar mass * charge, so 80 mg/L of an ion of mass 40 and
// charge 2 gives 4 meq/L. Rows up to ION_SR count as cations and the others as anions; rows
// between ION_HCO3 and ION_BOH3 are left out.
bool mCalcIonBalance(int n) {
    const platform::Grid& grid = chem::feedIons(n);
    const chem::IonColumn ions = chem::readGridIons(grid, IONS_COL_MGL);
    const chem::IonTable table = chem::ionTable();
    Calc cations(0.0), anions(0.0);
    for (int r = 1; r <= ION_BOH3; ++r) {
        if (r > ION_HCO3 && r != ION_BOH3) continue;
        const auto k = static_cast<std::size_t>(r);
        if (!table.mw[k] || !table.charge[k]) return false;
        const Calc e = Calc(ions[r]) / *table.mw[k] * *table.charge[k];
        if (r <= ION_SR)
            cations = cations + e;
        else
            anions = anions + e;
    }
    if (!cations || !anions) return false;
    // Both sums are rounded before they are subtracted, so the difference agrees with the figures
    // shown: 10.0004 and 9.9996 both become 10.000 and count as balanced.
    const double cat = platform::roundHalfEven(cations.value, 3);
    const double an = platform::roundHalfEven(anions.value, 3);
    const double diff = cat - an;
    app::frmSubMain& w = chem::designWindow();
    w.txtTotCat[n].setText(platform::formatNumber(cat, kMeqPattern));
    w.txtTotAn[n].setText(platform::formatNumber(an, kMeqPattern));
    w.txtExtraIon[n].setText(platform::formatNumber(diff, kMeqPattern));
    using platform::forms::Color;
    // The tag records the sign of the difference beside the colour: "+" for surplus cations, "-"
    // for surplus anions, "=" for balance.
    if (diff > 0.0) {
        w.txtExtraIon[n].setBackColor(Color::rgb(255, 200, 200));
        w.txtExtraIon[n].setTag("+");
    } else if (diff < 0.0) {
        w.txtExtraIon[n].setBackColor(Color::rgb(200, 200, 255));
        w.txtExtraIon[n].setTag("-");
    } else {
        w.txtExtraIon[n].setBackColor(Color::rgb(200, 255, 200));
        w.txtExtraIon[n].setTag("=");
    }
    return true;
}

} // namespace gCalcIon
