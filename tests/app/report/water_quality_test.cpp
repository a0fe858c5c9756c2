// The water-quality pages: the heads of the four layouts by stage count and split, the stream that
// every value column reads (each stream marked by its own numbers), the row model with its units,
// conversions, decimals, feed data and hardness, the page frame, cells that hold no number, tables
// wider than the page, and the localized and English documents of one projection side by side.
#include "app/engine/gResult.h"
#include "app/engine/stream_acidity.h"
#include "app/report/water_quality.h"
#include "platform/printdoc/rtf.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_fixture.h"
#include "tests/platform/printdoc/rtf_reader.h"

#include <filesystem>
#include <numeric>

namespace report_test {
namespace {

using namespace app::tables;
using platform::printdoc::Align;
using platform::printdoc::Block;
using platform::printdoc::PageBreakBlock;
using platform::printdoc::ParagraphBlock;
using platform::printdoc::TableBlock;

// The text that shows at (row, col): a covered place shows the cell whose span covers it. Line breaks
// read as "/".
std::string shown(const TableBlock& t, int row, int col) {
    const auto& place = t.cell(row, col);
    std::string text = t.cell(place.ownerRow, place.ownerCol).text;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n"))
        text.replace(at, 2, "/");
    return text;
}

std::string rowText(const TableBlock& t, int row) {
    std::string out;
    for (int c = 1; c <= t.cols; ++c)
        out += (c > 1 ? "|" : "") + shown(t, row, c);
    return out;
}

int headRows(const TableBlock& t) {
    return t.rows == 27 || t.rows == 22 ? 3 : 2;
}

// The row of a table whose label (column 1) is `label`, below the heads.
std::string labelled(const TableBlock& t, const std::string& label) {
    for (int r = headRows(t) + 1; r <= t.rows; ++r)
        if (t.cell(r, 1).text == label) return rowText(t, r);
    return "(no row " + label + ")";
}

std::vector<const TableBlock*> tablesOf(const Document& doc) {
    std::vector<const TableBlock*> tables;
    for (const Block& block : doc.blocks())
        if (const auto* t = std::get_if<TableBlock>(&block)) tables.push_back(t);
    return tables;
}

class WaterQualityTest : public ReportTest {
public:
    void SetUp() override {
        ReportTest::SetUp();
        app::frmSubMain& w = design();
        engine_test::ensure(w.grdSSIons, 0, 2);
        platform::Grid& units = w.grdSSIons[0].grid();
        units.setColumnCount(std::max(units.columnCount(), IONS_COL_UNIT));
        units.setRowCount(std::max(units.rowCount(), IONS_ROWS));
        for (int i = 1; i <= ION_COUNT; ++i)
            units.setText(IONS_COL_UNIT, i, "as Ion");
        engine_test::setCheck(w.chkIonAnalysis, true);
        markStreams();
    }

    // Every stream shows where it comes from: an ion of stream-table column c reads c, of array-table
    // column c 100 + c; the TDS 2000 + c and 2100 + c; the membrane model's row r reads 1000 + r. Every
    // array stream carries 1 gpm, and so do pass 1's permeate and the split.
    void markStreams() {
        platform::Grid& main = design().grdSSpMain.grid();
        platform::Grid& arrays = design().grdSSpArray.grid();
        arrays.setColumnCount(std::max(arrays.columnCount(), 60));
        for (int c = 1; c <= main.columnCount(); ++c) {
            for (int r = 1; r <= ION_COUNT; ++r)
                main.setNumber(c, r, c);
            main.setNumber(c, ROW_TDS, 2000 + c);
            main.setNumber(c, ROW_PH, 7.456);
            main.setNumber(c, ROW_FLOW, c == MAIN_COL_PASS_PROD(1) || c == MAIN_COL_SPLIT ? 1 : 0);
            for (int r = ROW_ION_COPY + 1; r <= ROW_ION_COPY + ION_COUNT; ++r)
                main.setNumber(c, r, 1000 + r);
        }
        for (int c = 1; c <= arrays.columnCount(); ++c) {
            for (int r = 1; r <= ION_COUNT; ++r)
                arrays.setNumber(c, r, 100 + c);
            arrays.setNumber(c, ROW_TDS, 2100 + c);
            arrays.setNumber(c, ROW_PH, 7.456);
            arrays.setNumber(c, ROW_FLOW, 1);
        }
    }
    // A split of splitGpm shown in the pass table; the split stream has flow only when there is one.
    void setDesign(double splitGpm, int stages1, int stages2) {
        design().grdSSPass.grid().setNumber(PASS_COL_DISPLAY(1), PASS_ROW_SPLIT, splitGpm);
        design().grdSSpMain.grid().setNumber(MAIN_COL_SPLIT, ROW_FLOW, splitGpm > 0 ? 1 : 0);
        design().grdSSpMainRes.grid().setNumber(RES_COL_PASS(1), RES_ROW_ARRAY_COUNT, stages1);
        design().grdSSpMainRes.grid().setNumber(RES_COL_PASS(2), RES_ROW_ARRAY_COUNT, stages2);
    }
    // The English section alone, on A4 with the report's 2 cm side margins.
    void build(Document& doc, int passes) {
        doc.setPaperSize(9);
        doc.setMarginLeft("2cm");
        doc.setMarginRight("2cm");
        doc.startDoc();
        app::quality::printWaterQuality(doc, app::quality::englishLabels(), passes);
        doc.endDoc();
    }
};

TEST_F(WaterQualityTest, HeadsOfEachLayoutByStagesAndSplit) {
    struct Case {
        double split;
        int stages;
        std::vector<std::vector<std::string>> tables; // per table: its head rows as they show
    };
    const std::string rw = "|Unit|Raw/Water|Feed/Water|";
    const Case cases[] = {
        {0, 1, {{rw + "Concentrate|Permeate|Permeate|Product", rw + "Stage1|Total|Stage1|Product"}}},
        {0,
         2,
         {{rw + "Concentrate|Concentrate|Permeate|Permeate|Permeate|Product",
           rw + "Stage1|Stage2|Total|Stage1|Stage2|Product"}}},
        {0,
         3,
         {{rw + "Concentrate|Concentrate|Concentrate|Permeate|Permeate|Permeate|Permeate|Product",
           rw + "Stage1|Stage2|Stage3|Total|Stage1|Stage2|Stage3|Product"}}},
        {0,
         4,
         {{rw + "Concentrate|Concentrate|Concentrate|Concentrate", rw + "Stage1|Stage2|Stage3|Stage4"},
          {"|Unit|Permeate|Permeate|Permeate|Permeate|Permeate|Product",
           "|Unit|Total|Stage1|Stage2|Stage3|Stage4|Product"}}},
        {5,
         1,
         {{rw + "Concentrate|Permeate|Permeate|Permeate|Product", rw + "Stage1|Total|Stage1|Stage1|Product",
           "||||||front|back|"}}},
        {5,
         3,
         {{rw + "Concentrate|Concentrate|Concentrate|Permeate|Permeate|Permeate|Permeate|Permeate|Product",
           rw + "Stage1|Stage2|Stage3|Total|Stage1|Stage1|Stage2|Stage3|Product", "||||||||front|back|||"}}},
        {5,
         4,
         {{rw + "Concentrate|Concentrate|Concentrate|Concentrate", rw + "Stage1|Stage2|Stage3|Stage4"},
          {"|Unit|Total|Permeate|Permeate|Permeate|Permeate|Permeate|Product",
           "|Unit|Total|Stage1|Stage1|Stage2|Stage3|Stage4|Product", "|||front|back||||"}}},
    };
    for (const Case& c : cases) {
        setDesign(c.split, c.stages, 0);
        Document doc;
        build(doc, 1);
        const auto tables = tablesOf(doc);
        ASSERT_EQ(tables.size(), c.tables.size()) << c.stages;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const TableBlock& table = *tables[t];
            const auto& heads = c.tables[t];
            ASSERT_EQ(table.cols, static_cast<int>(std::count(heads[0].begin(), heads[0].end(), '|')) + 1);
            for (std::size_t r = 0; r < heads.size(); ++r)
                EXPECT_EQ(rowText(table, static_cast<int>(r) + 1), heads[r])
                    << "split " << c.split << ", " << c.stages << " stages, table " << t + 1;
            // Heads dark with white text, values right-aligned, labels and units left-aligned.
            const int last = static_cast<int>(heads.size());
            EXPECT_EQ(table.cell(last, table.cols).back, (platform::printdoc::Rgb{100, 100, 100}));
            EXPECT_EQ(table.cell(last, table.cols).fore, (platform::printdoc::Rgb{255, 255, 255}));
            EXPECT_EQ(table.cell(last + 1, 1).back, std::nullopt);
            EXPECT_EQ(table.cell(1, 3).align, Align::Center);
            EXPECT_EQ(table.cell(last + 1, 3).align, Align::Right);
            EXPECT_EQ(table.cell(last + 1, 2).align, Align::Left);
        }
    }
}

TEST_F(WaterQualityTest, EveryColumnReadsItsStream) {
    struct Case {
        double split;
        int stages1, stages2;
        std::vector<std::string> naRows; // the Na row of every table, in order
    };
    const Case cases[] = {
        // Pass 2 takes the pass-1 product as its raw water and array records S1 + 1 on.
        {0,
         2,
         3,
         {"Na|as Ion|4.0|8.0|103.0|106.0|9.00|102.00|105.00|14.00",
          "Na|as Ion|14.0|11.0|109.0|112.0|115.0|12.00|108.00|111.00|114.00|15.00"}},
        {0,
         4,
         5,
         {"Na|as Ion|4.0|8.0|103.0|106.0|109.0|112.0", "Na|as Ion|9.00|102.00|105.00|108.00|111.00|14.00",
          "Na|as Ion|14.0|11.0|115.0|118.0|121.0|124.0|127.0",
          "Na|as Ion|12.00|114.00|117.00|120.00|123.00|126.00|15.00"}},
        // The split first pass: Total the mix of the pass's permeate column and the split (columns 9 and
        // 35, 1 gpm each), front from the split stream, back from the first array's permeate; pass 2 as
        // without split.
        {5,
         2,
         1,
         {"Na|as Ion|4.0|8.0|103.0|106.0|22.00|35.00|102.00|105.00|14.00",
          "Na|as Ion|14.0|11.0|109.0|12.00|108.00|15.00"}},
        {5,
         4,
         4,
         {"Na|as Ion|4.0|8.0|103.0|106.0|109.0|112.0",
          "Na|as Ion|22.00|35.00|102.00|105.00|108.00|111.00|14.00",
          "Na|as Ion|14.0|11.0|115.0|118.0|121.0|124.0",
          "Na|as Ion|12.00|114.00|117.00|120.00|123.00|15.00"}},
    };
    for (const Case& c : cases) {
        setDesign(c.split, c.stages1, c.stages2);
        Document doc;
        build(doc, 2);
        const auto tables = tablesOf(doc);
        ASSERT_EQ(tables.size(), c.naRows.size()) << c.stages1 << "/" << c.stages2;
        for (std::size_t t = 0; t < tables.size(); ++t)
            EXPECT_EQ(labelled(*tables[t], "Na"), c.naRows[t])
                << c.stages1 << "/" << c.stages2 << " table " << t;
    }
}

TEST_F(WaterQualityTest, TotalOfASplitFirstPassIsItsFrontAndBackMixed) {
    // What goes on from pass 1 and what the split took (stream table columns 9 and 35 at 1 gpm each)
    // mixed: ions and TDS their means, the pH the mixed water's own, from its mixed carbonate at the pass
    // permeate's temperature.
    for (int stages : {2, 4}) {
        SCOPED_TRACE(stages);
        setDesign(5, stages, 0);
        design().grdSSpMain.grid().setNumber(MAIN_COL_PASS_PROD(1), ROW_TEMP, 25);
        Document doc;
        build(doc, 1);
        const TableBlock& perm = *tablesOf(doc).back();
        const int total = stages > 3 ? 3 : stages + 5;
        const auto at = [&](const std::string& label) {
            for (int r = 4; r <= perm.rows; ++r)
                if (perm.cell(r, 1).text == label) return perm.cell(r, total).text;
            return std::string("(none)");
        };
        const double mean = (MAIN_COL_PASS_PROD(1) + MAIN_COL_SPLIT) / 2.0; // 22
        app::engine::Column mixed{};
        for (int i = 1; i <= ION_COUNT; ++i)
            mixed[static_cast<std::size_t>(i)] = mean;
        mixed[ROW_TEMP] = 25;
        const platform::Calc pH = app::engine::streamAcidity(mixed).pH;
        ASSERT_TRUE(pH.ok());
        EXPECT_EQ(at("Boron"), app::frmReport::FormatNum(mean, 2));
        EXPECT_EQ(at("CO3"), app::frmReport::FormatNum(mean, 2));
        EXPECT_EQ(at("TDS"), app::frmReport::FormatNum(2000 + mean, 2));
        EXPECT_EQ(at("pH"), app::frmReport::FormatNum(pH.value, 2));
        EXPECT_NE(at("pH"), "7.46"); // not the back permeate's
        // The back permeate reads its own boron row.
        EXPECT_EQ(perm.cell(16, total + 2).text, "102.00");
    }
}

TEST_F(WaterQualityTest, RowsUnitsConversionsFeedDataAndHardness) {
    setDesign(0, 1, 1);
    platform::Grid& units = design().grdSSIons[0].grid();
    units.setText(IONS_COL_UNIT, ION_CA, "as CaCO3");
    units.setText(IONS_COL_UNIT, ION_K, "");
    // The raw water's hardness ions: as CaCO3 4.9943 + 4.1177 + 0.7288 + 2.2844 = 12.1251 (factors of the
    // data file: Ca 2.49713, Mg 4.11767, Ba 0.728771, Sr 1.1422), rounded once: 12.13 (the sum of the
    // two-decimal figures 4.99 + 4.12 + 0.73 + 2.28 would print 12.12).
    platform::Grid& main = design().grdSSpMain.grid();
    main.setNumber(MAIN_COL_RAW_FEED, ION_CA, 2);
    main.setNumber(MAIN_COL_RAW_FEED, ION_MG, 1);
    main.setNumber(MAIN_COL_RAW_FEED, ION_BA, 1);
    main.setNumber(MAIN_COL_RAW_FEED, ION_SR, 2);
    platform::Grid& info = design().grdSSFeedInfo.grid();
    info.setText(FEEDINFO_COL_TOTAL, FEEDINFO_ROW_SDI, "3.26");
    info.setText(FEEDINFO_COL_TOTAL, FEEDINFO_ROW_TOC, "");
    info.setNumber(FEEDINFO_COL_TOTAL, FEEDINFO_ROW_COD, 12);
    info.setNumber(FEEDINFO_COL_TOTAL, FEEDINFO_ROW_BOD, 1234.56);
    Document doc;
    build(doc, 2);
    const auto tables = tablesOf(doc);
    ASSERT_EQ(tables.size(), 2u);
    const TableBlock& t = *tables[0];
    ASSERT_EQ(t.rows, 26);
    const char* const labels[] = {"NH4",  "K",   "Na",  "Mg",  "Ca",    "Sr",  "Fe",   "Ba",
                                  "HCO3", "NO3", "Cl",  "F",   "Boron", "SO4", "SiO2", "CO2",
                                  "CO3",  "pH",  "TDS", "SDI", "TOC",   "COD", "BOD",  "Hardness"};
    for (int r = 0; r < 24; ++r)
        EXPECT_EQ(t.cell(r + 3, 1).text, labels[r]);
    // Columns: raw water 4, feed 8, concentrate array 3, total 9, permeate array 2, product 14.
    EXPECT_EQ(rowText(t, 4), "K||4.0|8.0|103.0|9.00|102.00|14.00");
    EXPECT_EQ(rowText(t, 7), "Ca|as CaCO3|5.0|20.0|257.2|22.47|254.71|34.96");
    EXPECT_EQ(rowText(t, 20), "pH|-|7.5|7.5|7.5|7.46|7.46|7.46");
    EXPECT_EQ(rowText(t, 21), "TDS|mg/L|2,004.0|2,008.0|2,103.0|2,009.00|2,102.00|2,014.00");
    EXPECT_EQ(rowText(t, 22), "SDI|-|3.3|-|-|-|-|-");
    EXPECT_EQ(rowText(t, 23), "TOC|mg/L|0.0|-|-|-|-|-");
    EXPECT_EQ(rowText(t, 24), "COD|mg/L|12.0|-|-|-|-|-");
    EXPECT_EQ(rowText(t, 25), "BOD|mg/L|1,234.6|-|-|-|-|-");
    EXPECT_EQ(rowText(t, 26), "Hardness|as CaCO3|12.13|67.89|874.03|76.37|865.55|118.80");
    // Pass 2 shows the total feed's data under its own raw water too.
    EXPECT_EQ(labelled(*tables[1], "BOD"), "BOD|mg/L|1,234.6|-|-|-|-|-");
}

TEST_F(WaterQualityTest, PageFrameFontsAndWhatIsLeftOut) {
    setDesign(0, 4, 2);
    {
        // No ion analysis, or no passes: not even a page.
        engine_test::setCheck(design().chkIonAnalysis, false);
        Document off;
        build(off, 2);
        EXPECT_TRUE(off.blocks().empty());
        engine_test::setCheck(design().chkIonAnalysis, true);
        Document none;
        build(none, 0);
        EXPECT_TRUE(none.blocks().empty());
    }
    Document doc;
    build(doc, 2);
    std::vector<std::string> kinds;
    for (const Block& block : doc.blocks()) {
        if (std::holds_alternative<PageBreakBlock>(block)) kinds.push_back("page");
        if (const auto* p = std::get_if<ParagraphBlock>(&block)) kinds.push_back("\"" + p->text + "\"");
        if (std::holds_alternative<TableBlock>(block)) kinds.push_back("table");
    }
    const std::vector<std::string> want{
        "page", "\"< Water Quality Details >\"", "\"\"", "\"<Pass 1>\"", "\"\"", "table", "\"\"", "table",
        "page", "\"< Water Quality Details >\"", "\"\"", "\"<Pass 2>\"", "\"\"", "table"};
    EXPECT_EQ(kinds, want);
    const auto& title = std::get<ParagraphBlock>(doc.blocks()[1]);
    EXPECT_EQ(title.font.sizePoints, 12);
    EXPECT_TRUE(title.font.bold);
    EXPECT_EQ(title.align, Align::Center);
    const auto& heading = std::get<ParagraphBlock>(doc.blocks()[3]);
    EXPECT_EQ(heading.font.sizePoints, 9);
    EXPECT_TRUE(heading.font.bold);
    EXPECT_EQ(heading.align, Align::Left);
    // Heads of a page's first table are bold, its body and the whole second table are not.
    const auto tables = tablesOf(doc);
    EXPECT_TRUE(tables[0]->cell(1, 5).font.bold);
    EXPECT_FALSE(tables[0]->cell(3, 1).font.bold);
    EXPECT_FALSE(tables[0]->cell(26, 3).font.bold);
    EXPECT_FALSE(tables[1]->cell(1, 3).font.bold);
    EXPECT_TRUE(tables[2]->cell(2, 5).font.bold);
    EXPECT_FALSE(doc.font().bold);
    EXPECT_EQ(doc.textAlign(), Align::Left);

    // A count or a stream cell that holds no number reads as 0: a pass without stages keeps its heading
    // and has no table; a value cell prints 0.
    design().grdSSpMainRes.grid().setText(RES_COL_PASS(1), RES_ROW_ARRAY_COUNT, "n/a");
    design().grdSSpMain.grid().setText(MAIN_COL_PASS1_LAST_PROD, ION_NA, "n/a");
    Document odd;
    build(odd, 2);
    const auto oddTables = tablesOf(odd);
    ASSERT_EQ(oddTables.size(), 1u); // pass 2 only, from array record 1 on
    EXPECT_EQ(labelled(*oddTables[0], "Na"), "Na|as Ion|0.0|11.0|103.0|106.0|12.00|102.00|105.00|15.00");
    int headings = 0;
    for (const Block& block : odd.blocks())
        if (const auto* p = std::get_if<ParagraphBlock>(&block)) headings += p->text == "<Pass 1>" ? 1 : 0;
    EXPECT_EQ(headings, 1);
    EXPECT_FALSE(odd.font().bold);
}

TEST_F(WaterQualityTest, WideTablesStayInsideTheMarginsOnThePageAndInTheRtf) {
    struct Case {
        double split;
        int stages;
    };
    // 17.3, 18.7, 20.1 and 21.5 cm of given widths on a 17 cm text width.
    for (const Case c : {Case{0, 3}, Case{5, 3}, Case{0, 10}, Case{5, 10}}) {
        setDesign(c.split, c.stages, 0);
        Document doc;
        build(doc, 1);
        const double right = doc.textRight() + 1e-6;
        for (const TableBlock* t : tablesOf(doc)) {
            EXPECT_GE(t->left, doc.textLeft());
            EXPECT_LE(t->left + std::accumulate(t->columnWidths.begin(), t->columnWidths.end(), 0.0), right)
                << c.split << "/" << c.stages;
        }
        for (const auto& page : doc.pages()) {
            for (const auto& op : page.ops) {
                if (op.kind == platform::printdoc::DrawOp::Kind::Text) continue;
                EXPECT_GE(std::min(op.x, op.x + op.width), doc.textLeft() - 1e-6);
                EXPECT_LE(std::max(op.x, op.x + op.width), right);
            }
        }
        int widest = 0;
        for (const std::string& word : printdoc_test::readRtf(platform::printdoc::rtfDocument(doc)).words)
            if (word.rfind("cellx", 0) == 0) widest = std::max(widest, std::stoi(word.substr(5)));
        EXPECT_LE(widest, doc.textRight() - doc.textLeft() + 1);
        EXPECT_GT(widest, 9000);
    }
}

TEST_F(WaterQualityTest, LocalizedAndEnglishDocumentsOfAProjectionCarryTheSameNumbers) {
    // The localized labels differ from the English ones, and so does the body size.
    const auto language = folder / "Local.ini";
    std::filesystem::copy_file(gstrLangFile, language);
    gstrLangFile = language.string();
    gIni::mWriteIni("REPORT", "RC011", "Etapa ", gstrLangFile);
    gIni::mWriteIni("REPORT", "RC002", "Paso", gstrLangFile);
    gIni::mWriteIni("REPORT", "RL010", "10", gstrLangFile);

    // Two passes of sea water with a split first pass, then a well water through four stages.
    engine_test::DesignPlan fourStages = engine_test::brackishDesign();
    fourStages.passes[0].arrays = {
        {"QV8040-HA", 6, 6}, {"QV8040-HA", 4, 6}, {"QV8040-HA", 3, 6}, {"QV8040-HA", 2, 6}};
    fourStages.feedGpm = 500;
    struct Case {
        engine_test::DesignPlan plan;
        IonAnalysis ions;
        const char* na; // the start of the raw water's Na and Mg rows: as entered, Mg as CaCO3
        const char* mg;
    };
    const Case cases[] = {{engine_test::twoPassDesign(), kSeaWater, "Na|as Ion|10,800.0|",
                           "Mg|as CaCO3|5,311.8|"}, // 1290 x 4.11767
                          {fourStages, kWellWater, "Na|as Ion|420.0|", "Mg|as CaCO3|156.5|"}}; // 38 x 4.11767
    for (const Case& c : cases) {
        const engine_test::DesignPlan& plan = c.plan;
        enterWithIons(plan, c.ions);
        engine_test::clearForRun();
        gResult::mFeedIonReSet(1, MAIN_COL_BASE_FEED);
        gResult::mResult();
        const int passes = gReport::mProjectionPasses();
        ASSERT_EQ(passes, static_cast<int>(plan.passes.size()));
        report().BuildReport2(passes);
        report().BuildReport(passes);

        const auto english = sectionTables(report().vp2, "< Water Quality Details >");
        const auto local = sectionTables(report().vp, "< Water Quality Details >");
        ASSERT_EQ(english.size(), 2u); // one and one table, or the two tables of four stages
        ASSERT_EQ(local.size(), english.size());
        for (std::size_t t = 0; t < english.size(); ++t) {
            ASSERT_EQ(local[t]->rows, english[t]->rows);
            ASSERT_EQ(local[t]->cols, english[t]->cols);
            for (int r = headRows(*english[t]) + 1; r <= english[t]->rows; ++r)
                EXPECT_EQ(rowText(*local[t], r), rowText(*english[t], r)) << "table " << t << " row " << r;
            EXPECT_EQ(english[t]->cell(headRows(*english[t]) + 1, 3).font.sizePoints, 9);
            EXPECT_EQ(local[t]->cell(headRows(*local[t]) + 1, 3).font.sizePoints, 10);
        }
        EXPECT_NE(rowText(*local[0], 2).find("Etapa 1"), std::string::npos);
        EXPECT_NE(rowText(*english[0], 2).find("Stage1"), std::string::npos);
        // The numbers are the projection's: the raw water's Na as entered, Mg shown as CaCO3.
        EXPECT_EQ(labelled(*english[0], "Na").rfind(c.na, 0), 0u) << labelled(*english[0], "Na");
        EXPECT_EQ(labelled(*english[0], "Mg").rfind(c.mg, 0), 0u) << labelled(*english[0], "Mg");
    }
}

} // namespace
} // namespace report_test
