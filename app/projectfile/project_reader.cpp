// The project-file reader: one case of a file into the design window, running the handlers that derive
// values from what it puts in, then into the case store. Every value is checked against the control it
// goes to; one that does not fit is ignored and the control keeps its state.
#include "app/input/system_cells.h"
#include "app/projectfile/array_layout.h"
#include "app/projectfile/case_rows.h"
#include "app/projectfile/case_values.h"
#include "app/projectfile/design_controls.h"
#include "app/projectfile/gFileHandle.h"
#include "app/projectfile/project_keys.h"
#include "app/projectfile/project_text.h"
#include "app/projectfile/quiet_messages.h"
#include "app/tables/gInit.h"
#include "platform/base/number_parse.h"
#include "platform/base/text.h"
#include "platform/ini/ini_numbers.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace gFileHandle {

using namespace app::tables;
using platform::forms::TextBox;

namespace {

inline constexpr int kMaxCases = 99;
// Array and hybrid rows a file may hold: 1 to 5 as the writer writes them, 6 to 15 (catalogue row and
// element data) from files of an older layout.
inline constexpr int kFileArrayRows = 15;

enum SectionId { Project, Unit, Feed, Scale, System, SectionCount };

class CaseReader {
public:
    CaseReader(const ProjectText& file, const std::string& caseText) : file_(file) {
        const std::string_view suffixes[] = {kProjectSuffix, kUnitSuffix, kFeedSuffix, kScaleSuffix,
                                             kSystemSuffix};
        for (int s = 0; s < SectionCount; ++s)
            sections_[s] = file.section(caseText + std::string(suffixes[s]));
    }

    // Numbers and numeric texts as the INI reader renders them ("22.50" -> "22.5", in the locale's form).
    std::string number(SectionId s, std::string_view keyName) const {
        const auto stored = raw(s, keyName);
        return stored ? platform::normaliseIniValue(*stored) : std::string();
    }
    // Numbers of value boxes with every digit they were saved with (platform::shownFormOfIniValue).
    std::string boxText(SectionId s, std::string_view keyName) const {
        const auto stored = raw(s, keyName);
        return stored ? platform::shownFormOfIniValue(*stored) : std::string();
    }
    // Free texts exactly as stored (up to a NUL, where the private-profile reader always stopped).
    std::string text(SectionId s, std::string_view keyName) const {
        const auto stored = raw(s, keyName);
        return stored ? std::string(stored->substr(0, stored->find('\0'))) : std::string();
    }

    // Whether the file holds the key, an empty value included.
    bool holds(SectionId s, std::string_view keyName) const { return raw(s, keyName).has_value(); }

    bool hasKeyStarting(SectionId s, std::string_view prefix) const {
        return sections_[s] != nullptr && file_.hasKeyStarting(*sections_[s], prefix);
    }

    // A value the file holds for a key but that its control refuses is read as the template's value for
    // that key from here on (nothing when the template has none); `refused` receives each such key.
    void replaceRefused(const CaseReader& defaults, const app::frmSubMain& w,
                        std::vector<std::string>& refused);

private:
    std::optional<std::string_view> raw(SectionId s, std::string_view keyName) const {
        if (!replaced_.empty())
            if (const auto found = replaced_.find(std::string(keyName)); found != replaced_.end())
                return found->second ? std::optional<std::string_view>(*found->second) : std::nullopt;
        return sections_[s] != nullptr ? file_.value(*sections_[s], keyName) : std::nullopt;
    }
    const ProjectText& file_;
    const ProjectText::Section* sections_[SectionCount] = {};
    std::map<std::string, std::optional<std::string>> replaced_;
};

// Pass 1's internal permeate, recovery and feed: a case without them as numbers is balanced from the pass
// table's shown cells, so one that cannot be read is dropped rather than replaced by another plant's.
bool isPassOneFlowTwin(int row) {
    return std::find(std::begin(CASE_ROWS_PASS1_FLOWS), std::end(CASE_ROWS_PASS1_FLOWS), row) !=
           std::end(CASE_ROWS_PASS1_FLOWS);
}

SectionId sectionOf(std::string_view suffix) {
    if (suffix == kProjectSuffix) return Project;
    if (suffix == kUnitSuffix) return Unit;
    if (suffix == kFeedSuffix) return Feed;
    if (suffix == kScaleSuffix) return Scale;
    return System;
}

bool isVesselCountRow(int tableRow) {
    return tableRow == ARRAY_ROW_VESSELS || tableRow == ARRAY_ROW_ELEMENTS;
}

// Whether a value is a count of vessels or of elements per vessel the window's cell takes: a whole number
// within the cell's limits. A file asking for more would have the engine work out a plant nobody could
// have designed in the window, for seconds on end.
bool takesVesselCount(const platform::Grid& table, int tableRow, std::string_view value) {
    const platform::CellType& cell = table.cellType(1, tableRow);
    return wholeNumberIn(value, static_cast<int>(cell.minimum), static_cast<int>(cell.maximum)).has_value();
}

// The array or hybrid table and its row that a case-store row of vessels or elements per vessel goes to.
std::optional<std::pair<const platform::Grid*, int>> vesselCountCell(int caseRow, const app::frmSubMain& w) {
    for (int p = 1; p <= MAX_PASSES; ++p)
        for (int a = 1; a <= CASE_MAX_ARRAYS; ++a)
            for (int rr : {ARRAY_ROW_VESSELS, ARRAY_ROW_ELEMENTS}) {
                if (caseRow == CASE_ROW_ARRAY(p, a, rr)) return std::pair{&w.grdSSArray[p].grid(), rr};
                for (int kk = 1; kk <= CASE_MAX_KINDS; ++kk)
                    if (caseRow == CASE_ROW_HYBRID(p, a, kk, rr))
                        return std::pair{&w.grdSSHybrid[p].grid(), rr};
            }
    return std::nullopt;
}

// Whether a value (as the INI reader renders it, not empty) is one its control takes: a number where a
// number belongs, a count within what the design allows, a list position of the list or a check state.
bool acceptable(const CaseKey& k, const std::string& value, const app::frmSubMain& w) {
    using Kind = CaseKey::Kind;
    const auto listPosition = [&](const platform::forms::ComboBox& list, bool allowNone) {
        return wholeNumberIn(value, allowNone ? -1 : 0, list.listCount() - 1).has_value();
    };
    switch (k.kind) {
    case Kind::FreeText:
        return true;
    case Kind::Number:
        if (const auto cell = vesselCountCell(k.row, w))
            return takesVesselCount(*cell->first, cell->second, value);
        return platform::toNumber(value).has_value();
    case Kind::Count: {
        int most = MAX_PASSES; // feeds and passes
        if (k.row >= CASE_ROW_PASS(1, 1) && k.row <= CASE_ROW_PASS(PASS_COLS, PASS_ROW_ARRAY_COUNT))
            most = CASE_MAX_ARRAYS;
        else if (k.row != CASE_ROW_FEED_QTY && k.row != CASE_ROW_PASS_QTY)
            most = CASE_MAX_KINDS;
        return wholeNumberIn(value, 1, most).has_value();
    }
    case Kind::Choice:
        for (int kind = 0; kind <= 3; ++kind)
            if (k.row == CASE_ROW_UNIT(kind)) return listPosition(w.cboUnit[kind], false);
        for (int j = 0; j <= 2; ++j)
            if (k.row == CASE_ROW_WATER_SOURCE(j)) return listPosition(w.cboFeed[j], true);
        if (k.row == CASE_ROW_DO_CHEM) return listPosition(w.cboDoChem, true);
        if (k.row == CASE_ROW_2ND_CHEM) return listPosition(w.cboSysChem[0], true);
        if (k.row == CASE_ROW_POST_CHEM) return listPosition(w.cboSysChem[1], true);
        return wholeNumberIn(value, 0, 2).has_value(); // a check state
    }
    return true;
}

void CaseReader::replaceRefused(const CaseReader& defaults, const app::frmSubMain& w,
                                std::vector<std::string>& refused) {
    // The array and kind counts as the file gives them, so that only the keys the case uses are looked at.
    std::map<int, std::string> countRows;
    forEachCaseKey([](int, int most) { return most; },
                   [&](const CaseKey& k) {
                       if (k.kind == CaseKey::Kind::Count)
                           countRows[k.row] = number(sectionOf(k.suffix), k.name);
                   });
    forEachCaseKey([&](int row, int most) { return wholeNumberIn(countRows[row], 1, most).value_or(0); },
                   [&](const CaseKey& k) {
                       if (k.row == 0) return;
                       const SectionId section = sectionOf(k.suffix);
                       const std::string value = number(section, k.name);
                       if (platform::trimBlanks(value).empty() || acceptable(k, value, w)) return;
                       if (isPassOneFlowTwin(k.row)) {
                           replaced_[k.name.str()] = std::string();
                           return;
                       }
                       const std::optional<std::string_view> fallback = defaults.raw(section, k.name);
                       replaced_[k.name.str()] =
                           fallback ? std::optional<std::string>(std::string(*fallback)) : std::nullopt;
                       refused.push_back(k.name.str());
                   });
}

// Rows of text boxes: a missing key empties them, where a missing cell value leaves the cell alone.
bool isTextRow(int row) {
    return (row >= CASE_ROW_FEED_BOX(0, 0) && row <= CASE_ROW_FEED_BOX(0, CASE_FEED_BOXES - 1)) ||
           (row >= CASE_ROW_FEED_BOX(1, 0) && row <= CASE_ROW_FEED_BOX(1, CASE_FEED_BOXES - 1)) ||
           (row >= CASE_ROW_FEED_BOX(2, 0) && row <= CASE_ROW_FEED_BOX(2, CASE_FEED_BOXES - 1)) ||
           (row >= CASE_ROW_SYS_RECV && row <= CASE_ROW_SYS_TEMP && row != CASE_ROW_SCALE_ADJ_PH) ||
           (row >= CASE_ROW_2ND_CHEM && row <= CASE_ROW_POST_DO_RATE) ||
           (row >= CASE_ROW_HEADER(0) && row <= CASE_ROW_HEADER(CASE_HEADER_BOXES - 1));
}

void putIfAny(platform::Grid& table, int col, int row, const std::string& value) {
    if (!value.empty()) putCell(table, col, row, value);
}

// A cell of an array or hybrid table; vessels and elements per vessel only as counts the window takes.
void putArrayCell(platform::Grid& table, int col, int row, const std::string& value) {
    if (isVesselCountRow(row) && !value.empty() && !takesVesselCount(table, row, value)) return;
    putIfAny(table, col, row, value);
}

int arrayCountOf(const platform::Grid& pass, int p) {
    return wholeNumberIn(pass.text(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT), 1, CASE_MAX_ARRAYS)
        .value_or(0);
}

// The tables must have the loaded count's columns before their cells are read; the array-count handler
// lays them out, and this only catches a layout it left different.
void ensureArrayLayout(app::frmSubMain& w, int p, int count) {
    if (count >= 1 && w.grdSSArray[p].grid().columnCount() != count) layOutArrayColumns(p, count);
}

void readCase(const CaseReader& in, app::frmSubMain& w) {
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8}) {
        const int box = k < 6 ? k : k - 1;
        const std::string value = in.text(Project, key("PTB000", k));
        headerBox(w, box).setText(CASE_ROW_HEADER(box) == CASE_ROW_NOTE ? decodeNote(value) : value);
    }
    for (int kind = 0; kind <= 3; ++kind)
        putListIndex(w.cboUnit[kind], in.number(Unit, key("UCB000", kind)), false);

    const std::string feeds = in.number(Feed, "FTB00000");
    if (wholeNumberIn(feeds, 1, 2)) w.txtFeedQty.setText(feeds);
    putCheck(w.chkIonAnalysis, in.number(Feed, "FCK00000"));
    for (int j = 0; j <= 2; ++j) {
        putListIndex(w.cboFeed[j], in.number(Feed, key("FCB000", j)));
        for (int box = 0; box < CASE_FEED_BOXES; ++box)
            feedBox(w, j, box).setText(in.boxText(Feed, key("FTB00" + std::to_string(box + 1), j)));
    }
    // The ions follow the feeds' pH and temperatures, so that what their handler derives (carbonate,
    // alkalinity, boric acid) is this case's, not that of the case read before it.
    putFeedTwins();
    for (int j = 0; j <= 2; ++j) {
        platform::Grid& ions = w.grdSSIons[j].grid();
        const std::string prefix = "FSS" + std::to_string(j);
        for (int rr : CASE_ION_ORDER) {
            for (int cc = IONS_COL_CONC; cc >= IONS_COL_MGL; --cc) {
                const std::string value = in.number(Feed, key(prefix, rr, cc));
                putCell(ions, cc, rr, value.empty() ? "0" : value);
            }
            w.grdSSIons_EditChange(j, IONS_COL_MGL, rr);
        }
    }
    platform::Grid& info = w.grdSSFeedInfo.grid();
    for (int cc = 1; cc <= FEEDINFO_COLS; ++cc)
        for (int rr = 1; rr <= FEEDINFO_ROWS; ++rr)
            putIfAny(info, cc, rr, in.number(Feed, key("FSS3", rr, cc)));
    // Stream values of an older layout (some seven hundred keys that newer files never hold).
    platform::Grid& streams = w.grdSSpMain.grid();
    if (in.hasKeyStarting(Feed, "FSS4"))
        for (int cc = 1; cc <= 34; ++cc)
            for (int rr = 1; rr <= 20; ++rr)
                putIfAny(streams, cc, rr, in.number(Feed, key("FSS4", rr, cc)));

    putListIndex(w.cboDoChem, in.number(Scale, "SCB00001"));
    TextBox* const scaleBoxes[] = {&w.txtSysRecv,   &w.txtScTemp,    &w.txtCaLeakage,
                                   &w.txtMgLeakage, &w.txtChemConce, &w.txtChemDoRate,
                                   &w.txtManuF,     &w.txtModel,     &w.txtDoRate};
    for (int k = 0; k <= 8; ++k) {
        const KeyName keyName = key("STB000", k);
        // The antiscalant's maker and model are names: kept as typed, never read as numbers.
        scaleBoxes[k]->setText(k == 6 || k == 7 ? in.text(Scale, keyName) : in.boxText(Scale, keyName));
    }
    w.txtSysRecvView.setText(in.number(Scale, "STB00009"));
    for (int k = 0; k <= 2; ++k)
        putCheck(w.chkScale[k], in.number(Scale, key("SCK000", k)));
    platform::Grid& scale = w.grdSSScale.grid();
    for (int cc = 1; cc <= SCALE_COL_CONC; ++cc)
        for (int rr = 1; rr <= SCALE_ROWS; ++rr) {
            const std::optional<double> value = platform::toNumber(in.number(Scale, key("SSS0", rr, cc)));
            if (value && cc <= scale.columnCount() && rr <= scale.rowCount()) scale.setNumber(cc, rr, *value);
        }

    const std::string passText = in.number(System, "MTB00000");
    if (const std::optional<int> passes = wholeNumberIn(passText, 1, MAX_PASSES)) {
        w.txtPassQty.setText(passText);
        for (int option : {8, 9})
            w.chkSystem[option].setEnabled(*passes == 2);
        gInit::mSetPassCount(*passes);
        app::input::reachSecondPassPh(w);
    }
    w.txtSysTemp.setText(in.boxText(System, "MTB00001"));
    putListIndex(w.cboSysChem[0], in.number(System, "MCB00000"));
    putListIndex(w.cboSysChem[1], in.number(System, "MCB00001"));
    TextBox* const chemistryBoxes[] = {&w.txtSys2ndConc, &w.txtSys2ndAdjusted, &w.txtSysPostConc,
                                       &w.txtSysPostAdjusted};
    for (int k = 2; k <= 5; ++k)
        chemistryBoxes[k - 2]->setText(in.boxText(System, key("MTB000", k)));
    for (int option = 0; option <= 10; ++option) {
        putCheck(w.chkSystem[option], in.number(System, key("MCK000", option)));
        if (option == 8) lockSecondPassSplit(w);
    }

    platform::Grid& pass = w.grdSSPass.grid();
    for (int cc = 1; cc <= PASS_COLS; ++cc)
        for (int rr = 1; rr <= PASS_ROW_ARRAY_COUNT; ++rr) {
            const std::string value = in.number(System, key("MSS0", rr, cc));
            if (rr == PASS_ROW_ARRAY_COUNT && cc != PASS_COL_UNIT &&
                !wholeNumberIn(value, 1, CASE_MAX_ARRAYS))
                continue;
            putIfAny(pass, cc, rr, value);
        }
    for (int cc = 1; cc <= PASS_COLS; ++cc)
        putIfAny(pass, cc, PASS_ROW_SPLIT, in.number(System, key("MSS0", PASS_ROW_SPLIT, cc)));

    for (int p = 1; p <= MAX_PASSES; ++p)
        w.grdSSPass_ComboSelChange(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT);
    // As the array-count choice does: a loaded case never designs its arrays anew by itself.
    w.chkSystem[7].setChecked(false);
    for (int p = 1; p <= MAX_PASSES; ++p) {
        const int arrays = arrayCountOf(pass, p);
        ensureArrayLayout(w, p, arrays);
        platform::Grid& table = w.grdSSArray[p].grid();
        const std::string prefix = "MSS" + std::to_string(p);
        for (int a = 1; a <= arrays; ++a) {
            for (int rr = 1; rr <= kFileArrayRows; ++rr)
                putArrayCell(table, a, rr,
                             rr == ARRAY_ROW_MODEL ? in.text(System, key(prefix, rr, a))
                                                   : in.number(System, key(prefix, rr, a)));
            const std::string kinds = in.number(System, key(prefix, ARRAY_ROW_KINDS, a));
            if (wholeNumberIn(kinds, 1, CASE_MAX_KINDS)) putCell(table, a, ARRAY_ROW_KINDS, kinds);
        }
    }
    for (int p = 1; p <= MAX_PASSES; ++p)
        w.grdSSPass_ComboSelChange(PASS_COL_DISPLAY(p), PASS_ROW_ARRAY_COUNT);

    for (int p = 1; p <= MAX_PASSES; ++p) {
        const int arrays = arrayCountOf(pass, p);
        ensureArrayLayout(w, p, arrays);
        const platform::Grid& table = w.grdSSArray[p].grid();
        int kindsTotal = 0;
        for (int a = 1; a <= arrays; ++a)
            kindsTotal += wholeNumberIn(table.text(a, ARRAY_ROW_KINDS), 1, CASE_MAX_KINDS).value_or(1);
        if (arrays >= 1 && w.grdSSHybrid[p].grid().columnCount() != kindsTotal)
            layOutHybridColumns(p, arrays);
        platform::Grid& hybrid = w.grdSSHybrid[p].grid();
        const std::string prefix = "H" + std::to_string(p);
        int column = 0;
        for (int a = 1; a <= arrays; ++a) {
            const int kinds = wholeNumberIn(table.text(a, ARRAY_ROW_KINDS), 1, CASE_MAX_KINDS).value_or(1);
            if (kinds > 1) w.chkSystem[10].setEnabled(true);
            for (int k = 1; k <= kinds; ++k) {
                ++column;
                for (int rr = 1; rr <= kFileArrayRows; ++rr)
                    putArrayCell(hybrid, column, rr,
                                 rr == ARRAY_ROW_MODEL ? in.text(System, key(prefix, rr, k, a))
                                                       : in.number(System, key(prefix, rr, k, a)));
            }
        }
    }
    platform::Grid& recycle = w.grdSSArrRec.grid();
    for (int cc = 1; cc <= ARRREC_COLS; ++cc)
        for (int rr = 1; rr <= ARRREC_ROWS; ++rr)
            putIfAny(recycle, cc, rr, in.number(System, key("MSS3", rr, cc)));
}

} // namespace

std::optional<std::string> projectFileProblem(const ProjectText& file, int& cases) {
    const std::optional<std::string_view> stored = file.value(kCaseSection, kCaseKey);
    if (!stored) return std::string("it has no case count");
    const std::optional<int> count = wholeNumberIn(platform::normaliseIniValue(*stored), 1, kMaxCases);
    if (!count) return "its case count is not a whole number from 1 to " + std::to_string(kMaxCases);
    for (int c = 1; c <= *count; ++c) {
        bool found = false;
        for (const std::string_view suffix :
             {kProjectSuffix, kUnitSuffix, kFeedSuffix, kScaleSuffix, kSystemSuffix})
            found = found || file.section(caseSection(c, suffix)) != nullptr;
        if (!found) return "it holds no data of case " + std::to_string(c);
    }
    cases = *count;
    return std::nullopt;
}

void loadCase(const ProjectText& file, int caseNo, const ProjectText* defaults,
              std::vector<std::string>* refused) {
    app::frmSubMain& w = designWindow();
    w.cboCase.setText(std::to_string(caseNo));
    CaseReader in(file, w.cboCase.text());
    if (defaults != nullptr) {
        std::vector<std::string> keys;
        in.replaceRefused(CaseReader(*defaults, "1"), w, keys);
        if (refused != nullptr) refused->insert(refused->end(), keys.begin(), keys.end());
    }
    {
        const QuietMessages quiet;
        readCase(in, w);
    }
    mFormToCase(caseNo);
    // The handlers that later values set off (an option's pass balance, the array layout) may have
    // rewritten values read before them: every text and cell the file holds for the case is put back
    // once more, so that the case comes back as it was saved.
    platform::Grid& store = w.grdSSCase.grid();
    forEachCaseKey(
        [&](int row, int most) { return wholeNumberIn(store.text(caseNo, row), 1, most).value_or(0); },
        [&](const CaseKey& k) {
            if (k.row == 0 || k.kind == CaseKey::Kind::Choice || k.kind == CaseKey::Kind::Count) return;
            const SectionId section = sectionOf(k.suffix);
            const std::string value = k.kind == CaseKey::Kind::FreeText ? in.text(section, k.name)
                                      : isTextRow(k.row)                ? in.boxText(section, k.name)
                                                                        : in.number(section, k.name);
            // A count of vessels or elements the window refused stays refused.
            if (!value.empty() && vesselCountCell(k.row, w) && !acceptable(k, value, w)) return;
            // Texts are put back as read, a missing one empty; a cell as the file holds it, empty too, and
            // keeps its value when the file has no key for it (a file of an older layout). Pass 1's
            // internal flows are never left from another case: without them the pass table is balanced.
            if (!value.empty() || isTextRow(k.row) || in.holds(section, k.name) || isPassOneFlowTwin(k.row))
                store.setText(caseNo, k.row, value);
        });
    putPlainValues(caseNo);
    mFormToCase(caseNo);
}

void mCaseLoad(const std::string& file, bool, int caseNo) {
    ProjectText text;
    if (ProjectText::read(file, text) != ProjectText::Load::Loaded)
        throw ProjectFileError("The file cannot be read");
    int cases = 0;
    if (const std::optional<std::string> problem = projectFileProblem(text, cases))
        throw ProjectFileError("This is not a project file: " + *problem);
    if (caseNo < 1 || caseNo > cases)
        throw ProjectFileError("The file has no case " + std::to_string(caseNo));
    loadCase(text, caseNo);
}

} // namespace gFileHandle
