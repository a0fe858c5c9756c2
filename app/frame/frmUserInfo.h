// The user-information dialog: the user's details for new projects, the pump efficiency, the default
// display units, the language, and "System Initialize", which makes the next start set up anew. A
// borderless box that the user drags by its background. Its texts are fixed English.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmUserInfo : public platform::forms::Form {
public:
    explicit frmUserInfo(WindowKey);

    // 0 name, 1 e-mail, 2 company, 3 homepage, 4 pump efficiency (%).
    platform::forms::ControlArray<platform::forms::TextBox> txtUserInfo{this, "txtUserInfo"};
    // 0 flow, 1 pressure, 2 flux, 3 temperature: the design window's unit lists.
    platform::forms::ControlArray<platform::forms::ComboBox> cboUnit{this, "cboUnit"};
    platform::forms::ComboBox cboLanguage{this, "cboLanguage"};
    // 0 Exit, 1 Save, 2 System Initialize.
    platform::forms::ControlArray<platform::forms::CommandButton> cmdUserInfo{this, "cmdUserInfo"};
    platform::forms::ControlArray<platform::forms::Label> lblUserInfo{this, "lblUserInfo"};
    platform::forms::ControlArray<platform::forms::Line> linBar{this, "linBar"};
    platform::forms::Shape sapBox{this, "sapBox"};

    void cboLanguage_Click();
    void cmdUserInfo_Click(int index);

protected:
    void design() override;
    void Form_Load() override;
    void Form_MouseDown(platform::forms::MouseButton button, int shift, platform::forms::Twips x,
                        platform::forms::Twips y) override;
    void Form_MouseMove(platform::forms::MouseButton button, int shift, platform::forms::Twips x,
                        platform::forms::Twips y) override;
    void Form_MouseUp(platform::forms::MouseButton button, int shift, platform::forms::Twips x,
                      platform::forms::Twips y) override;

private:
    void saveUserInfo();
    void initializeSystem();

    bool dragging_ = false;
    platform::forms::Twips dragX_ = 0;
    platform::forms::Twips dragY_ = 0;
};

} // namespace app
