// The language texts of the main, design and result windows, set once when those windows load. A missing
// key blanks its target; hover-button captions are padded for double-width scripts.
#include "app/frame/frame_globals.h"
#include "app/frame/frmMain.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/input/frmSubMain.h"
#include "app/results/frmResult.h"
#include "app/tables/design_tables.h"

#include <cstdio>
#include <string>

namespace gLanguage {
namespace {

using platform::forms::CaptionedControl;
using platform::forms::ControlArray;
using platform::forms::GridControl;

// A family key: the prefix and the number in two digits ("PL" 3 -> "PL03").
std::string familyKey(const char* prefix, int number) {
    // Two digits are the minimum width, not a limit: 7 gives "07" and 100 gives "100". The buffer
    // holds seven characters and the end mark; snprintf cuts off anything longer.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return prefix + std::string(digits);
}

// Binds one language file, so that the calls below name just section and key. Nothing is cached:
// each text is a separate read through mReadIni.
class Applier {
public:
    explicit Applier(std::string file) : file_(std::move(file)) {}

    std::string text(const char* section, const std::string& key) const {
        return gIni::mReadIni(section, key, file_);
    }

    // Captions of a control family, index n from 0 to the array's size minus 1.
    template <class C>
    void family(const char* section, const char* prefix, ControlArray<C>& controls, bool padded = false) {
        for (int n = 0; n < controls.count(); ++n) {
            // Control arrays may have gaps. The key number is the control's index, so a missing
            // control leaves its key unused and does not shift the keys of those after it.
            if (!controls.exists(n)) continue;
            const std::string caption = text(section, familyKey(prefix, n));
            controls[n].setCaption(padded ? mPadCaption(caption) : caption);
        }
    }
    void columnHead(const char* section, const std::string& key, GridControl& table, int col) {
        table.grid().setText(col, 0, text(section, key));
    }
    void rowHead(const char* section, const std::string& key, GridControl& table, int row) {
        table.grid().setText(0, row, text(section, key));
    }

private:
    std::string file_;
};

} // namespace

void mApplyMainLanguage() {
    const std::string file = languageFilePath();
    // Only this function stores the path in gstrLangFile; mApplyResultLanguage() asks
    // languageFilePath() again and so does not depend on this one having run.
    gstrLangFile = file;
    Applier lang(file);

    app::frmMain& main = app::appWindow<app::frmMain>();
    // The position in this array picks the key: mnuFile takes PF01 and mnuUpdate, the sixteenth,
    // PF16. A menu put in between shifts the keys of all that follow, and the loop's bound of 16
    // has to grow with the list.
    platform::forms::MenuItem* menus[] = {
        &main.mnuFile,   &main.mnuNew,        &main.mnuOpen,     &main.mnuSave,
        &main.mnuSaveAs, &main.mnuExit,       &main.mnuOption,   &main.mnuWebLink,
        &main.mnuPref,   &main.mnuHelp,       &main.mnuTecManu,  &main.mnuCont,
        &main.mnuAbout,  &main.mnuLiveUpdate, &main.mnuLvUpdate, &main.mnuUpdate};
    for (int i = 0; i < 16; ++i)
        menus[i]->setCaption(lang.text("PROJECT", familyKey("PF", i + 1)));

    app::frmSubMain& design = app::appWindow<app::frmSubMain>();
    lang.family("PROJECT", "PL", design.lblPJT);
    lang.family("PROJECT", "PB", design.cmdPJT, true);

    // Feed tab.
    design.sstIF.setTabCaption(0, lang.text("FEED", "FL99"));
    // The tab title above uses number 99 of this same FL family, so label indices must stay below
    // 99 to keep keys of their own. The scaling and system tabs do the same with CL99 and SL99.
    lang.family("FEED", "FL", design.lblFeed);
    lang.family("FEED", "FB", design.cmdFeed, true);
    design.chkIonAnalysis.setCaption(lang.text("FEED", "FC00"));
    // Columns 1 to 3 are headed in all three ion tables, columns 4 and 5 in table 0 alone: FS1C03
    // goes to tables 0, 1 and 2, FS1C04 just to table 0.
    for (int n = 1; n <= 5; ++n) {
        const std::string key = familyKey("FS1C", n);
        for (int feed = 0; feed <= (n <= 3 ? 2 : 0); ++feed)
            if (design.grdSSIons.exists(feed)) lang.columnHead("FEED", key, design.grdSSIons[feed], n);
    }
    // Here the key's number is not the row: FS1R01 heads row 19.
    for (int feed = 0; feed <= 2; ++feed)
        if (design.grdSSIons.exists(feed)) lang.rowHead("FEED", "FS1R01", design.grdSSIons[feed], 19);
    for (int n = 1; n <= 4; ++n)
        lang.columnHead("FEED", familyKey("FS2C", n), design.grdSSFeedInfo, n);
    for (int n = 1; n <= 6; ++n)
        lang.rowHead("FEED", familyKey("FS2R", n), design.grdSSFeedInfo, n);

    // Scaling tab.
    design.sstIF.setTabCaption(1, lang.text("SCALE", "CL99"));
    lang.family("SCALE", "CL", design.lblScale);
    lang.family("SCALE", "CC", design.chkScale);
    lang.family("SCALE", "CF", design.framScale);
    lang.family("SCALE", "CB", design.cmdScale, true);
    for (int n = 1; n <= 3; ++n)
        lang.columnHead("SCALE", familyKey("SS1C", n), design.grdSSScale, n);

    // System tab.
    design.sstIF.setTabCaption(2, lang.text("SYSTEM", "SL99"));
    lang.family("SYSTEM", "SL", design.lblSystem);
    lang.family("SYSTEM", "SC", design.chkSystem);
    design.chkSelEleProp.setCaption(lang.text("SYSTEM", "SC99"));
    for (int n = 1; n <= 3; ++n)
        lang.columnHead("SYSTEM", familyKey("SS1C", n), design.grdSSPass, n);
    for (int n = 1; n <= 9; ++n)
        lang.rowHead("SYSTEM", familyKey("SS1R", n), design.grdSSPass, n);
    // Rows 10 to 15 get no text here; the key number jumps to 16 along with the row.
    lang.rowHead("SYSTEM", "SS1R16", design.grdSSPass, 16);
    // The system tab's array and hybrid tables are indexed by pass, from 1. A pass whose table
    // does not exist is skipped.
    const auto bothPasses = [&](ControlArray<GridControl>& tables, auto&& apply) {
        for (int pass = 1; pass <= 2; ++pass)
            if (tables.exists(pass)) apply(tables[pass]);
    };
    // Array and hybrid tables read the same SS2R keys, so their first five rows carry the same
    // heads. Row 18 is headed in the array table only.
    for (int n = 1; n <= 5; ++n)
        bothPasses(design.grdSSArray,
                   [&](GridControl& t) { lang.rowHead("SYSTEM", familyKey("SS2R", n), t, n); });
    bothPasses(design.grdSSArray, [&](GridControl& t) { lang.rowHead("SYSTEM", "SS2R18", t, 18); });
    for (int n = 1; n <= 5; ++n)
        bothPasses(design.grdSSHybrid,
                   [&](GridControl& t) { lang.rowHead("SYSTEM", familyKey("SS2R", n), t, n); });
    // The column builders in gArray cut this head at its first "1" and number the other columns
    // from what is left: "Array 1" gives "Array 2". A translation without a "1" leaves those
    // columns headed by the bare number.
    bothPasses(design.grdSSArray, [&](GridControl& t) { lang.columnHead("SYSTEM", "SS2C01", t, 1); });
    // The first three hybrid columns all take the head of array 1; mSetHybridCols() later writes
    // each column's own array number over it.
    bothPasses(design.grdSSHybrid, [&](GridControl& t) {
        for (int col = 1; col <= 3; ++col)
            lang.columnHead("SYSTEM", "SS2C01", t, col);
    });
    for (int n = 1; n <= 3; ++n)
        lang.columnHead("SYSTEM", familyKey("SS3C", n), design.grdSSArrRec, n);
    for (int n = 1; n <= 3; ++n)
        lang.rowHead("SYSTEM", familyKey("SS3R", n), design.grdSSArrRec, n);
}

void mApplyResultLanguage() {
    app::frmResult& result = app::appWindow<app::frmResult>();
    // Nothing in this function shows the window again.
    result.hide();
    Applier lang(languageFilePath());
    const char* section = "RESULT SCAN";

    for (int tab = 0; tab < result.sstResult.tabCount(); ++tab)
        result.sstResult.setTabCaption(tab, lang.text(section, familyKey("RT", tab)));
    lang.family(section, "RL", result.lblResScan);
    lang.family(section, "RB", result.cmdRES, true);

    // The pass result tables have two head rows: SS1C texts go to row 0 and SS2C texts to row 1.
    // Each text is read once and written to both passes.
    for (int n = 1; n <= 16; ++n) {
        const std::string first = lang.text(section, familyKey("SS1C", n));
        const std::string second = lang.text(section, familyKey("SS2C", n));
        for (int pass = 1; pass <= 2; ++pass) {
            if (!result.grdSSPassRes.exists(pass)) continue;
            result.grdSSPassRes[pass].grid().setText(n, 0, first);
        }
        for (int pass = 1; pass <= 2; ++pass) {
            if (!result.grdSSPassRes.exists(pass)) continue;
            result.grdSSPassRes[pass].grid().setHeadText(n, 1, second);
        }
    }
    // Just these four columns are translated, and the key number is the column: SS3C08 heads
    // column 8.
    if (result.grdSSIonRes.exists(1))
        for (int col : {8, 11, 13, 14})
            lang.columnHead(section, familyKey("SS3C", col), result.grdSSIonRes[1], col);
    lang.columnHead(section, "SS4C01", result.vaSpread3, 1);
    for (int n = 1; n <= 8; ++n)
        lang.rowHead(section, familyKey("SS4R", n), result.grdSSLESRes, n);

    // Each key serves twelve tables, 11 to 16 and their counterparts ten higher: i = 12 covers
    // tables 12 and 22. Keys 1 to 9 name their own row, while SS5R10 goes to row 16.
    for (int n = 1; n <= 10; ++n) {
        const std::string key = familyKey("SS5R", n);
        for (int i = 11; i <= 16; ++i)
            for (int table : {i, i + 10})
                if (result.grdSSArrRes.exists(table))
                    lang.rowHead(section, key, result.grdSSArrRes[table], n == 10 ? 16 : n);
    }
    for (int i = 11; i <= 16; ++i)
        for (int table : {i, i + 10})
            if (result.grdSSArrRes.exists(table))
                lang.columnHead(section, "SS5C01", result.grdSSArrRes[table], 11);

    platform::Grid& messages = result.grdSSEWMsg.grid();
    const std::string file = languageFilePath();
    // The message text is written on every row, even when empty. Remark and pass are written only
    // where messageRowTexts() set them, so other rows keep what those cells held.
    for (int row = 1; row <= app::tables::MSG_ROWS; ++row) {
        const MessageRowTexts texts = messageRowTexts(row, file);
        messages.setText(app::tables::MSG_COL_TEXT, row, texts.message);
        if (texts.remark) messages.setText(app::tables::MSG_COL_MODEL, row, *texts.remark);
        if (texts.pass) messages.setText(app::tables::MSG_COL_PASS, row, *texts.pass);
    }
}

// Works out one row's texts without touching a window. The file is a parameter, so the same row
// can be read in another language than the current one, for instance from
// englishLanguageFilePath().
MessageRowTexts messageRowTexts(int row, const std::string& languageFile) {
    using namespace app::tables;
    const Applier lang(languageFile);
    const char* section = "RESULT SCAN";
    MessageRowTexts texts;
    texts.message = lang.text(section, familyKey("SS6R", row));
    // The end is excluded: first 11 with count 5 matches rows 11 to 15.
    const auto inRows = [row](int first, int count) { return row >= first && row < first + count; };
    // The row's place among the blocks of each pass decides its extra texts. A row in none of them
    // leaves both unset, which the caller takes as "leave the cell alone".
    for (int p = 1; p <= MAX_PASSES; ++p) {
        // The saturation rows are the first five scale rows of a pass; the indices' rows take no remark.
        if (inRows(MSG_ROW_SCALE_BASE(p), 5)) texts.remark = lang.text(section, "SS6C01");
        // The pass text is chosen by p, the pass whose block holds the row: SS6C02 for pass 1,
        // SS6C03 otherwise. The warning rows below use SS6C04 and SS6C05 in the same way.
        if (row == MSG_ROW_ERROR(p) || row == MSG_ROW_PRESSURE_ERROR(p))
            texts.pass = lang.text(section, p == 1 ? "SS6C02" : "SS6C03");
        if (inRows(MSG_ROW_WARN_BASE(p), 5)) texts.pass = lang.text(section, p == 1 ? "SS6C04" : "SS6C05");
    }
    return texts;
}

std::string englishLanguageFilePath() {
    // The name is appended directly, so gstrLangFolder has to end with a path separator.
    return gstrLangFolder + "English.ini";
}

} // namespace gLanguage
