// The update-period dialog and the automatic-update switch.
#include "app/frame/frmSetUpdatePrd.h"

#include "app/frame/frame_support.h"
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "app/frame/hover_buttons.h"

#include <array>

namespace app {

using namespace platform::forms;

namespace {

// Lets the user pick how often updates fall due and whether they run automatically, and keeps both
// in the settings store under Version. Loading the dialog reads the stored values and remembers
// them, so that OK writes only what differs. A changed period also moves the next update date,
// counted from today. The switch itself is written by gUpdate::mSaveAutoUpdate, which the main
// window's Live Update calls as well and which can refuse. The rows of the period list must stay
// in the order of this array, because a row number is used as its index.
constexpr std::array<int, 3> kPeriodDays{1, 7, 30};
// The period every start of the dialog falls back to.
constexpr int kDefaultPeriodDays = 7;

std::string versionValue(const char* name) {
    return std::string(gIni::kRegKey) + "Version\\" + name;
}

} // namespace

frmSetUpdatePrd::frmSetUpdatePrd(WindowKey) : Form("frmSetUpdatePrd") {
    chkUSEAUTO.onClick = [this] { chkUSEAUTO_Click(); };
    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdCancel.onClick = [this] { cmdCancel_Click(); };
}

void frmSetUpdatePrd::design() {
    setCaption("Set Update Period");
    setBorderStyle(FormBorderStyle::None);
    setShowInTaskbar(false);
    setStartUpPosition(StartUpPosition::CenterOwner);
    move(0, 0, 3930, 2160);
    const Color paleYellow = Color::rgb(255, 255, 128);
    const Font narrow{"Arial Narrow", 11.25};
    framUpdate.setBackColor(paleYellow);
    framUpdate.move(0, 0, 3930, 2160);
    chkUSEAUTO.setContainer(&framUpdate);
    chkUSEAUTO.setCaption("USE AUTO UPDATE");
    chkUSEAUTO.setFont(Font{"Arial Narrow", 11.25, true});
    chkUSEAUTO.setBackColor(paleYellow);
    chkUSEAUTO.move(120, 210, 2175, 300);
    lblUpdatePeriod.setContainer(&framUpdate);
    lblUpdatePeriod.setCaption("Update Period:");
    lblUpdatePeriod.setAlignment(Alignment::Right);
    lblUpdatePeriod.setFont(narrow);
    lblUpdatePeriod.setBackStyle(BackStyle::Transparent);
    lblUpdatePeriod.move(120, 660, 1770, 300);
    cmbPeriod.setContainer(&framUpdate);
    cmbPeriod.setStyle(ComboStyle::DropdownCombo);
    cmbPeriod.setFont(narrow);
    cmbPeriod.move(1950, 630, 1575, 420);
    const char* periods[] = {"Everyday", "Everyweek", "Everymonth"};
    for (std::size_t i = 0; i < kPeriodDays.size(); ++i) {
        cmbPeriod.addItem(periods[i]);
        cmbPeriod.setItemData(static_cast<int>(i), kPeriodDays[i]);
    }
    cmbPeriod.setText("Everymonth");
    txtUpPerod.setContainer(&framUpdate);
    // The box is never shown; it carries the period in days from loading and OK to
    // setTheNextUpdateDate.
    txtUpPerod.setVisible(false);
    txtUpPerod.setMaxLength(3);
    txtUpPerod.move(1950, 1170, 1005, 270);
    lblAutoUpdate.setContainer(&framUpdate);
    lblAutoUpdate.setCaption("Auto Update:");
    lblAutoUpdate.setVisible(false);
    lblDay.setContainer(&framUpdate);
    lblDay.setCaption("Days");
    lblDay.setVisible(false);
    const Font buttons{"Gulim", 9};
    cmdOK.setContainer(&framUpdate);
    designHoverButton(cmdOK, HoverEffects::Off).setCaption("OK");
    cmdOK.setFont(buttons);
    cmdOK.move(810, 1650, 1035, 345);
    cmdCancel.setContainer(&framUpdate);
    designHoverButton(cmdCancel, HoverEffects::Off).setCaption("CANCEL");
    cmdCancel.setFont(buttons);
    cmdCancel.move(2010, 1650, 1035, 345);
}

void frmSetUpdatePrd::Form_Load() {
    // A missing or unreadable period counts as 0, and the default of 7 days is then stored at
    // once.
    int period = wholeNumberOr(gIni::mRegRead(versionValue("UPERIOD")), 0);
    if (period != 0) {
        txtUpPerod.setText(std::to_string(period));
    } else {
        period = kDefaultPeriodDays;
        gIni::mRegWrite(versionValue("UPERIOD"), std::to_string(period));
        txtUpPerod.setText(std::to_string(period));
    }
    loadedPeriodDays_ = period;
    // A stored 30 selects row 2; a period outside the array, such as 14, selects no row and leaves
    // the text blank.
    int position = -1;
    for (std::size_t i = 0; i < kPeriodDays.size(); ++i)
        if (kPeriodDays[i] == period) position = static_cast<int>(i);
    cmbPeriod.setListIndex(position);
    if (position < 0) cmbPeriod.setText("");

    loadedAutoFlag_ = wholeNumberOr(gIni::mRegRead(versionValue("AUTOUPDATE")), 0);
    if (loadedAutoFlag_ != 0) {
        chkUSEAUTO.setValue(CheckValue::Checked);
        cmbPeriod.setEnabled(false);
    } else {
        // Writing "0" here turns a missing or unreadable flag into a valid one.
        gIni::mRegWrite(versionValue("AUTOUPDATE"), "0");
        cmbPeriod.setEnabled(true);
    }
}

void frmSetUpdatePrd::chkUSEAUTO_Click() {
    // The period can be changed only while automatic update is off; Form_Load and a refused
    // switch-on set the list to match.
    cmbPeriod.setEnabled(chkUSEAUTO.value() == CheckValue::Unchecked);
}

void frmSetUpdatePrd::cmdOK_Click() {
    const int position = cmbPeriod.listIndex();
    const bool autoOn = chkUSEAUTO.value() == CheckValue::Checked;
    int period = 0;
    // A listed row gives its days directly. Without one, automatic update stops here with nothing
    // stored, while a switched-off dialog goes on with 7 days, so a stored 14 is replaced by 7.
    if (position >= 0 && position < static_cast<int>(kPeriodDays.size())) {
        period = kPeriodDays[static_cast<std::size_t>(position)];
    } else if (autoOn) {
        msgBox("Update Period should be selected", MsgButtons::OK, MsgIcon::Information, caption());
        return;
    } else {
        // A typed text or an odd stored period names no period: the week keeps the stored values valid.
        period = kDefaultPeriodDays;
    }
    if (period != loadedPeriodDays_) {
        // The box must be filled first, because setTheNextUpdateDate reads the period from it.
        txtUpPerod.setText(std::to_string(period));
        setTheNextUpdateDate();
    }
    bool done = true;
    if ((autoOn ? 1 : 0) != loadedAutoFlag_) {
        done = gUpdate::mSaveAutoUpdate();
        // The check box is read again because mSaveAutoUpdate clears it when the user answers No.
        // With the switch off, the next date is counted afresh from today.
        if (chkUSEAUTO.value() == CheckValue::Unchecked) setTheNextUpdateDate();
    }
    // After a No the dialog stays open, with the box cleared and the period list enabled.
    if (done) unload();
}

void frmSetUpdatePrd::cmdCancel_Click() {
    unload();
}

void frmSetUpdatePrd::setTheNextUpdateDate() {
    gIni::mRegWrite(versionValue("UPERIOD"), txtUpPerod.text());
    // With 7 days on 28 December 2024 the stored date is 20250104.
    gIni::mRegWrite(versionValue("UPDATEDATE"), todayPlusDays(wholeNumberOr(txtUpPerod.text(), 0)));
}

} // namespace app

namespace gUpdate {

using namespace platform::forms;

bool mSaveAutoUpdate() {
    auto& dialog = app::appWindow<app::frmSetUpdatePrd>();
    // Live Update can call this without the dialog having been opened; loading it fills the check
    // box from the store, so a stored 1 gives no difference and no question. If the dialog is
    // open, its current tick counts, even before OK.
    dialog.ensureLoaded();
    const std::string key = std::string(gIni::kRegKey) + "Version\\AUTOUPDATE";
    const int stored = app::wholeNumberOr(gIni::mRegRead(key), 0);
    const int wanted = dialog.chkUSEAUTO.value() == CheckValue::Checked ? 1 : 0;
    // Only switching on needs a confirmation; switching off or an unchanged flag goes straight to
    // the write.
    if (wanted == 1 && wanted != stored) {
        const MsgAnswer answer = msgBox(gLanguage::mGetMessage("P", 6), MsgButtons::YesNo, MsgIcon::Question,
                                        gLanguage::mGetMessage("P", 104));
        if (answer == MsgAnswer::No) {
            dialog.chkUSEAUTO.setValue(CheckValue::Unchecked);
            dialog.cmbPeriod.setEnabled(true);
            // False leaves the stored flag untouched and tells the caller to stop: OK keeps the
            // dialog open and Live Update does not start the updater.
            return false;
        }
    }
    gIni::mRegWrite(key, std::to_string(wanted));
    return true;
}

} // namespace gUpdate
