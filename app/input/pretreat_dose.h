// The pretreatment dose of the Scaling tab: its box shows it rounded, and the projection doses the feed
// with the dose itself, as the tab's adjusted water has it.
#pragma once

#include "platform/forms/forms.h"

#include <optional>
#include <string>

namespace app {

class PretreatDose {
public:
    // How the box shows a dose (mg/L of the product).
    static constexpr const char* kBoxFormat = "##0.00";

    explicit PretreatDose(platform::forms::TextBox& box) : box_(box) {}

    // Shows a dose worked out by the tab in its box and keeps it unrounded.
    void show(double doseMgL);
    // The unrounded dose while the box still shows it; none once the box holds anything else (a project
    // opened, a case put back, a dose typed), which is then the dose.
    std::optional<double> unrounded() const;

private:
    platform::forms::TextBox& box_;
    std::optional<double> keptMgL_;
    std::string shownText_;
};

} // namespace app
