// The new-project template: the staged file is what the defaults code makes today, and File New
// with it gives the same inputs as a freshly loaded design window.
#include "project_fixture.h"

#include "app/frame/frame_support.h"
#include "app/projectfile/project_template.h"
#include "app/tables/gInit.h"
#include "platform/base/number_parse.h"

namespace project_test {
namespace {

class Template : public ProjectTest {};

TEST_F(Template, TheStagedTemplateIsWhatTheDefaultsMake) {
    const std::string staged = readFile(fs::path(VELDRA_STAGE_DIR) / "bin" / "DataInit.dat");
    ASSERT_FALSE(staged.empty());
    EXPECT_EQ(projectTemplateText(), staged)
        << "the defaults changed: rebuild so that bin/DataInit.dat is made again";
    // Every key of a case is there, the text keys too: a missing one would empty its box.
    for (const char* line :
         {"\r\nPTB00000=\r\n", "\r\nPTB00008=\r\n", "\r\nSTB00006=\r\n", "\r\nSTB00007=\r\n",
          "\r\nSTB00000=75.00\r\n", "\r\nMSS00201=75\r\n", "\r\nCASE=1\r\n"})
        EXPECT_NE(staged.find(line), std::string::npos) << line;
}

TEST_F(Template, NewGivesTheInputsOfAFreshWindow) {
    mFormToCase(1);
    const auto fresh = column(1);
    w().txtSysRecv.setText("60");
    w().txtPJTName.setText("work");
    w().chkScale[1].setChecked(true);
    w().cboUnit[0].setListIndex(2);
    w().grdSSIons[0].grid().setNumber(1, ION_CA, 80);
    services.messageBoxes.queueAnswer(platform::forms::MsgAnswer::No);
    mainWindow().mnuNew_Click();
    mFormToCase(1);
    const auto renewed = column(1);
    // The reader gives numbers in their shortest form ("100.00" comes back "100") and an ion value it
    // finds empty as 0.
    const auto same = [](const std::string& a, const std::string& b) {
        const auto x = platform::toNumber(a.empty() ? "0" : a);
        const auto y = platform::toNumber(b.empty() ? "0" : b);
        return a == b || (x && y && *x == *y);
    };
    for (int row = 1; row <= CASE_ROWS; ++row) {
        // With pH adjustment off, the target pH is the scaling calculation's, which New's re-checks run.
        if (row == CASE_ROW_SCALE_ADJ_PH) continue;
        const std::string& was = fresh[static_cast<std::size_t>(row)];
        const std::string& is = renewed[static_cast<std::size_t>(row)];
        const bool ion = (row - 1) % 28 >= 10 && row <= CASE_ROW_ION(2, ION_COUNT);
        EXPECT_TRUE(ion ? same(was, is) : same(was, is) && !was.empty() == !is.empty())
            << row << " " << caseRowHeading(row) << ": \"" << was << "\" became \"" << is << "\"";
    }
    EXPECT_EQ(w().txtPJTDate.text(), app::todayShortDate());
}

} // namespace
} // namespace project_test
