// The pretreatment dose kept unrounded beside the box that shows it.
#include "app/input/pretreat_dose.h"

#include "platform/base/number_format.h"

namespace app {

void PretreatDose::show(double doseMgL) {
    shownText_ = platform::formatNumber(doseMgL, kBoxFormat);
    keptMgL_ = doseMgL;
    box_.setText(shownText_);
}

std::optional<double> PretreatDose::unrounded() const {
    // The text the box was given with the dose, not the dose formatted again: what the box shows is
    // compared with itself, so no second format can part the two.
    if (keptMgL_ && box_.text() == shownText_) return keptMgL_;
    return std::nullopt;
}

} // namespace app
