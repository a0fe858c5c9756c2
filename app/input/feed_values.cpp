// Number reads of the design window's value boxes.
#include "app/input/feed_values.h"

#include "platform/base/number_parse.h"
#include "platform/base/text.h"

namespace app::feedvalues {

double tagNumber(const platform::forms::Control& box) {
    return platform::toNumber(box.tag()).value_or(0.0);
}

double boxNumber(const platform::forms::TextBox& box) {
    // A typed 0 and an unreadable text give the same result; requireNumber tells them apart.
    return platform::toNumber(box.text()).value_or(0.0);
}

double requireNumber(const platform::forms::TextBox& box) {
    const auto value = platform::toNumber(box.text());
    if (!value) throw TypeMismatch(box.displayName());
    return *value;
}

double requireTag(const platform::forms::Control& box) {
    // Blanks alone count as empty: a tag of two spaces gives 0, while "abc" throws.
    if (platform::trimBlanks(box.tag()).empty()) return 0.0;
    const auto value = platform::toNumber(box.tag());
    // The added words make the message name the second value, not the text shown.
    if (!value) throw TypeMismatch(box.displayName() + "'s value");
    return *value;
}

void selectEntry(platform::forms::TextBox& box) {
    box.setSelStart(0);
    // The length counts code points, not bytes, so a multi-byte character counts once.
    box.setSelLength(static_cast<int>(platform::codePointCount(platform::trimBlanks(box.text()))));
}

} // namespace app::feedvalues
