// Loading and checking the data file, and the element picker's view of the catalogue.
#include "app/tables/data_file.h"

#include "app/frame/app_windows.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/frmEleProp.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "app/tables/tables_globals.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/grid/grid.h"

#include <cmath>
#include <filesystem>
#include <set>

namespace gDataFile {

using namespace app::tables;

namespace {

constexpr double kFt2PerM2 = 10.763809;

bool isBlank(const platform::Grid& t, int col, int row) {
    return platform::trimAll(t.text(col, row)).empty();
}

bool isWholeNumber(const platform::Grid& t, int col, int row) {
    const auto value = t.number(col, row);
    return value && std::isfinite(*value) && *value == std::floor(*value);
}

// Walks the cells the readers take, stopping at the first one that does not hold what they expect.
class Checker {
public:
    explicit Checker(const platform::Grid& table) : t_(table) {}

    std::optional<DataFileFault> run() {
        engineParameters();
        if (!fault_) waterTypes();
        if (!fault_) ionTable();
        if (!fault_) languages();
        if (!fault_) catalogue();
        return fault_;
    }

private:
    void fail(int col, int row, std::string problem) {
        if (!fault_) fault_ = DataFileFault{col, row, std::move(problem)};
    }
    void needNumber(int col, int row) {
        if (!t_.number(col, row)) fail(col, row, "holds no number");
    }

    // A number from `low` to `high`; `lowOpen` leaves out the low end itself.
    void needInRange(int col, int row, double low, bool lowOpen, double high, const std::string& what) {
        const auto value = t_.number(col, row);
        if (!value || !std::isfinite(*value) || *value < low || (lowOpen && *value == low) || *value > high)
            fail(col, row,
                 "holds no " + what + " " + (lowOpen ? "above " : "from ") + platform::numberText(low) +
                     (lowOpen ? " up to " : " to ") + platform::numberText(high));
    }

    void engineParameters() {
        // Tolerances beyond a tenth stop the iteration before it has begun (a flow of 0 gpm or a pressure
        // of millions of psi shown as a result); a tolerance of 0 is never met.
        needInRange(DATA_COL_ENGINE, DATA_ROW_FLOW_TOL, 0.0, true, 0.1, "flow tolerance");
        needInRange(DATA_COL_ENGINE, DATA_ROW_RECYCLE_TOL, 0.0, true, 0.1, "recycle tolerance");
        needInRange(DATA_COL_ENGINE, DATA_ROW_ARRAY_DP, 0.0, false, 100.0,
                    "pressure loss between arrays (psi)");
        // The engine counts its iterations in a 16-bit counter.
        const auto iterations = t_.number(DATA_COL_ENGINE, DATA_ROW_MAX_ITER);
        if (!isWholeNumber(t_, DATA_COL_ENGINE, DATA_ROW_MAX_ITER) || *iterations < 1 || *iterations > 32767)
            fail(DATA_COL_ENGINE, DATA_ROW_MAX_ITER, "holds no whole number of iterations from 1 to 32767");
    }

    void waterTypes() {
        const int col = DATA_CELL_WATER_TYPE_COUNT_COL, row = DATA_CELL_WATER_TYPE_COUNT_ROW;
        if (isBlank(t_, col, row)) return; // no types: the fixed list of names serves
        if (!isWholeNumber(t_, col, row) || *t_.number(col, row) < 0 ||
            *t_.number(col, row) > DATA_MAX_WATER_TYPES) {
            fail(col, row,
                 "holds no number of water types from 0 to " + std::to_string(DATA_MAX_WATER_TYPES));
            return;
        }
        types_ = static_cast<int>(*t_.number(col, row));
        for (int k = 1; k <= types_ && !fault_; ++k) {
            const int c = DATA_COL_WATER_TYPE(k);
            if (isBlank(t_, c, DATA_ROW_WT_NAME)) fail(c, DATA_ROW_WT_NAME, "holds no water-type name");
            for (int r :
                 {DATA_ROW_WT_FLUX_1, DATA_ROW_WT_FLUX_2, DATA_ROW_WT_FLUX_DECLINE, DATA_ROW_WT_SP_INCREASE})
                needNumber(c, r);
        }
    }

    void ionTable() {
        for (int i = 1; i <= ION_COUNT; ++i)
            for (int r : {DATA_ROW_ION_CHARGE, DATA_ROW_ION_MW, DATA_ROW_ION_CACO3, DATA_ROW_ION_MEQ})
                needNumber(DATA_COL_ION(i), r);
    }

    void languages() {
        const int col = DATA_COL_LANGUAGE_BASE, row = DATA_ROW_LANGUAGE;
        if (isBlank(t_, col, row)) return;
        // The names stand in the columns after the count, so the sheet bounds the count.
        const int room = t_.columnCount() - col;
        if (!isWholeNumber(t_, col, row) || *t_.number(col, row) < 0 || *t_.number(col, row) > room) {
            fail(col, row, "holds no number of languages that the file names");
            return;
        }
        const int count = static_cast<int>(*t_.number(col, row));
        for (int i = 1; i <= count; ++i)
            if (isBlank(t_, col + i, row)) fail(col + i, row, "holds no language name");
    }

    void catalogue() {
        std::set<std::string> names, exactNames;
        // Pass 2 takes the limits of type 8 whatever the count; pass 1 those of its own type.
        const int limitTypes = std::max(types_, DATA_PASS2_LIMIT_TYPE);
        for (int row = DATA_ROW_FIRST_ELEMENT; row <= t_.rowCount() && !fault_; ++row) {
            const std::string name = t_.text(DATA_COL_MODEL, row);
            if (platform::trimAll(name).empty()) {
                fail(DATA_COL_MODEL, row, "holds no model name");
                return;
            }
            // The lookups trim the name and some ignore letter case: two names that differ only there
            // would be one model to them.
            if (!names.insert(platform::toUpper(platform::trimAll(name))).second) {
                fail(DATA_COL_MODEL, row, "repeats the model name " + name);
                return;
            }
            exactNames.insert(name);
            for (int col :
                 {DATA_COL_AREA, DATA_COL_TEST_PRESS, DATA_COL_NOMINAL_FLOW, DATA_COL_A, DATA_COL_B,
                  DATA_COL_DP_COEF, DATA_COL_DP_ALPHA, DATA_COL_U1, DATA_COL_U2, DATA_COL_C, DATA_COL_CP_COEF,
                  DATA_COL_REF_P, DATA_COL_MAX_ELEM_FEED, DATA_COL_MAX_FEED_PRESS})
                needNumber(col, row);
            for (int i = 1; i <= ION_COUNT; ++i)
                needNumber(DATA_COL_ION_PASSAGE(i), row);
            for (int t = 1; t <= limitTypes; ++t) {
                needNumber(DATA_COL_MAX_REC_BASE + t, row);
                needNumber(DATA_COL_MAX_FLUX_BASE + t, row);
                needNumber(DATA_COL_MIN_CONC_BASE + t, row);
            }
        }
        for (int k = 1; k <= types_ && !fault_; ++k) {
            const std::string model = t_.text(DATA_COL_WATER_TYPE(k), DATA_ROW_WT_MODEL);
            if (!exactNames.count(model))
                fail(DATA_COL_WATER_TYPE(k), DATA_ROW_WT_MODEL,
                     "names the model \"" + model + "\", which the catalogue lacks");
        }
    }

    const platform::Grid& t_;
    int types_ = 0;
    std::optional<DataFileFault> fault_;
};

void refuse(const std::string& path, const std::string& problem) {
    std::string text = gLanguage::mGetMessageArgs("D", 1, path, problem);
    if (text.empty()) text = "The data file " + path + " cannot be used:\n" + problem;
    platform::forms::messageBoxes().show(
        {text, "Error", platform::forms::MsgButtons::OK, platform::forms::MsgIcon::Critical});
}

// A converted value of the picker, in the display unit of the kind; before any unit is chosen (the first
// fill runs before the project defaults pick the units) in the first unit of the list.
double toDisplay(int kind, double value) {
    if (gUnit::displayUnitIndex(kind) < 0)
        return kind == gUnit::kFlow ? value * gUnit::kM3hrPerGpm : value / gUnit::kPsiPerKgCm2;
    double shown = 0.0;
    gUnit::mConvertUnit(kind, value, shown, true);
    return shown;
}

} // namespace

std::optional<DataFileFault> findDataFileFault(const platform::Grid& table) {
    if (table.rowCount() == 0) return std::nullopt;
    return Checker(table).run();
}

std::string describeFault(const DataFileFault& fault) {
    return "cell (" + std::to_string(fault.column) + ", " + std::to_string(fault.row) + ") " + fault.problem;
}

bool mLoadDataTable(platform::Grid& table, const std::string& path) {
    platform::Grid checked;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        table.loadSheet(platform::Sheet{});
        return false;
    }
    if (const auto result = checked.loadSheet(path); !result.ok) {
        table.loadSheet(platform::Sheet{});
        refuse(path, result.message);
        return false;
    }
    if (const auto fault = findDataFileFault(checked)) {
        table.loadSheet(platform::Sheet{});
        refuse(path, describeFault(*fault) + ".");
        return false;
    }
    table.loadSheet(checked.toSheet());
    return true;
}

std::string pickerAreaText(double areaFt2) {
    const double m2 = platform::roundHalfEven(areaFt2 / kFt2PerM2, 2);
    return platform::numberText(areaFt2) + " (" + platform::numberText(m2) + ")";
}

std::string pickerPressureText(const std::string& storedPsi) {
    const double psi = platform::fileToNumber(storedPsi).value_or(0.0);
    return storedPsi + " (" + platform::formatNumber(toDisplay(gUnit::kPressure, psi), "##0.00") + ")";
}

std::string pickerFlowText(double nominalGpm) {
    // A daily flow to the nearest ten gallons, as the catalogue sheets quote it.
    const double gpd = platform::roundHalfEven(nominalGpm * 144.0) * 10.0;
    return platform::numberText(gpd) + " (" +
           platform::formatNumber(toDisplay(gUnit::kFlow, nominalGpm), "##0.00") + ")";
}

void fillPickerGrid(platform::Grid& picker, const platform::Grid& data) {
    picker.setRowCount(0);
    const int last = data.rowCount();
    for (int i = DATA_ROW_FIRST_ELEMENT; i <= last; ++i) {
        const int r = i - (DATA_ROW_FIRST_ELEMENT - 1);
        picker.setRowCount(r);
        picker.setText(1, r, data.text(DATA_COL_MODEL, i));
        picker.setText(2, r, pickerAreaText(data.numberOr(DATA_COL_AREA, i, 0.0)));
        picker.setText(3, r, pickerPressureText(data.text(DATA_COL_TEST_PRESS, i)));
        picker.setText(4, r, pickerFlowText(data.numberOr(DATA_COL_NOMINAL_FLOW, i, 0.0)));
        for (int c = DATA_COL_NACL_REJ; c <= DATA_COL_MAX_FEED_RATE; ++c)
            picker.setText(c, r, data.text(c, i));
        for (int c = DATA_COL_A; c <= DATA_COL_C; ++c)
            picker.setText(c - DATA_COL_A + 8, r, data.text(c, i));
        picker.setText(15, r, data.text(DATA_COL_REF_P, i));
    }
}

void mFillElementList() {
    auto& picker = app::appWindow<app::frmEleProp>();
    const platform::Grid& data = app::appWindow<app::frmSubMain>().grdSSData.grid();
    // Loading the picker fills its table from the data table; only a picker already loaded needs it again.
    if (picker.isLoaded())
        fillPickerGrid(picker.grdssEleProp.grid(), data);
    else
        picker.ensureLoaded();
    for (int i = DATA_ROW_FIRST_ELEMENT; i <= data.rowCount(); ++i)
        gstrModelList += data.text(DATA_COL_MODEL, i) + "\t";
}

} // namespace gDataFile
