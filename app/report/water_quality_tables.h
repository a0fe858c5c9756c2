// The stream tables of a water-quality pass page, one routine per layout: the single table (up to three
// stages), the concentrate and permeate tables (more stages), and the same two layouts for the first
// pass of a split design, whose first stage has a front and a back permeate. Each routine fills the table
// that the section has started (bold on, for the heads) and ends its last table with bold off.
#pragma once

#include "app/report/water_quality.h"
#include "app/results/result_figures.h"
#include "platform/grid/grid.h"

#include <optional>
#include <utility>
#include <vector>

namespace app::quality {

// Where the numbers of one value column come from: a column of a stream table, or a stream the result
// figures derive for every view (a pass's whole permeate, which with a split no table column holds).
struct Stream {
    Stream() = default;
    Stream(const platform::Grid* table, int column) : grid(table), col(column) {}
    explicit Stream(gDisplay::figures::PermeateStream stream) : mixed(std::move(stream)) {}

    const platform::Grid* grid = nullptr;
    int col = 0;
    std::optional<gDisplay::figures::PermeateStream> mixed;
    // Source row `row` as a number; a cell that holds none reads as 0.
    double value(int row) const;
    // Whether source row `row` holds a figure the projection could not form (unknown_value.h).
    bool unknown(int row) const;
};

// The streams of one pass page.
struct PassStreams {
    int stages = 0; // S, at least 1
    Stream raw, feed, total, product;
    std::vector<Stream> conc; // stage j at j - 1
    std::vector<Stream> perm; // stage j at j - 1; in a split first pass, stage 1's is the back permeate
    Stream front;             // the permeate the split takes off the first stage
};

void singleTable(platform::printdoc::Document& doc, const QualityLabels& labels, const PassStreams& s);
void singleSplitTable(platform::printdoc::Document& doc, const QualityLabels& labels, const PassStreams& s);
void twoTables(platform::printdoc::Document& doc, const QualityLabels& labels, const PassStreams& s);
void twoSplitTables(platform::printdoc::Document& doc, const QualityLabels& labels, const PassStreams& s);

} // namespace app::quality
