// The language choice of the first start: the data file's languages in a list, "&Select" to store the
// choice and open the main window, "Now E&xit Program" to end. Its texts are fixed English.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmLanSel : public platform::forms::Form {
public:
    explicit frmLanSel(WindowKey);

    platform::forms::ComboBox cboLanguage{this, "cboLanguage"};
    platform::forms::CommandButton cmdSelect{this, "cmdSelect"};
    platform::forms::CommandButton cmdExit{this, "cmdExit"};
    platform::forms::GridControl grdSSData{this, "grdSSData"}; // never shown

    void LoadLanguageList();
    void cboLanguage_Click();
    void cmdSelect_Click();
    void cmdExit_Click();

protected:
    void design() override;
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
};

} // namespace app
