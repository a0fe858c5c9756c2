// The form in which each of a feed's value boxes shows its number, whoever puts the number there: the
// box's own handler after typing, the chemistry, or a case put back from the store or a file.
#pragma once

#include <string>

namespace platform::forms {
class TextBox;
}

namespace app::feedformat {

// The nine boxes of a feed, in the order the case store keeps them.
enum FeedBox { kFlow, kShare, kTds, kTemperature, kConductivity, kPh, kCations, kAnions, kBalance };

// The box's number pattern; null for the pH, which shows its number's shortest text, as its check
// leaves a typed one.
const char* boxPattern(FeedBox box);

// The text of a flow box for a flow in the display unit: every flow box (the total and both feeds) shows
// its flow in this one form, whoever writes it.
std::string flowText(double shownFlow);

// Rewrites the number of a feed box in its own form; a text that is no number stays.
void showInOwnFormat(platform::forms::TextBox& target, FeedBox box);

} // namespace app::feedformat
