// What a MyButton needs of the window that shows it and of its container: the window's size, font,
// enabled state, region and mouse capture, the text on the surface, the focus keys, the access key, a
// one-shot timer, the system colours, the container's ambient default-button flag and its
// property-changed notice. The Qt widget is one host; tests use a scripted one.
#pragma once

#include "hoverbutton/colour.h"
#include "hoverbutton/property_bag.h"
#include "hoverbutton/raster.h"
#include "hoverbutton/region.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace lumbra {

class ButtonHost {
public:
    // The control's outer width as its container measures it (read and written).
    virtual double containerWidth() const = 0;
    virtual void setContainerWidth(double width) = 0;
    // The window's inner size in pixels.
    virtual double scaleWidth() const = 0;
    virtual double scaleHeight() const = 0;
    virtual std::int32_t windowHandle() const = 0;
    virtual void setWindowEnabled(bool enabled) = 0;

    // The window's font; the bold flag can be changed apart from the font object.
    virtual FontDesc windowFont() const = 0;
    virtual void setWindowFont(const FontDesc& font) = 0;
    virtual bool fontBold() const = 0;
    virtual void setFontBold(bool bold) = 0;

    // The caption in the window's current font and the colour, single line, centred both ways in the
    // rectangle, tabs expanded, "&" underlining the next character and "&&" showing one ampersand, with
    // no background box.
    virtual void drawText(Raster& surface, std::string_view text, const Rect& rect, OleColor colour) = 0;
    // The text's size in pixels in the window's current font.
    virtual double textWidth(std::string_view text) const = 0;
    virtual double textHeight(std::string_view text) const = 0;
    // The surface changed: show it.
    virtual void refresh() = 0;

    // The process-wide mouse capture: whether this window holds it, taking and releasing it.
    virtual bool hasCapture() const = 0;
    virtual void setCapture() = 0;
    virtual void releaseCapture() = 0;
    virtual void setWindowRegion(const Region& region) = 0;
    // Sends Shift+Tab (backwards) or Tab to the container, which moves the focus.
    virtual void sendFocusKey(bool backwards) = 0;
    // The access keys of the control (empty: none); pressed with the access-key modifier they give
    // MyButton::AccessKeyPress.
    virtual void setAccessKeys(std::string_view keys) = 0;
    // Runs the call once after the time, letting the window's events run meanwhile.
    virtual void startTimer(int milliseconds, std::function<void()> call) = 0;

    // The system colour of that index (15 button face, 16 shadow, 18 button text, 20 highlight,
    // 21 dark shadow, 22 light).
    virtual OleColor systemColor(int index) const = 0;
    // Ambient DisplayAsDefault: the container shows the control as its default button.
    virtual bool displayAsDefault() const = 0;
    // The property saved under the key changed.
    virtual void propertyChanged(std::string_view key) = 0;

protected:
    ~ButtonHost() = default;
};

} // namespace lumbra
