// The about box and its picture.
#include "app/frame/frmAbout.h"

#include <algorithm>
#include <cmath>

namespace app {

using namespace platform::forms;

frmAbout::frmAbout(WindowKey) : Form("frmAbout") {
    imgExit.onClick = [this] { imgExit_Click(); };
}

void frmAbout::design() {
    setCaption("About");
    setBorderStyle(FormBorderStyle::None);
    setShowInTaskbar(false);
    setStartUpPosition(StartUpPosition::CenterOwner);
    setBackColor(Color::system(SystemColor::WindowBackground));
    move(0, 0, 6000, 3195);
    imgExit.setStretch(true);
    imgExit.setPicture(Picture::fromBitmap(aboutPicture(400, 213)));
    imgExit.move(0, 0, 6000, 3195);
    txtAbout.setMultiLine(true);
    txtAbout.setEnabled(false);
    txtAbout.move(240, 1170, 2955, 795);
}

void frmAbout::imgExit_Click() {
    unload();
}

// Deep water blue at the top fading to pale at the bottom, with a band of light waves; the left half stays
// calm so that the version text over it reads well.
Bitmap aboutPicture(int width, int height) {
    Bitmap picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto channel = [](double value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0)); };
    for (int y = 0; y < height; ++y) {
        const double depth = static_cast<double>(y) / std::max(1, height - 1);
        for (int x = 0; x < width; ++x) {
            const double across = static_cast<double>(x) / std::max(1, width - 1);
            const double wave =
                across > 0.55 ? 18.0 * std::sin(across * 40.0 + depth * 9.0) * (across - 0.55) / 0.45 : 0.0;
            const double red = 20 + 200 * depth + wave;
            const double green = 70 + 160 * depth + wave;
            const double blue = 150 + 100 * depth + wave;
            picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] =
                0xFF000000u | channel(red) << 16 | channel(green) << 8 | channel(blue);
        }
    }
    return picture;
}

} // namespace app
