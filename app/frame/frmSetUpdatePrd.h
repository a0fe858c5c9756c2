// The update-period dialog: automatic update at every start, or a due date a day, a week or a month
// ahead. It keeps its choice in the Version values of the settings store, which the updater reads.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmSetUpdatePrd : public platform::forms::Form {
public:
    explicit frmSetUpdatePrd(WindowKey);

    platform::forms::Frame framUpdate{this, "framUpdate"};
    platform::forms::CheckBox chkUSEAUTO{this, "chkUSEAUTO"};
    platform::forms::Label lblUpdatePeriod{this, "lblUpdatePeriod"};
    platform::forms::ComboBox cmbPeriod{this, "cmbPeriod"};
    platform::forms::TextBox txtUpPerod{this, "txtUpPerod"};
    platform::forms::Label lblAutoUpdate{this, "lblAutoUpdate"};
    platform::forms::Label lblDay{this, "lblDay"};
    platform::forms::CommandButton cmdOK{this, "cmdOK"};
    platform::forms::CommandButton cmdCancel{this, "cmdCancel"};

    void chkUSEAUTO_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Stores the period in txtUpPerod and the next due date (today plus the period).
    void setTheNextUpdateDate();

protected:
    void design() override;
    void Form_Load() override;

private:
    int loadedPeriodDays_ = 0;
    int loadedAutoFlag_ = 0;
};

} // namespace app

namespace gUpdate {
// Stores the dialog's "USE AUTO UPDATE" state as Version\AUTOUPDATE (loading the dialog hidden when it is
// not open), asking first when automatic update is being switched on. False when the user declines.
bool mSaveAutoUpdate();
} // namespace gUpdate
