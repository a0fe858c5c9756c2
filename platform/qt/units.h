// Twips and pixels: 1440 twips to the inch, so 15 twips to a pixel at 96 dpi; the host scales with the
// screen's logical dpi.
#pragma once

#include "platform/forms/types.h"

#include <cmath>

namespace platform::qt {

class Units {
public:
    explicit Units(double logicalDpi = 96.0) : dpi_(logicalDpi > 0 ? logicalDpi : 96.0) {}
    // The primary screen's logical dpi (96 without a screen).
    static Units forScreen();

    double dpi() const { return dpi_; }
    int px(forms::Twips twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }
    forms::Twips twips(double pixels) const { return pixels * 1440.0 / dpi_; }
    // True when the twips value shows as exactly these pixels (so a size reported back by the window
    // system is not mistaken for a change).
    bool samePixels(forms::Twips twips, int pixels) const { return px(twips) == pixels; }

private:
    double dpi_;
};

} // namespace platform::qt
