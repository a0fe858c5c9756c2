// The case list of the design window's header: storing the shown case before the list opens, switching
// to the chosen case, checking a typed case number, and adding and deleting cases.
#include "app/frame/gLanguage.h"
#include "app/frame/gUnit.h"
#include "app/frame/shown_plant.h"
#include "app/projectfile/case_store.h"
#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_commands.h"
#include "platform/base/text.h"

#include <algorithm>

namespace gFileHandle {

using namespace platform::forms;

void mStoreShownCase() {
    mFormToCase(shownCase());
}

void mSwitchToChosenCase() {
    putCaseIntoWindow(shownCase());
    // The result window's figures are the case projected before: they go from view, an open report of
    // them too, until this case's Result.
    app::shownPlantChanged(app::ShownPlant::Replaced);
}

void mCheckCaseNumber() {
    app::frmSubMain& w = designWindow();
    const std::string text(platform::trimBlanks(w.cboCase.text()));
    // An empty text, and one that names no case at all ("x", "0"), would leave the inputs without a case.
    if (!wholeNumberIn(text, 1, 32767)) {
        gLanguage::mShowMessage("P", 5, "", "", gLanguage::mGetMessage("P", 103));
        w.cboCase.setFocus();
        return;
    }
    if (*wholeNumberIn(text, 1, 32767) > caseCount()) w.cboCase.setText(std::to_string(caseCount()));
}

void mAddCase() {
    app::frmSubMain& w = designWindow();
    const int shown = shownCase();
    const int added = w.cboCase.listCount() + 1;
    w.cboCase.addItem(std::to_string(added));
    mFormToCase(shown);
    w.cboCase.setText(std::to_string(added));
}

void mDeleteCase() {
    app::frmSubMain& w = designWindow();
    const int cases = w.cboCase.listCount();
    if (cases <= 1) {
        gLanguage::mShowMessage("P", 11, "", "", "Error");
        return;
    }
    const int shown = shownCase();
    if (msgBox(gLanguage::mGetMessageArgs("P", 10, std::to_string(shown), ""), MsgButtons::YesNo,
               MsgIcon::Critical, gLanguage::mGetMessage("P", 106), 2) != MsgAnswer::Yes)
        return;
    platform::Grid& store = w.grdSSCase.grid();
    if (store.columnCount() >= shown) gUnit::mDeleteCols(store, shown, 0);
    w.cboCase.clear();
    for (int i = 1; i < cases; ++i)
        w.cboCase.addItem(std::to_string(i));
    // Choosing the case before the deleted one (case 1 for case 1) switches the window to it.
    w.cboCase.setListIndex(std::clamp(shown - 2, 0, cases - 2));
}

} // namespace gFileHandle

namespace app {

void frmSubMain::cboCase_DropDown() {
    gFileHandle::mStoreShownCase();
}

void frmSubMain::cboCase_Click() {
    gFileHandle::mSwitchToChosenCase();
}

void frmSubMain::cboCase_LostFocus() {
    gFileHandle::mCheckCaseNumber();
}

} // namespace app
