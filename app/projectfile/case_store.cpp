// Whole-store operations, the case switch and the project snapshot.
#include "app/projectfile/case_store.h"

#include "app/chemistry/gCalcIon_feed.h"
#include "app/frame/frame_globals.h"
#include "app/input/feed_box_format.h"
#include "app/input/feed_totals.h"
#include "app/projectfile/case_rows.h"
#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"

#include <algorithm>

namespace gFileHandle {

using namespace app::tables;

namespace {

// Case numbers are 16-bit in the file format.
constexpr int kHighestCase = 32767;

} // namespace

DrawingOff::DrawingOff() : previous_(gblnDrawEnable) {
    gblnDrawEnable = false;
}

DrawingOff::~DrawingOff() {
    gblnDrawEnable = previous_;
}

void resetCaseStore(int columns) {
    platform::Grid& store = designWindow().grdSSCase.grid();
    store.setColumnCount(std::max(columns, 1));
    store.setText(-1, -1, "");
    store.setCellType(-1, CASE_ROW_NOTE,
                      platform::CellType::edit(platform::HAlign::Left, CASE_NOTE_MAX_LENGTH,
                                               platform::LetterCase::None, true));
}

int shownCase() {
    platform::forms::ComboBox& list = designWindow().cboCase;
    if (const std::optional<int> n = wholeNumberIn(platform::trimBlanks(list.text()), 1, kHighestCase))
        return *n;
    list.setText("1");
    return 1;
}

int caseCount() {
    return std::max(designWindow().cboCase.listCount(), 1);
}

bool keepsPassFlows(int caseNo) {
    const platform::Grid& store = designWindow().grdSSCase.grid();
    for (int row : CASE_ROWS_PASS1_FLOWS)
        if (!platform::toNumber(store.text(caseNo, row))) return false;
    return true;
}

void settleShownCase(int caseNo) {
    app::frmSubMain& w = designWindow();
    const platform::Grid& store = w.grdSSCase.grid();
    // The plant is the pass table's internal flows as they were stored: balancing it again from its
    // two-decimal cells would change the figures of a case nobody edited. Without them (an older or a
    // damaged file) it is balanced from what its cells show.
    if (keepsPassFlows(caseNo))
        w.settlePassTable();
    else
        w.grdSSPass_EditChange(PASS_COL_DISPLAY(1), PASS_ROW_RECOVERY);
    // The feeds share the pass-1 feed as their shares say, the shares their blend is made with; their
    // boxes show what they showed when the case was stored (whatever factor wrote them), and are never
    // taken for flows typed.
    attempt([&] { app::feedtotals::feedFlowsFromShares(w); });
    for (int j = 0; j <= 2; ++j)
        attempt([&] {
            const std::string stored = store.text(caseNo, CASE_ROW_FEED_BOX(j, app::feedformat::kFlow));
            if (!platform::toNumber(stored)) return;
            w.txtGPM[j].setText(stored);
            app::feedformat::showInOwnFormat(w.txtGPM[j], app::feedformat::kFlow);
        });
    w.grdSSPass.grid().setActiveCell(1, 1);
    w.txtSysTemp_LostFocus();
    // The system temperature is the total's; each feed keeps its own (with two feeds the total is
    // their blend, and a hidden second feed keeps what it had).
    for (int j = 1; j <= 2; ++j)
        attempt([&] {
            const std::string stored =
                store.text(caseNo, CASE_ROW_FEED_BOX(j, app::feedformat::kTemperature));
            if (!platform::toNumber(stored)) return;
            w.txtTemp[j].setText(stored);
        });
    putFeedTwins(false);
    attempt([&] { w.showFeedTabs(wholeNumberIn(w.txtFeedQty.text(), 1, 2).value_or(1)); });
}

void putCaseIntoWindow(int caseNo) {
    app::frmSubMain& w = designWindow();
    w.chkSystem[7].setChecked(false);
    {
        const DrawingOff drawing;
        const gCalcIon::WaterTypeCheckHold held;
        mCaseToForm(caseNo);
        settleShownCase(caseNo);
    }
    // The water-type check was held back while the case went in; it runs once, on the case shown.
    gCalcIon::mCheckTdsWaterType(0);
}

ProjectSnapshot ProjectSnapshot::take() {
    app::frmSubMain& w = designWindow();
    ProjectSnapshot s;
    mFormToCase(shownCase());
    const platform::Grid& store = w.grdSSCase.grid();
    s.columns_.resize(static_cast<std::size_t>(store.columnCount()));
    for (int c = 1; c <= store.columnCount(); ++c) {
        auto& column = s.columns_[static_cast<std::size_t>(c - 1)];
        column.reserve(CASE_ROWS);
        for (int row = 1; row <= CASE_ROWS; ++row)
            column.push_back(store.text(c, row));
    }
    for (int i = 0; i < w.cboCase.listCount(); ++i)
        s.entries_.push_back(w.cboCase.list(i));
    s.caseText_ = w.cboCase.text();
    s.fileName_ = gstrFileName;
    s.displayName_ = w.txtFileName.text();
    return s;
}

void ProjectSnapshot::restore() const {
    app::frmSubMain& w = designWindow();
    resetCaseStore(static_cast<int>(columns_.size()));
    platform::Grid& store = w.grdSSCase.grid();
    for (std::size_t c = 0; c < columns_.size(); ++c)
        for (int row = 1; row <= CASE_ROWS && row <= static_cast<int>(columns_[c].size()); ++row)
            store.setText(static_cast<int>(c) + 1, row, columns_[c][static_cast<std::size_t>(row - 1)]);
    w.cboCase.clear();
    for (const std::string& entry : entries_)
        w.cboCase.addItem(entry);
    w.cboCase.setText(caseText_);
    attempt([&] { putCaseIntoWindow(shownCase()); });
    gstrFileName = fileName_;
    w.txtFileName.setText(displayName_);
}

} // namespace gFileHandle
