// The design window loaded from the staged program folder with the System tab in front, flows and
// fluxes shown in gpm and gfd so that the worked examples read as they stand, and the user's typing into
// a table cell played key by key.
#pragma once

#include "../tables/tables_fixture.h"
#include "app/input/gArray.h"
#include "app/tables/design_tables.h"
#include "platform/base/number_format.h"

#include <string>
#include <vector>

namespace system_test {

using namespace app::tables;

class SystemTab : public tables_test::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        w().ensureLoaded();
        w().cboUnit[0].setListIndex(1); // GPM
        w().cboUnit[2].setListIndex(1); // gfd
        w().sstIF.setTab(2);
        markMessages();
    }

    app::frmSubMain& w() { return window(); }
    platform::Grid& pass() { return w().grdSSPass.grid(); }
    platform::Grid& arrays(int p) { return w().grdSSArray[p].grid(); }
    platform::Grid& hybrid(int p) { return w().grdSSHybrid[p].grid(); }
    platform::Grid& recycle() { return w().grdSSArrRec.grid(); }
    static double cell(const platform::Grid& t, int col, int row) { return t.numberOr(col, row, -1e300); }

    // The user types the text into a cell one key at a time (each key raises the edit event), then
    // leaves the editor with Enter.
    static void type(platform::Grid& t, int col, int row, const std::string& text) {
        t.setActiveCell(col, row);
        ASSERT_TRUE(t.userBeginEdit()) << "cell (" << col << ", " << row << ") is not editable";
        for (std::size_t n = 0; n <= text.size(); ++n)
            t.userEditText(text.substr(0, n));
        t.userCommitEdit();
    }
    void typePass(int col, int row, double value) { type(pass(), col, row, platform::numberText(value)); }

    // The pass-1 permeate and recovery as a user enters them (auto design off, so that only the balance
    // moves).
    void startPass1(double permeateGpm, double recoveryPct) {
        w().chkSystem[7].setChecked(false);
        typePass(1, PASS_ROW_RECOVERY, recoveryPct);
        typePass(1, PASS_ROW_PERMEATE, permeateGpm);
    }
    void addPass2(double recoveryPct) {
        w().udcPass.userUp();
        w().chkSystem[7].setChecked(false);
        typePass(2, PASS_ROW_RECOVERY, recoveryPct);
    }

    // The message boxes shown since the last mark, as "title: text".
    void markMessages() { mark_ = services.messageBoxes.shown().size(); }
    std::vector<std::string> messages() {
        std::vector<std::string> texts;
        const auto& shown = services.messageBoxes.shown();
        for (std::size_t i = mark_; i < shown.size(); ++i)
            texts.push_back(shown[i].title + ": " + shown[i].text);
        return texts;
    }

private:
    std::size_t mark_ = 0;
};

// The plant the automatic design lays out at 75 % recovery and 100 gpm of permeate: two arrays of
// six-element vessels of QV8040-HA, 3 and 1 vessels.
class DesignedPlant : public SystemTab {
protected:
    void SetUp() override {
        SystemTab::SetUp();
        typePass(1, PASS_ROW_RECOVERY, 75);
        typePass(1, PASS_ROW_PERMEATE, 100);
    }
    // The user chooses the element kinds of an array of pass 1 in its list.
    void setKinds(int array, int kinds) {
        arrays(1).setActiveCell(array, ARRAY_ROW_KINDS);
        ASSERT_TRUE(arrays(1).userPickComboItem(kinds - 1));
    }
};

} // namespace system_test
