// How the view of a table learns that the table changed without looking again and again: the table
// calls its watcher at the first change after the view last caught up, and stays quiet until the view
// catches up again. A working table written in a hot loop pays one test per write.
#pragma once

#include <functional>
#include <utility>

namespace platform {

class ChangeNotice {
public:
    ChangeNotice() = default;
    ~ChangeNotice() = default;
    ChangeNotice(const ChangeNotice&) = delete;
    ChangeNotice& operator=(const ChangeNotice&) = delete;
    // A new table has no watcher of its own yet; a watched table that gets another's content keeps its
    // watcher and tells it.
    ChangeNotice(ChangeNotice&&) noexcept {}
    ChangeNotice& operator=(ChangeNotice&&) noexcept {
        changed();
        return *this;
    }

    // The watcher runs inside the write that changed the table: it may only take note (post a refresh).
    void setWatcher(std::function<void()> watcher) {
        watcher_ = std::move(watcher);
        pending_ = false;
    }
    void changed() {
        if (pending_) return;
        pending_ = true;
        if (watcher_) watcher_();
    }
    // The view showed the table as it is now: the next change tells it again.
    void seen() { pending_ = false; }
    bool pending() const { return pending_; }

private:
    std::function<void()> watcher_;
    bool pending_ = false;
};

} // namespace platform
