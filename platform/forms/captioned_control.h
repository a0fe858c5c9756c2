// The caption that labels, frames, buttons, check boxes, option buttons and menu entries share.
#pragma once

#include "platform/forms/control.h"

#include <string>

namespace platform::forms {

class CaptionedControl : public Control {
public:
    const std::string& caption() const;
    // "&" marks the access key of the following letter ("&File"); "&&" stands for "&" itself.
    void setCaption(std::string caption);

protected:
    using Control::Control;
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    std::string caption_;
};

} // namespace platform::forms
