// The message box: text, title, buttons, icon and default button; returns the button pressed.
#pragma once

#include <cstdint>
#include <string>

namespace platform::forms {

enum class MsgButtons : std::uint8_t { OK, OKCancel, YesNo, YesNoCancel };
enum class MsgIcon : std::uint8_t { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer : std::uint8_t { OK, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string text; // lines separated by "\n" (a "\r\n" pair counts as one break)
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1; // 1-based position among the buttons
    bool operator==(const MessageBoxRequest&) const = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally. Closing it without a button (Escape, close box) answers Cancel where
    // there is a Cancel button, OK for an OK-only box, and is not possible for Yes/No.
    virtual MsgAnswer show(const MessageBoxRequest& request) = 0;
};

// Number of buttons a choice shows.
int buttonCount(MsgButtons buttons);
// Whether the answer is one of the choice's buttons.
bool isAnswerOf(MsgAnswer answer, MsgButtons buttons);
std::string answerName(MsgAnswer answer);

// Shows a box through the current service.
MsgAnswer msgBox(std::string text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                 std::string title = {}, int defaultButton = 1);

} // namespace platform::forms
