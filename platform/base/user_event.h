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

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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
// failure go on to the event that holds it. The event's name is a text, or a callable that makes the text
// only when a failure is reported (so that mouse moves and keystrokes build no names).
template <class Name, class Handler> bool dispatchUserEvent(Name&& name, Handler&& handler) {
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
    if constexpr (std::is_invocable_v<Name>) {
        std::string event;
        try {
            event = name();
        } catch (...) {
        }
        detail::reportUserEventFailure(event, failure);
    } else {
        detail::reportUserEventFailure(std::string_view(name), failure);
    }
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
