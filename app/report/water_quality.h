// The water-quality section of the report: one page per pass with the ions, pH, TDS, feed data and
// hardness of every stream of the pass, in one table (up to three stages) or a concentrate and a
// permeate table (more stages), with the first pass of a split design showing the split's front and back
// permeates. The localized and the English document draw the same pages; they differ only in their
// labels and body size, which the caller hands over.
#pragma once

#include "platform/printdoc/document.h"

#include <string>

namespace app::quality {

// The texts and the body size of one document's section.
struct QualityLabels {
    std::string title;       // the section title line
    std::string pass;        // the word before the pass number
    std::string unit;        // head of the unit column
    std::string raw[2];      // the two lines of the raw-water head
    std::string feed[2];     // the two lines of the feed-water head
    std::string concentrate; // over the concentrate stages
    std::string permeate;    // over the permeates
    std::string product;     // the product column
    std::string stage;       // directly followed by the stage number
    std::string total;       // the pass's own permeate
    std::string front, back; // the two permeates of a split first stage
    double bodySize = 9;     // points
};

// The labels of the localized document: section "REPORT" of the current language file.
QualityLabels languageLabels();
// The fixed labels of the English document.
QualityLabels englishLabels();

// The section for the passes of the last projection, appended to the document: nothing at all when the
// feed is not described ion by ion. The tables are read from the design window as the last projection
// left them; a cell that holds no number reads as 0.
void printWaterQuality(platform::printdoc::Document& document, const QualityLabels& labels, int passes);

} // namespace app::quality
