// The busy pointer over the whole program during a long run.
#pragma once

namespace platform::forms {

class WaitCursor {
public:
    virtual ~WaitCursor() = default;
    virtual void setWaiting(bool waiting) = 0;
    virtual bool waiting() const = 0;
};

// Shows the busy pointer for its lifetime and restores what was shown before, also after a failure.
class ScopedWaitCursor {
public:
    ScopedWaitCursor();
    ~ScopedWaitCursor();
    ScopedWaitCursor(const ScopedWaitCursor&) = delete;
    ScopedWaitCursor& operator=(const ScopedWaitCursor&) = delete;

private:
    bool previous_;
};

} // namespace platform::forms
