// Up-down arrows, scroll bars and timers.
#include "platform/forms/value_controls.h"

#include "platform/forms/form.h"

#include <algorithm>
#include <stdexcept>

namespace platform::forms {

// ---- UpDown ---------------------------------------------------------------------------------------

UpDown::UpDown(Form* form, std::string name, int index)
    : Control(form, ControlKind::UpDown, std::move(name), index) {}

int UpDown::min() const {
    touch();
    return state_.min;
}

int UpDown::max() const {
    touch();
    return state_.max;
}

// A reversed range is refused before anything is stored, so min <= max holds for std::clamp here
// and for setValue and step. The value is pulled into the new range without running onChange: with
// value 8, setRange(0, 5) leaves 5 and only reports changed().
void UpDown::setRange(int min, int max) {
    touch();
    if (min > max)
        throw std::invalid_argument("range " + std::to_string(min) + " to " + std::to_string(max) + " of " +
                                    displayName() + " is reversed");
    state_.min = min;
    state_.max = max;
    state_.value = std::clamp(state_.value, min, max);
    changed(Property::Value);
}

int UpDown::increment() const {
    touch();
    return state_.increment;
}

// A step below 1 becomes 1, so the direction given to step() alone decides which way the value
// moves.
void UpDown::setIncrement(int step) {
    touch();
    state_.increment = std::max(1, step);
}

bool UpDown::wrap() const {
    touch();
    return state_.wrap;
}

void UpDown::setWrap(bool on) {
    touch();
    state_.wrap = on;
}

Orientation UpDown::orientation() const {
    touch();
    return state_.orientation;
}

void UpDown::setOrientation(Orientation orientation) {
    touch();
    if (state_.orientation == orientation) return;
    state_.orientation = orientation;
    changed(Property::Appearance);
}

int UpDown::value() const {
    touch();
    return state_.value;
}

// Both ends of the range are allowed. A refused value throws before the state is touched, and the
// value already held returns without changed() or onChange. A new value is stored first, so the
// handler reads it through value().
void UpDown::setValue(int value) {
    touch();
    if (value < state_.min || value > state_.max)
        throw std::out_of_range("value " + std::to_string(value) + " outside the range of " + displayName());
    if (state_.value == value) return;
    state_.value = value;
    changed(Property::Value);
    if (onChange) onChange();
}

// The target is brought back inside min..max before setValue sees it, so an arrow at the end of
// the range does not raise its out_of_range. Without wrap, a step at the end gives the same value
// again and setValue returns silently.
void UpDown::step(int direction) {
    long next = static_cast<long>(state_.value) + static_cast<long>(direction) * state_.increment;
    // Wrapping lands on the opposite end and carries no remainder: in 0..10 with increment 3,
    // stepping up from 9 gives 12, which becomes 0 with wrap and 10 without.
    if (next > state_.max) next = state_.wrap ? state_.min : state_.max;
    if (next < state_.min) next = state_.wrap ? state_.max : state_.min;
    setValue(static_cast<int>(next));
}

// The check runs inside the event, so a press on arrows the user cannot reach neither steps the
// value nor runs onUpClick.
void UpDown::userUp() {
    userEvent("up", [&] {
        if (!userCanReach()) return;
        step(+1);
        if (onUpClick) onUpClick();
    });
}

void UpDown::userDown() {
    userEvent("down", [&] {
        if (!userCanReach()) return;
        step(-1);
        if (onDownClick) onDownClick();
    });
}

// Puts back the range 0..10, increment 1 and value 0 without running onChange. The handlers are
// not part of State, so this assignment leaves them as they are.
void UpDown::resetState() {
    Control::resetState();
    state_ = State{};
}

// The cast is unchecked: the caller must pass an UpDown. Range and value are copied together, so
// the value fits its range without a new clamp.
void UpDown::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    state_ = static_cast<const UpDown&>(source).state_;
}

// ---- ScrollBar ------------------------------------------------------------------------------------

ScrollBar::ScrollBar(Form* form, std::string name, int index)
    : Control(form, ControlKind::ScrollBar, std::move(name), index) {}

Orientation ScrollBar::orientation() const {
    touch();
    return state_.orientation;
}

void ScrollBar::setOrientation(Orientation orientation) {
    touch();
    if (state_.orientation == orientation) return;
    state_.orientation = orientation;
    changed(Property::Appearance);
}

int ScrollBar::min() const {
    touch();
    return state_.min;
}

int ScrollBar::max() const {
    touch();
    return state_.max;
}

// Max may lie below min, and std::clamp needs its bounds in order, hence the min/max pair. The
// value can move without onChange: in 0..100 with value 10, setMin(50) leaves 50.
void ScrollBar::setMin(int value) {
    touch();
    state_.min = value;
    state_.value =
        std::clamp(state_.value, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
    changed(Property::Value);
}

// Clamps as setMin does, also for a reversed bar: with min 0 and value 20, setMax(-10) makes the
// range -10..0 and the value 0.
void ScrollBar::setMax(int value) {
    touch();
    state_.max = value;
    state_.value =
        std::clamp(state_.value, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
    changed(Property::Value);
}

int ScrollBar::smallChange() const {
    touch();
    return state_.smallChange;
}

void ScrollBar::setSmallChange(int step) {
    touch();
    state_.smallChange = std::max(1, step);
    changed(Property::Value);
}

int ScrollBar::largeChange() const {
    touch();
    return state_.largeChange;
}

void ScrollBar::setLargeChange(int step) {
    touch();
    state_.largeChange = std::max(1, step);
    changed(Property::Value);
}

int ScrollBar::value() const {
    touch();
    return state_.value;
}

// The bounds are taken in either order, so 40 is accepted with min 100 and max 0. An unchanged
// value runs nothing.
void ScrollBar::setValue(int value) {
    touch();
    if (value < std::min(state_.min, state_.max) || value > std::max(state_.min, state_.max))
        throw std::out_of_range("value " + std::to_string(value) + " outside the range of " + displayName());
    if (state_.value == value) return;
    state_.value = value;
    changed(Property::Value);
    if (onChange) onChange();
}

// A drag arrives as tracking calls, which move the value and run onScroll, followed by one call
// without tracking, which runs onChange if the drag or the call itself moved the value.
void ScrollBar::userScrollTo(int value, bool tracking) {
    userEvent("scroll", [&] {
        // The value stays, yet changed() is reported so that a view which has already moved its
        // bar can be set back to it.
        if (!userCanReach()) {
            changed(Property::Value);
            return;
        }
        // Clamped first, because setValue below throws for a value outside the range.
        value = std::clamp(value, std::min(state_.min, state_.max), std::max(state_.min, state_.max));
        if (tracking) {
            if (state_.value == value) return;
            // Stored directly, since setValue would run onChange at each position of the drag. The
            // flag remembers that onChange is still owed.
            state_.value = value;
            trackedChange_ = true;
            if (onScroll) onScroll();
            return;
        }
        // Dragging from 0 over 5 to 9 runs onScroll twice; a release at 9 finds the value
        // unchanged and runs onChange through the flag, while a release at 12 goes through
        // setValue.
        if (state_.value != value) {
            // setValue runs onChange itself; a flag left set would run it again at the next call
            // with the same value.
            trackedChange_ = false;
            setValue(value);
        } else if (trackedChange_) {
            trackedChange_ = false; // the end of a thumb drag reports the value it reached
            if (onChange) onChange();
        }
    });
}

void ScrollBar::resetState() {
    Control::resetState();
    state_ = State{};
}

void ScrollBar::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    state_ = static_cast<const ScrollBar&>(source).state_;
}

// ---- Timer ----------------------------------------------------------------------------------------

Timer::Timer(Form* form, std::string name, int index)
    : Control(form, ControlKind::Timer, std::move(name), index) {}

int Timer::interval() const {
    touch();
    return interval_;
}

// A negative interval becomes 0, which tick() treats as switched off.
void Timer::setInterval(int milliseconds) {
    touch();
    milliseconds = std::max(0, milliseconds);
    if (interval_ == milliseconds) return;
    interval_ = milliseconds;
    changed(Property::Value);
}

// The conditions are tested at each tick, so one that arrives after the form was unloaded, the
// timer disabled or the interval set to 0 runs no handler.
void Timer::tick() {
    userEvent("timer", [&] {
        if (!form().isLoaded() || interval_ <= 0 || !enabled()) return;
        if (onTimer) onTimer();
    });
}

// With the interval back at 0, ticks do nothing until setInterval gives a new one; onTimer is not
// cleared here.
void Timer::resetState() {
    Control::resetState();
    interval_ = 0;
}

void Timer::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    interval_ = static_cast<const Timer&>(source).interval_;
}

} // namespace platform::forms
