// Robustness over the whole input window: a seeded stream of designs across every range the design window
// allows, each run down the Result road. Every run must return; no working, result or message cell may
// hold a non-finite value or a negative flow or concentration; a run that reports no failure must balance
// its flows, and one that cannot be computed must say so through its flags.
// By hand: SWEEP_SEED=n draws another stream, SWEEP_COUNT=n sweeps fewer designs (e.g. under a memory
// checker), SWEEP_DESIGN=i runs design i alone and prints its stream table, SWEEP_STATS=1 prints why each
// refused design was refused.
#include "tests/app/engine/projection_fixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

using namespace engine_test;

namespace {

constexpr int kDesigns = 400;
constexpr unsigned kSeed = 20261217;

// Aborts the process, naming the design, when one projection takes longer than any sound one can.
class Watchdog {
public:
    Watchdog() : thread_([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    void arm(int design) {
        std::lock_guard<std::mutex> lock(m_);
        design_ = design;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        cv_.notify_all();
    }
    void disarm() {
        std::lock_guard<std::mutex> lock(m_);
        design_ = -1;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_);
        while (!stop_) {
            if (design_ < 0) {
                cv_.wait(lock);
                continue;
            }
            if (cv_.wait_until(lock, deadline_) == std::cv_status::timeout && design_ >= 0 &&
                std::chrono::steady_clock::now() >= deadline_) {
                std::fprintf(stderr, "design %d did not return\n", design_);
                std::abort();
            }
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    bool stop_ = false;
    int design_ = -1;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

class Draw {
public:
    explicit Draw(unsigned seed) : gen_(seed) {}
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    double logUniform(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    bool chance(double p) { return uniform(0.0, 1.0) < p; }
    template <class T> const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(integer(0, static_cast<int>(v.size()) - 1))];
    }

private:
    std::mt19937 gen_;
};

struct Kind {
    std::string model;
    int elements = 1;
};

struct SweepArray {
    ArrayPlan plan;
    std::vector<Kind> kinds; // hybrid only
};

struct SweepPass {
    PassPlan plan;
    std::vector<SweepArray> arrays;
};

struct SweepDesign {
    DesignPlan base;
    std::vector<SweepPass> passes;
    bool hybrid = false, blending = false;
    bool softener = false, pretreat = false, secondPh = false, postPh = false;
    int pretreatChem = 0, secondChem = 0, postChem = 0;
    double dose = 0, doseStrength = 0, secondPhValue = 7, secondStrength = 100, postPhValue = 7,
           postStrength = 100, caLeak = 0, mgLeak = 0;
    std::vector<double> ions; // mg/L, 1-based, empty without an ion analysis
    double rawPh = 7;
    std::string text;
};

} // namespace

class Sweep : public ProjectionTest {
public:
    std::vector<std::string> catalogue() {
        std::vector<std::string> models;
        const platform::Grid& data = window().grdSSData.grid();
        for (int r = DATA_ROW_FIRST_ELEMENT; r <= data.rowCount(); ++r) {
            const std::string m = data.text(DATA_COL_MODEL, r);
            if (m.empty()) break;
            models.push_back(m);
        }
        return models;
    }

    static std::vector<double> ionMix(Draw& g, double tds, std::string& what) {
        std::vector<double> mg(ION_COUNT + 1, 0.0);
        const int mix = g.integer(0, 5);
        auto share = [&](int ion, double fraction) { mg[static_cast<size_t>(ion)] = tds * fraction; };
        switch (mix) {
        case 0:
            what += " ions:none";
            break;
        case 1:
            what += " ions:NaCl";
            share(ION_NA, 23.0 / 58.5);
            share(ION_CL, 35.5 / 58.5);
            break;
        case 2:
            what += " ions:CaSO4";
            share(ION_CA, 0.25);
            share(ION_SO4, 0.55);
            share(ION_NA, 0.05);
            share(ION_HCO3, 0.15);
            break;
        case 3:
            what += " ions:silica";
            share(ION_NA, 0.3);
            share(ION_CL, 0.45);
            share(ION_SIO2, 0.2);
            share(ION_HCO3, 0.05);
            break;
        case 4:
            what += " ions:seawater+B";
            share(ION_NA, 0.306);
            share(ION_MG, 0.037);
            share(ION_CA, 0.012);
            share(ION_K, 0.011);
            share(ION_CL, 0.55);
            share(ION_SO4, 0.077);
            share(ION_HCO3, 0.004);
            share(ION_B, 0.00013);
            share(ION_SR, 0.0002);
            break;
        default:
            what += " ions:random";
            for (int i = 1; i <= ION_COUNT; ++i)
                if (i != ION_CO3 && i != ION_CO2 && i != ION_BOH3 && g.chance(0.6))
                    mg[static_cast<size_t>(i)] = g.uniform(0, tds / 6);
            break;
        }
        return mg;
    }

    SweepDesign draw(Draw& g, const std::vector<std::string>& models) {
        SweepDesign d;
        std::ostringstream os;
        const int passes = g.chance(0.3) ? 2 : 1;
        d.hybrid = g.chance(0.15);
        d.base.feedGpm = g.logUniform(0.1, 5000);
        d.base.feedTds = g.chance(0.1) ? 0.0 : g.logUniform(1, 60000);
        d.base.tempC = g.uniform(1, 45);
        d.base.ionAnalysis = g.chance(0.5);
        os << "passes " << passes << " feed " << d.base.feedGpm << " gpm TDS " << d.base.feedTds << " T "
           << d.base.tempC << (d.hybrid ? " hybrid" : "");
        std::string ionText;
        if (d.base.ionAnalysis) {
            d.ions = ionMix(g, d.base.feedTds, ionText);
            d.rawPh = g.uniform(4, 10.5);
            d.softener = g.chance(0.15);
            d.caLeak = g.uniform(0, 5);
            d.mgLeak = g.uniform(0, 5);
            d.pretreat = g.chance(0.3);
            d.pretreatChem = g.integer(0, 2);
            d.dose = g.chance(0.1) ? 0.0 : g.logUniform(0.1, 500);
            d.doseStrength = g.uniform(10, 100);
        }
        os << ionText << " pH " << d.rawPh << (d.softener ? " softened" : "")
           << (d.pretreat ? " dosed " + std::to_string(d.pretreatChem) + ":" + std::to_string(d.dose) : "");
        d.blending = g.chance(0.15);
        d.base.noPumpBeforePass2 = passes == 2 && g.chance(0.4);
        d.secondPh = passes == 2 && g.chance(0.3);
        d.secondChem = g.integer(0, 2);
        d.secondPhValue = g.uniform(4, 11);
        d.secondStrength = g.uniform(10, 100);
        d.postPh = g.chance(0.2);
        d.postChem = g.integer(0, 2);
        d.postPhValue = g.uniform(4, 11);
        d.postStrength = g.uniform(10, 100);
        const bool big = g.chance(0.05);
        double passFeed = d.base.feedGpm;
        for (int p = 1; p <= passes; ++p) {
            SweepPass sp;
            sp.plan.recoveryPct =
                g.chance(0.1) ? g.pick(std::vector<double>{1, 99, 95, 0.5}) : g.uniform(5, 90);
            sp.plan.ageYears = g.chance(0.5) ? g.uniform(0, 10) : 0.0;
            sp.plan.fluxDeclinePct = g.uniform(0, 20);
            sp.plan.spIncreasePct = g.uniform(0, 20);
            if (d.blending) sp.plan.blendGpm = g.uniform(0, passFeed * 0.3);
            const int arrays = big ? 1 : g.integer(1, 6);
            int kindsLeft = HYBRID_DESIGN_COLS;
            for (int a = 1; a <= arrays; ++a) {
                SweepArray sa;
                sa.plan.model = g.pick(models);
                sa.plan.vessels = big             ? g.integer(100, 999)
                                  : g.chance(0.8) ? g.integer(1, 12)
                                                  : g.integer(1, 200);
                sa.plan.elements = g.integer(1, 8);
                sa.plan.boostPsi = g.chance(0.2) ? g.uniform(0, 300) : 0.0;
                sa.plan.backPsi = g.chance(0.2) ? g.uniform(0, 300) : 0.0;
                if (d.hybrid) {
                    const int kinds = std::min(g.integer(1, 3), std::max(kindsLeft - (arrays - a), 1));
                    kindsLeft -= kinds;
                    int total = 0;
                    for (int k = 0; k < kinds && total < 8; ++k) {
                        Kind kind{g.pick(models), std::min(g.integer(1, 4), 8 - total)};
                        total += kind.elements;
                        sa.kinds.push_back(kind);
                    }
                }
                sp.plan.arrays.push_back(sa.plan);
                sp.arrays.push_back(sa);
            }
            if (arrays > 1 && g.chance(0.25)) {
                sp.plan.recycleFrom = g.integer(0, arrays + 1);
                sp.plan.recycleTo = g.integer(0, arrays);
                sp.plan.recycleGpm =
                    g.chance(0.3) ? g.uniform(0, passFeed * 2) : g.uniform(0, passFeed * 0.2);
            }
            os << " | pass " << p << " rec " << sp.plan.recoveryPct << " age " << sp.plan.ageYears << " fd "
               << sp.plan.fluxDeclinePct << " arrays";
            for (const SweepArray& sa : sp.arrays) {
                os << " [" << sa.plan.model << " " << sa.plan.vessels << "x" << sa.plan.elements << " b"
                   << sa.plan.boostPsi << " bp" << sa.plan.backPsi;
                for (const Kind& k : sa.kinds)
                    os << " " << k.model << "*" << k.elements;
                os << "]";
            }
            if (sp.plan.recycleGpm > 0)
                os << " recycle " << sp.plan.recycleFrom << "->" << sp.plan.recycleTo << " "
                   << sp.plan.recycleGpm;
            passFeed *= sp.plan.recoveryPct / 100.0;
            d.passes.push_back(sp);
            d.base.passes.push_back(sp.plan);
        }
        if (g.chance(0.25))
            d.base.splitGpm = g.uniform(0, d.base.feedGpm * d.passes[0].plan.recoveryPct / 100 * 1.2);
        os << (d.base.splitGpm > 0 ? " split " + std::to_string(d.base.splitGpm) : "")
           << (d.base.noPumpBeforePass2 ? " no-pump" : "") << (d.blending ? " blend" : "")
           << (d.secondPh ? " 2nd-pH" : "") << (d.postPh ? " post-pH" : "");
        d.text = os.str();
        return d;
    }

    static void fillCombo(platform::forms::ComboBox& box, int index) {
        if (box.listCount() == 0)
            for (const char* item : {"H2SO4", "HCl", "NaOH"})
                box.addItem(item);
        box.setListIndex(index);
    }

    void apply(const SweepDesign& d) {
        applyDesign(d.base);
        app::frmSubMain& w = window();
        setCheck(w.chkSystem[2], d.blending);
        setCheck(w.chkSystem[5], d.secondPh);
        setCheck(w.chkSystem[6], d.postPh);
        setCheck(w.chkSystem[10], d.hybrid);
        fillCombo(w.cboSysChem[0], d.secondChem);
        fillCombo(w.cboSysChem[1], d.postChem);
        setBox(w.txtSys2ndAdjusted, d.secondPhValue);
        setBox(w.txtSys2ndConc, d.secondStrength);
        setBox(w.txtSysPostAdjusted, d.postPhValue);
        setBox(w.txtSysPostConc, d.postStrength);
        setCheck(w.chkScale[0], d.softener);
        setCheck(w.chkScale[1], d.pretreat);
        fillCombo(w.cboDoChem, d.pretreatChem);
        setBox(w.txtChemDoRate, d.dose);
        setBox(w.txtChemConce, d.doseStrength);
        setBox(w.txtCaLeakage, d.caLeak);
        setBox(w.txtMgLeakage, d.mgLeak);
        for (int p = 1; p <= static_cast<int>(d.passes.size()); ++p) {
            platform::Grid& arrays = w.grdSSArray[p].grid();
            platform::Grid& hybrid = w.grdSSHybrid[p].grid();
            int col = 0;
            const SweepPass& sp = d.passes[static_cast<size_t>(p - 1)];
            for (int a = 1; a <= static_cast<int>(sp.arrays.size()); ++a) {
                const SweepArray& sa = sp.arrays[static_cast<size_t>(a - 1)];
                if (!d.hybrid) continue;
                arrays.setNumber(a, ARRAY_ROW_KINDS, static_cast<double>(sa.kinds.size()));
                for (const Kind& k : sa.kinds) {
                    ++col;
                    hybrid.setColumnCount(std::max(hybrid.columnCount(), col));
                    hybrid.setText(col, ARRAY_ROW_MODEL, k.model);
                    hybrid.setNumber(col, ARRAY_ROW_VESSELS, sa.plan.vessels);
                    hybrid.setNumber(col, ARRAY_ROW_ELEMENTS, k.elements);
                }
            }
        }
        if (!d.base.ionAnalysis) return;
        ensure(w.grdSSIons, 0, 2);
        platform::Grid& ions = w.grdSSIons[0].grid();
        ions.setColumnCount(std::max(ions.columnCount(), IONS_COL_UNIT));
        ions.setRowCount(std::max(ions.rowCount(), IONS_ROWS));
        const platform::Grid& data = w.grdSSData.grid();
        for (int i = 1; i <= ION_COUNT; ++i) {
            const double mg = d.ions[static_cast<size_t>(i)];
            ions.setNumber(IONS_COL_MGL, i, mg);
            ions.setNumber(IONS_COL_CACO3, i, mg * data.numberOr(DATA_COL_ION(i), DATA_ROW_ION_CACO3, 0));
            ions.setNumber(IONS_COL_MEQ, i, mg * data.numberOr(DATA_COL_ION(i), DATA_ROW_ION_MEQ, 0));
            ions.setText(IONS_COL_UNIT, i, "as Ion");
        }
        // The carbonate system of the raw water at its pH: carbonate and CO2 from the bicarbonate with
        // rounded constants (the split only needs to be plausible, not exact).
        const double hco3 = d.ions[ION_HCO3];
        const double h = std::pow(10.0, -d.rawPh);
        platform::Grid& scale = w.grdSSScale.grid();
        scale.setNumber(SCALE_COL_RAW, 1, d.rawPh);
        scale.setNumber(SCALE_COL_RAW, 6, hco3);
        scale.setNumber(SCALE_COL_RAW, 7, hco3 * 4.7e-11 / h * 60.0 / 61.0);
        scale.setNumber(SCALE_COL_RAW, 8, hco3 * h / 4.45e-7 * 44.0 / 61.0);
        for (int r : {1, 6, 7, 8})
            scale.setNumber(SCALE_COL_ADJUSTED, r, scale.numberOr(SCALE_COL_RAW, r, 0));
    }

    // Every cell of the tables the projection writes: finite, and no flow or concentration below zero;
    // for a run that reports success also none above `bound`.
    void expectSound(const std::string& what, double bound = HUGE_VAL) {
        app::frmSubMain& w = window();
        struct Table {
            const platform::Grid* grid;
            const char* name;
            bool streams;
        };
        const Table tables[] = {{&w.grdSSpMain.grid(), "main", true},
                                {&w.grdSSpArray.grid(), "array", true},
                                {&w.grdSSpVessel.grid(), "vessel", true},
                                {&w.grdSSpElement.grid(), "element", true},
                                {&w.grdSSpTmpArray.grid(), "recycle scratch", false},
                                {&w.grdSSpMainRes.grid(), "main result", false},
                                {&w.grdSSpArrayRes.grid(), "array result", false},
                                {&w.grdSSpVesselRes.grid(), "vessel result", false},
                                {&w.grdSSpElementRes.grid(), "element result", false},
                                {&w.grdSSLesSCRes.grid(), "scaling summary", false},
                                {&msg(), "message", false}};
        for (const Table& t : tables) {
            // Hidden vessel and element records of a large array are never computed; checking the first
            // 600 columns keeps the sweep fast and still covers every computed record of most designs.
            const int cols = std::min(t.grid->columnCount(), 600);
            for (int c = 1; c <= cols; ++c) {
                // The unit column holds text; the meq difference of a charge balance has either sign.
                if (t.grid == &w.grdSSpMain.grid() && (c == MAIN_COL_UNIT || c == MAIN_COL_ELEM_MEQ_DIFF))
                    continue;
                for (int r = 1; r <= t.grid->rowCount(); ++r) {
                    const std::string text = t.grid->text(c, r);
                    std::string lower = text;
                    std::transform(lower.begin(), lower.end(), lower.begin(),
                                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
                    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
                        ADD_FAILURE() << what << ": " << t.name << " (" << c << "," << r << ") = " << text;
                        return;
                    }
                    if (!t.streams) continue;
                    const bool amount = (r >= 1 && r <= ION_COUNT) || r == ROW_FLOW || r == ROW_TDS ||
                                        (r > ROW_ION_COPY && r <= ROW_OSMOTIC);
                    const double v = t.grid->numberOr(c, r, 0.0);
                    if (amount && (v < 0.0 || v > bound)) {
                        ADD_FAILURE() << what << ": " << t.name << " (" << c << "," << r << ") = " << text;
                        return;
                    }
                }
            }
        }
    }

    bool anyFlag() { return flagged(1) || flagged(2); }
    bool anyErrorRaised() {
        for (int row : MSG_ERROR_ROWS)
            if (msg().numberOr(MSG_COL_FLAG, row, 0.0) == 1.0) return true;
        return false;
    }

    // Half a unit of the last decimal a cell keeps (0 for a cell that keeps the full value).
    static double halfUnit(const platform::Grid& t, int col) {
        const auto& type = t.cellType(col, 1);
        return type.kind == platform::CellKind::Number ? 0.5 * std::pow(10.0, -type.decimals) : 0.0;
    }

    void expectBalanced(const SweepDesign& d, const std::string& what) {
        const int passes = static_cast<int>(d.passes.size());
        for (int p = 1; p <= passes; ++p) {
            const double qf = S(MAIN_COL_PASS_FEED(p), ROW_FLOW);
            double out = S(MAIN_COL_PASS_PROD(p), ROW_FLOW) + S(MAIN_COL_PASS_CONC(p), ROW_FLOW);
            if (p == 1) out += S(MAIN_COL_SPLIT, ROW_FLOW);
            // The pass concentrate counts an array recycle when it comes from the last array; pass 1's feed
            // counts it when it goes to the first array, pass 2's feed always.
            const PassPlan& ps = d.passes[static_cast<size_t>(p - 1)].plan;
            const double r = S(MAIN_COL_RECYC(p), ROW_FLOW);
            if (r > 0 && ps.recycleFrom == static_cast<int>(ps.arrays.size())) out -= r;
            if (r > 0 && (ps.recycleTo == 1 || p == 2)) out += r;
            // The stream table keeps 4 decimals: three rounded flows.
            EXPECT_NEAR(out, qf, 1e-6 * qf + 2e-4) << what << " pass " << p;
            EXPECT_GT(S(MAIN_COL_PASS_PROD(p), ROW_FLOW), 0.0) << what << " pass " << p;
        }
        // Every array: feed = permeate + concentrate (+ what the split or a recycle takes off).
        const platform::Grid& arrays = window().grdSSpArray.grid();
        const int records = window().grdSSpArrayRes.grid().columnCount();
        double permeate = 0;
        // Arrays that give the split or a recycle part of their streams are left to the flow check.
        const bool taken =
            d.base.splitGpm > 0 || S(MAIN_COL_RECYC(1), ROW_FLOW) > 0 || S(MAIN_COL_RECYC(2), ROW_FLOW) > 0;
        for (int k = 1; k <= records; ++k) {
            const double qf = arrays.numberOr(STREAM_COL_FEED(k), ROW_FLOW, 0);
            const double qp = arrays.numberOr(STREAM_COL_PERM(k), ROW_FLOW, 0);
            const double qc = arrays.numberOr(STREAM_COL_CONC(k), ROW_FLOW, 0);
            EXPECT_LE(qp + qc, qf * (1 + 1e-6) + 2e-4) << what << " array " << k;
            permeate += qp;
            if (taken) continue;
            // Nothing taken off: water and every ion but CO2 (which leaves at its feed concentration on
            // both sides) close, to what cells that keep fewer decimals lose.
            EXPECT_NEAR(qp + qc, qf, 1e-9 * qf + 3 * halfUnit(arrays, k)) << what << " array " << k;
            for (int i = 1; i <= ION_COUNT; ++i) {
                if (i == ION_CO2) continue;
                double loss = 0;
                auto load = [&](int col) {
                    const double q = arrays.numberOr(col, ROW_FLOW, 0), c = arrays.numberOr(col, i, 0);
                    loss += halfUnit(arrays, col) * (q + c);
                    return q * c;
                };
                const double in = load(STREAM_COL_FEED(k));
                const double out = load(STREAM_COL_PERM(k)) + load(STREAM_COL_CONC(k));
                EXPECT_NEAR(out, in, 1e-9 * in + loss) << what << " array " << k << " ion " << i;
            }
        }
        EXPECT_GT(permeate, 0.0) << what;
    }
};

// Designs of other seeds in corners of the window that the fixed stream misses, run after it: {seed,
// index}.
constexpr std::pair<unsigned, int> kCornerDesigns[] = {{1, 109}, {5, 203}, {8, 242}, {11, 87}, {36, 96}};

TEST_F(Sweep, EveryDesignInTheWindowReturnsSoundTablesOrSaysItCannot) {
    const std::vector<std::string> models = catalogue();
    ASSERT_GT(models.size(), 3u);
    Watchdog watchdog;
    int succeeded = 0, refused = 0, faulty = 0;
    const char* only = std::getenv("SWEEP_DESIGN");
    auto sweepOne = [&](int i, const SweepDesign& d) {
        const std::string what = "design " + std::to_string(i) + ": " + d.text;
        // Each design starts from a fresh window, as a newly opened project would.
        TearDown();
        SetUp();
        apply(d);
        clearForRun();
        const size_t boxesBefore = services.messageBoxes.shown().size();
        watchdog.arm(i);
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
        watchdog.disarm();
        if (only) {
            std::cout << what << "\n";
            for (int c = 1; c <= 37; ++c)
                std::cout << "col " << c << " flow " << S(c, ROW_FLOW) << " p " << S(c, ROW_PRESSURE)
                          << " tds " << S(c, ROW_TDS) << "\n";
            for (const auto& row : errorRows())
                std::cout << "err: " << row << "\n";
            for (const auto& b : services.messageBoxes.shown())
                std::cout << "box: " << b.text << "\n";
        }
        const int partsBefore =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        expectSound(what);
        const bool boxes = services.messageBoxes.shown().size() > boxesBefore;
        // A calculation error recorded in the error table raises an error row of the message table. A
        // feed pressure that runs out is such an error, but its tables are computed: they are checked
        // below as any other computed design's.
        for (const std::string& row : errorRows())
            if (row.rfind("CALC_", 0) == 0) {
                EXPECT_TRUE(anyErrorRaised()) << what << ": " << row;
            }
        if (anyFlag() || boxes) {
            ++refused;
            if (std::getenv("SWEEP_STATS")) {
                std::string why;
                for (const std::string& row : errorRows())
                    if (row.rfind("CALC_", 0) == 0) why += row + " ";
                if (boxes) why += services.messageBoxes.shown().back().text.substr(0, 60);
                std::cout << "why " << i << ": " << why << "\n";
            }
        } else {
            ++succeeded;
            // The balance allows 60,000 mg/L at 99 % recovery to reach 6e6 mg/L in the concentrate, which
            // the design limits report; far above that only a runaway computation can lead.
            expectSound(what, 1e8);
            expectBalanced(d, what);
        }
        if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() !=
            partsBefore)
            ++faulty;
    };

    // Another seed can be tried by hand (SWEEP_SEED); the test itself always runs the fixed one.
    const char* seed = std::getenv("SWEEP_SEED");
    Draw g(seed ? static_cast<unsigned>(std::atol(seed)) : kSeed);
    const char* count = std::getenv("SWEEP_COUNT"); // fewer designs by hand, e.g. under a memory checker
    const int designs = count ? std::atoi(count) : kDesigns;
    for (int i = 0; i < designs && faulty < 15; ++i) {
        const SweepDesign d = draw(g, models);
        if (!only || std::atoi(only) == i) sweepOne(i, d);
    }
    if (!seed && !only && !count) {
        for (const auto& [s, index] : kCornerDesigns) {
            Draw again(s);
            for (int i = 0; i < index; ++i)
                draw(again, models);
            sweepOne(index, draw(again, models));
        }
    }
    std::cout << "swept " << succeeded + refused << " designs: " << succeeded << " computed, " << refused
              << " refused or flagged\n";
}
