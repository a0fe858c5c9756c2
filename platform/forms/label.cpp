// The label's look and measured size.
#include "platform/forms/label.h"

namespace platform::forms {

// Keeps the label's look in one State value. The look setters touch the control, return early when
// nothing changes, and otherwise store the value and report an appearance change. Measuring
// happens outside: the host hands its result to setMeasuredSize, which places the label through
// move.
Label::Label(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Label, std::move(name), index) {}

Alignment Label::alignment() const {
    touch();
    return state_.alignment;
}

void Label::setAlignment(Alignment alignment) {
    touch();
    if (state_.alignment == alignment) return;
    state_.alignment = alignment;
    changed(Property::Appearance);
}

bool Label::autoSize() const {
    touch();
    return state_.autoSize;
}

void Label::setAutoSize(bool on) {
    touch();
    if (state_.autoSize == on) return;
    // Only the flag changes here; a fitted size arrives later through setMeasuredSize.
    state_.autoSize = on;
    changed(Property::Appearance);
}

bool Label::wordWrap() const {
    touch();
    return state_.wordWrap;
}

void Label::setWordWrap(bool on) {
    touch();
    if (state_.wordWrap == on) return;
    state_.wordWrap = on;
    changed(Property::Appearance);
}

BackStyle Label::backStyle() const {
    touch();
    return state_.backStyle;
}

void Label::setBackStyle(BackStyle style) {
    touch();
    if (state_.backStyle == style) return;
    state_.backStyle = style;
    changed(Property::Appearance);
}

BorderStyle Label::borderStyle() const {
    touch();
    return state_.borderStyle;
}

void Label::setBorderStyle(BorderStyle style) {
    touch();
    if (state_.borderStyle == style) return;
    state_.borderStyle = style;
    changed(Property::Appearance);
}

void Label::setMeasuredSize(Twips width, Twips height) {
    touch();
    // The current left and top are passed back in, so only the size changes.
    move(left(), top(), width, height);
}

void Label::resetState() {
    CaptionedControl::resetState();
    state_ = State{};
}

void Label::copyStateFrom(const Control& source) {
    CaptionedControl::copyStateFrom(source);
    // The cast is unchecked, so the source must be a Label.
    state_ = static_cast<const Label&>(source).state_;
}

} // namespace platform::forms
