// The date and time of day, replaceable so that tests see a fixed day.
#pragma once

namespace platform::forms {

struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const DateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() = 0; // local time
    DateTime today() {
        DateTime d = now();
        d.hour = d.minute = d.second = 0;
        return d;
    }
};

// The system's local time.
class SystemClock : public Clock {
public:
    DateTime now() override;
};

} // namespace platform::forms
