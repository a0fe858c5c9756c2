// Figures a projection cannot form, from the Result command to the result window and both report
// documents. A feed with hardly any bicarbonate leaves none in pass 2 at the tables' four decimals: the pH
// of its streams, their alkalinity, LSI, S&DSI and SiO2 saturation show "n/a" (never 0.00, which reads
// as a value) and raise no warning, while everything that is known shows as before.
#include "app/engine/engine_tables.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "app/tables/unknown_value.h"
#include "platform/base/number_parse.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"

namespace report_test {
namespace {

using namespace app::tables;

constexpr const char* kNa = "n/a";

class UnknownFigures : public ReportSectionTest {
public:
    void SetUp() override {
        ReportSectionTest::SetUp();
        IonAnalysis ions = kWellWater;
        ions[ION_HCO3] = 0.003;
        ions[ION_CO3] = 0;
        enterWithIons(engine_test::twoPassDesign(), ions);
        design().cmdPJT_Click(1);
        ASSERT_EQ(gReport::mProjectionPasses(), 2);
        // The case this guards: pass 1 keeps some carbonate, pass 2 none at all.
        ASSERT_FALSE(isUnknown(streams(), MAIN_COL_PASS_CONC(1), ROW_PH));
        for (int col : {MAIN_COL_PASS_FEED(2), MAIN_COL_PASS_PROD(2), MAIN_COL_PASS_CONC(2)})
            ASSERT_TRUE(isUnknown(streams(), col, ROW_PH)) << col;
        ASSERT_TRUE(isUnknown(mainRes(), RES_COL_PASS(2), RES_ROW_LSI));
    }
    bool raised(int row) { return result().grdSSEWMsg.grid().text(MSG_COL_FLAG, row) == "1"; }
};

TEST_F(UnknownFigures, ResultWindowShowsTheMarkAndChecksNothingOnIt) {
    app::frmResult& w = result();
    const platform::Grid& ions = w.grdSSIonRes[1].grid();
    const platform::Grid& scale = w.grdSSLESRes.grid();
    const int phCol = ROW_PH - IONRES_SPLIT_ROW, alkCol = ROW_TOT_ALK - IONRES_SPLIT_ROW;
    const int tdsCol = ROW_TDS - IONRES_SPLIT_ROW;

    // Pass 1 as the window opens: its feed and concentrate have a pH, and the LSI is a number.
    w.sstResult.userPickTab(0);
    EXPECT_EQ(ions.displayText(phCol, 1),
              gDisplay::mFormatNumber(streams().numberOr(MAIN_COL_PASS_FEED(1), ROW_PH, -1)));
    EXPECT_NE(ions.displayText(phCol, 3), kNa);
    const double lsi1 = mainRes().numberOr(RES_COL_PASS(1), RES_ROW_LSI, 99);
    ASSERT_LT(lsi1, -0.2) << "so that no warning is expected in pass 1 either";
    // With three decimals, as the table's other rows show theirs.
    const std::string shownLsi = scale.displayText(1, LESRES_ROW_LSI);
    EXPECT_NEAR(platform::toNumber(shownLsi).value_or(99), lsi1, 5e-4);
    EXPECT_EQ(shownLsi.size() - shownLsi.find('.'), 4u) << shownLsi;

    // Pass 2: the pH and alkalinity of feed, permeate and concentrate are marked; the TDS is shown.
    w.cmdPass2_Click();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(ions.displayText(phCol, i), kNa) << i;
        EXPECT_EQ(ions.displayText(alkCol, i), kNa) << i;
        EXPECT_EQ(ions.displayText(tdsCol, i),
                  gDisplay::mFormatNumber(streams().numberOr(MAIN_COL_PASS_FEED(2) + i - 1, ROW_TDS, -1)))
            << i;
    }
    // The unit button converts the ions and leaves the marks alone.
    w.cmdResScanUnit_Click();
    EXPECT_EQ(ions.displayText(phCol, 3), kNa);

    // The indices and the SiO2 saturation hang on the pH; the other saturations and the ionic strength do
    // not.
    for (int row : {LESRES_ROW_LSI, LESRES_ROW_SDSI, LESRES_ROW_FIRST_SAT + 1})
        EXPECT_EQ(scale.displayText(1, row), kNa) << row;
    for (int row : {LESRES_ROW_FIRST_SAT, LESRES_ROW_FIRST_SAT + 2, LESRES_ROW_IONIC}) {
        EXPECT_NE(scale.displayText(1, row), kNa) << row;
        EXPECT_TRUE(platform::toNumber(scale.displayText(1, row)).has_value()) << row;
    }
    // None of them raises its warning or turns red.
    const int base = MSG_ROW_SCALE_BASE(2);
    for (const auto& [message, row] :
         {std::pair{base + 5, LESRES_ROW_LSI}, std::pair{base + 6, LESRES_ROW_SDSI},
          std::pair{base + 1, LESRES_ROW_FIRST_SAT + 1}}) {
        EXPECT_FALSE(raised(message)) << message;
        EXPECT_EQ(scale.foreColor(1, row), (platform::Rgb{0, 0, 0})) << row;
    }
}

TEST_F(UnknownFigures, BothReportDocumentsPrintTheMark) {
    report().BuildReport2(2);
    report().BuildReport(2);
    for (const Document* document :
         {static_cast<const Document*>(&report().vp2), static_cast<const Document*>(&report().vp)}) {
        SCOPED_TRACE(document == &report().vp2 ? "English" : "localized");

        // Water quality: pass 1 (split, three head rows) and pass 2, one table each. Every stream of pass
        // 2 lacks carbonate, so its whole pH row is marked; its TDS row is not.
        const auto quality = sectionTables(*document, "< Water Quality Details >");
        ASSERT_EQ(quality.size(), 2u);
        auto row = [](const TableBlock& t, const std::string& label) {
            for (int r = 1; r <= t.rows; ++r)
                if (t.cell(r, 1).text == label) return rowOf(t, r);
            return std::vector<std::string>{};
        };
        const auto ph1 = row(*quality[0], "pH"), ph2 = row(*quality[1], "pH"), tds2 = row(*quality[1], "TDS");
        ASSERT_EQ(ph2.size(), static_cast<std::size_t>(quality[1]->cols));
        EXPECT_NE(ph1[2], kNa) << "the raw water";
        EXPECT_NE(ph1[3], kNa) << "the feed";
        for (std::size_t c = 2; c < ph2.size(); ++c) {
            EXPECT_EQ(ph2[c], kNa) << "column " << c + 1;
            EXPECT_NE(tds2[c], kNa) << "column " << c + 1;
        }

        // Scale calculation: pH, LSI, S&DSI and SiO2 of pass 2's three streams (columns 5 to 7) are
        // marked; its CaSO4 and TDS, and pass 1's LSI, are not.
        const TableBlock* scale = nullptr;
        for (const TableBlock* t : tablesOf(*document))
            if (t->rows == 15 && t->cols == 7 && t->cell(3, 1).text == "pH") scale = t;
        ASSERT_NE(scale, nullptr);
        for (int col = 5; col <= 7; ++col) {
            for (int sourceRow : {SCALE_ROW_PH, SCALE_ROW_LSI, SCALE_ROW_SDSI, SCALE_ROW_SIO2})
                EXPECT_EQ(scale->cell(sourceRow + 2, col).text, kNa) << sourceRow << " / " << col;
            for (int sourceRow : {SCALE_ROW_TDS, SCALE_ROW_CASO4})
                EXPECT_NE(scale->cell(sourceRow + 2, col).text, kNa) << sourceRow << " / " << col;
        }
        for (int col = 2; col <= 4; ++col)
            EXPECT_NE(scale->cell(SCALE_ROW_LSI + 2, col).text, kNa) << col;

        // Nothing unknown is recommended against.
        for (const std::string& line : paragraphsOf(*document)) {
            EXPECT_EQ(line.find("High LSI"), std::string::npos) << line;
            EXPECT_EQ(line.find("High S&DSI"), std::string::npos) << line;
            EXPECT_EQ(line.find("SiO2 Exceeds"), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace report_test
