// The calculation notice.
#include "app/frame/frmCalcMsg.h"

#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"

namespace app {

using namespace platform::forms;

frmCalcMsg::frmCalcMsg(WindowKey) : Form("frmCalcMsg") {}

void frmCalcMsg::design() {
    setCaption("Calculating");
    setBorderStyle(FormBorderStyle::None);
    setShowInTaskbar(false);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setFont(Font{"Verdana", 9});
    move(0, 0, 4680, 1020);
    shpFrame.setBackStyle(BackStyle::Opaque);
    shpFrame.setBorderWidth(7);
    shpFrame.setBorderColor(Color::system(SystemColor::InactiveTitle));
    shpFrame.move(30, 30, 4605, 945);
    lblMsg.setAutoSize(true);
    lblMsg.setFont(Font{"Verdana", 9, true});
    // White, as title-bar text was when the box was drawn; a desktop's dark title text would hide it.
    lblMsg.setBackColor(Color::rgb(255, 255, 255));
    lblMsg.move(570, 390, 3540, 240);
}

// The text comes from the language file fixed when the design window loaded.
void frmCalcMsg::Form_Load() {
    lblMsg.setCaption(gIni::mReadIni("CalcMsg", "ML00", gstrLangFile));
}

} // namespace app
