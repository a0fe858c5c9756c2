// The calculation notice: a borderless box asking the user to wait, shown while a long operation runs
// and unloaded by that operation on every way out.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmCalcMsg : public platform::forms::Form {
public:
    explicit frmCalcMsg(WindowKey);

    platform::forms::Shape shpFrame{this, "shpFrame"}; // first, so that the text lies over it
    platform::forms::Label lblMsg{this, "lblMsg"};

protected:
    void design() override;
    void Form_Load() override;
};

} // namespace app
