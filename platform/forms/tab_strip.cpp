// The tab strip's tabs and current tab.
#include "platform/forms/tab_strip.h"

#include "platform/forms/form.h"

#include <stdexcept>

namespace platform::forms {

// Keeps a row of tabs and the index of the current one, and announces differences through
// changed(). Getters and setters call touch() first, and those that take a tab number then pass
// checkTab, so a bad number throws before any state is altered. Setters compare before they store,
// so an equal value announces nothing. A user's pick is filtered in userPickTab and then takes the
// same path as setTab.
TabStrip::TabStrip(Form* form, std::string name, int index)
    : Control(form, ControlKind::TabStrip, std::move(name), index) {}

void TabStrip::checkTab(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(state_.tabs.size()))
        throw std::out_of_range("tab " + std::to_string(tab) + " does not exist in " + displayName());
}

int TabStrip::tabCount() const {
    touch();
    return static_cast<int>(state_.tabs.size());
}

void TabStrip::setTabCount(int count) {
    touch();
    if (count < 1) throw std::out_of_range(displayName() + " needs at least one tab");
    if (count == tabCount()) return;
    state_.tabs.resize(static_cast<std::size_t>(count));
    // Keeps the current index inside the shortened row: with tab 4 current, a count of 2 makes tab
    // 1 current.
    if (state_.tab >= count) state_.tab = count - 1;
    changed(Property::Items);
}

const std::string& TabStrip::tabCaption(int tab) const {
    touch();
    checkTab(tab);
    return state_.tabs[static_cast<std::size_t>(tab)].caption;
}

void TabStrip::setTabCaption(int tab, std::string caption) {
    touch();
    checkTab(tab);
    auto& info = state_.tabs[static_cast<std::size_t>(tab)];
    if (info.caption == caption) return;
    info.caption = std::move(caption);
    changed(Property::Items);
}

bool TabStrip::tabVisible(int tab) const {
    touch();
    checkTab(tab);
    return state_.tabs[static_cast<std::size_t>(tab)].visible;
}

void TabStrip::setTabVisible(int tab, bool visible) {
    touch();
    checkTab(tab);
    auto& info = state_.tabs[static_cast<std::size_t>(tab)];
    if (info.visible == visible) return;
    info.visible = visible;
    changed(Property::Items);
}

bool TabStrip::tabEnabled(int tab) const {
    touch();
    checkTab(tab);
    return state_.tabs[static_cast<std::size_t>(tab)].enabled;
}

void TabStrip::setTabEnabled(int tab, bool enabled) {
    touch();
    checkTab(tab);
    auto& info = state_.tabs[static_cast<std::size_t>(tab)];
    if (info.enabled == enabled) return;
    info.enabled = enabled;
    changed(Property::Items);
}

Twips TabStrip::tabHeight() const {
    touch();
    return state_.tabHeight;
}

void TabStrip::setTabHeight(Twips height) {
    touch();
    if (state_.tabHeight == height) return;
    state_.tabHeight = height;
    changed(Property::Items);
}

int TabStrip::tab() const {
    touch();
    return state_.tab;
}

void TabStrip::setTab(int tab) {
    touch();
    checkTab(tab);
    if (state_.tab == tab) return;
    const int previous = state_.tab;
    state_.tab = tab;
    // The new index is already stored, so the form and the handler can read the new tab while they
    // are given the old one.
    form().controlHidden(*this, previous);
    changed(Property::Value);
    // The handler runs last because it may call setTab itself, and that nested call must find this
    // change complete.
    if (onTabClick) onTabClick(previous);
}

void TabStrip::userPickTab(int tab) {
    userEvent("tab pick", [&] {
        // The range tests must come before the indexing. A refused pick throws nothing and keeps
        // the current tab, but still raises Value so that the host can show the model's tab again.
        // setTab has no such filter, so code may select a hidden or disabled tab.
        if (!userCanReach() || tab < 0 || tab >= static_cast<int>(state_.tabs.size()) ||
            !state_.tabs[static_cast<std::size_t>(tab)].visible ||
            !state_.tabs[static_cast<std::size_t>(tab)].enabled) {
            changed(Property::Value);
            return;
        }
        setTab(tab);
    });
}

void TabStrip::resetState() {
    Control::resetState();
    // Back to three visible, enabled tabs with the first one current. onTabClick lies outside
    // State and stays attached.
    state_ = State{};
}

void TabStrip::copyStateFrom(const Control& source) {
    Control::copyStateFrom(source);
    // The cast is unchecked, so the source must be a TabStrip. Its onTabClick is not copied.
    state_ = static_cast<const TabStrip&>(source).state_;
}

} // namespace platform::forms
