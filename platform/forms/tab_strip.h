// The tab strip: tab heads over one area; each control placed on it belongs to one tab and shows only
// while that tab is current. Changing the current tab (user or code) runs onTabClick with the tab that
// was current before.
#pragma once

#include "platform/forms/control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::forms {

class TabStrip : public Control {
public:
    TabStrip(Form* form, std::string name, int index = -1);

    int tabCount() const;
    // Adds or removes tabs at the end (new ones are visible, enabled and uncaptioned).
    void setTabCount(int count);
    const std::string& tabCaption(int tab) const;
    void setTabCaption(int tab, std::string caption);
    bool tabVisible(int tab) const;
    void setTabVisible(int tab, bool visible);
    bool tabEnabled(int tab) const;
    void setTabEnabled(int tab, bool enabled);
    Twips tabHeight() const;
    void setTabHeight(Twips height);

    int tab() const;
    // A different tab becomes current and onTabClick(previous) runs at once; the same tab runs
    // nothing. std::out_of_range for a tab that does not exist.
    void setTab(int tab);

    std::function<void(int previousTab)> onTabClick;

    // The user picked a tab head (ignored for a hidden or disabled tab).
    void userPickTab(int tab);

protected:
    void resetState() override;
    void copyStateFrom(const Control& source) override;

private:
    struct TabInfo {
        std::string caption;
        bool visible = true;
        bool enabled = true;
        bool operator==(const TabInfo&) const = default;
    };
    void checkTab(int tab) const;
    struct State {
        std::vector<TabInfo> tabs = std::vector<TabInfo>(3);
        int tab = 0;
        Twips tabHeight = 300;
    };
    State state_;
};

} // namespace platform::forms
