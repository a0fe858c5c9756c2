// A plant that leaves the design window (File New, Open, a case switch) takes its figures with it: the
// result window that showed them closes until the next Result, its system data, tables, diagram and
// warnings emptied, with nothing to print.
#include "project_fixture.h"

#include "app/results/frmResult.h"

#include <functional>

namespace project_test {
namespace {

using platform::forms::MsgAnswer;

class ShownPlant : public ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        w().show();
    }
    static app::frmResult& result() { return app::appWindow<app::frmResult>(); }

    // Puts a stored plant into the design window as File Open does.
    void open(const std::string& name) {
        const std::string file = project(name);
        writeFile(file, readFile(std::string(VELDRA_TEST_DATA_DIR) + "/plants/" + name));
        services.messageBoxes.queueAnswer(MsgAnswer::No); // save the project shown first?
        services.fileDialogs.queueOpen(file);
        mainWindow().mnuOpen_Click();
        ASSERT_EQ(gstrFileName, file);
    }

    // What the result window still shows of a plant, one line for each view.
    static std::string shown() {
        app::frmResult& r = result();
        std::string views;
        const auto add = [&](bool holds, const std::string& view) {
            if (holds) views += view + "\n";
        };
        add(r.visible(), "the window");
        add(r.cmdRES[0].enabled(), "Print");
        add(!r.lblSysRes[1].caption().empty(), "the system data");
        add(!r.lblPassRes[14].caption().empty(), "the pass data");
        add(r.grdSSPassRes[1].grid().rowCount() > 0, "the pass table");
        add(r.lblPos.ubound() > 0, "the diagram");
        add(r.cmdErrWarn.caption() != "0 Errors  /  0 Warnings", "the warnings: " + r.cmdErrWarn.caption());
        return views;
    }
};

TEST_F(ShownPlant, NewOpenAndACaseSwitchLeaveNoFigureOfThePlantBefore) {
    struct Way {
        const char* name;
        std::function<void()> replace;
        bool feed; // the plant it brings has a feed to project
    };
    const Way ways[] = {
        {"New",
         [&] {
             services.messageBoxes.queueAnswer(MsgAnswer::No);
             mainWindow().mnuNew_Click();
         },
         false},
        {"Open", [&] { open("split.zok3"); }, true},
        {"a case switch",
         [&] {
             w().cboCase_DropDown();
             w().cboCase.setListIndex(0);
         },
         true},
    };
    for (const auto& [way, replace, feed] : ways) {
        SCOPED_TRACE(way);
        open("recycle.zok3");
        w().cmdPJT_Click(4); // "+": case 2, a copy of case 1, projected
        w().cmdPJT_Click(1);
        ASSERT_NE(shown(), "");
        replace();
        EXPECT_EQ(shown(), "");
        if (!feed) continue;
        // The next Result shows the plant now in the design window.
        w().cmdPJT_Click(1);
        EXPECT_TRUE(result().visible());
        EXPECT_TRUE(result().cmdRES[0].enabled());
        EXPECT_FALSE(result().lblSysRes[1].caption().empty());
    }
}

} // namespace
} // namespace project_test
