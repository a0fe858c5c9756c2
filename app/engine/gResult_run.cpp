// One projection: the refusal checks, then the engine's steps in their fixed order, letting the windows
// repaint between them.
#include "app/engine/engine_globals.h"
#include "app/engine/engine_tables.h"
#include "app/engine/gResult.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/input/frmSubMain.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_parse.h"
#include "platform/base/rounding.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gResult {
namespace {
using namespace app::tables;
using namespace app::engine;

constexpr std::string_view kDataError = "Data Error";

void letPaintThrough() {
    platform::forms::eventPump().letPaintThrough();
}

// A refusal shows its message, flags its pass and leaves the pass's code in the error table, so that
// the working tables tell a refused run from one that never started.
bool refuse(int pass, std::string_view group, int number, std::string_view arg1 = "",
            std::string_view arg2 = "") {
    gLanguage::mShowMessage(group, number, arg1, arg2, kDataError);
    recordRefusal(pass, gLanguage::messageKey(group, number));
    return false;
}

bool refuse(int pass, int number, std::string_view arg1 = "", std::string_view arg2 = "") {
    return refuse(pass, "R", number, arg1, arg2);
}

std::string where(int pass, int array) {
    return std::to_string(pass) + " / " + std::to_string(array);
}

// The models of every array of a pass (every kind with the hybrid option), with their array number.
std::vector<std::pair<std::string, int>> passModels(int pass, int arrays) {
    std::vector<std::pair<std::string, int>> models;
    int kindCol = 0;
    for (int a = 1; a <= arrays; ++a) {
        if (!hybridOption()) {
            models.emplace_back(designArrays(pass).text(a, ARRAY_ROW_MODEL), a);
            continue;
        }
        const int kinds = cellInt(designArrays(pass), a, ARRAY_ROW_KINDS).value_or(0);
        for (int k = 0; k < kinds; ++k)
            models.emplace_back(designHybrid(pass).text(++kindCol, ARRAY_ROW_MODEL), a);
    }
    return models;
}

// The membrane elements of a pass (vessels times elements per vessel over its arrays, or over the kinds
// of its hybrid vessels) and the first of its arrays that holds none (0 when every array holds some).
double passElements(int pass, int arrays, int& firstEmpty) {
    int kindCol = 0;
    double total = 0.0;
    firstEmpty = 0;
    for (int a = 1; a <= arrays; ++a) {
        const platform::Grid& t = hybridOption() ? designHybrid(pass) : designArrays(pass);
        int first = a, count = 1;
        if (hybridOption()) {
            first = kindCol + 1;
            count = std::max(cellInt(designArrays(pass), a, ARRAY_ROW_KINDS).value_or(0), 0);
            kindCol += count;
        }
        double elements = 0.0;
        for (int c = first; c < first + count; ++c)
            elements += static_cast<double>(cellInt(t, c, ARRAY_ROW_VESSELS).value_or(0)) *
                        cellInt(t, c, ARRAY_ROW_ELEMENTS).value_or(0);
        if (elements < 1.0 && firstEmpty == 0) firstEmpty = a;
        total += std::max(elements, 0.0);
    }
    return total;
}

// A pH adjustment that is switched on needs a target pH the scale holds and a chemical that is there.
bool adjustmentReadable(const platform::forms::TextBox& target, const platform::forms::TextBox& strength) {
    const auto pH = boxText(target);
    const auto pct = boxText(strength);
    return pH && *pH >= 0.0 && *pH <= 14.0 && pct && *pct > 0.0;
}

double shownFlow(const platform::Grid& pass, int col, int row) {
    return toInternal(gUnit::kFlow, pass.numberOr(col, row, 0.0));
}

bool splitFits(const platform::Grid& pass) {
    if (!systemOption(8) || pass.numberOr(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, 0.0) == 0.0) return true;
    const double split = shownFlow(pass, PASS_COL_DISPLAY(1), PASS_ROW_SPLIT);
    // The split comes from the membranes' permeate: the pass-1 permeate less its blending flow.
    const double blend = systemOption(2) ? shownFlow(pass, PASS_COL_DISPLAY(1), PASS_ROW_BLENDING) : 0.0;
    return split < pass.numberOr(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 0.0) - blend;
}

} // namespace

bool mCheckDesign(int passes, int arrays1, int arrays2) {
    auto& form = designWindow();
    const platform::Grid& pass = passTable();
    const platform::Grid& recycle = recycleTable();
    for (int p = 1; p <= passes; ++p) {
        const int arrays = p == 1 ? arrays1 : arrays2;
        for (const auto& [model, a] : passModels(p, arrays)) {
            const ElementData* d = catalogueData(model);
            if (!d) return refuse(p, 302, model, where(p, a));
            if (!(d->a > 0.0 && d->areaFt2 > 0.0 && d->refPressPsi > 0.0 && d->b >= 0.0))
                return refuse(p, 303, model, where(p, a));
        }
        // A pass 1 without any element is left to the first estimate's own refusal; a later pass without
        // one would hand its feed on untouched as if it were its permeate.
        int emptyArray = 0;
        const double elements = passElements(p, arrays, emptyArray);
        if (p > 1 && elements < 1.0) return refuse(p, 310, std::to_string(p));
        if (elements >= 1.0 && emptyArray != 0) return refuse(p, 309, where(p, emptyArray));
        const double recovery = pass.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY, 0.0);
        if (!(recovery > 0.0 && recovery < 100.0)) return refuse(p, 304, std::to_string(p));
        const double blend = systemOption(2) ? shownFlow(pass, PASS_COL_DISPLAY(p), PASS_ROW_BLENDING) : 0.0;
        if (!(pass.numberOr(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, 0.0) - blend > 0.0))
            return refuse(p, 305, std::to_string(p));
        if (!(pass.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_FLUX_DECLINE, 0.0) < 100.0))
            return refuse(p, 307, std::to_string(p));
        if (recycle.numberOr(p + 3, RECYCLE_ROW_FLOW, 0.0) != 0.0) {
            const int from = cellInt(recycle, p, RECYCLE_ROW_FROM).value_or(0);
            const int to = cellInt(recycle, p, RECYCLE_ROW_TO).value_or(0);
            const int number = to <= 0 || to > from ? 2 : from > arrays ? 1 : 0;
            if (number != 0) return refuse(p, "S", number);
        }
        // The split before anything of pass 2: a split as large as the pass-1 permeate leaves pass 2
        // nothing, and the split is what the user has to mend.
        if (p == 1 && !splitFits(pass)) return refuse(1, 306);
    }
    if (passes > 1 && systemOption(5) && !adjustmentReadable(form.txtSys2ndAdjusted, form.txtSys2ndConc))
        return refuse(2, 308);
    if (systemOption(6) && !adjustmentReadable(form.txtSysPostAdjusted, form.txtSysPostConc))
        return refuse(std::max(passes, 1), 311);
    return true;
}

bool mResult() {
    auto& form = designWindow();
    const int passes = std::clamp(
        static_cast<int>(platform::roundHalfEven(platform::leadingNumber(form.txtPassQty.text()))), 0, 2);
    const int arrays1 = cellInt(passTable(), PASS_COL_DISPLAY(1), PASS_ROW_ARRAY_COUNT).value_or(0);
    const int arrays2 =
        passes > 1 ? cellInt(passTable(), PASS_COL_DISPLAY(2), PASS_ROW_ARRAY_COUNT).value_or(0) : 0;
    letPaintThrough();
    refreshCatalogue();
    if (!mCheckDesign(passes, arrays1, arrays2)) return false;
    const bool looked = hybridOption() ? mElementInfoHybrid(passes, arrays1, arrays2)
                                       : mElementInfo(passes, arrays1, arrays2);
    if (!looked) {
        recordRefusal(1, "");
        return false;
    }
    if (!mFeedPressure(1, arrays1, 0.0)) {
        recordRefusal(1, gLanguage::messageKey("R", 301));
        return false;
    }
    letPaintThrough();
    if (!mOptionCheck(passes, arrays1, arrays2)) {
        recordRefusal(1, "");
        return false;
    }
    letPaintThrough();
    mSystemCalc(passes, arrays1, arrays2);
    letPaintThrough();
    mResultWaterChem(passes, arrays1, arrays2);
    letPaintThrough();
    mScaleSummary(passes);
    if (!ionAnalysis()) mForgetIonFigures(passes);
    return true;
}

} // namespace gResult
