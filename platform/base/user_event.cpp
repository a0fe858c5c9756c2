// The reporter of failed user events.
#include "platform/base/user_event.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

UserEventFailureReporter& reporter() {
    static UserEventFailureReporter current;
    return current;
}

void toStandardError(std::string_view event, std::string_view description) noexcept {
    std::fprintf(stderr, "Veldra3: %.*s failed: %.*s\n", static_cast<int>(event.size()), event.data(),
                 static_cast<int>(description.size()), description.data());
}

} // namespace

namespace detail {

thread_local int userEventDepth = 0;

void reportUserEventFailure(std::string_view event, std::string_view description) noexcept {
    const UserEventFailureReporter report = reporter();
    if (!report) {
        toStandardError(event, description);
        return;
    }
    // The report runs outside any event: a failure while reporting must not end the program either.
    try {
        report(std::string(event), std::string(description));
    } catch (...) {
        toStandardError(event, description);
    }
}

} // namespace detail

UserEventFailureReporter setUserEventFailureReporter(UserEventFailureReporter next) {
    return std::exchange(reporter(), std::move(next));
}

bool insideUserEvent() {
    return detail::userEventDepth > 0;
}

} // namespace platform
