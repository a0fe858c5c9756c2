// A scripted window and container for one MyButton: sizes, font, capture, timers and system colours
// are plain fields; text drawing, refreshes, focus keys and notices are recorded.
#pragma once

#include "hoverbutton/my_button.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lumbra_test {

using lumbra::OleColor;
using lumbra::rgb;

struct TextCall {
    std::string text;
    lumbra::Rect rect;
    OleColor colour;
    bool bold;
};

class ScriptedHost final : public lumbra::ButtonHost {
public:
    double width = 1700; // container units (twips)
    double pixelsWide = 20;
    double pixelsHigh = 10;
    bool windowEnabled = true;
    lumbra::FontDesc font{"Verdana", 9};
    bool bold = false;
    bool capture = false;
    bool isDefault = false;
    // The desktop's button colours of the look the program was designed for.
    std::map<int, OleColor> system{{15, rgb(236, 233, 216)}, {16, rgb(172, 168, 153)},
                                   {18, rgb(0, 0, 0)},       {20, rgb(255, 255, 255)},
                                   {21, rgb(113, 111, 100)}, {22, rgb(241, 239, 226)}};
    // Set: a width change resizes the window at once, as a container does.
    lumbra::MyButton* resizes = nullptr;

    std::vector<TextCall> texts;
    std::vector<int> refreshedStates; // the control's state at each refresh
    std::vector<double> widthsSet;
    std::vector<bool> focusKeys; // true: Shift+Tab
    std::vector<std::string> notices;
    std::vector<std::string>* log = nullptr; // shared with event handlers, to check the order
    std::string accessKeys;
    int regionsSet = 0;
    lumbra::Region region;
    std::vector<std::function<void()>> timers;
    lumbra::MyButton* button = nullptr;

    void runTimers() {
        auto pending = std::move(timers);
        timers.clear();
        for (auto& call : pending)
            call();
    }

    double containerWidth() const override { return width; }
    void setContainerWidth(double w) override {
        widthsSet.push_back(w);
        pixelsWide = pixelsWide * w / width;
        width = w;
        if (resizes != nullptr) resizes->Resize();
    }
    double scaleWidth() const override { return pixelsWide; }
    double scaleHeight() const override { return pixelsHigh; }
    std::int32_t windowHandle() const override { return 4711; }
    void setWindowEnabled(bool enabled) override { windowEnabled = enabled; }
    lumbra::FontDesc windowFont() const override { return font; }
    void setWindowFont(const lumbra::FontDesc& f) override {
        font = f;
        bold = f.bold;
    }
    bool fontBold() const override { return bold; }
    void setFontBold(bool b) override { bold = b; }
    void drawText(lumbra::Raster&, std::string_view text, const lumbra::Rect& rect,
                  OleColor colour) override {
        texts.push_back({std::string(text), rect, colour, bold});
    }
    double textWidth(std::string_view text) const override { return 6.0 * static_cast<double>(text.size()); }
    double textHeight(std::string_view) const override { return 13.0; }
    void refresh() override { refreshedStates.push_back(button != nullptr ? button->state() : -1); }
    bool hasCapture() const override { return capture; }
    void setCapture() override { capture = true; }
    void releaseCapture() override { capture = false; }
    void setWindowRegion(const lumbra::Region& r) override {
        region = r;
        ++regionsSet;
    }
    void sendFocusKey(bool backwards) override {
        focusKeys.push_back(backwards);
        if (log != nullptr) log->push_back(backwards ? "Shift+Tab" : "Tab");
    }
    void setAccessKeys(std::string_view keys) override { accessKeys = keys; }
    void startTimer(int, std::function<void()> call) override { timers.push_back(std::move(call)); }
    OleColor systemColor(int index) const override {
        const auto found = system.find(index);
        return found == system.end() ? rgb(1, 2, 3) : found->second;
    }
    bool displayAsDefault() const override { return isDefault; }
    void propertyChanged(std::string_view key) override { notices.emplace_back(key); }
};

// A bag that finds keys in any letter case and records what is written, in order.
class MemoryBag : public lumbra::PropertyBag {
public:
    std::vector<std::pair<std::string, lumbra::PropertyValue>> entries;

    std::optional<lumbra::PropertyValue> read(std::string_view key) const override {
        for (const auto& [name, value] : entries)
            if (lumbra::sameLetters(name, key)) return value;
        return std::nullopt;
    }
    void write(std::string_view key, const lumbra::PropertyValue& value) override {
        entries.emplace_back(std::string(key), value);
    }
};

// A control on a scripted window, shown at the given size in pixels.
struct Shown {
    ScriptedHost host;
    lumbra::MyButton button{host};

    explicit Shown(int w = 20, int h = 10) {
        host.button = &button;
        resize(w, h);
    }
    void resize(int w, int h) {
        host.pixelsWide = w;
        host.pixelsHigh = h;
        button.Resize();
    }
    void clearRecords() {
        host.texts.clear();
        host.refreshedStates.clear();
        host.notices.clear();
    }
    // Moves the pointer to (x, y) with no button held.
    void moveTo(float x, float y, std::int16_t held = 0) {
        std::int16_t shift = 0;
        button.HoverIt(held, shift, x, y);
    }
};

} // namespace lumbra_test
