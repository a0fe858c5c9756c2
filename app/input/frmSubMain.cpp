// The design window's loading (defaults, the user's details, a project named on the command line, the
// locale's number separators, the design of the plant it starts with), its resizing and the unit choice.
#include "app/input/frmSubMain.h"
#include "app/input/system_cells.h"

#include "app/frame/frame_globals.h"
#include "app/frame/gLanguage.h"
#include "app/frame/gMain.h"
#include "app/frame/gUnit.h"
#include "app/input/command_line_project.h"
#include "app/input/start_up_design.h"
#include "app/projectfile/project_commands.h"
#include "app/results/frmResult.h"
#include "app/tables/gInit.h"
#include "platform/base/number_locale.h"

#include <utility>

namespace app {

using namespace platform::forms;

namespace {

// The separators come from the locale service itself: a locale may group with nothing, or with a
// separator of several bytes, which no character position in a formatted sample could tell.
void takeNumberSeparators() {
    const platform::NumberLocale& locale = platform::currentLocale();
    gstrDecimalSep = locale.decimal;
    gstrThousandSep = locale.thousands;
}

void setSeparators(GridControl& table) {
    table.grid().setNumberSeparators(-1, -1, gstrDecimalSep, gstrThousandSep);
}

} // namespace

void frmSubMain::Form_Load() {
    // A cell that refuses the user's entry says why, as the value boxes do.
    gUnit::mUseCellRangeMessages();
    gLanguage::mApplyMainLanguage();
    gInit::mInitFeedTab();
    gInit::mInitScaleTab();
    gInit::mInitSystemTab();
    gInit::mInitProjectTab();
    gInit::mInitResultTextTips();
    gMain::mLoadUserInfo(true);

    gFileHandle::mPrepareCases();
    const std::string project = commandLineProjectPath(gstrCommand);
    if (!project.empty()) openCommandLineProject(*this, project);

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
    // The plant the program starts with is laid out as Auto Design Array says, as a new project's is:
    // otherwise its arrays stay the one-vessel defaults until the first design, and the first Result
    // differs from the one a case switch or an Open gives.
    startUpDesignFault_.reset();
    if (project.empty() && chkSystem[input::kAutoDesign].isChecked())
        startUpDesignFault_ = input::designStartUpPlant(*this);
}

void frmSubMain::reportStartUpDesignFault() {
    if (!startUpDesignFault_) return;
    const std::string text = *std::exchange(startUpDesignFault_, std::nullopt);
    msgBox(text, MsgButtons::OK, MsgIcon::Critical, "Error");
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

} // namespace app
