// Designing the plant the program starts with, whole or not at all.
#include "app/input/start_up_design.h"

#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "app/input/gArray.h"
#include "app/input/plant_tables.h"
#include "app/input/system_cells.h"

#include <exception>

namespace app::input {

namespace {

// Messages of the start-up design (section MESSAGE), $01$ the model or the value.
constexpr int kModelMissing = 3;
constexpr int kValueUnusable = 6;

std::string faultText(const std::exception& error) {
    const auto* fault = dynamic_cast<const InputFault*>(&error);
    if (fault != nullptr && fault->subject == InputFault::Subject::Model)
        return gLanguage::mGetMessageArgs("S", kModelMissing, fault->value, "");
    return gLanguage::mGetMessageArgs("S", kValueUnusable, fault != nullptr ? fault->value : "", "");
}

} // namespace

std::optional<std::string> designStartUpPlant(frmSubMain& w) {
    const PlantTables before(w);
    try {
        gArray::mAutoDesignArray();
        gArray::mCalcPassFlux(1);
    } catch (const std::exception& error) {
        // Half a design is no plant to start from: the defaults come back whole, and the user learns why
        // instead of meeting a layout no one chose.
        before.putBack(w);
        return faultText(error);
    }
    return std::nullopt;
}

} // namespace app::input
