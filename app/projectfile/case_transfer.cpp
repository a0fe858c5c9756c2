// Moving one case between the design window and its column of the case store.
#include "app/chemistry/design_access.h"
#include "app/chemistry/ion_column.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gUnit.h"
#include "app/input/feed_box_format.h"
#include "app/input/system_cells.h"
#include "app/projectfile/array_layout.h"
#include "app/projectfile/case_rows.h"
#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/quiet_messages.h"
#include "app/tables/gInit.h"
#include "app/tables/init_support.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"

#include <cmath>

namespace gFileHandle {

using namespace app::tables;
using platform::forms::TextBox;

namespace {

// Whole numbers the window fills from its lists; a damaged one is taken as the smallest that makes sense
// rather than ending the store half done.
int arrayCount(const platform::Grid& pass, int p) {
    return gInit::clampArrayCount(pass.number(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT).value_or(1));
}

int kindCount(const platform::Grid& arrays, int a) {
    return wholeNumberIn(arrays.text(a, ARRAY_ROW_KINDS), 1, CASE_MAX_KINDS).value_or(1);
}

} // namespace

std::string mValidFileName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text)
        if (std::string_view("/\\*?<>|:").find(ch) == std::string_view::npos) out += ch;
    return out;
}

void mFormToCase(int caseNo) {
    if (caseNo < 1) throw ProjectFileError("The case number " + std::to_string(caseNo) + " is below 1");
    app::frmSubMain& w = designWindow();
    platform::Grid& store = w.grdSSCase.grid();
    if (store.columnCount() < caseNo) store.setColumnCount(caseNo);
    const int c = caseNo;
    const auto put = [&](int row, std::string_view text) { store.setText(c, row, text); };
    const auto trimmed = [](const TextBox& box) { return std::string(platform::trimBlanks(box.text())); };

    w.txtPJTName.setText(mValidFileName(w.txtPJTName.text()));
    for (int box = 0; box < CASE_HEADER_BOXES; ++box) {
        const std::string text = trimmed(headerBox(w, box));
        put(CASE_ROW_HEADER(box), CASE_ROW_HEADER(box) == CASE_ROW_NOTE ? encodeNote(text) : text);
    }
    for (int kind = 0; kind <= 3; ++kind)
        put(CASE_ROW_UNIT(kind), std::to_string(w.cboUnit[kind].listIndex()));
    put(CASE_ROW_FEED_QTY, w.txtFeedQty.text());
    put(CASE_ROW_ION_ANALYSIS, checkText(w.chkIonAnalysis));

    for (int j = 0; j <= 2; ++j) {
        put(CASE_ROW_WATER_SOURCE(j), std::to_string(w.cboFeed[j].listIndex()));
        for (int box = 0; box < CASE_FEED_BOXES; ++box)
            put(CASE_ROW_FEED_BOX(j, box), trimmed(feedBox(w, j, box)));
    }
    for (int j = 0; j <= 2; ++j) {
        const platform::Grid& ions = w.grdSSIons[j].grid();
        for (int i = 1; i <= ION_COUNT; ++i)
            put(CASE_ROW_ION(j, i), ions.text(IONS_COL_MGL, i));
    }
    const platform::Grid& info = w.grdSSFeedInfo.grid();
    for (int col = 2; col <= FEEDINFO_COLS; ++col)
        for (int row = 1; row <= FEEDINFO_ROWS; ++row)
            put(CASE_ROW_FEED_INFO(col, row), info.text(col, row));

    put(CASE_ROW_DO_CHEM, std::to_string(w.cboDoChem.listIndex()));
    const std::pair<int, const TextBox*> scaleTexts[] = {
        {CASE_ROW_SYS_RECV, &w.txtSysRecv},     {CASE_ROW_SCALE_TEMP, &w.txtScTemp},
        {CASE_ROW_CA_LEAKAGE, &w.txtCaLeakage}, {CASE_ROW_MG_LEAKAGE, &w.txtMgLeakage},
        {CASE_ROW_CHEM_CONCE, &w.txtChemConce}, {CASE_ROW_CHEM_DO_RATE, &w.txtChemDoRate},
        {CASE_ROW_MANUFACTURER, &w.txtManuF},   {CASE_ROW_MODEL, &w.txtModel},
        {CASE_ROW_DO_RATE, &w.txtDoRate}};
    for (const auto& [row, box] : scaleTexts)
        put(row, box->text());
    for (int k = 0; k <= 2; ++k)
        put(CASE_ROW_SCALE_CHECK(k), checkText(w.chkScale[k]));
    // Without pH adjustment the adjusted feed's pH is the total feed's own, which the scaling calculation
    // writes only when it runs; an opened case runs it, so the case keeps what that run would write, and a
    // project opened and saved again keeps it too.
    if (!w.chkScale[1].isChecked())
        if (const auto pH = chem::boxNumber(w.txtFeedpH[0].text()))
            chem::writeKept(w.grdSSScale.grid(), SCALE_COL_ADJUSTED, SCALE_ROW_PH, *pH);
    put(CASE_ROW_SCALE_ADJ_PH, w.grdSSScale.grid().text(SCALE_COL_ADJUSTED, SCALE_ROW_PH));

    const std::pair<int, const TextBox*> systemTexts[] = {{CASE_ROW_PASS_QTY, &w.txtPassQty},
                                                          {CASE_ROW_SYS_TEMP, &w.txtSysTemp},
                                                          {CASE_ROW_2ND_CONC, &w.txtSys2ndConc},
                                                          {CASE_ROW_2ND_ADJUSTED, &w.txtSys2ndAdjusted},
                                                          {CASE_ROW_2ND_DO_RATE, &w.txtSys2ndChemDoRate},
                                                          {CASE_ROW_POST_CONC, &w.txtSysPostConc},
                                                          {CASE_ROW_POST_ADJUSTED, &w.txtSysPostAdjusted},
                                                          {CASE_ROW_POST_DO_RATE, &w.txtSysPostChemDoRate}};
    for (const auto& [row, box] : systemTexts)
        put(row, box->text());
    put(CASE_ROW_2ND_CHEM, std::to_string(w.cboSysChem[0].listIndex()));
    put(CASE_ROW_POST_CHEM, std::to_string(w.cboSysChem[1].listIndex()));
    for (int option = 0; option <= 10; ++option)
        put(CASE_ROW_SYSTEM_CHECK(option), checkText(w.chkSystem[option]));

    const platform::Grid& pass = w.grdSSPass.grid();
    for (int col : CASE_TABLE_COLS) {
        for (int row = 1; row <= PASS_ROW_ARRAY_COUNT; ++row)
            put(CASE_ROW_PASS(col, row), pass.text(col, row));
        put(CASE_ROW_PASS_SPLIT(col), pass.text(col, PASS_ROW_SPLIT));
    }
    for (int p = 1; p <= MAX_PASSES; ++p) {
        const int arrays = arrayCount(pass, p);
        const platform::Grid& table = w.grdSSArray[p].grid();
        for (int a = 1; a <= arrays; ++a) {
            for (int r = 1; r <= CASE_ARRAY_ROWS; ++r)
                put(CASE_ROW_ARRAY(p, a, r), table.text(a, r));
            put(CASE_ROW_ARRAY_KINDS(p, a), table.text(a, ARRAY_ROW_KINDS));
        }
        // Stored whether Hybrid is on or not: the kinds say which columns belong to which array.
        const platform::Grid& hybrid = w.grdSSHybrid[p].grid();
        int column = 0;
        for (int a = 1; a <= arrays; ++a)
            for (int k = 1; k <= CASE_MAX_KINDS; ++k) {
                if (kindCount(table, a) < k) continue;
                ++column;
                for (int r = 1; r <= CASE_ARRAY_ROWS; ++r)
                    put(CASE_ROW_HYBRID(p, a, k, r), hybrid.text(column, r));
            }
    }
    const platform::Grid& recycle = w.grdSSArrRec.grid();
    for (int col : CASE_TABLE_COLS)
        for (int row = 1; row <= ARRREC_ROWS; ++row)
            put(CASE_ROW_RECYCLE(col, row), recycle.text(col, row));
}

namespace {

// Puts the values of one stored case into the window, group by group; a value that cannot be put back
// is skipped (the control keeps its state) and the next one follows.
class CasePutter {
public:
    CasePutter(app::frmSubMain& w, int caseNo) : w_(w), store_(w.grdSSCase.grid()), c_(caseNo) {}

    std::string at(int row) const { return store_.text(c_, row); }

    void headerTexts() {
        for (int box = 0; box < CASE_HEADER_BOXES; ++box)
            attempt([&] {
                const std::string text = at(CASE_ROW_HEADER(box));
                headerBox(w_, box).setText(CASE_ROW_HEADER(box) == CASE_ROW_NOTE ? decodeNote(text) : text);
            });
    }
    // With the handler, each row's other unit columns and the feed's carbonate and boric acid follow at
    // the feed's pH and temperature, which are in place by then. Without it, the rows the handler
    // computed keep what it computed: a stored figure put over it would leave the row's columns
    // disagreeing, and the stored boric acid has only two decimals of the figure the feed's TDS and
    // conductivity count.
    void ionCells(bool runHandler) {
        for (int j = 0; j <= 2; ++j)
            for (int i : CASE_ION_ORDER) {
                if (!runHandler && (i == ION_CO3 || i == ION_CO2 || i == ION_BOH3)) continue;
                attempt([&] {
                    putCell(w_.grdSSIons[j].grid(), IONS_COL_MGL, i, at(CASE_ROW_ION(j, i)));
                    if (runHandler) w_.grdSSIons_EditChange(j, IONS_COL_MGL, i);
                });
            }
    }
    void feedCount() {
        attempt([&] {
            if (wholeNumberIn(at(CASE_ROW_FEED_QTY), 1, 2)) w_.txtFeedQty.setText(at(CASE_ROW_FEED_QTY));
        });
    }
    // Each box shows its number in its own form, as after typing.
    void feedBoxes(int j) {
        for (int box = 0; box < CASE_FEED_BOXES; ++box)
            attempt([&] {
                TextBox& target = feedBox(w_, j, box);
                target.setText(at(CASE_ROW_FEED_BOX(j, box)));
                app::feedformat::showInOwnFormat(target, static_cast<app::feedformat::FeedBox>(box));
            });
    }
    void feedInfo() {
        for (int col = 2; col <= FEEDINFO_COLS; ++col)
            for (int row = 1; row <= FEEDINFO_ROWS; ++row)
                attempt(
                    [&] { putCell(w_.grdSSFeedInfo.grid(), col, row, at(CASE_ROW_FEED_INFO(col, row))); });
    }
    void scaleTexts() {
        const std::pair<int, TextBox*> boxes[] = {
            {CASE_ROW_SYS_RECV, &w_.txtSysRecv},     {CASE_ROW_SCALE_TEMP, &w_.txtScTemp},
            {CASE_ROW_CA_LEAKAGE, &w_.txtCaLeakage}, {CASE_ROW_MG_LEAKAGE, &w_.txtMgLeakage},
            {CASE_ROW_CHEM_CONCE, &w_.txtChemConce}, {CASE_ROW_CHEM_DO_RATE, &w_.txtChemDoRate},
            {CASE_ROW_MANUFACTURER, &w_.txtManuF},   {CASE_ROW_MODEL, &w_.txtModel},
            {CASE_ROW_DO_RATE, &w_.txtDoRate}};
        for (const auto& [row, box] : boxes)
            attempt([&, row = row, box = box] { box->setText(at(row)); });
    }
    void scaleCell() {
        attempt([&] {
            putCell(w_.grdSSScale.grid(), SCALE_COL_ADJUSTED, SCALE_ROW_PH, at(CASE_ROW_SCALE_ADJ_PH));
        });
    }
    void systemTemperature() {
        attempt([&] { w_.txtSysTemp.setText(at(CASE_ROW_SYS_TEMP)); });
    }
    // Pass 2's (chemical 0) or the post treatment's (chemical 1) concentration, target pH and dose.
    void chemistryTexts(int chemical) {
        const std::pair<int, TextBox*> secondPass[] = {{CASE_ROW_2ND_CONC, &w_.txtSys2ndConc},
                                                       {CASE_ROW_2ND_ADJUSTED, &w_.txtSys2ndAdjusted},
                                                       {CASE_ROW_2ND_DO_RATE, &w_.txtSys2ndChemDoRate}};
        const std::pair<int, TextBox*> post[] = {{CASE_ROW_POST_CONC, &w_.txtSysPostConc},
                                                 {CASE_ROW_POST_ADJUSTED, &w_.txtSysPostAdjusted},
                                                 {CASE_ROW_POST_DO_RATE, &w_.txtSysPostChemDoRate}};
        for (const auto& [row, box] : chemical == 0 ? secondPass : post)
            attempt([&, row = row, box = box] { box->setText(at(row)); });
    }
    void passTable() {
        platform::Grid& pass = w_.grdSSPass.grid();
        for (int col : CASE_TABLE_COLS)
            for (int row = 1; row <= PASS_ROW_ARRAY_COUNT; ++row)
                attempt([&] {
                    const std::string stored = at(CASE_ROW_PASS(col, row));
                    if (row == PASS_ROW_ARRAY_COUNT && !wholeNumberIn(stored, 1, CASE_MAX_ARRAYS)) return;
                    putCell(pass, col, row, stored);
                });
        for (int col : CASE_TABLE_COLS)
            attempt([&] { putCell(pass, col, PASS_ROW_SPLIT, at(CASE_ROW_PASS_SPLIT(col))); });
    }
    // The array count of a pass as the pass table now holds it.
    int arrays(int p) const {
        return wholeNumberIn(w_.grdSSPass.grid().text(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT), 1,
                             CASE_MAX_ARRAYS)
            .value_or(std::min(std::max(w_.grdSSArray[p].grid().columnCount(), 1), CASE_MAX_ARRAYS));
    }
    void arrayCells(int p) {
        platform::Grid& table = w_.grdSSArray[p].grid();
        for (int a = 1; a <= arrays(p); ++a) {
            for (int r = 1; r <= CASE_ARRAY_ROWS; ++r)
                attempt([&] { putCell(table, a, r, at(CASE_ROW_ARRAY(p, a, r))); });
            attempt([&] {
                const std::string kinds = at(CASE_ROW_ARRAY_KINDS(p, a));
                if (wholeNumberIn(kinds, 1, CASE_MAX_KINDS)) putCell(table, a, ARRAY_ROW_KINDS, kinds);
            });
        }
    }
    void hybridCells(int p) {
        const platform::Grid& table = w_.grdSSArray[p].grid();
        platform::Grid& hybrid = w_.grdSSHybrid[p].grid();
        int column = 0;
        for (int a = 1; a <= arrays(p); ++a)
            for (int k = 1; k <= CASE_MAX_KINDS; ++k) {
                if (kindCount(table, a) < k) continue;
                ++column;
                for (int r = 1; r <= CASE_ARRAY_ROWS; ++r)
                    attempt([&] { putCell(hybrid, column, r, at(CASE_ROW_HYBRID(p, a, k, r))); });
            }
    }
    void recycleTable() {
        platform::Grid& recycle = w_.grdSSArrRec.grid();
        for (int col : CASE_TABLE_COLS)
            for (int row = 1; row <= ARRREC_ROWS; ++row)
                attempt([&] { putCell(recycle, col, row, at(CASE_ROW_RECYCLE(col, row))); });
    }

private:
    app::frmSubMain& w_;
    platform::Grid& store_;
    int c_;
};

// A box's internal twin (gpm, deg C) from the number it shows in the display unit of its kind.
void setTwin(TextBox& box, int kind, const char* tipPrefix) {
    const std::optional<double> shown = platform::toNumber(box.text());
    if (!shown) return;
    double internal = 0.0;
    gUnit::mConvertUnit(kind, *shown, internal, false);
    if (std::isfinite(internal)) gInit::detail::setInternal(box, internal, tipPrefix);
}

} // namespace

void mCaseToForm(int caseNo) {
    if (caseNo < 1) return;
    app::frmSubMain& w = designWindow();
    platform::Grid& store = w.grdSSCase.grid();
    if (store.columnCount() < caseNo) store.setColumnCount(caseNo);
    const QuietMessages quiet;
    CasePutter put(w, caseNo);

    put.headerTexts();
    for (int kind = 0; kind <= 3; ++kind)
        attempt([&] {
            const std::string stored = put.at(CASE_ROW_UNIT(kind));
            putListIndex(w.cboUnit[kind], platform::trimBlanks(stored).empty() ? "0" : stored, false);
        });
    put.feedCount();
    attempt([&] { putCheck(w.chkIonAnalysis, put.at(CASE_ROW_ION_ANALYSIS)); });
    for (int j = 0; j <= 2; ++j) {
        attempt([&] { putListIndex(w.cboFeed[j], put.at(CASE_ROW_WATER_SOURCE(j))); });
        put.feedBoxes(j);
    }
    // The ions go in after the feeds' pH and temperatures, so that the carbonate and alkalinity that
    // their handler derives are this case's, not those of the case shown before.
    putFeedTwins();
    put.ionCells(true);
    put.feedInfo();
    attempt([&] { putListIndex(w.cboDoChem, put.at(CASE_ROW_DO_CHEM)); });
    put.scaleTexts();
    for (int k = 0; k <= 2; ++k)
        attempt([&] { putCheck(w.chkScale[k], put.at(CASE_ROW_SCALE_CHECK(k))); });
    put.scaleCell();
    attempt([&] {
        const std::optional<int> passes = wholeNumberIn(put.at(CASE_ROW_PASS_QTY), 1, MAX_PASSES);
        if (!passes) return;
        w.txtPassQty.setText(put.at(CASE_ROW_PASS_QTY));
        for (int option : {8, 9})
            w.chkSystem[option].setEnabled(*passes == 2);
        gInit::mSetPassCount(*passes);
        app::input::reachSecondPassPh(w);
    });
    put.systemTemperature();
    attempt([&] { putListIndex(w.cboSysChem[0], put.at(CASE_ROW_2ND_CHEM)); });
    put.chemistryTexts(0);
    attempt([&] { putListIndex(w.cboSysChem[1], put.at(CASE_ROW_POST_CHEM)); });
    put.chemistryTexts(1);
    for (int option = 0; option <= 10; ++option)
        attempt([&] { putCheck(w.chkSystem[option], put.at(CASE_ROW_SYSTEM_CHECK(option))); });
    attempt([&] { lockSecondPassSplit(w); });
    put.passTable();
    for (int p = 1; p <= MAX_PASSES; ++p) {
        attempt([&] { layOutArrayColumns(p, put.arrays(p)); });
        put.arrayCells(p);
    }
    for (int p = 1; p <= MAX_PASSES; ++p) {
        attempt([&] { layOutHybridColumns(p, put.arrays(p)); });
        put.hybridCells(p);
    }
    put.recycleTable();
    putPlainValues(caseNo);
    // "Hybrid" is offered only while an array has two or three kinds: a case put back over one that had
    // such an array must not keep offering it, nor the reverse.
    attempt([&] { app::input::updateHybridAvailability(w); });
    attempt([&] { w.showDosedChemical(); });
}

void putPlainValues(int caseNo) {
    app::frmSubMain& w = designWindow();
    const QuietMessages quiet;
    CasePutter put(w, caseNo);
    put.headerTexts();
    put.ionCells(false);
    put.feedCount();
    for (int j = 0; j <= 2; ++j)
        put.feedBoxes(j);
    put.feedInfo();
    put.scaleTexts();
    put.scaleCell();
    put.systemTemperature();
    put.chemistryTexts(0);
    put.chemistryTexts(1);
    put.passTable();
    for (int p = 1; p <= MAX_PASSES; ++p) {
        put.arrayCells(p);
        put.hybridCells(p);
        attempt([&] { lockMixedArrayElements(p); });
    }
    put.recycleTable();
    putFeedTwins();
    attempt([&] { setTwin(w.txtScTemp, gUnit::kTemperature, "C = "); });
    attempt([&] { setTwin(w.txtSysTemp, gUnit::kTemperature, "C = "); });
}

void putFeedTwins(bool withFlows) {
    app::frmSubMain& w = designWindow();
    for (int j = 0; j <= 2; ++j) {
        if (withFlows) attempt([&] { setTwin(w.txtGPM[j], gUnit::kFlow, "GPM = "); });
        attempt([&] { setTwin(w.txtTemp[j], gUnit::kTemperature, "C = "); });
    }
}

} // namespace gFileHandle
