// The text box: one line or several, with a change handler that runs for every change of the text,
// typed or set from code.
#pragma once

#include "platform/forms/control.h"

#include <functional>
#include <string>

namespace platform::forms {

enum class ScrollBars : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

class TextBox : public Control {
public:
    TextBox(Form* form, std::string name, int index = -1);

    const std::string& text() const;
    // When the text differs, it is replaced, the selection is cleared to its end, and onChange runs at
    // once, as for typing. The same text again runs nothing. Lines of a multi-line box end in "\r\n".
    void setText(std::string text);
    // The text as code last set it: the user's typing leaves it as it was, so a check that refuses what
    // was typed can give the box its last accepted value back.
    const std::string& programText() const;

    // The selection in characters (not bytes). Setting the start clears the length, as the design
    // expects ("select from position 0 over the length of the text": setSelStart(0) then setSelLength).
    int selStart() const;
    int selLength() const;
    std::string selText() const;
    void setSelStart(int start);
    void setSelLength(int length);

    int maxLength() const; // 0: no limit; limits typing, not code
    void setMaxLength(int characters);
    bool multiLine() const;
    void setMultiLine(bool multiLine);
    ScrollBars scrollBars() const;
    void setScrollBars(ScrollBars bars);
    Alignment alignment() const;
    void setAlignment(Alignment alignment);
    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);
    char passwordChar() const; // 0: shown as typed
    void setPasswordChar(char c);

    std::function<void()> onChange;

    // The user's editing as the host reports it: the whole new text. Refused when the box is locked,
    // hidden or disabled; cut to maxLength.
    void userType(std::string text);
    // The user moved the caret or the selection (no event).
    void userSelect(int start, int length);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct State {
        std::string text;
        std::string programText;
        int selStart = 0;
        int selLength = 0;
        int maxLength = 0;
        bool multiLine = false;
        ScrollBars scrollBars = ScrollBars::None;
        Alignment alignment = Alignment::Left;
        BorderStyle borderStyle = BorderStyle::FixedSingle;
        char passwordChar = 0;
    };
    int characterCount() const;
    void replaceText(std::string text);
    State state_;
};

} // namespace platform::forms
