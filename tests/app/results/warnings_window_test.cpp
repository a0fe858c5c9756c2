// The warnings window: its three boxes laid out from the message table (the layout examples of the
// window's design), its lines, and dragging by its body.
#include "tests/app/results/result_fixture.h"

#include "app/results/frmResWarning.h"

#include <vector>

namespace result_test {
namespace {

// Checks the warnings window through the same click that opens it in the result window. Each test
// resets the message table the tests share, flags rows in it, queues a script for the modal window
// and then clicks, so the script runs while the window is up and must close it itself. Positions,
// heights and captions are compared exactly, against values that follow from how many rows are
// flagged.
class WarningsWindow : public ResultTest {
protected:
    struct Layout {
        double tops[3], heights[3], window;
        std::vector<std::string> lines;
    };
    // Shows the window from the counter button, reads its layout and closes it with OK.
    Layout show() {
        Layout layout{};
        // Queued before the click below, because the script must be waiting when the modal window
        // opens; it fills `layout` by reference before the click returns.
        services.formHost.queueModal([&](platform::forms::Form& form) {
            auto& w = static_cast<app::frmResWarning&>(form);
            for (int box = 0; box <= 2; ++box) {
                layout.tops[box] = w.sapMsgBox[box].top();
                layout.heights[box] = w.sapMsgBox[box].height();
            }
            layout.window = w.height();
            w.lblSMsg.forEach([&](platform::forms::Label& l) {
                // Index 0 is skipped, so an empty table yields no lines.
                if (l.index() > 0) layout.lines.push_back(l.caption());
            });
            // These lines come after those of `lblSMsg`, so `lines` does not follow row order:
            // with rows 1, 3 and 13 flagged, row 3 comes last.
            w.lblPWMsg.forEach([&](platform::forms::Label& l) {
                if (l.index() > 0) layout.lines.push_back(l.caption());
            });
            w.cmdOK_Click();
        });
        result().cmdErrWarn_Click();
        // Shows that the script ran; otherwise the zeros in `layout` would be compared.
        EXPECT_EQ(services.formHost.pendingScripts(), 0u);
        return layout;
    }
    void raise(int row) { messages().setText(MSG_COL_FLAG, row, "1"); }
};

// Rows 1 and 2 fill box 0, rows 3 to 12 box 1, rows 13 to 26 box 2. The expected heights fit 800 +
// 300 per line in the outer boxes (at least 1100) and 800 + 500 per line in the middle one (at
// least 1000). Boxes lie 225 apart with 120 below the last: rows 3 and 6 give 1445 + 1800 + 225 =
// 3470, and 3470 + 1100 + 120 = 4690.
TEST_F(WarningsWindow, BoxesGrowWithTheirLines) {
    gDisplay::mResetMessageTable();
    const struct {
        std::vector<int> rows;
        double tops[3], heights[3], window;
    } cases[] = {
        {{}, {120, 1445, 2670}, {1100, 1000, 1100}, 3890},
        {{3, 6}, {120, 1445, 3470}, {1100, 1800, 1100}, 4690},
        {{1, 2}, {120, 1745, 2970}, {1400, 1000, 1100}, 4190},
        {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {120, 1445, 7470}, {1100, 5800, 1100}, 8690},
        {{13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
         {120, 1445, 2670},
         {1100, 1000, 5000},
         7790},
    };
    for (const auto& c : cases) {
        // Clears the flags of the previous case, whose lines would otherwise add to the heights.
        gDisplay::mResetMessageTable();
        for (int row : c.rows)
            raise(row);
        const Layout layout = show();
        for (int box = 0; box <= 2; ++box) {
            EXPECT_EQ(layout.tops[box], c.tops[box]) << box;
            EXPECT_EQ(layout.heights[box], c.heights[box]) << box;
        }
        EXPECT_EQ(layout.window, c.window);
    }
    // The same table twice gives the same window.
    EXPECT_EQ(show().window, 7790);
}

TEST_F(WarningsWindow, LinesJoinTheirRowsColumns) {
    gDisplay::mResetMessageTable();
    raise(1);
    messages().setText(MSG_COL_VALUE, 3, "75.00");
    // The unit text carries its own spacing and closing bracket, so the plain join gives "75.00
    // GPM), QV8040-HA".
    messages().setText(MSG_COL_UNIT, 3, " GPM), ");
    messages().setText(MSG_COL_MODEL, 3, "QV8040-HA");
    raise(3);
    messages().setText(MSG_COL_VALUE, 13, "120.00");
    raise(13);
    const Layout layout = show();
    // Stops the test here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(layout.lines.size(), 3u);
    // Error lines: text and pass; scale lines: no pass text; projection lines: all of it.
    EXPECT_EQ(layout.lines[0], "Error! VELDRA Can't get the flow to Converge in Pass1");
    EXPECT_EQ(layout.lines[1], "Warning! Concentrate CaSO4 Exceeds 120.00% of Saturation");
    EXPECT_EQ(
        layout.lines[2],
        "Warning! Maximum Recommended Feed Flow has been Exceeded (Limit: 75.00 GPM), QV8040-HA at Pass1");
}

TEST_F(WarningsWindow, DraggedByItsBodyAndItsLines) {
    gDisplay::mResetMessageTable();
    raise(13);
    services.formHost.queueModal([&](platform::forms::Form& form) {
        auto& w = static_cast<app::frmResWarning&>(form);
        const double left = w.left(), top = w.top();
        w.userMouseDown(platform::forms::MouseButton::Right, 0, 100, 100);
        w.userMouseMove(platform::forms::MouseButton::Right, 0, 400, 250);
        w.userMouseUp(platform::forms::MouseButton::Right, 0, 400, 250);
        EXPECT_EQ(w.left(), left + 300);
        EXPECT_EQ(w.top(), top + 150);
        // Row 13 puts a line in `lblSMsg`, so the highest index is a real message line.
        platform::forms::Label& line = w.lblSMsg[w.lblSMsg.ubound()];
        line.userMouseDown(platform::forms::MouseButton::Left, 0, 10, 10);
        line.userMouseMove(platform::forms::MouseButton::Left, 0, 60, 10);
        line.userMouseUp(platform::forms::MouseButton::Left, 0, 60, 10);
        // Measured from the starting position: 300 from the first drag plus 60 - 10 = 50 from this
        // one.
        EXPECT_EQ(w.left(), left + 350);
        // Without a press nothing moves.
        w.userMouseMove(platform::forms::MouseButton::Left, 0, 900, 900);
        EXPECT_EQ(w.left(), left + 350);
        w.cmdOK_Click();
    });
    result().cmdErrWarn_Click();
    EXPECT_FALSE(app::appWindow<app::frmResWarning>().isLoaded());
}

} // namespace
} // namespace result_test
