// Plants as a user saved them (tests/data/plants), opened, projected and printed: the report prints each
// stream as the result window shows it. A seawater plant with a permeate split (its pass-1 permeate is
// one stream of front and back), the same plant dosed before both passes (every figure rounded once),
// and a well-water plant with an array recycle (array 1's feed is the mix of what enters it).
#include "app/engine/columns.h"
#include "app/report/frmReport.h"
#include "app/report/gReport.h"
#include "app/results/frmResult.h"
#include "app/results/gDisplay.h"
#include "app/results/result_rows.h"
#include "platform/base/number_parse.h"
#include "tests/app/projectfile/project_fixture.h"
#include "tests/app/report/quality_fixture.h"
#include "tests/app/report/report_sections_fixture.h"

#include <cstdlib>
#include <optional>

namespace report_test {
namespace {

using namespace app::tables;
using platform::forms::MsgAnswer;

double number(const std::string& text) {
    return platform::toNumber(text).value_or(-1e9);
}

class OpenedPlants : public project_test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        // The report's export goes to the cache folder: this test's own.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        savedCache_ = cache != nullptr ? std::optional<std::string>(cache) : std::nullopt;
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        w().show();
    }
    void TearDown() override {
        ProjectTest::TearDown();
        if (savedCache_)
            ::setenv("XDG_CACHE_HOME", savedCache_->c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }

    // Opens the plant, runs Result and builds the English report.
    void openAndPrint(const std::string& name) {
        const std::string file = project(name);
        project_test::writeFile(
            file, project_test::readFile(std::string(VELDRA_TEST_DATA_DIR) + "/plants/" + name));
        services.messageBoxes.queueAnswer(MsgAnswer::No); // save the project shown first?
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();
        ASSERT_EQ(gstrFileName, file);
        w().cmdPJT_Click(1);
        passes_ = gReport::mProjectionPasses();
        ASSERT_GT(passes_, 0) << (messageTexts().empty() ? "" : messageTexts().back());
        report().BuildReport2(passes_);
    }

    static app::frmReport& report() { return app::appWindow<app::frmReport>(); }
    static app::frmResult& result() { return app::appWindow<app::frmResult>(); }
    static const platform::Grid& totals() { return result().grdSSPassRes[0].grid(); }
    static const platform::Grid& streams() { return w().grdSSpMain.grid(); }

    const TableBlock& qualityTable(int pass) {
        return *sectionTables(report().vp2, "< Water Quality Details >")[static_cast<std::size_t>(pass - 1)];
    }
    // The report's element table of a pass and its scale-calculation table.
    const TableBlock& elementTable(int pass) {
        return *sectionTables(report().vp2, "< Projection Results >")[static_cast<std::size_t>(3 * pass - 1)];
    }
    const TableBlock& scaleTable() { return *sectionTables(report().vp2, "< Additional Information >")[0]; }

    static std::string at(const TableBlock& t, const std::string& row, int col) {
        return cellText(t, rowLabelled(t, row), col);
    }
    // The flow (m3/h) and TDS of a diagram position's tip, by the start of its tag.
    static std::pair<double, double> tip(const std::string& tag) {
        const auto& positions = result().lblPos;
        for (int n = 1; n <= positions.ubound(); ++n) {
            if (!positions.exists(n) || positions[n].tag().rfind(tag, 0) != 0) continue;
            const std::string text = positions[n].tipText();
            const std::size_t flow = text.find("Flow : ") + 7, tds = text.find("TDS : ") + 6;
            return {number(text.substr(flow, text.find(",   ", flow) - flow)),
                    number(text.substr(tds, text.find(",   ", tds) - tds))};
        }
        ADD_FAILURE() << "no position tagged " << tag;
        return {};
    }

    int passes_ = 0;

private:
    std::optional<std::string> savedCache_;
};

TEST_F(OpenedPlants, SplitPlantsPassOnePermeateIsOneStream) {
    // Seawater, 66.67 m3/h at 45 %, 6 m3/h split off the front of pass 1. The total permeate prints the
    // totals row's 207.48 mg/L (not 207.49), and the mixed water's pH 6.15, not the back permeate's 6.20.
    openAndPrint("split.zok3");
    gDisplay::mShowPass(1);
    const TableBlock& quality = qualityTable(1);
    const int total = columnHeaded(quality, 2, "Total");
    const int front = columnHeaded(quality, 3, "front"), back = front + 1;
    EXPECT_EQ(at(quality, "TDS", total), totals().displayText(PASSRES_COL_PERM_TDS, 1));
    const TableBlock& elements = elementTable(1);
    EXPECT_EQ(at(elements, "Total", 9), totals().displayText(PASSRES_COL_PERM_TDS, 1));

    // Its ions are front and back mixed by their flows (the diagram's split and rest), each from
    // two-decimal figures: within a hundredth.
    const auto [splitFlow, splitTds] = tip("2S");
    const auto [restFlow, restTds] = tip("1I");
    ASSERT_GT(splitFlow, 0);
    for (const char* ion : {"Na", "Cl", "HCO3", "Boron", "SO4"}) {
        SCOPED_TRACE(ion);
        const double mixed =
            (splitFlow * number(at(quality, ion, front)) + restFlow * number(at(quality, ion, back))) /
            (splitFlow + restFlow);
        EXPECT_NEAR(number(at(quality, ion, total)), mixed, 0.01);
    }
    // Its pH is the mixed water's: between the front's and the back's, not the back's.
    const double pH = number(at(quality, "pH", total));
    const double frontPh = number(at(quality, "pH", front)), backPh = number(at(quality, "pH", back));
    ASSERT_LT(frontPh + 0.1, backPh);
    EXPECT_GT(pH, frontPh + 0.05);
    EXPECT_LT(pH, backPh - 0.01);
}

TEST_F(OpenedPlants, DosedPlantsFiguresAreRoundedOnce) {
    // The split plant with H2SO4 to pH 7.0 before pass 1 and NaOH to pH 10 before pass 2: the pass-2 feed
    // of 258.749 mg/L prints 258.7 on the water-quality page as in the element table (not 258.8, which
    // 258.75 rounded again would give).
    openAndPrint("split_ph.zok3");
    ASSERT_EQ(passes_, 2);
    const TableBlock& scale = scaleTable();
    const int tdsRow = rowLabelled(scale, "TDS (mg/L)");
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        // The scale page's three decimals, rounded once more to the one decimal of the other pages.
        const auto once = [&](int col) { return app::frmReport::FormatNum(cellText(scale, tdsRow, col), 1); };
        const TableBlock& quality = qualityTable(pass);
        const std::string feed = at(quality, "TDS", columnHeaded(quality, 1, "Feed\r\nWater"));
        EXPECT_EQ(feed, once(3 * pass));
        EXPECT_EQ(elementTable(pass).cell(3, 8).text, feed);
        // The last stage's concentrate stands just before the total permeate.
        EXPECT_EQ(at(quality, "TDS", columnHeaded(quality, 2, "Total") - 1), once(3 * pass + 1));
    }
    // The element table's osmotic pressures have three decimals of their own, never a padding 0.
    const TableBlock& elements = elementTable(2);
    int padded = 0, rows = 0;
    for (int r = 3; r <= elements.rows; ++r) {
        const std::string osmotic = elements.cell(r, 11).text;
        if (osmotic.empty()) continue;
        ++rows;
        if (osmotic.back() == '0') ++padded;
    }
    EXPECT_LT(padded, rows / 2);
}

TEST_F(OpenedPlants, ArrayOnesFeedIsTheMixOfWhatEntersIt) {
    // Well water, 40 m3/h, arrays 3-2, 5 m3/h from array 2 back to array 1. Array 1's feed is the mix of
    // the raw water and the recycle at the scale page's TDS: (40 x 1,697.140 + 5 x 6,707.396) / 45 gives
    // 2,253.835, which the totals row, the diagram and the scale page show alike. The raw water's TDS is the
    // sum of its ions, not the feed box's two-decimal text.
    openAndPrint("recycle.zok3");
    gDisplay::mShowPass(1);
    app::engine::Column raw{};
    app::engine::readColumn(streams(), MAIN_COL_RAW_FEED, raw, ION_COUNT);
    EXPECT_NEAR(streams().numberOr(MAIN_COL_RAW_FEED, ROW_TDS, 0), app::engine::tdsWithoutCarbonate(raw),
                1e-9);

    // The streams the diagram shows entering array 1, at its flows, with the scale page's TDS.
    const TableBlock& scale = scaleTable();
    const int tdsRow = rowLabelled(scale, "TDS (mg/L)");
    const double rawTds = number(cellText(scale, tdsRow, 2));
    const double recycledTds = number(cellText(scale, tdsRow, 4)); // the concentrate it is drawn from
    const double rawFlow = tip("1F2").first, recycledFlow = tip("1R").first;
    ASSERT_GT(recycledFlow, 0);
    const double mixed = (rawFlow * rawTds + recycledFlow * recycledTds) / (rawFlow + recycledFlow);
    const std::string feed = totals().displayText(PASSRES_COL_FEED_TDS, 1);
    EXPECT_EQ(app::frmReport::FormatNum(mixed, 2), feed);
    EXPECT_EQ(tip("1F3").second, number(feed));
    EXPECT_EQ(app::frmReport::FormatNum(cellText(scale, tdsRow, 3), 2), feed);
}

TEST_F(OpenedPlants, AReportOnScreenIsAlwaysTheProjectsLastResult) {
    // A report left open goes with the figures it shows: after another Result, Open, Save As or case
    // switch, Print builds the new one (never a report of one project headed with another's name).
    const auto printed = [&] {
        gReport::mShowReport();
        EXPECT_TRUE(report().isLoaded());
        return report().vp2.header();
    };
    const auto feedTds = [&] {
        gDisplay::mShowPass(1);
        return std::make_pair(elementTable(1).cell(3, 8).text,
                              app::frmReport::FormatNum(totals().displayText(PASSRES_COL_FEED_TDS, 1), 1));
    };
    openAndPrint("recycle.zok3");
    EXPECT_NE(printed().find("File Name: recycle.zok3"), std::string::npos);

    // Save As gives the project another name: the open report goes, the next one carries the name.
    services.fileDialogs.queueSave(project("renamed.zok3"));
    mainWindow().mnuSaveAs_Click();
    ASSERT_EQ(gstrFileName, project("renamed.zok3"));
    EXPECT_FALSE(report().isLoaded());
    EXPECT_NE(printed().find("File Name: renamed.zok3"), std::string::npos);

    // A case switch, to a case added as a copy and back.
    w().cmdPJT_Click(4);
    EXPECT_TRUE(report().isLoaded()); // adding a case shows the same inputs under a new number
    w().cboCase_DropDown();
    w().cboCase.setListIndex(0);
    EXPECT_FALSE(report().isLoaded());
    // The figures shown were projected before the switch: nothing to print until this case's Result.
    EXPECT_FALSE(result().cmdRES[0].enabled());
    w().cmdPJT_Click(1);
    EXPECT_TRUE(result().cmdRES[0].enabled());
    printed();

    // Open: another project; its Result, printed, is its own.
    const std::string file = project("split.zok3");
    project_test::writeFile(file,
                            project_test::readFile(std::string(VELDRA_TEST_DATA_DIR) + "/plants/split.zok3"));
    services.messageBoxes.queueAnswer(MsgAnswer::No);
    services.fileDialogs.queueOpen(file);
    mainWindow().mnuOpen_Click();
    ASSERT_EQ(gstrFileName, file);
    EXPECT_FALSE(report().isLoaded());
    // Nothing of the plant before is left to print under this one's name.
    EXPECT_FALSE(result().cmdRES[0].enabled());
    w().cmdPJT_Click(1);
    EXPECT_TRUE(result().cmdRES[0].enabled());
    printed();
    // A new Result: the report of the last one goes as its figures do.
    w().cmdPJT_Click(1);
    EXPECT_FALSE(report().isLoaded());
    EXPECT_NE(printed().find("File Name: split.zok3"), std::string::npos);
    const auto [reported, shown] = feedTds();
    EXPECT_EQ(reported, shown);
    EXPECT_EQ(reported, "35,178.8"); // the seawater's, not the well water's 2,253.8
}

} // namespace
} // namespace report_test
