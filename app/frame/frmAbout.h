// The about box: a picture filling a borderless box, with the program version and the date of the last
// update over it; a click on the picture closes it.
#pragma once

#include "app/frame/app_windows.h"
#include "platform/forms/forms.h"

namespace app {

class frmAbout : public platform::forms::Form {
public:
    explicit frmAbout(WindowKey);

    platform::forms::Image imgExit{this, "imgExit"};
    platform::forms::TextBox txtAbout{this, "txtAbout"};

    void imgExit_Click();

protected:
    void design() override;
};

// The about picture, drawn at run time at the box's size in pixels.
platform::forms::Bitmap aboutPicture(int width, int height);

} // namespace app
