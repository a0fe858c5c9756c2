// The form in which each of a feed's value boxes shows its number, whoever puts the number there: the
// box's own handler after typing, the chemistry, or a case put back from the store or a file.
#pragma once

namespace platform::forms {
class TextBox;
}

namespace app::feedformat {

// The nine boxes of a feed, in the order the case store keeps them.
enum FeedBox { kFlow, kShare, kTds, kTemperature, kConductivity, kPh, kCations, kAnions, kBalance };

// The box's number pattern; null for the pH, which shows its number's shortest text, as its check
// leaves a typed one.
const char* boxPattern(int box);

// Rewrites the number of a feed box (position as above) in its own form; a text that is no number stays.
void showInOwnFormat(platform::forms::TextBox& target, int box);

} // namespace app::feedformat
