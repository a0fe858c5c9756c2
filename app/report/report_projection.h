// The three tables of a pass's projection-result page, as the page routine calls them: the pass summary,
// the array table and the element table.
#pragma once

#include "app/report/report_sections.h"

namespace app::report {

// What the whole section fixes when it starts: the split design holds for every pass page.
struct ProjectionDesign {
    bool split = false;
    double splitFlow = 0; // pass 1's split flow in the display flow unit
};

void passSummary(Document& document, const Labels& labels, int pass, const ProjectionDesign& design);
void arrayTable(Document& document, const Labels& labels, int pass);
void elementTable(Document& document, const Labels& labels, int pass, const ProjectionDesign& design);

// The arrays of a pass in the last projection, within the six the result window has element tables for.
int projectedArrays(int pass);

} // namespace app::report
