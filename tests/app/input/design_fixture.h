// The design window loaded from the staged program folder and shown (headless), with helpers that act as
// the user: typing into a table cell key by key (type_cell.h), entering a value box and leaving it, and
// the texts of the message boxes shown so far.
#pragma once

#include "../tables/tables_fixture.h"
#include "app/frame/gLanguage.h"
#include "app/tables/design_tables.h"
#include "type_cell.h"

#include <string>
#include <vector>

namespace input_test {

using namespace app::tables;
using platform::forms::Control;
using platform::forms::GridControl;
using platform::forms::TextBox;

class DesignTest : public tables_test::TablesTest {
protected:
    void SetUp() override {
        TablesTest::SetUp();
        window().show();
    }

    app::frmSubMain& w() { return window(); }

    // Puts the focus in the box, types the text and moves on to the project name; false when the
    // box kept the focus.
    bool enter(TextBox& box, const std::string& text) {
        box.setFocus();
        box.userType(text);
        return w().userMoveFocus(&w().txtPJTName);
    }

    // Ion analysis on, and an analysis typed into feed 1 (mg/L as ion).
    void typeAnalysis(const std::vector<std::pair<int, std::string>>& ions) {
        if (!w().chkIonAnalysis.isChecked()) w().chkIonAnalysis.userClick();
        for (const auto& [row, text] : ions)
            typeCell(w().grdSSIons[1], IONS_COL_MGL, row, text);
    }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& box : services.messageBoxes.shown())
            texts.push_back(box.text);
        return texts;
    }
    std::string lastMessage() const {
        const auto& shown = services.messageBoxes.shown();
        return shown.empty() ? std::string() : shown.back().text;
    }
    // The message of the language file, as mShowMessage shows it.
    static std::string message(const char* group, int number, const std::string& a1 = "",
                               const std::string& a2 = "") {
        return gLanguage::mGetMessageArgs(group, number, a1, a2);
    }
};

} // namespace input_test
