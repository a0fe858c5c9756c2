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

void flagPass(int pass) {
    messageTable().setNumber(MSG_COL_FLAG, MSG_ROW_ERROR(pass == 2 ? 2 : 1), 1);
}

bool refuse(int pass, int number, std::string_view arg1 = "", std::string_view arg2 = "") {
    gLanguage::mShowMessage("R", number, arg1, arg2, kDataError);
    flagPass(pass);
    return false;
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

// The first array of a pass that holds no membrane element while the pass has some (0 when none): its
// feed would end nowhere. A pass without any element is left to the first estimate's own refusal.
int emptyArray(int pass, int arrays) {
    int kindCol = 0, firstEmpty = 0;
    double total = 0.0;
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
    return total >= 1.0 ? firstEmpty : 0;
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
        if (const int a = emptyArray(p, arrays); a != 0) return refuse(p, 309, where(p, a));
        const double recovery = pass.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_RECOVERY, 0.0);
        if (!(recovery > 0.0 && recovery < 100.0)) return refuse(p, 304, std::to_string(p));
        double blend = 0.0;
        if (systemOption(2))
            blend = toInternal(gUnit::kFlow, pass.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_BLENDING, 0.0));
        if (!(pass.numberOr(PASS_COL_INTERNAL(p), PASS_ROW_PERMEATE, 0.0) - blend > 0.0))
            return refuse(p, 305, std::to_string(p));
        if (!(pass.numberOr(PASS_COL_DISPLAY(p), PASS_ROW_FLUX_DECLINE, 0.0) < 100.0))
            return refuse(p, 307, std::to_string(p));
        if (recycle.numberOr(p + 3, RECYCLE_ROW_FLOW, 0.0) != 0.0) {
            const int from = cellInt(recycle, p, RECYCLE_ROW_FROM).value_or(0);
            const int to = cellInt(recycle, p, RECYCLE_ROW_TO).value_or(0);
            const int number = to <= 0 || to > from ? 2 : from > arrays ? 1 : 0;
            if (number != 0) {
                gLanguage::mShowMessage("S", number, "", "", kDataError);
                flagPass(p);
                return false;
            }
        }
    }
    if (systemOption(8) && pass.numberOr(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, 0.0) != 0.0) {
        const double split =
            toInternal(gUnit::kFlow, pass.numberOr(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, 0.0));
        // The split comes from the membranes' permeate: the pass-1 permeate less its blending flow.
        double blend = 0.0;
        if (systemOption(2))
            blend = toInternal(gUnit::kFlow, pass.numberOr(PASS_COL_DISPLAY(1), PASS_ROW_BLENDING, 0.0));
        if (!(split < pass.numberOr(PASS_COL_INTERNAL(1), PASS_ROW_PERMEATE, 0.0) - blend))
            return refuse(1, 306);
    }
    if (passes > 1 && systemOption(5) && (!boxText(form.txtSys2ndAdjusted) || !boxText(form.txtSys2ndConc)))
        return refuse(2, 308);
    return true;
}

void mResult() {
    auto& form = designWindow();
    const int passes = std::clamp(
        static_cast<int>(platform::roundHalfEven(platform::leadingNumber(form.txtPassQty.text()))), 0, 2);
    const int arrays1 = cellInt(passTable(), PASS_COL_DISPLAY(1), PASS_ROW_ARRAY_COUNT).value_or(0);
    const int arrays2 =
        passes > 1 ? cellInt(passTable(), PASS_COL_DISPLAY(2), PASS_ROW_ARRAY_COUNT).value_or(0) : 0;
    letPaintThrough();
    refreshCatalogue();
    if (!mCheckDesign(passes, arrays1, arrays2)) return;
    const bool looked = hybridOption() ? mElementInfoHybrid(passes, arrays1, arrays2)
                                       : mElementInfo(passes, arrays1, arrays2);
    if (!looked) {
        flagPass(1);
        return;
    }
    if (!mFeedPressure(1, arrays1, 0.0)) {
        recordCalcError("CALC_NOT_CONVERGE_ERROR_", 1);
        return;
    }
    letPaintThrough();
    if (!mOptionCheck(passes, arrays1, arrays2)) {
        flagPass(1);
        return;
    }
    letPaintThrough();
    mSystemCalc(passes, arrays1, arrays2);
    letPaintThrough();
    mResultWaterChem(passes, arrays1, arrays2);
    letPaintThrough();
    mScaleSummary(passes);
}

} // namespace gResult
