// Images, lines and shapes.
#include "platform/forms/graphics.h"

#include <algorithm>
#include <cmath>

namespace platform::forms {

// ---- Image ----------------------------------------------------------------------------------------

Image::Image(Form* form, std::string name, int index)
    : Control(form, ControlKind::Image, std::move(name), index) {}

// touch() comes before the read because using a property loads the form, and design() may set the
// picture during that load. The getters below keep the same order.
const Picture& Image::picture() const {
    touch();
    return state_.picture;
}

// The parameter is taken by value and moved into the state, so a caller that passes a temporary
// pays for no extra copy. Setting an equal picture returns early and reports no change.
void Image::setPicture(Picture picture) {
    touch();
    if (state_.picture == picture) return;
    state_.picture = std::move(picture);
    changed(Property::Appearance);
}

bool Image::stretch() const {
    touch();
    return state_.stretch;
}

void Image::setStretch(bool on) {
    touch();
    if (state_.stretch == on) return;
    state_.stretch = on;
    changed(Property::Appearance);
}

BorderStyle Image::borderStyle() const {
    touch();
    return state_.borderStyle;
}

void Image::setBorderStyle(BorderStyle style) {
    touch();
    if (state_.borderStyle == style) return;
    state_.borderStyle = style;
    changed(Property::Appearance);
}

// Replaces the whole State, so a field added to it is reset without a change here. It assigns
// directly instead of using the setters, whose touch() is meant for property access that may load
// the form.
void Image::resetState() {
    Control::resetState();
    state_ = State{};
}

// The cast is unchecked: source must be an Image, or the behaviour is undefined.
void Image::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    state_ = static_cast<const Image&>(source).state_;
}

// ---- Line -----------------------------------------------------------------------------------------

Line::Line(Form* form, std::string name, int index)
    : Control(form, ControlKind::Line, std::move(name), index) {}

Twips Line::x1() const {
    touch();
    return state_.x1;
}

Twips Line::y1() const {
    touch();
    return state_.y1;
}

Twips Line::x2() const {
    touch();
    return state_.x2;
}

Twips Line::y2() const {
    touch();
    return state_.y2;
}

// touch() is needed here although setEnds calls it too: the other three ends are read as arguments
// before setEnds starts. Without it, a first use would pass the values from before design() and
// write them over the designed ones.
void Line::setX1(Twips x) {
    touch();
    setEnds(x, state_.y1, state_.x2, state_.y2);
}

void Line::setY1(Twips y) {
    touch();
    setEnds(state_.x1, y, state_.x2, state_.y2);
}

void Line::setX2(Twips x) {
    touch();
    setEnds(state_.x1, state_.y1, x, state_.y2);
}

void Line::setY2(Twips y) {
    touch();
    setEnds(state_.x1, state_.y1, state_.x2, y);
}

// Stores all four ends before updating the box, so moving a whole line gives one box update and
// not four. Ends that are all unchanged return without a notice.
void Line::setEnds(Twips x1, Twips y1, Twips x2, Twips y2) {
    touch();
    if (state_.x1 == x1 && state_.y1 == y1 && state_.x2 == x2 && state_.y2 == y2) return;
    state_.x1 = x1;
    state_.y1 = y1;
    state_.x2 = x2;
    state_.y2 = y2;
    updateBox();
}

// Derives the control's box from the ends, which may be in either order: (300, 900) to (100, 400)
// gives left 100, top 400, width 200, height 500.
void Line::updateBox() {
    move(std::min(state_.x1, state_.x2), std::min(state_.y1, state_.y2), std::abs(state_.x2 - state_.x1),
         std::abs(state_.y2 - state_.y1));
    // The box loses the line's direction: (0, 0)-(100, 100) and (0, 100)-(100, 0) share one box,
    // so the appearance is reported as well.
    changed(Property::Appearance);
}

Color Line::borderColor() const {
    touch();
    return state_.borderColor;
}

void Line::setBorderColor(Color color) {
    touch();
    if (state_.borderColor == color) return;
    state_.borderColor = color;
    changed(Property::Appearance);
}

int Line::borderWidth() const {
    touch();
    return state_.borderWidth;
}

void Line::setBorderWidth(int pixels) {
    touch();
    // Clamped before the comparison, so 0 or -5 on a line of width 1 counts as unchanged and
    // reports nothing.
    pixels = std::max(1, pixels);
    if (state_.borderWidth == pixels) return;
    state_.borderWidth = pixels;
    changed(Property::Appearance);
}

LineStyle Line::borderStyle() const {
    touch();
    return state_.borderStyle;
}

void Line::setBorderStyle(LineStyle style) {
    touch();
    if (state_.borderStyle == style) return;
    state_.borderStyle = style;
    changed(Property::Appearance);
}

void Line::resetState() {
    Control::resetState();
    state_ = State{};
}

// Copies the ends as they are, without updateBox() or a change notice from this override. The
// source must be a Line.
void Line::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    state_ = static_cast<const Line&>(source).state_;
}

// ---- Shape ----------------------------------------------------------------------------------------

Shape::Shape(Form* form, std::string name, int index)
    : Control(form, ControlKind::Shape, std::move(name), index) {}

ShapeKind Shape::shape() const {
    touch();
    return state_.shape;
}

// Reports only a change of appearance; the box is left as it is.
void Shape::setShape(ShapeKind kind) {
    touch();
    if (state_.shape == kind) return;
    state_.shape = kind;
    changed(Property::Appearance);
}

Color Shape::fillColor() const {
    touch();
    return state_.fillColor;
}

void Shape::setFillColor(Color color) {
    touch();
    if (state_.fillColor == color) return;
    state_.fillColor = color;
    changed(Property::Appearance);
}

FillStyle Shape::fillStyle() const {
    touch();
    return state_.fillStyle;
}

void Shape::setFillStyle(FillStyle style) {
    touch();
    if (state_.fillStyle == style) return;
    state_.fillStyle = style;
    changed(Property::Appearance);
}

Color Shape::borderColor() const {
    touch();
    return state_.borderColor;
}

void Shape::setBorderColor(Color color) {
    touch();
    if (state_.borderColor == color) return;
    state_.borderColor = color;
    changed(Property::Appearance);
}

int Shape::borderWidth() const {
    touch();
    return state_.borderWidth;
}

void Shape::setBorderWidth(int pixels) {
    touch();
    // The same minimum of one pixel as for a line, so the stored width is never set to zero or
    // less here.
    pixels = std::max(1, pixels);
    if (state_.borderWidth == pixels) return;
    state_.borderWidth = pixels;
    changed(Property::Appearance);
}

LineStyle Shape::borderStyle() const {
    touch();
    return state_.borderStyle;
}

void Shape::setBorderStyle(LineStyle style) {
    touch();
    if (state_.borderStyle == style) return;
    state_.borderStyle = style;
    changed(Property::Appearance);
}

BackStyle Shape::backStyle() const {
    touch();
    return state_.backStyle;
}

void Shape::setBackStyle(BackStyle style) {
    touch();
    if (state_.backStyle == style) return;
    state_.backStyle = style;
    changed(Property::Appearance);
}

void Shape::resetState() {
    Control::resetState();
    state_ = State{};
}

// Base state first, then the shape's own fields in one assignment; the source must be a Shape.
void Shape::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    state_ = static_cast<const Shape&>(source).state_;
}

} // namespace platform::forms
