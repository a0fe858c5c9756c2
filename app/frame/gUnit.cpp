// Unit conversion, the numeric range check and column deletion.
#include "app/frame/gUnit.h"

#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "platform/base/checked.h"
#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/forms/grid_control.h"
#include "platform/forms/text_box.h"
#include "platform/grid/grid.h"

#include <array>
#include <utility>

namespace gUnit {
namespace {

// Display units per internal unit, by list position (pressure: per kgf/cm2).
constexpr std::array<double, 3> kFlowFactors{kM3hrPerGpm, 1, 1440};
constexpr std::array<double, 5> kPressureFactors{1, 0.980665, 0.967842, 14.22335, 98.066543};
constexpr std::array<double, 2> kFluxFactors{kLmhPerGfd, 1};

template <std::size_t N> double factorAt(const std::array<double, N>& factors, int position) {
    return position >= 0 && position < static_cast<int>(N) ? factors[static_cast<std::size_t>(position)]
                                                           : 0.0;
}

// The design window's unit list of the kind; -1 (no unit) for a kind without one.
int designWindowUnitPosition(int kind) {
    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    return design.cboUnit.exists(kind) ? design.cboUnit[kind].listIndex() : -1;
}

std::function<int(int)>& unitSource() {
    static std::function<int(int)> source;
    return source;
}

} // namespace

int displayUnitIndex(int kind) {
    const auto& source = unitSource();
    return source ? source(kind) : designWindowUnitPosition(kind);
}

void setDisplayUnitSource(std::function<int(int kind)> source) {
    unitSource() = std::move(source);
}

void mConvertUnit(int kind, double value, double& result, bool toDisplay) {
    using platform::Calc;
    const int position = displayUnitIndex(kind);
    // A step that cannot be computed (no factor to divide by, an operand or a result beyond a double)
    // leaves the result as the caller had it, so no box or cell receives inf or NaN; so does a kind or
    // a temperature unit without a rule.
    Calc converted = Calc::fail(platform::CalcError::NotFinite);
    switch (kind) {
    case kFlow:
    case kFlux: {
        const double f = kind == kFlow ? factorAt(kFlowFactors, position) : factorAt(kFluxFactors, position);
        converted = toDisplay ? Calc(f) * value : Calc(value) / f;
        break;
    }
    case kPressure: {
        const double f = factorAt(kPressureFactors, position);
        converted = toDisplay ? Calc(value) * f / kPsiPerKgCm2 : Calc(value) / f * kPsiPerKgCm2;
        break;
    }
    case kTemperature:
        if (position == 0)
            converted = Calc(value);
        else if (position == 1)
            converted = toDisplay ? Calc(value) * 1.8 + 32.0 : (Calc(value) - 32.0) / 1.8;
        break;
    default:
        break;
    }
    result = converted.valueOr(result);
}

bool mCheckNumText(platform::forms::TextBox& box, double minimum, double maximum, double& value) {
    const auto inRange = [&](const std::optional<double>& v) { return v && *v >= minimum && *v <= maximum; };
    const std::optional<double> number = platform::toNumber(box.text());
    if (inRange(number)) {
        value = *number;
        return true;
    }
    const std::string minimumText = platform::numberText(minimum);
    // A refused entry is not used: the box shows its last accepted value again (the text code last put
    // there), or the minimum when that is no value of the range either.
    const std::string& accepted = box.programText();
    box.setText(inRange(platform::toNumber(accepted)) ? std::string(accepted) : minimumText);
    if (!number)
        gLanguage::mShowMessage("G", 1, "", "", "Error");
    else
        gLanguage::mShowMessage("G", 2, minimumText, platform::numberText(maximum), "Error");
    return false;
}

void mShowRefusedEntry(const platform::EntryResult& result) {
    switch (result.status) {
    case platform::EntryStatus::NotANumber:
        gLanguage::mShowMessage("G", 1, "", "", "Error");
        break;
    default:
        if (result.outOfRange())
            gLanguage::mShowMessage("G", 2, platform::numberText(result.minimum),
                                    platform::numberText(result.maximum), "Error");
        break;
    }
}

void mUseCellRangeMessages() {
    platform::forms::GridControl::setEntryRefusedNotice(
        [](platform::forms::GridControl&, const platform::EntryResult& result) {
            mShowRefusedEntry(result);
        });
}

void mDeleteCols(platform::Grid& table, int firstCol, int lastCol) {
    const int first = firstCol > 0 ? firstCol : table.activeColumn() + 1;
    const int last = lastCol > first ? lastCol : first;
    if (first < 1) return;
    // The table shrinks by the columns it really lost, so a range past its end takes no other column.
    table.deleteColumns(first, last);
}

} // namespace gUnit
