// What the report section tests read back from a document: its tables and paragraphs in order, and a
// section written alone into a document of its own with the unit labels the builders would set.
#pragma once

#include "app/results/frmResult.h"
#include "platform/printdoc/types.h"
#include "tests/app/report/report_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace report_test {

using platform::printdoc::Align;
using platform::printdoc::ParagraphBlock;
using platform::printdoc::Rgb;
using platform::printdoc::TableBlock;

inline std::vector<const TableBlock*> tablesOf(const Document& doc) {
    std::vector<const TableBlock*> tables;
    for (const auto& block : doc.blocks())
        if (const auto* t = std::get_if<TableBlock>(&block)) tables.push_back(t);
    return tables;
}

inline std::vector<std::string> paragraphsOf(const Document& doc) {
    std::vector<std::string> texts;
    for (const auto& block : doc.blocks())
        if (const auto* p = std::get_if<ParagraphBlock>(&block)) texts.push_back(p->text);
    return texts;
}

inline const ParagraphBlock* paragraphOf(const Document& doc, const std::string& text) {
    for (const auto& block : doc.blocks())
        if (const auto* p = std::get_if<ParagraphBlock>(&block); p && p->text == text) return p;
    return nullptr;
}

// The texts of a table's row, columns 1 to cols.
inline std::vector<std::string> rowOf(const TableBlock& table, int row) {
    std::vector<std::string> texts;
    for (int c = 1; c <= table.cols; ++c)
        texts.push_back(table.cell(row, c).text);
    return texts;
}

// The row whose first cell reads label, and the column whose cell in a row reads head. A miss fails the
// test, naming what is missing, and gives 0, which is no row or column of a table: cellText reads it as
// an empty cell, so the test goes on to report its other figures instead of reading outside the table.
inline int rowLabelled(const TableBlock& table, const std::string& label) {
    for (int r = 1; r <= table.rows; ++r)
        if (table.cell(r, 1).text == label) return r;
    ADD_FAILURE() << "no row labelled \"" << label << "\"";
    return 0;
}
inline int columnHeaded(const TableBlock& table, int row, const std::string& head) {
    if (row >= 1 && row <= table.rows)
        for (int c = 1; c <= table.cols; ++c)
            if (table.cell(row, c).text == head) return c;
    ADD_FAILURE() << "no column headed \"" << head << "\" in row " << row;
    return 0;
}

// A cell's text; empty outside the table.
inline std::string cellText(const TableBlock& table, int row, int col) {
    if (row < 1 || row > table.rows || col < 1 || col > table.cols) return {};
    return table.cell(row, col).text;
}

// A width as the section gave it ("1.4cm").
inline double cm(const TableBlock& table, int col) {
    const auto& width = table.widths[static_cast<std::size_t>(col - 1)];
    return width ? *width / platform::printdoc::kTwipsPerCm : 0.0;
}

class ReportSectionTest : public ReportTest {
public:
    Document doc;

    void SetUp() override {
        ReportTest::SetUp();
        // As the builders set them: the design window's units (GPM, psig, lmh and C in the fixture).
        gstrFlowUnit = design().cboUnit[0].text();
        gstrPresUnit = design().cboUnit[1].text();
        gstrFluxUnit = design().cboUnit[2].text();
        gstrTempUnit = design().cboUnit[3].text();
        doc.startDoc();
    }
    app::frmResult& result() { return app::appWindow<app::frmResult>(); }
    platform::Grid& passTable() { return design().grdSSPass.grid(); }
    platform::Grid& streams() { return design().grdSSpMain.grid(); }
    platform::Grid& mainRes() { return design().grdSSpMainRes.grid(); }
    void tick(platform::forms::CheckBox& box, bool on) { box.setChecked(on); }
};

} // namespace report_test
