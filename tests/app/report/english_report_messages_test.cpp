// The English report of a session in another language: its error, projection and scale lines are
// English, taken from the English language file with the figures, units and models of the projection,
// while the localized report keeps the user's language.
#include "app/frame/gLanguage.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"

#include <algorithm>

namespace report_test {
namespace {

using namespace app::tables;

class EnglishReportOfAJapaneseSession : public ReportSectionTest {
public:
    void SetUp() override {
        ReportSectionTest::SetUp();
        gstrLanguage = "Japanese";
        gstrLangFile = gLanguage::languageFilePath();
        gLanguage::mApplyResultLanguage();
    }
    platform::Grid& messages() { return result().grdSSEWMsg.grid(); }
    bool raised(int row) { return messages().text(MSG_COL_FLAG, row) == "1"; }
    static bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(EnglishReportOfAJapaneseSession, PrintsEnglishErrorAndWarningLines) {
    // A well-water plant whose second pass runs out of pressure (an error), with a maximum element feed
    // flow of QV8040-HA lowered to 60 gpm, below the 69 gpm its first elements take (a projection
    // warning), and a concentrate that scales (scale warnings).
    platform::Grid& data = design().grdSSData.grid();
    for (int row = DATA_ROW_FIRST_ELEMENT; row <= data.rowCount(); ++row)
        if (data.text(DATA_COL_MODEL, row) == "QV8040-HA") data.setNumber(DATA_COL_MAX_ELEM_FEED, row, 60);
    engine_test::DesignPlan plant;
    plant.feedGpm = 310.0 / 0.75;
    plant.feedTds = 2000;
    plant.splitGpm = 30;
    plant.passes = {
        engine_test::PassPlan{75, {{"QV8040-HA", 6, 6}, {"QV8040-HA", 4, 6}, {"QV8040-HA", 3, 6}}},
        engine_test::PassPlan{30, {{"QV8040-LPA", 4, 6}, {"QV8040-LPA", 3, 6}}}};
    enterWithIons(plant, kWellWater);
    // The error opens the warnings window by itself; it is closed at once.
    services.formHost.queueModal([](platform::forms::Form& form) { form.unload(); });
    design().cmdPJT_Click(1);
    EXPECT_EQ(services.formHost.pendingScripts(), 0u);
    const int feedFlow = MSG_ROW_WARN_BASE(1), baso4 = MSG_ROW_SCALE_BASE(1) + 3,
              lsi = MSG_ROW_SCALE_BASE(1) + 5;
    for (int row : {MSG_ROW_PRESSURE_ERROR(2), feedFlow, baso4, lsi})
        ASSERT_TRUE(raised(row)) << row;
    // The table holds the session's language.
    EXPECT_EQ(messages().text(MSG_COL_PASS, MSG_ROW_PRESSURE_ERROR(2)), "第2パス");

    report().BuildReport2(2);
    report().BuildReport(2);
    const std::vector<std::string> english = paragraphsOf(report().vp2);
    const std::vector<std::string> localized = paragraphsOf(report().vp);
    const auto value = [&](int row) { return messages().text(MSG_COL_VALUE, row); };
    for (const std::string& line :
         {std::string("Error! The feed pressure does not carry the concentrate to the end of Pass2"),
          "Warning! Maximum Recommended Feed Flow has been Exceeded (Limit: " + value(feedFlow) +
              " GPM), QV8040-HA at Pass1",
          "Warning! Concentrate BaSO4 Exceeds " + value(baso4) + "% of Saturation",
          std::string("Warning! High LSI, LSI > -0.2 Scale inhibitor and/or pH adjustment is required.")})
        EXPECT_TRUE(has(english, line)) << line;
    for (const std::string& line : english)
        for (const char* japanese : {"エラー", "警告", "パス", "飽和度"})
            EXPECT_EQ(line.find(japanese), std::string::npos) << line;
    // The localized document keeps the user's language.
    EXPECT_TRUE(has(localized, "エラー! 供給圧力では濃縮水をパスの終端まで送れません: 第2パス"));
    EXPECT_TRUE(has(localized, "警告! 濃縮水の BaSO4 が超過: " + value(baso4) + "% (飽和度)"));
}

} // namespace
} // namespace report_test

namespace report_test {
namespace {

// Every text of a document: paragraphs, table cells, export texts, header and footer.
std::vector<std::string> allTexts(const Document& doc) {
    std::vector<std::string> texts{doc.header(), doc.footer()};
    for (const auto& block : doc.blocks()) {
        if (const auto* p = std::get_if<platform::printdoc::ParagraphBlock>(&block)) texts.push_back(p->text);
        if (const auto* raw = std::get_if<platform::printdoc::RawBlock>(&block)) texts.push_back(raw->text);
        if (const auto* t = std::get_if<TableBlock>(&block))
            for (int r = 1; r <= t->rows; ++r)
                for (int c = 1; c <= t->cols; ++c)
                    texts.push_back(t->cell(r, c).text);
    }
    return texts;
}

// A two-pass plant with everything the report can print a word for: a dose before each pass, post
// treatment, antiscalant, the split, pass 2's blending and array recycle, scaling warnings.
class EnglishReportOfAnySession : public ReportSectionTest,
                                  public ::testing::WithParamInterface<const char*> {
public:
    std::vector<std::string> englishReportIn(const char* language) {
        gstrLanguage = language;
        gLanguage::mApplyMainLanguage();
        gLanguage::mApplyResultLanguage();
        engine_test::DesignPlan plant;
        plant.feedGpm = 310.0 / 0.75;
        plant.feedTds = 2000;
        plant.splitGpm = 30;
        engine_test::PassPlan second{80, {{"QV8040-LPA", 2, 6}, {"QV8040-LPA", 1, 6}}};
        second.recycleFrom = 2;
        second.recycleTo = 1;
        second.recycleGpm = 5;
        second.blendGpm = 5;
        plant.passes = {engine_test::PassPlan{75, {{"QV8040-HA", 6, 6}, {"QV8040-HA", 4, 6}}}, second};
        enterWithIons(plant, kWellWater);
        app::frmSubMain& d = design();
        adjustFirstPass();
        adjustSecondPass(2, "8.5", "50");
        tick(d.chkSystem[6], true);
        d.cboSysChem[1].setListIndex(2);
        d.txtSysPostAdjusted.setText("8");
        d.txtSysPostConc.setText("100");
        tick(d.chkScale[2], true);
        d.txtModel.setText("AS-100");
        d.txtManuF.setText("Maker");
        d.txtDoRate.setText("3");
        d.cmdPJT_Click(1);
        report().BuildReport2(2);
        return allTexts(report().vp2);
    }
};

TEST_P(EnglishReportOfAnySession, PrintsWhatTheEnglishSessionPrints) {
    const std::vector<std::string> english = englishReportIn("English");
    const std::vector<std::string> other = englishReportIn(GetParam());
    ASSERT_EQ(other.size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(other[i], english[i]);
    // Nothing of the session's script either.
    for (const std::string& text : other)
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80;
        })) << text;
    // The lines the plant was built for are there to compare: every consumption line and a warning.
    for (const char* start :
         {"Pass 1 : HCl", "Pass 2 : NaOH", "Post Treatment : NaOH", "AS-100 (Maker)", "Warning! "}) {
        const auto line = std::find_if(other.begin(), other.end(),
                                       [&](const std::string& t) { return t.rfind(start, 0) == 0; });
        EXPECT_NE(line, other.end()) << start;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, EnglishReportOfAnySession,
                         ::testing::Values("Japanese", "Korean", "Chinese"));

} // namespace
} // namespace report_test
