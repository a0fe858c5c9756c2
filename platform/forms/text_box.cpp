// The text box's text, selection and look.
#include "platform/forms/text_box.h"

#include "platform/base/text.h"

#include <algorithm>

namespace platform::forms {

namespace {

// Byte offset of the code point at the given character position (clamped to the end).
std::size_t byteOffset(std::string_view text, int characters) {
    // Positions count characters while the string is indexed in bytes. In UTF-8, position 2 of
    // "aéb" is byte 3, because é takes two bytes. A count of zero or less gives 0.
    std::size_t pos = 0;
    for (int i = 0; i < characters && pos < text.size(); ++i)
        nextCodePoint(text, pos);
    return pos;
}

} // namespace

TextBox::TextBox(Form* form, std::string name, int index)
    : Control(form, ControlKind::TextBox, std::move(name), index) {}

int TextBox::characterCount() const {
    return static_cast<int>(codePointCount(state_.text));
}

const std::string& TextBox::text() const {
    touch();
    return state_.text;
}

void TextBox::setText(std::string text) {
    touch();
    // Stored before replaceText so that an onChange handler already reads the new value here. It
    // is also stored when the shown text is equal and replaceText does nothing. Typing does not
    // touch it.
    state_.programText = text;
    replaceText(std::move(text));
}

const std::string& TextBox::programText() const {
    touch();
    return state_.programText;
}

void TextBox::replaceText(std::string text) {
    // An equal text leaves the selection where it was and does not run onChange.
    if (state_.text == text) return;
    state_.text = std::move(text);
    // Counted after the new text is in place. The old selection could reach past a shorter text,
    // so it is replaced by a caret at the end.
    state_.selStart = characterCount();
    state_.selLength = 0;
    changed(Property::Caption);
    // Runs last, so the handler sees the new text and caret and may set the text again.
    if (onChange) onChange();
}

int TextBox::selStart() const {
    touch();
    return state_.selStart;
}

int TextBox::selLength() const {
    touch();
    return state_.selLength;
}

std::string TextBox::selText() const {
    touch();
    // Both ends are measured from the start of the text. In "héllo" with start 1 and length 2, the
    // bytes run from 1 to 4 and give "él".
    const std::size_t from = byteOffset(state_.text, state_.selStart);
    const std::size_t to = byteOffset(state_.text, state_.selStart + state_.selLength);
    return state_.text.substr(from, to - from);
}

void TextBox::setSelStart(int start) {
    touch();
    state_.selStart = std::clamp(start, 0, characterCount());
    // Moving the start drops the selection, so code must set the start first and the length
    // second.
    state_.selLength = 0;
    changed(Property::Selection);
}

void TextBox::setSelLength(int length) {
    touch();
    // The selection cannot pass the end: in a text of five characters with start 3, a length of 10
    // becomes 2.
    state_.selLength = std::clamp(length, 0, characterCount() - state_.selStart);
    changed(Property::Selection);
}

void TextBox::userSelect(int start, int length) {
    // The start is clamped first because the limit for the length depends on it. Unlike the
    // setters, this announces no change.
    state_.selStart = std::clamp(start, 0, characterCount());
    state_.selLength = std::clamp(length, 0, characterCount() - state_.selStart);
}

// The argument is the whole new content of the box, not a single keystroke.
void TextBox::userType(std::string text) {
    userEvent("typing", [&] {
        if (!userCanReach() || locked()) {
            changed(Property::Caption); // the host shows the model's text again
            return;
        }
        // The limit counts characters, not bytes, and 0 means none; setText does not apply it.
        // With limit 3 and "abc" stored, typing "abcd" is cut back to "abc". replaceText then sees
        // no difference, so the change must be raised here for the host to drop the extra
        // character.
        if (state_.maxLength > 0 && static_cast<int>(codePointCount(text)) > state_.maxLength) {
            text = std::string(firstCodePoints(text, static_cast<std::size_t>(state_.maxLength)));
            changed(Property::Caption);
        }
        touch();
        replaceText(std::move(text));
    });
}

int TextBox::maxLength() const {
    touch();
    return state_.maxLength;
}

void TextBox::setMaxLength(int characters) {
    touch();
    if (state_.maxLength == characters) return;
    // A negative limit is stored as 0, which means unlimited. Text already in the box is not
    // shortened.
    state_.maxLength = std::max(0, characters);
    changed(Property::Appearance);
}

bool TextBox::multiLine() const {
    touch();
    return state_.multiLine;
}

void TextBox::setMultiLine(bool multiLine) {
    touch();
    if (state_.multiLine == multiLine) return;
    state_.multiLine = multiLine;
    changed(Property::Appearance);
}

ScrollBars TextBox::scrollBars() const {
    touch();
    return state_.scrollBars;
}

void TextBox::setScrollBars(ScrollBars bars) {
    touch();
    if (state_.scrollBars == bars) return;
    state_.scrollBars = bars;
    changed(Property::Appearance);
}

Alignment TextBox::alignment() const {
    touch();
    return state_.alignment;
}

void TextBox::setAlignment(Alignment alignment) {
    touch();
    if (state_.alignment == alignment) return;
    state_.alignment = alignment;
    changed(Property::Appearance);
}

BorderStyle TextBox::borderStyle() const {
    touch();
    return state_.borderStyle;
}

void TextBox::setBorderStyle(BorderStyle style) {
    touch();
    if (state_.borderStyle == style) return;
    state_.borderStyle = style;
    changed(Property::Appearance);
}

char TextBox::passwordChar() const {
    touch();
    return state_.passwordChar;
}

void TextBox::setPasswordChar(char c) {
    touch();
    if (state_.passwordChar == c) return;
    state_.passwordChar = c;
    changed(Property::Appearance);
}

void TextBox::resetState() {
    Control::resetState();
    // Assigned directly rather than through replaceText, so onChange does not run for it; the
    // handler itself stays attached.
    state_ = State{};
}

void TextBox::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    // The source must be a TextBox, as the cast is unchecked. Text and selection are copied
    // together, so the positions still fit the text.
    state_ = static_cast<const TextBox&>(source).state_;
}

} // namespace platform::forms
