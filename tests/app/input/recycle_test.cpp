// The array recycle table: the source and target arrays checked at every keystroke, the flow kept in
// gpm, and its tip.
#include "system_fixture.h"

#include "app/frame/gLanguage.h"

namespace system_test {
namespace {

class Recycle : public SystemTab {
protected:
    void SetUp() override {
        SystemTab::SetUp();
        w().chkSystem[7].setChecked(false);
        gArray::mSetArrayCols(1, 3, true);
        pass().setNumber(1, PASS_ROW_ARRAY_COUNT, 3);
    }
    double internal(int row) { return cell(recycle(), PASS_COL_INTERNAL(1), row); }
};

// Pass 1 with 3 arrays. The source may be any array from the target to the last; the target any from 1
// to the source. A refused number keeps its text; only its twin holds 0.
TEST_F(Recycle, ArraysAreCheckedAsTheyAreTyped) {
    const struct {
        int target; // already in the table
        int source; // typed
        bool refused;
        double stored;
    } sources[] = {{1, 2, false, 2}, {1, 4, true, 0}, {2, 2, false, 2}, {3, 2, true, 0}, {1, 0, true, 0}};
    const std::string s001 = "Data Error: " + gLanguage::mGetMessageArgs("S", 1, "\n", "");
    const std::string s002 = "Data Error: " + gLanguage::mGetMessageArgs("S", 2, "", "");
    for (const auto& c : sources) {
        SCOPED_TRACE(c.source);
        recycle().setNumber(1, RECYCLE_ROW_TO, c.target);
        markMessages();
        type(recycle(), 1, RECYCLE_ROW_FROM, std::to_string(c.source));
        EXPECT_EQ(internal(RECYCLE_ROW_FROM), c.stored);
        EXPECT_EQ(recycle().text(1, RECYCLE_ROW_FROM), std::to_string(c.source));
        const auto shown = messages();
        EXPECT_EQ(shown, c.refused ? std::vector<std::string>{s001} : std::vector<std::string>{});
    }

    recycle().setNumber(1, RECYCLE_ROW_FROM, 2);
    for (const auto& [target, stored] : {std::pair{3, 0.0}, {0, 0.0}, {2, 2.0}, {1, 1.0}}) {
        SCOPED_TRACE(target);
        markMessages();
        type(recycle(), 1, RECYCLE_ROW_TO, std::to_string(target));
        EXPECT_EQ(internal(RECYCLE_ROW_TO), stored);
        EXPECT_EQ(messages(), stored == 0 ? std::vector<std::string>{s002} : std::vector<std::string>{});
    }

    // Emptying a cell on the way is no entry: no message.
    markMessages();
    recycle().setActiveCell(1, RECYCLE_ROW_TO);
    ASSERT_TRUE(recycle().userBeginEdit());
    recycle().userEditText("");
    recycle().userCancelEdit();
    EXPECT_TRUE(messages().empty());
}

// The flow is kept in gpm: with GPM as typed, with m3/hr 1 / 0.22712 = 4.40296 gpm; the tip shows it.
TEST_F(Recycle, FlowIsKeptInGpm) {
    type(recycle(), 1, RECYCLE_ROW_FLOW, "5");
    EXPECT_EQ(internal(RECYCLE_ROW_FLOW), 5);
    w().cboUnit[0].setListIndex(0);
    type(recycle(), 1, RECYCLE_ROW_FLOW, "1");
    EXPECT_NEAR(internal(RECYCLE_ROW_FLOW), 4.40296, 1e-5);
    platform::TipRequest tip;
    w().grdSSArrRec_TextTipFetch(1, RECYCLE_ROW_FLOW, tip);
    EXPECT_TRUE(tip.show);
    EXPECT_EQ(tip.text, "GPM : 4.40296");
    platform::TipRequest none;
    w().grdSSArrRec_TextTipFetch(1, RECYCLE_ROW_FROM, none);
    EXPECT_FALSE(none.show);
}

} // namespace
} // namespace system_test
