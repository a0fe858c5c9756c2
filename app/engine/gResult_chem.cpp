// The result chemistry: the product streams (blending, the pass-2 feed, the split permeate, post
// treatment), the chemistry of every computed stream, the split among them, and the pass results (TDS
// pressure terms, concentrate scaling, osmotic pressures, polarisation and fluxes); then the scaling summary.
#include "app/chemistry/carbonate.h"
#include "app/chemistry/gCalcIon_carbonate.h"
#include "app/chemistry/gCalcIon_feed.h"
#include "app/chemistry/gCalcIon_indices.h"
#include "app/chemistry/gCalcIon_pretreat.h"
#include "app/chemistry/solution.h"
#include "app/engine/columns.h"
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/engine/ph_adjust.h"
#include "app/engine/stream_acidity.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "app/tables/unknown_value.h"
#include "platform/base/number_format.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

struct ColumnChemistry {
    double k1 = 0, k2 = 0, strength = 0;
    platform::Calc pH;
};

struct CalciumIndices {
    std::optional<double> lsi, sdsi;
};

ColumnChemistry chemistryOf(const platform::Grid& t, int col, double tempC);

// LSI and S&DSI of a column of the stream table at its pH; none when the pH or the indices cannot be
// formed.
CalciumIndices indicesOf(const ColumnChemistry& c, double tempC, int col, const platform::Grid& s) {
    CalciumIndices out;
    double lsi = 0, sdsi = 0;
    if (c.pH.ok() && gCalcIon::mCalcLsiSdsi(c.strength, c.pH.value, tempC + 273.15,
                                            s.numberOr(col, ION_CO3, 0.0), col, false, true, &s, lsi, sdsi)) {
        out.lsi = lsi;
        out.sdsi = sdsi;
    }
    return out;
}

ColumnChemistry chemistryOf(const platform::Grid& t, int col, double tempC) {
    ColumnChemistry c;
    double hco3 = 0, mw = 0;
    gCalcIon::mCalcIonicStrength(col, tempC, c.k1, c.k2, hco3, mw, c.strength, true, 0, true, &t);
    c.pH = chem::streamPh(t.numberOr(col, ION_HCO3, 0.0), t.numberOr(col, ION_CO3, 0.0),
                          t.numberOr(col, ION_CO2, 0.0), c.k1, c.k2);
    return c;
}

// A figure that cannot be formed is left empty (unknown_value.h), never at the 0 the tables were
// cleared to.
void setOrUnknown(platform::Grid& t, int col, int row, platform::Calc value, double scale = 1.0) {
    if (value.ok())
        t.setNumber(col, row, value.value * scale);
    else
        markUnknown(t, col, row);
}

void setOrUnknown(platform::Grid& t, int col, int row, std::optional<double> value) {
    if (value)
        t.setNumber(col, row, *value);
    else
        markUnknown(t, col, row);
}

// pH, total alkalinity, conductivity and (where the table's TDS is recomputed) TDS of one column. The
// same formulas as the table procedures of the chemistry, fed with the ion table read once per
// projection: this runs for every stream of every array, vessel and element.
void streamChemistry(platform::Grid& t, int col, bool recomputeTds) {
    Column c{};
    readColumn(t, col, c, ROW_TEMP);
    if (recomputeTds) {
        c[ROW_TDS] = tdsWithoutCarbonate(c);
        t.setNumber(col, ROW_TDS, c[ROW_TDS]);
    }
    const StreamAcidity acidity = streamAcidity(c);
    setOrUnknown(t, col, ROW_PH, acidity.pH);
    setOrUnknown(t, col, ROW_TOT_ALK, acidity.alkalinity);
    t.setNumber(col, ROW_ECOND, c[ROW_TDS] > 0.0 ? chem::conductivityFromTds(c[ROW_TDS]) : 0.0);
}

void mixColumns(platform::Grid& s, int target, int a, double qa, int b, double qb) {
    if (qa + qb == 0.0) return;
    Column c{};
    for (int r = 1; r <= ION_COUNT; ++r)
        c[r] = (qa * s.numberOr(a, r, 0.0) + qb * s.numberOr(b, r, 0.0)) / (qa + qb);
    writeRows(s, target, c, 1, ION_COUNT);
    s.setNumber(target, ROW_TDS, tdsWithoutCarbonate(c));
}

void addPressure(platform::Grid& t, int col, double psi) {
    if (col >= 1 && col <= t.columnCount())
        t.setNumber(col, ROW_PRESSURE, t.numberOr(col, ROW_PRESSURE, 0.0) + psi);
}

int intOf(const platform::Grid& t, int col, int row) {
    return cellInt(t, col, row).value_or(0);
}

// A model is a seawater model when a capital "S" stands at or after its first "-".
bool isSeawaterModel(const std::string& model) {
    const auto dash = model.find('-');
    return dash != std::string::npos && model.find('S', dash) != std::string::npos;
}

template <class F> void forEachRecordColumn(int arrays1, int pass, int arrays, F&& f) {
    for (int a = 1; a <= arrays; ++a) {
        const int k = ARRAY_RECORD(pass, a, arrays1);
        const int v = intOf(arrayResTable(), k, ARRAYRES_ROW_FIRST_VESSEL);
        const int e0 = intOf(vesselResTable(), v, VESSELRES_ROW_FIRST_ELEMENT);
        const int n = intOf(vesselResTable(), v, VESSELRES_ROW_ELEMENTS);
        f(k, v, e0, n);
    }
}

// True when an array's or an element's feed or concentrate pressure of the pass is below zero, as the
// engine computed it or as it is shown with the pass's TDS term: the feed pressure did not carry the
// concentrate to the end of the pass.
bool pressureRunsOut(int arrays1, int pass, int arrays, double termPsi) {
    bool out = false;
    const auto check = [&](const platform::Grid& t, int col) {
        const double shownPsi = t.numberOr(col, ROW_PRESSURE, 0.0);
        out = out || shownPsi < 0.0 || shownPsi - termPsi < 0.0;
    };
    forEachRecordColumn(arrays1, pass, arrays, [&](int k, int v, int e0, int n) {
        check(arrayTable(), STREAM_COL_FEED(k));
        check(arrayTable(), STREAM_COL_CONC(k));
        for (int e = e0; v > 0 && e0 > 0 && e < e0 + n; ++e) {
            check(elementTable(), STREAM_COL_FEED(e));
            check(elementTable(), STREAM_COL_CONC(e));
        }
    });
    return out;
}

void passResults(int passes, int arrays1, int arrays2) {
    platform::Grid& s = mainTable();
    platform::Grid& res = mainResTable();
    const bool hybrid = hybridOption();
    const double splitGpm = s.numberOr(MAIN_COL_SPLIT, ROW_FLOW, 0.0);

    // A. TDS pressure terms on the feed side of every stream of the pass.
    for (int p = 1; p <= passes; ++p) {
        const int arrays = p == 1 ? arrays1 : arrays2;
        const std::string model = (hybrid ? designHybrid(p) : designArrays(p)).text(1, ARRAY_ROW_MODEL);
        const bool seawater =
            intOf(passTable(), PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT) != 0 && isSeawaterModel(model);
        if (seawater)
            gCalcIon::mCalcTdsPressureSW(p);
        else
            gCalcIon::mCalcTdsPressureBW(p);
        const double term = res.numberOr(RES_CELL_TDS_PRESS_COL, RES_CELL_TDS_PRESS_ROW(p), 0.0);
        // The system concentrate is the pass-1 concentrate: it takes pass 1's term.
        const int cols1[] = {MAIN_COL_SYS_FEED, MAIN_COL_PASS_FEED(1), MAIN_COL_PASS_CONC(1),
                             MAIN_COL_RECYC(1), MAIN_COL_SYS_CONC};
        const int cols2[] = {MAIN_COL_PASS_FEED(2), MAIN_COL_PASS_CONC(2), MAIN_COL_RECYC(2),
                             MAIN_COL_PASS2_LAST_CONC};
        if (p == 1) {
            for (int c : cols1)
                addPressure(s, c, term);
        } else {
            for (int c : cols2)
                addPressure(s, c, term);
        }
        forEachRecordColumn(arrays1, p, arrays, [&](int k, int v, int e0, int n) {
            addPressure(arrayTable(), STREAM_COL_FEED(k), term);
            addPressure(arrayTable(), STREAM_COL_CONC(k), term);
            if (v <= 0) return;
            addPressure(vesselTable(), STREAM_COL_FEED(v), term);
            addPressure(vesselTable(), STREAM_COL_CONC(v), term);
            for (int e = e0; e0 > 0 && e < e0 + n; ++e) {
                addPressure(elementTable(), STREAM_COL_FEED(e), term);
                addPressure(elementTable(), STREAM_COL_CONC(e), term);
            }
        });
        if (pressureRunsOut(arrays1, p, arrays, term)) recordPressureRunOut(p);
    }

    // B. Concentrate scaling, osmotic pressures, polarisation and fluxes.
    for (int p = 1; p <= passes; ++p) {
        const int arrays = p == 1 ? arrays1 : arrays2;
        const int resCol = RES_COL_PASS(p);
        const double t = s.numberOr(MAIN_COL_PASS_FEED(p), ROW_TEMP, 0.0);
        const int c = MAIN_COL_PASS_CONC(p);
        const ColumnChemistry cc = chemistryOf(s, c, t);
        platform::Grid& sum = scaleSumTable();
        const int sc = SCALE_SUM_COL(p, SCALE_SOURCE_CONC);
        const double co3 = s.numberOr(c, ION_CO3, 0.0);
        const CalciumIndices indices = indicesOf(cc, t, c, s);
        setOrUnknown(sum, sc, SCALE_ROW_PH, cc.pH);
        setOrUnknown(sum, sc, SCALE_ROW_LSI, indices.lsi);
        setOrUnknown(sum, sc, SCALE_ROW_SDSI, indices.sdsi);
        setOrUnknown(res, resCol, RES_ROW_LSI, indices.lsi);
        setOrUnknown(res, resCol, RES_ROW_SDSI, indices.sdsi);
        sum.setNumber(sc, SCALE_ROW_IONIC, cc.strength);
        sum.setNumber(sc, SCALE_ROW_HCO3, s.numberOr(c, ION_HCO3, 0.0));
        sum.setNumber(sc, SCALE_ROW_CO3, co3);
        sum.setNumber(sc, SCALE_ROW_CO2, s.numberOr(c, ION_CO2, 0.0));
        sum.setNumber(sc, SCALE_ROW_TDS, s.numberOr(c, ROW_TDS, 0.0));
        auto store = [&](platform::Calc ratio, int resRow, int sumRow) {
            setOrUnknown(res, resCol, resRow, ratio, 100.0);
            setOrUnknown(sum, sc, sumRow, ratio, 100.0);
        };
        store(gCalcIon::mSatCaSO4(cc.strength, c, 0, true, &s), RES_ROW_SAT_CASO4, SCALE_ROW_CASO4);
        store(cc.pH.ok() ? gCalcIon::mSatSiO2(cc.pH.value, t, c, true, &s) : cc.pH, RES_ROW_SAT_SIO2,
              SCALE_ROW_SIO2);
        store(gCalcIon::mSatCaF2(cc.strength, c, true, &s), RES_ROW_SAT_CAF2, SCALE_ROW_CAF2);
        store(gCalcIon::mSatBaSO4(cc.strength, c, 0, true, &s), RES_ROW_SAT_BASO4, SCALE_ROW_BASO4);
        store(gCalcIon::mSatSrSO4(cc.strength, c, 0, true, &s), RES_ROW_SAT_SRSO4, SCALE_ROW_SRSO4);

        Column feed{}, conc{};
        readColumn(s, MAIN_COL_PASS_FEED(p), feed, STREAM_ROWS);
        readColumn(s, c, conc, STREAM_ROWS);
        writeColumn(s, MAIN_COL_RESULT_FI, feed, STREAM_ROWS);
        writeColumn(s, MAIN_COL_RESULT_CI, conc, STREAM_ROWS);
        for (const auto& [from, to] :
             {std::pair{MAIN_COL_PASS_FEED(p), MAIN_COL_RESULT_FI}, std::pair{c, MAIN_COL_RESULT_CI}})
            for (int row : {ROW_PH, ROW_TOT_ALK})
                if (isUnknown(s, from, row)) markUnknown(s, to, row);
        res.setNumber(resCol, RES_ROW_UP_FEED_PRESS,
                      res.numberOr(resCol, RES_ROW_UP_FEED_PRESS, 0.0) + feed[ROW_PRESSURE]);
        for (const auto& [col, row] : {std::pair{MAIN_COL_RESULT_FI, RES_ROW_FEED_OSMO},
                                       std::pair{MAIN_COL_RESULT_CI, RES_ROW_CONC_OSMO}}) {
            const ColumnChemistry x = chemistryOf(s, col, t);
            double osmotic = 0.0;
            if (gCalcIon::mCalcOsmoticPressure(&s, col, s.numberOr(col, ROW_TDS, 0.0), x.strength, t + 273.15,
                                               osmotic))
                res.setNumber(resCol, row, osmotic);
        }

        int kindCol = 0;
        for (int a = 1; a <= arrays; ++a) {
            const int k = ARRAY_RECORD(p, a, arrays1);
            const int v = intOf(arrayResTable(), k, ARRAYRES_ROW_FIRST_VESSEL);
            const int nv = intOf(arrayResTable(), k, ARRAYRES_ROW_VESSELS);
            const int e0 = intOf(vesselResTable(), v, VESSELRES_ROW_FIRST_ELEMENT);
            const int ne = intOf(vesselResTable(), v, VESSELRES_ROW_ELEMENTS);
            const platform::Grid& el = elementTable();
            if (e0 > 0 && ne > 0) {
                const int e = e0 + ne - 1;
                const double qf = el.numberOr(STREAM_COL_FEED(e), ROW_FLOW, 0.0);
                if (qf > 0.0)
                    arrayResTable().setNumber(
                        k, ARRAYRES_ROW_LAST_BETA,
                        std::exp(0.7 * el.numberOr(STREAM_COL_PERM(e), ROW_FLOW, 0.0) / qf));
            }
            // Only pass 1's first array gave the split its permeate.
            double q = arrayTable().numberOr(STREAM_COL_PERM(k), ROW_FLOW, 0.0) +
                       (p == 1 && a == 1 ? splitGpm : 0.0);
            double area = 0.0, firstArea = 0.0;
            if (!hybrid) {
                firstArea = designArrays(p).numberOr(a, ARRAY_ROW_AREA, 0.0);
                area = firstArea * ne * nv;
            } else {
                const int kinds = intOf(designArrays(p), a, ARRAY_ROW_KINDS);
                for (int j = 0; j < kinds; ++j) {
                    const platform::Grid& h = designHybrid(p);
                    const int col = ++kindCol;
                    const double kindArea = h.numberOr(col, ARRAY_ROW_AREA, 0.0);
                    if (j == 0) firstArea = kindArea;
                    area += kindArea * h.numberOr(col, ARRAY_ROW_VESSELS, 0.0) *
                            h.numberOr(col, ARRAY_ROW_ELEMENTS, 0.0);
                }
            }
            if (area > 0.0) arrayResTable().setNumber(k, ARRAYRES_ROW_AVG_FLUX, q * 1440.0 / area);
            if (e0 > 0 && v > 0) {
                const double qf = el.numberOr(STREAM_COL_FEED(e0), ROW_FLOW, 0.0);
                const double qp = el.numberOr(STREAM_COL_PERM(e0), ROW_FLOW, 0.0);
                if (qf > 0.0) vesselResTable().setNumber(v, VESSELRES_ROW_CONC_POL, std::exp(0.7 * qp / qf));
                if (firstArea > 0.0)
                    vesselResTable().setNumber(v, VESSELRES_ROW_FLUX, qp / firstArea * 60.0 * 24.0);
            }
        }
    }
}

} // namespace

void mResultWaterChem(int passes, int arrays1, int arrays2) {
    auto& form = designWindow();
    platform::Grid& s = mainTable();
    auto S = [&](int c, int r) { return s.numberOr(c, r, 0.0); };
    if (passes < 2) arrays2 = 0;
    const int product = passes > 1 ? MAIN_COL_PASS2_LAST_PROD : MAIN_COL_PASS1_LAST_PROD;

    const double temp = S(MAIN_COL_RAW_FEED, ROW_TEMP);
    for (int c = MAIN_COL_SYS_FEED; c <= MAIN_COL_BLEND(2); ++c)
        s.setNumber(c, ROW_TEMP, temp);

    // Pass-1 product, with its blend.
    for (int r : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, ROW_FLOW, ROW_TDS})
        s.setNumber(MAIN_COL_PASS1_LAST_PROD, r, S(MAIN_COL_PASS_PROD(1), r));
    const double qb1 = S(MAIN_COL_BLEND(1), ROW_FLOW);
    if (qb1 != 0.0) {
        const double qp = S(MAIN_COL_PASS_PROD(1), ROW_FLOW);
        mixColumns(s, MAIN_COL_PASS1_LAST_PROD, MAIN_COL_PASS_PROD(1), qp, MAIN_COL_BLEND(1), qb1);
        s.setNumber(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW, qp + qb1);
    }

    // Pass-2 feed with pass 2's array recycle; pass-2 permeate and product ions. The feed is the water
    // pass 2 was computed from, as the system driver prepared it from the pass-1 product (dosed when the
    // second pass's pH is adjusted): every view of it shows the composition the elements were given.
    const bool recycle2 = recycleTable().numberOr(PASS_COL_DISPLAY(2), RECYCLE_ROW_FLOW, 0.0) != 0.0;
    const double q14 = S(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW), q18 = S(MAIN_COL_RECYC(2), ROW_FLOW);
    const int prepared = passes > 1 ? MAIN_COL_BEFORE_FEED(2) : MAIN_COL_PASS1_LAST_PROD;
    for (int r = 1; r <= ION_COUNT; ++r) {
        double v = S(prepared, r);
        if (recycle2 && q14 + q18 != 0.0) v = (q14 * v + q18 * S(MAIN_COL_RECYC(2), r)) / (q14 + q18);
        s.setNumber(MAIN_COL_PASS_FEED(2), r, v);
        s.setNumber(MAIN_COL_PASS_PROD(2), r, S(MAIN_COL_PASS_PROD(2), r + ROW_ION_COPY));
        s.setNumber(MAIN_COL_PASS2_LAST_PROD, r, S(MAIN_COL_PASS_PROD(2), r));
    }
    s.setNumber(MAIN_COL_PASS_FEED(2), ROW_FLOW, recycle2 ? q14 + q18 : q14);

    // Pass-2 product with the pass-2 blend, taken from the pass-1 product.
    // The blend is taken from the pass-1 product, so it is never more than that product holds.
    const double b =
        std::clamp(S(MAIN_COL_BLEND(2), ROW_FLOW), 0.0, std::max(S(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW), 0.0));
    const double qp2 = S(MAIN_COL_PASS_PROD(2), ROW_FLOW);
    if (b != S(MAIN_COL_BLEND(2), ROW_FLOW)) s.setNumber(MAIN_COL_BLEND(2), ROW_FLOW, b);
    s.setNumber(MAIN_COL_PASS2_LAST_PROD, ROW_FLOW, qp2 + b);
    if (b != 0.0) {
        s.setNumber(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW, S(MAIN_COL_PASS1_LAST_PROD, ROW_FLOW) - b);
        s.setNumber(MAIN_COL_PASS_FEED(2), ROW_FLOW, S(MAIN_COL_PASS_FEED(2), ROW_FLOW) - b);
        for (int r = 1; r <= ION_COUNT; ++r)
            s.setNumber(MAIN_COL_BLEND(2), r, S(MAIN_COL_PASS1_LAST_PROD, r));
        s.setNumber(MAIN_COL_BLEND(2), ROW_TDS, S(MAIN_COL_PASS1_LAST_PROD, ROW_TDS));
        mixColumns(s, MAIN_COL_PASS2_LAST_PROD, MAIN_COL_PASS2_LAST_PROD, qp2, MAIN_COL_BLEND(2), b);
    }
    if (product == MAIN_COL_PASS2_LAST_PROD) {
        const double q15 = S(MAIN_COL_PASS2_LAST_PROD, ROW_FLOW), qs = S(MAIN_COL_SPLIT, ROW_FLOW);
        mixColumns(s, MAIN_COL_PASS2_LAST_PROD, MAIN_COL_PASS2_LAST_PROD, q15, MAIN_COL_SPLIT, qs);
        s.setNumber(MAIN_COL_PASS2_LAST_PROD, ROW_FLOW, q15 + qs);
    }

    // Post treatment of the product.
    if (systemOption(6)) {
        const double dose = adjustStreamPh(s, product, form.cboSysChem[1].listIndex(),
                                           boxText(form.txtSysPostAdjusted).value_or(0.0),
                                           boxText(form.txtSysPostConc).value_or(0.0), &gintSysPostDosedChem);
        form.txtSysPostChemDoRate.setText(platform::numberText(dose));
        if (auto tds = gCalcIon::mSumIonTds(product, true, &s); tds.ok())
            s.setNumber(product, ROW_TDS, tds.value);
    }
    for (int r = 1; r <= ROW_TDS; ++r)
        s.setNumber(MAIN_COL_SYS_PROD, r, S(product, r));

    // Without a pump before pass 2 the pass-1 permeates leave at the pressure pass 2 needs.
    if (systemOption(1) && passes > 1) {
        const double pp = S(MAIN_COL_PASS_FEED(2), ROW_PRESSURE);
        addPressure(s, MAIN_COL_PASS_PROD(1), pp);
        s.setNumber(MAIN_COL_PASS1_LAST_PROD, ROW_PRESSURE, S(MAIN_COL_PASS_PROD(1), ROW_PRESSURE));
        forEachRecordColumn(arrays1, 1, arrays1, [&](int k, int v, int e0, int n) {
            addPressure(arrayTable(), STREAM_COL_PERM(k), pp);
            if (v <= 0) return;
            addPressure(vesselTable(), STREAM_COL_PERM(v), pp);
            for (int e = e0; e0 > 0 && e < e0 + n; ++e)
                addPressure(elementTable(), STREAM_COL_PERM(e), pp);
        });
    }

    // Chemistry of every computed stream.
    for (int c = MAIN_COL_SYS_FEED; c <= MAIN_COL_BLEND(2); ++c)
        if (!s.number(c, ROW_FLOW) || S(c, ROW_FLOW) > 0.0) streamChemistry(s, c, true);
    for (int c : {MAIN_COL_BEFORE_FEED(1), MAIN_COL_BEFORE_FEED(2)})
        if (!s.number(c, ROW_FLOW) || S(c, ROW_FLOW) > 0.0) streamChemistry(s, c, true);
    // The split stream is pass 1's front permeate, shown beside the other permeates. The split wrote only
    // its ions, flow and TDS, so it takes the other streams' temperature first. Without a split its
    // column stays as the run cleared it.
    if (S(MAIN_COL_SPLIT, ROW_FLOW) > 0.0) {
        s.setNumber(MAIN_COL_SPLIT, ROW_TEMP, temp);
        streamChemistry(s, MAIN_COL_SPLIT, true);
    }
    const int records = arrays1 + arrays2;
    for (int c = 1; c <= 3 * records; ++c)
        streamChemistry(arrayTable(), c, true);
    // The vessels and elements show the TDS every other stream shows, the sum of the analysed ions; the
    // membrane model's own sum served the iteration. A stream without flow keeps the model's TDS: an
    // element that made no permeate still holds the ions of the one before it. Without an ion analysis
    // the typed TDS stands.
    const bool sumIons = ionAnalysis();
    auto withFlow = [](const platform::Grid& t, int c) { return t.numberOr(c, ROW_FLOW, 0.0) > 0.0; };
    for (int p = 1; p <= passes; ++p) {
        forEachRecordColumn(arrays1, p, p == 1 ? arrays1 : arrays2, [&](int, int v, int e0, int n) {
            if (v <= 0) return;
            for (int c = STREAM_COL_FEED(v); c <= STREAM_COL_CONC(v); ++c)
                streamChemistry(vesselTable(), c, sumIons && withFlow(vesselTable(), c));
            if (e0 <= 0) return;
            for (int c = STREAM_COL_FEED(e0); c <= STREAM_COL_CONC(e0 + n - 1); ++c)
                streamChemistry(elementTable(), c, sumIons && withFlow(elementTable(), c));
        });
    }

    passResults(passes, arrays1, arrays2);
}

void mScaleSummary(int passes) {
    platform::Grid& s = mainTable();
    platform::Grid& sum = scaleSumTable();
    for (int p = 1; p <= passes; ++p) {
        const int sources[2][2] = {{p == 1 ? MAIN_COL_RAW_FEED : MAIN_COL_PASS_PROD(1), SCALE_SOURCE_RAW},
                                   {MAIN_COL_PASS_FEED(p), SCALE_SOURCE_FEED}};
        for (const auto& [m, source] : sources) {
            const int col = SCALE_SUM_COL(p, source);
            const double t = s.numberOr(m, ROW_TEMP, 0.0);
            const ColumnChemistry c = chemistryOf(s, m, t);
            const double co3 = s.numberOr(m, ION_CO3, 0.0);
            const CalciumIndices indices = indicesOf(c, t, m, s);
            // What does not hang on the pH is written whatever becomes of it.
            setOrUnknown(sum, col, SCALE_ROW_PH, c.pH);
            setOrUnknown(sum, col, SCALE_ROW_LSI, indices.lsi);
            setOrUnknown(sum, col, SCALE_ROW_SDSI, indices.sdsi);
            const double values[] = {c.strength, s.numberOr(m, ROW_TDS, 0.0), s.numberOr(m, ION_HCO3, 0.0),
                                     co3, s.numberOr(m, ION_CO2, 0.0)};
            for (int r = 0; r < 5; ++r)
                sum.setNumber(col, SCALE_ROW_IONIC + r, values[r]);
            setOrUnknown(sum, col, SCALE_ROW_CASO4, gCalcIon::mSatCaSO4(c.strength, m, 0, true, &s), 100.0);
            setOrUnknown(sum, col, SCALE_ROW_SIO2,
                         c.pH.ok() ? gCalcIon::mSatSiO2(c.pH.value, t, m, true, &s) : c.pH, 100.0);
            setOrUnknown(sum, col, SCALE_ROW_CAF2, gCalcIon::mSatCaF2(c.strength, m, true, &s), 100.0);
            setOrUnknown(sum, col, SCALE_ROW_BASO4, gCalcIon::mSatBaSO4(c.strength, m, 0, true, &s), 100.0);
            setOrUnknown(sum, col, SCALE_ROW_SRSO4, gCalcIon::mSatSrSO4(c.strength, m, 0, true, &s), 100.0);
        }
    }
}

void mForgetIonFigures(int passes) {
    // Without an ion analysis the streams carry placeholder ions: their pH, alkalinity, indices and
    // saturations would be figures of a water nobody gave, so they are unknown, as unknown_value.h says.
    for (platform::Grid* t : {&mainTable(), &arrayTable(), &vesselTable(), &elementTable()})
        for (int c = 1; c <= t->columnCount(); ++c)
            for (int row : {ROW_PH, ROW_TOT_ALK})
                markUnknown(*t, c, row);
    for (int p = 1; p <= std::min(passes, MAX_PASSES); ++p)
        for (int row = RES_ROW_LSI; row <= RES_ROW_SAT_SRSO4; ++row)
            markUnknown(mainResTable(), RES_COL_PASS(p), row);
    platform::Grid& sum = scaleSumTable();
    for (int c = 1; c <= sum.columnCount(); ++c)
        for (int row = 1; row <= sum.rowCount(); ++row)
            if (scaleRowMayBeUnknown(row)) markUnknown(sum, c, row);
}

} // namespace gResult
