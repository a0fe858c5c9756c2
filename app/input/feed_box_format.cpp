// The feed boxes' own number forms.
#include "app/input/feed_box_format.h"

#include "platform/base/number_format.h"
#include "platform/base/number_parse.h"
#include "platform/forms/text_box.h"

#include <iterator>

namespace app::feedformat {

const char* boxPattern(FeedBox box) {
    // The rows are indexed by FeedBox, so they must keep that enum's order; a box added there
    // needs its row here.
    static constexpr const char* kPatterns[] = {
        "###,##0.00",      // flow
        "###.00",          // share
        "###,##0.00",      // TDS
        "###.00",          // temperature
        "###,##0.00",      // conductivity
        nullptr,           // pH
        "###,###,##0.000", // total cations
        "###,###,##0.000", // total anions
        "###,###,##0.000", // ion balance
    };
    // An index outside the table gives null, just as the pH does, so a caller must test the result
    // before formatting with it.
    return box >= 0 && box < static_cast<int>(std::size(kPatterns)) ? kPatterns[box] : nullptr;
}

std::string flowText(double shownFlow) {
    // No null test is needed here, since the flow row has a pattern.
    return platform::formatNumber(shownFlow, boxPattern(kFlow));
}

void showInOwnFormat(platform::forms::TextBox& target, FeedBox box) {
    const std::optional<double> value = platform::toNumber(target.text());
    if (!value) return;
    const char* pattern = boxPattern(box);
    // Only the text changes; the tag is not touched here and can hold more decimals than the box
    // shows.
    target.setText(pattern != nullptr ? platform::formatNumber(*value, pattern)
                                      : platform::numberText(*value));
}

} // namespace app::feedformat
