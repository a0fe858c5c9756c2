// The warnings window: the raised rows of the result window's message table in three boxes (calculation
// errors, projection recommendations, scale recommendations), one bullet line per row. Borderless,
// built anew at every showing, closed with OK, dragged by its body and its lines.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmResWarning : public platform::forms::Form {
public:
    explicit frmResWarning(WindowKey);

    platform::forms::ControlArray<platform::forms::Shape> sapMsgBox{this, "sapMsgBox"}; // 0 errors, 1, 2
    platform::forms::Label lblEMsgTitle{this, "lblEMsgTitle"};
    platform::forms::Label lblPWMsgTitle{this, "lblPWMsgTitle"};
    platform::forms::Label lblSWMsgTitle{this, "lblSWMsgTitle"};
    // Templates (index 0, never shown); one copy per line.
    platform::forms::ControlArray<platform::forms::Label> lblDot{this, "lblDot"};
    platform::forms::ControlArray<platform::forms::Label> lblSMsg{this, "lblSMsg"};
    platform::forms::ControlArray<platform::forms::Label> lblPWMsg{this, "lblPWMsg"};
    platform::forms::CommandButton cmdOK{this, "cmdOK"};

    void cmdOK_Click();
    void ClearMessageList();
    void BuildMessageList();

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
    // Lays out one box from its top; returns its height.
    platform::forms::Twips layOutBox(int box, platform::forms::Twips top);

    bool blnDrag = false;
    platform::forms::Twips dragX = 0;
    platform::forms::Twips dragY = 0;
};

} // namespace app
