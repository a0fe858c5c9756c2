// Controls that hold a number: the up-down arrows and the scroll bar. Setting the value from code runs
// onChange at once when it differs, as the user's change does.
#pragma once

#include "platform/forms/control.h"

#include <functional>
#include <string>

namespace platform::forms {

enum class Orientation : std::uint8_t { Vertical = 0, Horizontal = 1 };

class UpDown : public Control {
public:
    UpDown(Form* form, std::string name, int index = -1);

    int min() const;
    int max() const;
    void setRange(int min, int max);
    int increment() const;
    void setIncrement(int step);
    bool wrap() const; // past one end to the other
    void setWrap(bool on);
    Orientation orientation() const;
    void setOrientation(Orientation orientation);

    int value() const;
    // std::out_of_range outside min..max.
    void setValue(int value);

    std::function<void()> onChange;
    std::function<void()> onUpClick;
    std::function<void()> onDownClick;

    // An arrow pressed: the value steps (onChange when it moved), then onUpClick / onDownClick runs
    // whether or not the value could move.
    void userUp();
    void userDown();

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    void step(int direction);
    struct State {
        int min = 0;
        int max = 10;
        int increment = 1;
        bool wrap = false;
        Orientation orientation = Orientation::Vertical;
        int value = 0;
    };
    State state_;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form* form, std::string name, int index = -1);

    Orientation orientation() const;
    void setOrientation(Orientation orientation);
    int min() const;
    int max() const; // may be below min: the bar then runs the other way
    void setMin(int value);
    void setMax(int value);
    int smallChange() const;
    void setSmallChange(int step);
    int largeChange() const;
    void setLargeChange(int step);

    int value() const;
    // std::out_of_range outside the range.
    void setValue(int value);

    std::function<void()> onChange; // the value changed (code, arrows, page, end of a thumb drag)
    std::function<void()> onScroll; // the thumb is being dragged

    // The user moved the bar to a value (clamped to the range); tracking: while dragging the thumb.
    void userScrollTo(int value, bool tracking = false);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        Orientation orientation = Orientation::Horizontal;
        int min = 0;
        int max = 32767;
        int smallChange = 1;
        int largeChange = 1;
        int value = 0;
    };
    State state_;
    bool trackedChange_ = false;
};

// The timer: onTimer runs every interval while the timer is enabled (its enabled property) and the
// interval is above 0. The host drives it; tests call tick().
class Timer : public Control {
public:
    Timer(Form* form, std::string name, int index = -1);

    int interval() const; // milliseconds
    void setInterval(int milliseconds);

    std::function<void()> onTimer;

    // One interval has passed (runs onTimer when enabled with an interval).
    void tick();

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    int interval_ = 0;
};

} // namespace platform::forms
