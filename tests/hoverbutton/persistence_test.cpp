// Saved properties, defaults, the Hover get, what each put does, and dispatch by id.
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace lumbra_test {
namespace {

using lumbra::FontDesc;
using lumbra::MyButton;
using lumbra::PropertyValue;

// An empty bag and InitProperties give the same control except for Hover: a missing hover key
// reads as true, while a new control starts with false. Sharing one default between the two paths
// would break one of them.
TEST(Persistence, ASavedControlWithoutHoverKeyHoversANewOneDoesNot) {
    ScriptedHost savedHost;
    MyButton saved(savedHost);
    saved.ReadProperties(MemoryBag{});
    EXPECT_TRUE(saved.Hover());

    ScriptedHost newHost;
    MyButton fresh(newHost);
    fresh.InitProperties();
    EXPECT_FALSE(fresh.Hover());

    // Every other default is the same either way.
    for (MyButton* b : {&saved, &fresh}) {
        EXPECT_EQ(b->ButtonType(), 2);
        EXPECT_EQ(b->Caption(), "");
        EXPECT_TRUE(b->Enabled());
        EXPECT_FALSE(b->HoverFontBold());
        EXPECT_FALSE(b->HoverResize());
        EXPECT_EQ(b->ColorScheme(), 1);
        EXPECT_TRUE(b->ShowFocusRect());
        EXPECT_EQ(b->BackColor(), rgb(236, 233, 216)); // the system's button face and text
        EXPECT_EQ(b->ForeColor(), rgb(0, 0, 0));
        EXPECT_EQ(b->Font(), (FontDesc{"Verdana", 9}));
    }
    EXPECT_TRUE(newHost.notices.empty()); // a new instance notifies nothing
}

TEST(Persistence, SavedKeysAreReadInAnyCaseAndTakeEffect) {
    MemoryBag bag;
    // The keys are in lower case and enab stands before prelit, the reverse of what
    // WriteProperties does, so entries must be found by name, not by position.
    bag.entries = {{"btype", std::int32_t{3}},
                   {"tx", std::string("Now E&xit Program")},
                   {"hov", true},
                   {"hovres", false},
                   {"enab", false},
                   {"prelit", true},
                   {"font", FontDesc{"Gulim", 9, true}},
                   {"coltype", std::int32_t{2}},
                   {"focusr", false},
                   {"bcol", std::int32_t{14215660}},
                   {"fcol", std::int32_t{255}}};
    Shown shown;
    // Drops what building the control recorded, so the exact lists below hold the effects of this
    // load alone.
    shown.clearRecords();
    shown.button.ReadProperties(bag);
    MyButton& b = shown.button;
    EXPECT_EQ(b.ButtonType(), 3);
    EXPECT_EQ(b.Caption(), "Now E&xit Program");
    EXPECT_TRUE(b.HoverFontBold());
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(b.ShowFocusRect());
    // Red is in the lowest byte of the saved number: 14215660 is hex D8E9EC, so red is EC (236),
    // green E9 (233) and blue D8 (216).
    EXPECT_EQ(b.BackColor(), rgb(236, 233, 216));
    EXPECT_EQ(b.ForeColor(), rgb(255, 0, 0));
    // Then the window takes enabled state and font, the palette and access key follow, and it draws.
    EXPECT_FALSE(shown.host.windowEnabled);
    EXPECT_EQ(shown.host.font, (FontDesc{"Gulim", 9, true}));
    // Each channel is 64 below the back colour: 236 gives 172, 233 gives 169, 216 gives 152. The
    // system scheme would give 172, 168, 153, so this also proves that coltype was applied.
    EXPECT_EQ(b.shadow(), rgb(172, 169, 152)); // custom scheme from the saved back colour
    EXPECT_EQ(shown.host.accessKeys, "x");
    // Eleven keys were read, yet the control draws once, in state 0, and notifies nothing; loading
    // through the setters would do both repeatedly.
    EXPECT_EQ(shown.host.refreshedStates, std::vector<int>{0});
    EXPECT_TRUE(shown.host.notices.empty());
}

// Hover shows why defaults must be written too. A new control holds false, but a missing key reads
// as true, so leaving out the default would make the copy below hover.
TEST(Persistence, EveryKeyIsWrittenInItsOrderEvenWithDefaults) {
    ScriptedHost host;
    MyButton b(host);
    b.InitProperties();
    MemoryBag bag;
    b.WriteProperties(bag);
    const std::vector<std::pair<std::string, PropertyValue>> expected = {{"BTYPE", std::int32_t{2}},
                                                                         {"TX", std::string()},
                                                                         {"HOV", false},
                                                                         {"HOVRES", false},
                                                                         {"PRELIT", false},
                                                                         {"ENAB", true},
                                                                         {"FONT", FontDesc{"Verdana", 9}},
                                                                         {"COLTYPE", std::int32_t{1}},
                                                                         {"FOCUSR", true},
                                                                         {"BCOL", std::int32_t{14215660}},
                                                                         {"FCOL", std::int32_t{0}}};
    // The entries are compared as a sequence, so swapping PRELIT and ENAB fails just as a wrong
    // value does.
    EXPECT_EQ(bag.entries, expected);

    // What is written reads back as the same control.
    ScriptedHost otherHost;
    MyButton copy(otherHost);
    copy.ReadProperties(bag);
    MemoryBag again;
    copy.WriteProperties(again);
    EXPECT_EQ(again.entries, expected);
}

// Hover() is a get with a side effect: finding Hover off, it also resets HoverResize and
// HoverFontBold. The order of the checks matters, since an earlier Hover() call would already have
// cleared the flag that HoverFontBold() is expected to return.
TEST(Properties, ReadingHoverOffClearsTheHoverEffects) {
    Shown shown;
    MyButton& b = shown.button;
    b.setHover(true);
    b.setHoverResize(true);
    b.setHoverFontBold(true);
    EXPECT_TRUE(b.HoverResize());
    b.setHover(false);
    EXPECT_TRUE(b.HoverFontBold()); // only the Hover get clears them
    shown.host.notices.clear();
    EXPECT_FALSE(b.Hover());
    EXPECT_FALSE(b.HoverResize());
    EXPECT_FALSE(b.HoverFontBold());
    // The get clears the two values silently, whereas a put of either one notifies the host with
    // its key.
    EXPECT_TRUE(shown.host.notices.empty());
    // Hover on again does not bring them back.
    b.setHover(true);
    EXPECT_FALSE(b.HoverFontBold());
}

TEST(Properties, EachPutStoresRedrawsAsItSaysAndNotifiesItsKey) {
    struct Case {
        std::int32_t dispId;
        PropertyValue value;
        const char* notice;
        bool redraws;
    };
    // The three hover settings store and notify without drawing. Look 12 and scheme -4 are kept as
    // given and read back unchanged.
    const Case cases[] = {
        {lumbra::dispid::BackColor, std::int32_t{255}, "BCOL", true},
        {lumbra::dispid::ForeColor, std::int32_t{255}, "FCOL", true},
        {lumbra::dispid::ButtonType, std::int32_t{12}, "BTYPE", true}, // no check of the value
        {lumbra::dispid::Caption, std::string("&Save"), "TX", true},
        {lumbra::dispid::Enabled, false, "ENAB", true},
        {lumbra::dispid::HoverResize, true, "HOVRES", false},
        {lumbra::dispid::HoverFontBold, true, "PRELIT", false},
        {lumbra::dispid::Hover, true, "HOV", false},
        {lumbra::dispid::Font, FontDesc{"Arial", 12}, "FONT", true},
        {lumbra::dispid::ColorScheme, std::int32_t{-4}, "COLTYPE", true},
        {lumbra::dispid::ShowFocusRect, false, "FOCUSR", true},
    };
    for (const Case& c : cases) {
        // A fresh control for each row keeps one put from affecting the next row's counts.
        Shown shown;
        shown.clearRecords();
        ASSERT_TRUE(shown.button.putProperty(c.dispId, c.value)) << c.notice;
        EXPECT_EQ(shown.host.notices, std::vector<std::string>{c.notice});
        EXPECT_EQ(shown.host.refreshedStates.size(), c.redraws ? 1u : 0u) << c.notice;
        EXPECT_EQ(shown.button.getProperty(c.dispId), c.value) << c.notice;
    }
}

// A refused put returns false and sends no notice. The value's type must match the property's: a
// number is not converted to text for Caption.
TEST(Properties, DispatchRefusesWhatTheInterfaceDoesNotAllow) {
    Shown shown;
    MyButton& b = shown.button;
    EXPECT_FALSE(b.putProperty(lumbra::dispid::Caption, std::int32_t{3})); // wrong type
    EXPECT_FALSE(b.putProperty(lumbra::dispid::Hwnd, std::int32_t{3}));    // read-only
    EXPECT_FALSE(b.putProperty(lumbra::dispid::Redraw, true));             // a method
    EXPECT_FALSE(b.getProperty(0x1234));
    EXPECT_EQ(b.getProperty(lumbra::dispid::Hwnd), PropertyValue(std::int32_t{4711}));
    EXPECT_TRUE(shown.host.notices.empty());
}

TEST(Properties, EnablingSetsTheWindowsOwnStateAndAFontBecomesTheWindowsFont) {
    Shown shown;
    // The setters reach the host at once, with the same two effects that ReadProperties has after
    // a load.
    shown.button.setEnabled(false);
    EXPECT_FALSE(shown.host.windowEnabled);
    shown.button.setFont(FontDesc{"Gulim", 9, true});
    EXPECT_EQ(shown.host.font, (FontDesc{"Gulim", 9, true}));
}

} // namespace
} // namespace lumbra_test
