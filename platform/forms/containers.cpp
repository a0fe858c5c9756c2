// Frames and picture boxes.
#include "platform/forms/containers.h"

namespace platform::forms {

Frame::Frame(Form* form, std::string name, int index)
    : CaptionedControl(form, ControlKind::Frame, std::move(name), index) {}

BorderStyle Frame::borderStyle() const {
    touch();
    return borderStyle_;
}

// Compares first, so setting the same border again causes no repaint.
void Frame::setBorderStyle(BorderStyle style) {
    touch();
    if (borderStyle_ == style) return;
    borderStyle_ = style;
    changed(Property::Appearance);
}

// The default here must match the initial value in the class, so that a reset frame equals a new
// one.
void Frame::resetState() {
    CaptionedControl::resetState();
    borderStyle_ = BorderStyle::FixedSingle;
}

// The base class copies the caption and the common properties; the cast requires the source to be
// a frame.
void Frame::copyStateFrom(const Control& source) {
    CaptionedControl::copyStateFrom(source);
    borderStyle_ = static_cast<const Frame&>(source).borderStyle_;
}

PictureBox::PictureBox(Form* form, std::string name, int index)
    : Control(form, ControlKind::PictureBox, std::move(name), index) {}

const Picture& PictureBox::picture() const {
    touch();
    return state_.picture;
}

// The equality test spares a repaint when code assigns the picture already shown; only a different
// picture is stored and announced.
void PictureBox::setPicture(Picture picture) {
    touch();
    if (state_.picture == picture) return;
    state_.picture = std::move(picture);
    changed(Property::Appearance);
}

BorderStyle PictureBox::borderStyle() const {
    touch();
    return state_.borderStyle;
}

void PictureBox::setBorderStyle(BorderStyle style) {
    touch();
    if (state_.borderStyle == style) return;
    state_.borderStyle = style;
    changed(Property::Appearance);
}

bool PictureBox::drawsScene() const {
    touch();
    return state_.drawsScene;
}

void PictureBox::setDrawsScene(bool on) {
    touch();
    if (state_.drawsScene == on) return;
    state_.drawsScene = on;
    changed(Property::Appearance);
}

// Replacing the whole State restores the defaults given in the class, so a field added there is
// reset without a change here.
void PictureBox::resetState() {
    Control::resetState();
    state_ = State{};
}

void PictureBox::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    // The scene setting is copied with the picture and the border, but the controls that the
    // source box holds are not: they refer to their container, not the other way round.
    state_ = static_cast<const PictureBox&>(source).state_;
}

} // namespace platform::forms
