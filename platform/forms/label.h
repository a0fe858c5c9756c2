// The label: a caption that the user does not edit; it receives clicks and mouse events.
#pragma once

#include "platform/forms/captioned_control.h"

#include <string>

namespace platform::forms {

class Label : public CaptionedControl {
public:
    Label(Form* form, std::string name, int index = -1);

    Alignment alignment() const;
    void setAlignment(Alignment alignment);
    // Sized to its caption: the host measures the caption in the label's font and stores the size.
    bool autoSize() const;
    void setAutoSize(bool on);
    bool wordWrap() const; // with autoSize: the width stays, the height grows
    void setWordWrap(bool on);
    BackStyle backStyle() const;
    void setBackStyle(BackStyle style);
    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);

    // The host's measured size of an auto-sized label (runs no handler).
    void setMeasuredSize(Twips width, Twips height);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        Alignment alignment = Alignment::Left;
        bool autoSize = false;
        bool wordWrap = false;
        BackStyle backStyle = BackStyle::Opaque;
        BorderStyle borderStyle = BorderStyle::None;
    };
    State state_;
};

} // namespace platform::forms
