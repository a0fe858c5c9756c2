// The program's end and the outcome of the last save.
#include "app/frame/program_end.h"

#include <utility>

namespace app {
namespace {

struct EndState {
    bool ended = false;
    std::function<void()> handler;
    SaveOutcome saveOutcome = SaveOutcome::NotReported;
};

EndState& state() {
    static EndState s;
    return s;
}

} // namespace

void endProgram() {
    EndState& s = state();
    if (s.ended) return;
    // The flag goes up before the handler runs, so a handler that comes back into endProgram()
    // returns at once and already sees programEnded() as true.
    s.ended = true;
    if (s.handler) s.handler();
}

bool programEnded() {
    return state().ended;
}

void setProgramEndHandler(std::function<void()> handler) {
    state().handler = std::move(handler);
}

void reportSaveOutcome(SaveOutcome outcome) {
    state().saveOutcome = outcome;
}
SaveOutcome lastSaveOutcome() {
    return state().saveOutcome;
}
void clearSaveOutcome() {
    state().saveOutcome = SaveOutcome::NotReported;
}

void resetProgramEnd() {
    // A fresh state also drops the installed handler, so endProgram() only sets the flag until a
    // handler is set again.
    state() = EndState{};
}

} // namespace app
