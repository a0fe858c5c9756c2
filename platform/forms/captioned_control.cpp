// Caption of the captioned controls.
#include "platform/forms/captioned_control.h"

namespace platform::forms {

const std::string& CaptionedControl::caption() const {
    touch();
    return caption_;
}

// An equal caption sends no notice, so code may set it repeatedly without causing repaints.
void CaptionedControl::setCaption(std::string caption) {
    touch();
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    changed(Property::Caption);
}

void CaptionedControl::resetState() {
    Control::resetState();
    caption_.clear();
}

// The cast is unchecked: the source must be a captioned control. Each derived class adds its own
// fields after calling this.
void CaptionedControl::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    caption_ = static_cast<const CaptionedControl&>(source).caption_;
}

} // namespace platform::forms
