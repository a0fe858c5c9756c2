// Element data lookup and calculation set-up: the model data of every array, the record tables sized and
// linked, and every record's configuration.
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "app/tables/table_layouts.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"

#include <cmath>
#include <string>
#include <vector>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

// Copies model data into the design columns, then sizes and fills the record tables of arrays,
// vessels and elements. mElementInfo and mElementInfoHybrid share one walk over the arrays and
// differ in whether the models stand in the array columns or in the hybrid table's kind columns.
// mOptionCheck runs setUp, which for each pass appends the columns, checks the recycle and then
// writes the records; running vessel and element counters number those records across both passes.
// A value that cannot be read ends either path with a message box and false, and what was written
// before it stays. mSystemCalc takes its recovery, blend and split from the main results filled
// here.
void failureBox(std::string_view procedure, std::string_view description) {
    platform::forms::msgBox("gResult." + std::string(procedure) + " : " + std::string(description));
}

// Rows 7-13 of one model column, the temperature coefficient chosen by the system temperature.
void lookUpModel(platform::Grid& target, int col, double tempC) {
    const platform::Grid& data = dataTable();
    const int row = findModelRow(data, target.text(col, ARRAY_ROW_MODEL), true);
    // Row 0 means the model was not found: the column then keeps the values it had, and no failure
    // is reported.
    if (row != 0) copyModelRows(data, row, target, col, tempC);
}

bool elementInfo(int passes, int arrays1, int arrays2, bool hybrid) {
    const auto temp = boxValue(designWindow().txtSysTemp);
    if (!temp) {
        failureBox("mElementInfo", "Type mismatch");
        return false;
    }
    for (int p = 1; p <= passes; ++p) {
        const int n = p == 1 ? arrays1 : arrays2;
        // Kind columns run on through the arrays of a pass and start again at 1 for the next pass.
        // With 2 kinds in array 1 and 3 in array 2, the arrays use columns 1-2 and 3-5.
        int kindCol = 1;
        for (int a = 1; a <= n; ++a) {
            if (!hybrid) {
                lookUpModel(designArrays(p), a, *temp);
                continue;
            }
            const auto kinds = cellInt(designArrays(p), a, ARRAY_ROW_KINDS);
            if (!kinds) {
                failureBox("mElementInfo", "Type mismatch");
                return false;
            }
            for (int k = 0; k < *kinds; ++k)
                lookUpModel(designHybrid(p), kindCol + k, *temp);
            // A negative count looks up nothing above, and must not move the start back into the
            // previous array's columns either.
            kindCol += std::max(*kinds, 0);
        }
    }
    return true;
}

} // namespace

// Does not look at hybridOption(), unlike mOptionCheck, so the caller must choose between this and
// the hybrid variant.
bool mElementInfo(int passes, int arrays1, int arrays2) {
    return elementInfo(passes, arrays1, arrays2, false);
}

bool mElementInfoHybrid(int passes, int arrays1, int arrays2) {
    return elementInfo(passes, arrays1, arrays2, true);
}

namespace {

// Carries no detail: intCell and numberCell throw it from any depth of setUp, and mOptionCheck
// turns it into one message and false.
struct SetupFailure {};

int intCell(const platform::Grid& table, int col, int row) {
    const auto v = cellInt(table, col, row);
    if (!v) throw SetupFailure{};
    return *v;
}

double numberCell(const platform::Grid& table, int col, int row) {
    const auto v = table.number(col, row);
    if (!v) throw SetupFailure{};
    return *v;
}

// Hides the tail of the table: of 12 columns, a count of 6 hides 7 to 12. A count of 0 or less
// hides nothing, and one larger than the table stops at column 1.
void hideLast(platform::Grid& table, int count) {
    const int last = table.columnCount();
    for (int c = last - count + 1; c <= last; ++c)
        if (c >= 1) table.setColumnHidden(c, true);
}

// A count below 0 (a negative vessel or element entry) appends nothing: the records before stay intact.
void appendColumns(platform::Grid& table, int count, int hiddenTail, bool streams) {
    if (count <= 0) return;
    // Taken before the table grows, so that only the new columns get their stream kinds set.
    const int first = table.columnCount() + 1;
    table.setColumnCount(table.columnCount() + count);
    if (streams) setRecordStreamKinds(table, first, table.columnCount());
    hideLast(table, hiddenTail);
}

// The whole set-up; false when a recycle setting was refused.
bool setUp(int passes, int arrays1, int arrays2) {
    auto& form = designWindow();
    platform::Grid& mainRes = mainResTable();
    platform::Grid& arrays = arrayTable();
    platform::Grid& arrayRes = arrayResTable();
    platform::Grid& vessels = vesselTable();
    platform::Grid& vesselRes = vesselResTable();
    platform::Grid& elements = elementTable();
    platform::Grid& elementRes = elementResTable();
    platform::Grid& pass = passTable();
    platform::Grid& recycle = recycleTable();
    const bool hybrid = hybridOption();

    // Neither counter is reset between passes, so the vessels and elements of pass 2 are numbered
    // on from those of pass 1.
    long long vesselCounter = 0, elementCounter = 0;
    mainRes.setNumber(RES_CELL_PASS_COUNT_COL, RES_CELL_PASS_COUNT_ROW, passes);
    arrays.setColumnCount(0);
    arrayRes.setColumnCount(0);
    arrays.setColumnCount(3 * (arrays1 + arrays2));
    setRecordStreamKinds(arrays, 1, arrays.columnCount());
    arrayRes.setColumnCount(arrays1 + arrays2);
    // appendColumns adds behind whatever is there, while the counters start at 0. Without emptying
    // these tables, the records would be written to columns left from an earlier run.
    for (platform::Grid* t : {&vessels, &vesselRes, &elements, &elementRes})
        t->setColumnCount(0);

    for (int p = 1; p <= passes; ++p) {
        const int n = p == 1 ? arrays1 : arrays2;
        const int resCol = RES_COL_PASS(p);
        platform::Grid& design = designArrays(p);
        platform::Grid& hybridTable = designHybrid(p);

        // Sizing: every vessel and element has a record; all but the first vessel of an array are hidden.
        mainRes.setNumber(resCol, RES_ROW_ARRAY_COUNT, n);
        int kindCol = 0;
        // Indexed by array number from 1; slot 0 stays unused.
        std::vector<int> elementsPerVessel(static_cast<size_t>(n) + 1, 0);
        for (int a = 1; a <= n; ++a) {
            const int h = intCell(design, a, ARRAY_ROW_VESSELS);
            // A vessel takes three stream columns but one result column. With 3 vessels, 9 columns
            // are added and the last 6 hidden, which leaves the first vessel's three in view.
            appendColumns(vessels, 3 * h, 3 * (h - 1), true);
            appendColumns(vesselRes, h, h - 1, false);
            int e = 0;
            if (!hybrid) {
                e = intCell(design, a, ARRAY_ROW_ELEMENTS);
            } else {
                const int k = intCell(design, a, ARRAY_ROW_KINDS);
                for (int j = 0; j < k; ++j)
                    e += intCell(hybridTable, ++kindCol, ARRAY_ROW_ELEMENTS);
            }
            elementsPerVessel[static_cast<size_t>(a)] = e;
            // Vessels follow one another, each with all its elements. For 6 elements in each of 3
            // vessels, 54 columns are added and the last 36 hidden, so the first vessel's 18 stay
            // visible.
            appendColumns(elements, 3 * e * h, 3 * e * (h - 1), true);
            appendColumns(elementRes, e * h, e * (h - 1), false);
        }

        // Array recycle.
        const int from = intCell(recycle, p, RECYCLE_ROW_FROM);
        const int to = intCell(recycle, p, RECYCLE_ROW_TO);
        const double q = numberCell(recycle, p + 3, RECYCLE_ROW_FLOW);
        mainRes.setNumber(resCol, RES_ROW_IS_RATIO, 0);
        mainRes.setNumber(resCol, RES_ROW_RECIRC_RATIO, 0);
        if (q != 0.0) {
            mainRes.setNumber(resCol, RES_ROW_RECIRC_FROM, from);
            mainRes.setNumber(resCol, RES_ROW_RECIRC_TO, to);
            mainRes.setNumber(resCol, RES_ROW_RECIRC_FLOW, q);
            // Together with the next check this keeps 1 <= to <= from <= n: from 3 to 1 passes,
            // from 1 to 2 is refused, and an array may recycle to itself. The values are already
            // in the main results when a refusal returns.
            if (to <= 0 || to > from) {
                gLanguage::mShowMessage("S", 2, "", "", "Data Error");
                return false;
            }
            if (from > n) {
                gLanguage::mShowMessage("S", 1, "", "", "Data Error");
                return false;
            }
        } else {
            recycle.setNumber(p + 3, RECYCLE_ROW_FROM, 0);
            recycle.setNumber(p + 3, RECYCLE_ROW_TO, 0);
            for (int row : {RES_ROW_RECIRC_FROM, RES_ROW_RECIRC_TO, RES_ROW_RECIRC_FLOW})
                mainRes.setNumber(resCol, row, 0);
        }

        // Permeate blending and split.
        const double blend = numberCell(pass, PASS_COL_DISPLAY(p), PASS_ROW_BLENDING);
        if (isChecked(form.chkSystem[2])) {
            const double gpm = toInternal(gUnit::kFlow, blend);
            mainRes.setNumber(resCol, RES_ROW_BLEND_NUM, 3);
            mainRes.setNumber(resCol, RES_ROW_BLEND_FLOW, gpm);
            mainRes.setNumber(resCol, RES_ROW_BLEND_GPM, gpm);
        } else {
            mainRes.setNumber(resCol, RES_ROW_BLEND_FLOW, 0);
            mainRes.setNumber(resCol, RES_ROW_BLEND_GPM, 0);
        }
        // The split is read from the display column of pass 1 whichever pass is being set up;
        // mSystemCalc uses the copy in the pass-1 results.
        const double split = numberCell(pass, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT);
        mainRes.setNumber(resCol, RES_ROW_SPLIT,
                          isChecked(form.chkSystem[8]) ? toInternal(gUnit::kFlow, split) : 0.0);

        // Ageing, compounded yearly.
        const double spi = numberCell(pass, PASS_COL_DISPLAY(p), PASS_ROW_SP_INCREASE);
        const double fd = numberCell(pass, PASS_COL_DISPLAY(p), PASS_ROW_FLUX_DECLINE);
        const double age = numberCell(pass, PASS_COL_DISPLAY(p), PASS_ROW_MEMBRANE_AGE);
        // An increase of 7 % a year over 3 years gives 1.07^3 - 1 = 0.225, a decline of 5 % gives
        // 0.95^3 = 0.857. At age 0 the results are 0 and 1, that is, no ageing.
        const double spIncrease = std::pow(1.0 + spi / 100.0, age) - 1.0;
        const double fouling = std::pow(1.0 - fd / 100.0, age);
        // A decline above 100 % makes the base negative, and pow then gives NaN for a fractional
        // age. It is stopped here before it reaches any record.
        if (!std::isfinite(spIncrease) || !std::isfinite(fouling)) throw SetupFailure{};

        // Records.
        const double recovery = numberCell(pass, PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY);
        // The kind columns are walked a second time, in the same order as in the sizing loop.
        kindCol = 0;
        for (int a = 1; a <= n; ++a) {
            std::vector<std::string> models;
            if (!hybrid) {
                design.setNumber(a, ARRAY_ROW_SP_INCR, spIncrease);
                design.setNumber(a, ARRAY_ROW_FOULING, fouling);
            } else {
                const int k = intCell(design, a, ARRAY_ROW_KINDS);
                for (int j = 0; j < k; ++j) {
                    const int c = ++kindCol;
                    hybridTable.setNumber(c, ARRAY_ROW_SP_INCR, spIncrease);
                    hybridTable.setNumber(c, ARRAY_ROW_FOULING, fouling);
                    const int m = intCell(hybridTable, c, ARRAY_ROW_ELEMENTS);
                    // Builds one entry per element position: 2 of model X and 4 of model Y give X
                    // at positions 1-2 and Y at 3-6. The clamp keeps a negative count from turning
                    // into a huge unsigned size, and the list is never shorter than the element
                    // sum e that indexes it.
                    models.insert(models.end(), static_cast<size_t>(std::max(m, 0)),
                                  hybridTable.text(c, ARRAY_ROW_MODEL));
                }
            }
            const int e = elementsPerVessel[static_cast<size_t>(a)];
            const std::string model = design.text(a, ARRAY_ROW_MODEL);
            // The entered pressure stays in its own row; the converted one goes to a separate row,
            // so running the set-up again does not convert it twice.
            const double boost = toInternal(gUnit::kPressure, numberCell(design, a, ARRAY_ROW_BOOST_PRESS));
            design.setNumber(a, ARRAY_ROW_BOOST_PSIG, boost);
            const int h = intCell(design, a, ARRAY_ROW_VESSELS);
            const int record = ARRAY_RECORD(p, a, arrays1);
            arrayRes.setNumber(record, ARRAYRES_ROW_RECOVERY, recovery);
            arrayRes.setNumber(record, ARRAYRES_ROW_BOOST_PRESS, boost);
            arrayRes.setNumber(record, ARRAYRES_ROW_VESSELS, h);
            // Must be taken before the vessel loop advances the counter. If array 1 has 2 vessels,
            // array 2 starts at vessel 3.
            arrayRes.setNumber(record, ARRAYRES_ROW_FIRST_VESSEL, static_cast<double>(vesselCounter + 1));
            const double back = toInternal(gUnit::kPressure, numberCell(design, a, ARRAY_ROW_BACK_PRESS));
            design.setNumber(a, ARRAY_ROW_BACK_PSIG, back);
            for (int v = 0; v < h; ++v) {
                const int vessel = static_cast<int>(++vesselCounter);
                vesselRes.setNumber(vessel, VESSELRES_ROW_RECOVERY, recovery);
                vesselRes.setNumber(vessel, VESSELRES_ROW_ELEMENTS, e);
                // Links the vessel to its run of element records: with 6 elements per vessel,
                // vessel 2 starts at element 7.
                vesselRes.setNumber(vessel, VESSELRES_ROW_FIRST_ELEMENT,
                                    static_cast<double>(elementCounter + 1));
                for (int i = 1; i <= e; ++i) {
                    const int element = static_cast<int>(++elementCounter);
                    elementRes.setNumber(element, ELEMRES_ROW_RECOVERY, recovery);
                    elementRes.setText(element, ELEMRES_ROW_MODEL,
                                       hybrid ? models[static_cast<size_t>(i - 1)] : model);
                    elementRes.setNumber(element, ELEMRES_ROW_SP_INCR, spIncrease);
                    elementRes.setNumber(element, ELEMRES_ROW_FOULING, fouling);
                    elementRes.setNumber(element, ELEMRES_ROW_BACK_PRESS, back);
                }
            }
        }

        // Pass values.
        mainRes.setNumber(resCol, RES_ROW_RECOVERY, recovery / 100.0);
        mainRes.setNumber(resCol, RES_ROW_PASS_ID, p);
        const int flag = ionAnalysis() ? 1 : 0;
        mainRes.setNumber(resCol, RES_ROW_SPECIFIC_ION, flag);
        // These loops cover all columns present, not just this pass's. The vessel and element
        // tables still grow in pass 2, so the flag has to be set again after each pass.
        for (int c = 1; c <= arrayRes.columnCount(); ++c)
            arrayRes.setNumber(c, ARRAYRES_ROW_SPECIFIC_ION, flag);
        for (int c = 1; c <= vesselRes.columnCount(); ++c)
            vesselRes.setNumber(c, VESSELRES_ROW_SPECIFIC_ION, flag);
        for (int c = 1; c <= elementRes.columnCount(); ++c)
            elementRes.setNumber(c, ELEMRES_ROW_SPECIFIC_ION, flag);
    }
    return true;
}

} // namespace

// False has two sources: an unreadable or non-finite value, reported here, and a refused recycle,
// for which setUp has already shown its own message. In both cases the tables may be left partly
// filled.
bool mOptionCheck(int passes, int arrays1, int arrays2) {
    try {
        return setUp(passes, arrays1, arrays2);
    } catch (const SetupFailure&) {
        failureBox("mOptionCheck", "Type mismatch");
        return false;
    }
}

} // namespace gResult
