// How the program ends and how a save reports back. The windows end the program through endProgram();
// the executable installs what ending means on the desktop (leaving the event loop), tests just see
// programEnded(). A save reports its outcome, so that a closing question answered Yes can keep the
// window when the save did not happen.
#pragma once

#include <functional>

namespace app {

void endProgram();
bool programEnded();
void setProgramEndHandler(std::function<void()> handler);

enum class SaveOutcome { NotReported, Saved, Cancelled, Failed };
// The save path reports here on every way out (Saved only when the project was written); callers clear
// it before they ask for a save, and a save that reports nothing counts as not saved.
void reportSaveOutcome(SaveOutcome outcome);
SaveOutcome lastSaveOutcome();
void clearSaveOutcome();

// Back to the start state (tests).
void resetProgramEnd();

} // namespace app
