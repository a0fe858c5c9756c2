// The scripted services' answers.
#include "platform/forms/services/scripted_services.h"

#include <stdexcept>

namespace platform::forms {

// Answers service calls from data that was queued or set beforehand. It logs each request before
// working out the answer, so a call that throws still shows up in the log. Questions and file
// dialogs use up their queue from the front, one entry per call, with opens and saves queued
// apart. Launches use no queue: they append the kind, target and arguments, then return the one
// stored result.
MsgAnswer ScriptedMessageBoxes::show(const MessageBoxRequest& request) {
    shown_.push_back(request);
    if (request.buttons == MsgButtons::OK) return MsgAnswer::OK;
    if (answers_.empty())
        throw std::logic_error("message box \"" + request.text +
                               "\" asks a question and no answer is queued");
    const MsgAnswer answer = answers_.front();
    answers_.pop_front();
    // The answer has already left the queue here, so a mismatch, such as Yes for an OKCancel box,
    // uses it up and throws.
    if (!isAnswerOf(answer, request.buttons))
        throw std::logic_error("queued answer " + answerName(answer) + " is not a button of message box \"" +
                               request.text + "\"");
    return answer;
}

std::optional<std::string> ScriptedFileDialogs::openFile(const FileDialogRequest& request) {
    shown_.push_back(Shown{false, request});
    if (opens_.empty())
        throw std::logic_error("open dialog \"" + request.title + "\" shown with no queued answer");
    // Moving leaves an emptied-out entry at the front, so the pop must follow before the queue is
    // read again.
    std::optional<std::string> answer = std::move(opens_.front());
    opens_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedFileDialogs::saveFile(const FileDialogRequest& request) {
    shown_.push_back(Shown{true, request});
    if (saves_.empty())
        throw std::logic_error("save dialog \"" + request.title + "\" shown with no queued answer");
    std::optional<std::string> answer = std::move(saves_.front());
    saves_.pop_front();
    return answer;
}

LaunchResult ScriptedLauncher::launchPath(const std::string& path) {
    launched_.push_back(Launch{Kind::Path, path, {}});
    return result_;
}

LaunchResult ScriptedLauncher::launchUrl(const std::string& url) {
    launched_.push_back(Launch{Kind::Url, url, {}});
    return result_;
}

LaunchResult ScriptedLauncher::launchProgram(const std::string& absolutePath,
                                             const std::vector<std::string>& arguments) {
    launched_.push_back(Launch{Kind::Program, absolutePath, arguments});
    return result_;
}

} // namespace platform::forms
