// The flows of the pass table after the edits that move them: the design flux of both passes stays their
// permeate over their membrane area whichever edit moved a permeate.
#include "pass_table_state.h"
#include "system_fixture.h"

#include <functional>
#include <string>

namespace system_test {
namespace {

class PassTableFlows : public SystemTab {
protected:
    void SetUp() override {
        SystemTab::SetUp();
        w().show(); // the boxes of the other tabs take the focus
    }
    // The plant of the trial: pass 1 of four arrays, 6/4/3/2 vessels of six QV8040-HA, pass 2 of two
    // arrays, 4/3 vessels of six QV8040-LPA, in gpm with a split of 30 gpm.
    void twoPassPlant() {
        startPass1(250, 75);
        addPass2(85);
        layOut(1, {6, 4, 3, 2}, "QV8040-HA");
        layOut(2, {4, 3}, "QV8040-LPA");
        w().chkSystem[8].setChecked(true);
        typePass(1, PASS_ROW_SPLIT, 30);
    }
    void layOut(int p, const std::vector<int>& vessels, const std::string& model) {
        typePass(p, PASS_ROW_ARRAY_COUNT, static_cast<double>(vessels.size()));
        for (std::size_t a = 1; a <= vessels.size(); ++a) {
            arrays(p).setText(static_cast<int>(a), ARRAY_ROW_MODEL, model);
            type(arrays(p), static_cast<int>(a), ARRAY_ROW_VESSELS, std::to_string(vessels[a - 1]));
        }
        gArray::mSetArrayCols(p, static_cast<int>(vessels.size()), true);
        type(arrays(p), 1, ARRAY_ROW_ELEMENTS, "6");
    }
    // The membrane area of a pass, ft2, from its array table.
    double areaFt2(int p) {
        double area = 0;
        for (int a = 1; a <= arrays(p).columnCount(); ++a)
            area += cell(arrays(p), a, ARRAY_ROW_VESSELS) * cell(arrays(p), a, ARRAY_ROW_ELEMENTS) *
                    cell(arrays(p), a, ARRAY_ROW_AREA);
        return area;
    }
    // What the membranes of a pass make, gpm, as the table shows it: pass 1 its permeate and the split,
    // pass 2 its product without the split.
    double membranePermeateGpm(int p) {
        const double split = w().chkSystem[8].isChecked() ? cell(pass(), 1, PASS_ROW_SPLIT) : 0;
        const double blending = w().chkSystem[2].isChecked() ? cell(pass(), p, PASS_ROW_BLENDING) : 0;
        return cell(pass(), p, PASS_ROW_PERMEATE) + (p == 1 ? split : -split) - blending;
    }
    // Types into a box of the tab `tab` of the design window and moves on.
    void enterBox(int tab, platform::forms::TextBox& box, const std::string& text) {
        w().sstIF.userPickTab(tab);
        ASSERT_TRUE(box.setFocus()) << box.displayName();
        box.userType(text);
        w().userMoveFocus(&w().txtPJTName);
    }
};

// Every edit that moves a permeate leaves both passes' design flux at their permeate over their area
// (gfd = gpm x 1440 / ft2; the cells keep two decimals: 0.006). Once a pass-2 recovery edit moved pass 1's
// permeate and left its flux where it was.
TEST_F(PassTableFlows, EveryEditThatMovesAPermeateMovesTheDesignFlux) {
    twoPassPlant();
    const struct {
        const char* what;
        std::function<void()> edit;
    } edits[] = {
        {"pass-2 recovery", [&] { typePass(2, PASS_ROW_RECOVERY, 70); }},
        {"pass-2 permeate", [&] { typePass(2, PASS_ROW_PERMEATE, 200); }},
        {"pass-1 permeate", [&] { typePass(1, PASS_ROW_PERMEATE, 180); }},
        {"pass-1 recovery", [&] { typePass(1, PASS_ROW_RECOVERY, 70); }},
        {"pass-1 feed", [&] { typePass(1, PASS_ROW_FEED, 320); }},
        {"split", [&] { typePass(1, PASS_ROW_SPLIT, 12); }},
        {"pass-2 blending",
         [&] {
             w().chkSystem[2].setChecked(true);
             typePass(2, PASS_ROW_BLENDING, 8);
         }},
        {"pass-1 blending", [&] { typePass(1, PASS_ROW_BLENDING, 5); }},
        {"blending off", [&] { w().chkSystem[2].setChecked(false); }},
        // The Scaling tab opens only with an ion analysis: its recovery box as its check takes an entry.
        {"recovery box",
         [&] {
             w().txtSysRecv.setText("65");
             bool cancel = false;
             w().txtSysRecv_Validate(cancel);
         }},
        {"feed box", [&] { enterBox(0, w().txtGPM[1], "300"); }},
        {"second feed", [&] { w().udcFeed.userUp(); }},
        {"one feed again", [&] { w().udcFeed.userDown(); }},
        {"split off", [&] { w().chkSystem[8].setChecked(false); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        const std::string before = input_test::passTableState(w());
        e.edit();
        ASSERT_NE(input_test::passTableState(w()), before) << "the edit moved nothing";
        for (int p = 1; p <= 2; ++p) {
            const double gfd = membranePermeateGpm(p) * 1440 / areaFt2(p);
            EXPECT_NEAR(cell(pass(), PASS_COL_DISPLAY(p), PASS_ROW_AVG_FLUX), gfd, 0.006) << "pass " << p;
            EXPECT_NEAR(cell(pass(), PASS_COL_INTERNAL(p), PASS_ROW_AVG_FLUX), gfd, 0.006) << "pass " << p;
        }
    }
}

} // namespace
} // namespace system_test
