// Scripted implementations of every service, for tests: they record what the program asked for and
// answer from queues. ScriptedServices installs a full set for its lifetime:
//
//   ScriptedServices services;
//   services.messageBoxes.queueAnswer(MsgAnswer::Yes);
//   frm.cmdSave_Click();
//   EXPECT_EQ(services.messageBoxes.shown().at(0).title, "Error");
//
// A question (a box with more than one button) or a file dialog with no queued answer throws
// std::logic_error, so a test never passes on an answer it did not choose. OK-only boxes answer OK by
// themselves and take nothing from the queue.
#pragma once

#include "platform/forms/form_host.h"
#include "platform/forms/services/services.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::forms {

class ScriptedMessageBoxes : public MessageBoxes {
public:
    void queueAnswer(MsgAnswer answer) { answers_.push_back(answer); }
    std::size_t pendingAnswers() const { return answers_.size(); }
    const std::vector<MessageBoxRequest>& shown() const { return shown_; }
    MsgAnswer show(const MessageBoxRequest& request) override;

private:
    std::deque<MsgAnswer> answers_;
    std::vector<MessageBoxRequest> shown_;
};

class ScriptedFileDialogs : public FileDialogs {
public:
    struct Shown {
        bool save = false;
        FileDialogRequest request;
    };
    // A path, or std::nullopt for a cancelled dialog.
    void queueOpen(std::optional<std::string> answer) { opens_.push_back(std::move(answer)); }
    void queueSave(std::optional<std::string> answer) { saves_.push_back(std::move(answer)); }
    const std::vector<Shown>& shown() const { return shown_; }
    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;

private:
    std::deque<std::optional<std::string>> opens_;
    std::deque<std::optional<std::string>> saves_;
    std::vector<Shown> shown_;
};

// Records the requests that passed the checks (refused ones never reach it) and answers with a set
// result (Started unless told otherwise).
class ScriptedLauncher : public Launcher {
public:
    enum class Kind { Path, Url, Program };
    struct Launch {
        Kind kind;
        std::string target;
        std::vector<std::string> arguments;
    };
    void setResult(LaunchResult result) { result_ = result; }
    const std::vector<Launch>& launched() const { return launched_; }

protected:
    LaunchResult launchPath(const std::string& path) override;
    LaunchResult launchUrl(const std::string& url) override;
    LaunchResult launchProgram(const std::string& absolutePath,
                               const std::vector<std::string>& arguments) override;

private:
    LaunchResult result_ = LaunchResult::Started;
    std::vector<Launch> launched_;
};

class MemoryClipboard : public Clipboard {
public:
    void setText(const std::string& text) override {
        text_ = text;
        image_.reset();
    }
    std::string text() override { return text_; }
    void setImage(const Bitmap& image) override {
        image_ = image;
        text_.clear();
    }
    std::optional<Bitmap> image() override { return image_; }
    void clear() override {
        text_.clear();
        image_.reset();
    }

private:
    std::string text_;
    std::optional<Bitmap> image_;
};

class CountingEventPump : public EventPump {
public:
    void letPaintThrough() override { ++count_; }
    int count() const { return count_; }

private:
    int count_ = 0;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime time = DateTime{2024, 5, 17, 10, 30, 0}) : time_(time) {}
    void set(DateTime time) { time_ = time; }
    DateTime now() override { return time_; }

private:
    DateTime time_;
};

class RecordingWaitCursor : public WaitCursor {
public:
    void setWaiting(bool waiting) override {
        waiting_ = waiting;
        history_.push_back(waiting);
    }
    bool waiting() const override { return waiting_; }
    const std::vector<bool>& history() const { return history_; }

private:
    bool waiting_ = false;
    std::vector<bool> history_;
};

struct ScriptedServices {
    ScriptedMessageBoxes messageBoxes;
    ScriptedFileDialogs fileDialogs;
    ScriptedLauncher launcher;
    MemoryClipboard clipboard;
    CountingEventPump eventPump;
    FixedClock clock;
    RecordingWaitCursor waitCursor;
    HeadlessFormHost formHost;
    KeptHostLanguage hostLanguage;

    ScriptedServices()
        : scope_(ServiceSet{&messageBoxes, &fileDialogs, &launcher, &clipboard, &eventPump, &clock,
                            &waitCursor, &formHost, &hostLanguage}) {}

private:
    ScopedServices scope_;
};

} // namespace platform::forms
