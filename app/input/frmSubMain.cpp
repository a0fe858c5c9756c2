// The design window's loading and the handlers of its set-up: the unit choice, the feed tab switch and
// the water-source choice.
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"

#include "app/chemistry/gCalcIon_feed.h"
#include "app/frame/frame_globals.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gMain.h"
#include "app/input/gArray.h"
#include "app/projectfile/project_commands.h"
#include "app/results/frmResult.h"
#include "app/tables/gInit.h"
#include "platform/base/number_format.h"
#include "platform/base/text.h"

namespace app {

using namespace platform::forms;

namespace {

// The locale's separators as the formatter writes them: 1234.5 with "#,###.###" gives "1,234.5", whose
// second character is the thousands separator and sixth the decimal one.
void takeNumberSeparators() {
    const std::string sample = platform::formatNumber(1234.5, "#,###.###");
    std::vector<std::string> chars;
    for (std::size_t pos = 0; pos < sample.size();) {
        const std::size_t start = pos;
        platform::nextCodePoint(sample, pos);
        chars.push_back(sample.substr(start, pos - start));
    }
    gstrThousandSep = chars.size() > 1 ? chars[1] : "";
    gstrDecimalSep = chars.size() > 5 ? chars[5] : ".";
}

// A new water source changes the design fluxes and the recommended model: the arrays follow, and the
// user is told, except while the first source is being set up. A design that cannot be made (a flow or
// model the tables lack) keeps the arrays as they were and says nothing.
void designForWaterSource(int index) {
    try {
        gArray::mAutoDesignArray();
    } catch (const std::exception&) {
        return;
    }
    if (index > 0) gArray::mCalcPassFlux(index);
    if (!gblnFeedInit) gLanguage::mShowMessage("F", 5, "", "", "Infomation");
}

void setSeparators(GridControl& table) {
    table.grid().setNumberSeparators(-1, -1, gstrDecimalSep, gstrThousandSep);
}

} // namespace

void frmSubMain::Form_Load() {
    gLanguage::mApplyMainLanguage();
    gInit::mInitFeedTab();
    gInit::mInitScaleTab();
    gInit::mInitSystemTab();
    gInit::mInitProjectTab();
    gInit::mInitResultTextTips();
    gMain::mLoadUserInfo(true);

    takeNumberSeparators();
    // The tables whose cells hold numbers; the element data table and the case store keep texts in the
    // file form, and the record result tables hold texts.
    for (int f = 0; f <= 2; ++f)
        setSeparators(grdSSIons[f]);
    for (int p = 1; p <= 2; ++p)
        setSeparators(grdSSArray[p]);
    for (GridControl* table : {&grdSSArrRec, &grdSSFeedInfo, &grdSSLesSCRes, &grdSSpArray, &grdSSPass,
                               &grdSSpElement, &grdSSpMain, &grdSSpTmpArray, &grdSSpVessel, &grdSSScale})
        setSeparators(*table);
    auto& result = appWindow<frmResult>();
    for (int t = 0; t <= 2; ++t)
        setSeparators(result.grdSSPassRes[t]);
    for (int t = 0; t <= 1; ++t)
        setSeparators(result.grdSSIonRes[t]);
    for (int p = 1; p <= 2; ++p)
        for (int a = 1; a <= 6; ++a)
            setSeparators(result.grdSSArrRes[10 * p + a]);
    setSeparators(result.grdSSLESRes);

    PicBgrd.setBackColor(Color::rgb(238, 248, 255));
    // Last, so that a project named on the command line finds every table set up.
    gFileHandle::mStartProject();
}

void frmSubMain::Form_Resize() {
    sstIF.setWidth(15200);
    sstIF.setHeight(11130); // with the sketch of the plant under the System tab's tables
    sstFeed.setLeft(framFeedMain.left());
    sstFeed.setWidth(framFeedMain.width() - 10);
}

void frmSubMain::cboUnit_Click(int index) {
    gInit::mApplyUnitChange(index, cboUnit[index].listIndex());
}

void frmSubMain::sstFeed_Click(int) {
    gInit::mShowFeedControls(sstFeed.tab());
}

void frmSubMain::cboFeed_Click(int index) {
    gCalcIon::mCheckTdsWaterType(index);
    // The lock is the guard against the lists' mirroring running this handler again.
    if (cboFeed[index].locked()) return;
    if (index == 0) {
        for (int f = 1; f <= 2; ++f) {
            cboFeed[f].setLocked(true);
            cboFeed[f].setListIndex(cboFeed[0].listIndex());
        }
    } else if (index == 1) {
        cboFeed[0].setLocked(true);
        cboFeed[0].setListIndex(cboFeed[1].listIndex());
    }
    gInit::mSetFoulingByWaterType(index);
    if (chkSystem[input::kAutoDesign].isChecked()) designForWaterSource(index);
    for (int f = 0; f <= 2; ++f)
        cboFeed[f].setLocked(false);
}

} // namespace app
