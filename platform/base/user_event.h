// The one road by which every user event reaches its handlers. A click, a keystroke, a pick, a focus
// move or a timer tick runs its handlers inside dispatchUserEvent: whatever fails in them ends that
// event only. The writes made before the failure stay, the failure is reported (the forms layer shows it
// in a message box) and the program goes on with the next event.
//
// Handlers that run from code inside an event (a value set from code firing its control's handler, a
// user action replayed by code) belong to the same event: a failure in them ends the whole event and is
// reported once. A nested event loop (a modal window, a message box, letting paint events through) starts
// fresh events of its own: the host opens a NestedEventLoop around it, so that a failure inside never
// travels through the loop.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Told of every failure that escaped an event's handlers: the event (e.g. "txtTDS(1) validation") and
// the failure's description.
using UserEventFailureReporter =
    std::function<void(const std::string& event, const std::string& description)>;

// Puts a reporter in force and returns the one that was. Without one, failures go to standard error.
UserEventFailureReporter setUserEventFailureReporter(UserEventFailureReporter reporter);

// Whether an event's handlers are running (in the current event loop).
bool insideUserEvent();

namespace detail {
extern thread_local int userEventDepth;
void reportUserEventFailure(std::string_view event, std::string_view description) noexcept;

struct UserEventDepth {
    UserEventDepth() { ++userEventDepth; }
    ~UserEventDepth() { --userEventDepth; }
    UserEventDepth(const UserEventDepth&) = delete;
    UserEventDepth& operator=(const UserEventDepth&) = delete;
};
} // namespace detail

// Runs the handling of one user event. False when it failed (and was reported); a nested call lets the
// failure go on to the event that holds it.
template <class Handler> bool dispatchUserEvent(std::string_view event, Handler&& handler) {
    if (detail::userEventDepth > 0) {
        detail::UserEventDepth nested;
        std::forward<Handler>(handler)();
        return true;
    }
    std::string failure;
    try {
        detail::UserEventDepth outer;
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown failure";
    }
    detail::reportUserEventFailure(event, failure);
    return false;
}

// Opened by the host around a nested event loop: events inside it are events of their own.
class NestedEventLoop {
public:
    NestedEventLoop() : saved_(detail::userEventDepth) { detail::userEventDepth = 0; }
    ~NestedEventLoop() { detail::userEventDepth = saved_; }
    NestedEventLoop(const NestedEventLoop&) = delete;
    NestedEventLoop& operator=(const NestedEventLoop&) = delete;

private:
    int saved_;
};

} // namespace platform
