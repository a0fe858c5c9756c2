// The process's control registry, the library's four exports, and the interface's identifiers.
#include "scripted_host.h"

#include "hoverbutton/registry.h"

#include <gtest/gtest.h>

namespace lumbra_test {
namespace {

using namespace lumbra;

// The registry belongs to the whole process, so the test first unregisters whatever an earlier
// test left and ends unregistered too.
TEST(Registry, RegisterLookUpCreateAndUnregister) {
    const Guid classId = *parseGuid(kClsidMyButton);
    const ClassFactory* factory = nullptr;

    ASSERT_EQ(DllUnregisterServer(), kOk);
    EXPECT_FALSE(classIdFromProgId("Lumbra.MyButton"));
    EXPECT_EQ(DllGetClassObject(&classId, &factory), kClassNotAvailable);
    EXPECT_EQ(factory, nullptr);

    ASSERT_EQ(DllRegisterServer(), kOk);
    ASSERT_EQ(DllRegisterServer(), kOk); // twice is once
    // The lookup ignores letter case: the class answers to the lower-case name as well.
    EXPECT_EQ(classIdFromProgId("lumbra.mybutton"), classId);
    EXPECT_FALSE(classIdFromProgId("Lumbra.Other"));
    ASSERT_EQ(DllGetClassObject(&classId, &factory), kOk);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->classId(), classId);

    const Guid unknown = *parseGuid("{00000000-0000-0000-C000-000000000046}");
    // Starts as a valid pointer, so the null check below proves that a failed call clears the
    // caller's pointer instead of leaving the old factory in it.
    const ClassFactory* none = factory;
    EXPECT_EQ(DllGetClassObject(&unknown, &none), kClassNotAvailable);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(DllGetClassObject(&classId, nullptr), kPointerError);

    // The library can go only when no control of it is alive.
    EXPECT_EQ(DllCanUnloadNow(), kOk);
    {
        ScriptedHost host;
        // Declared after the host, so it is destroyed first and its host outlives it. The end of
        // this block drops the last living control, and the library may unload again.
        const std::unique_ptr<MyButton> control = factory->createInstance(host);
        EXPECT_EQ(DllCanUnloadNow(), kFalse);
    }
    EXPECT_EQ(DllCanUnloadNow(), kOk);

    ASSERT_EQ(DllUnregisterServer(), kOk);
    EXPECT_FALSE(classIdFromProgId("Lumbra.MyButton"));
    EXPECT_EQ(DllGetClassObject(&classId, &factory), kClassNotAvailable);
}

TEST(Identity, IdentifiersReadBackAsWritten) {
    for (std::string_view id : {kLibId, kClsidMyButton, kIidMyButton, kIidMyButtonEvents, kGuidButtonTypes,
                                kGuidColorTypes, kGuidPointApi}) {
        const std::optional<Guid> guid = parseGuid(id);
        ASSERT_TRUE(guid) << id;
        // The round trip also fixes the written form, since toString must give back the same
        // braces, hyphens and letter case.
        EXPECT_EQ(toString(*guid), id);
    }
    // Braces are optional and hex digits may be in either case.
    EXPECT_EQ(parseGuid("dd73fbe2-337f-47ee-863d-7e400feb9880"), parseGuid(kClsidMyButton));
    // Three ways to be malformed: a last group of 11 digits instead of 12, a plus sign where the
    // first hyphen belongs, and a G among the hex digits.
    EXPECT_FALSE(parseGuid("{DD73FBE2-337F-47EE-863D-7E400FEB988}"));
    EXPECT_FALSE(parseGuid("{DD73FBE2+337F-47EE-863D-7E400FEB9880}"));
    EXPECT_FALSE(parseGuid("{DD73FBE2-337F-47EE-863D-7E400FEB988G}"));
}

TEST(Identity, DispatchIdsAndBagKeysOfTheInterface) {
    struct Case {
        const char* name;
        std::int32_t dispId;
        const char* bagKey;
    };
    // In the interface's member order.
    const Case members[] = {
        {"HoverIt", 0x6003001A, ""},
        {"BackColor", 0x6803000B, "BCOL"},
        {"ForeColor", 0x6803000A, "FCOL"},
        {"ButtonType", 0x68030009, "BTYPE"},
        {"Caption", 0x68030008, "TX"},
        {"Enabled", 0x68030007, "ENAB"},
        {"HoverResize", 0x68030006, "HOVRES"},
        {"HoverFontBold", 0x68030005, "PRELIT"},
        {"Hover", 0x68030004, "HOV"},
        {"Font", 0x68030003, "FONT"},
        {"ColorScheme", 0x68030002, "COLTYPE"},
        {"ShowFocusRect", 0x68030001, "FOCUSR"},
        {"hwnd", 0x68030000, ""},
        {"Redraw", 0x60030023, ""},
    };
    // Stops the test on a mismatch, because the loop below indexes members by the size of
    // kMembers.
    ASSERT_EQ(std::size(members), kMembers.size());
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        EXPECT_EQ(kMembers[i].name, members[i].name);
        EXPECT_EQ(kMembers[i].dispId, members[i].dispId) << members[i].name;
        EXPECT_EQ(kMembers[i].bagKey, members[i].bagKey) << members[i].name;
        // Must end the test on null, since the next line dereferences the same lookup.
        ASSERT_NE(findMember(members[i].dispId), nullptr);
        EXPECT_EQ(findMember(members[i].dispId)->name, members[i].name);
    }
    EXPECT_EQ(findMember("caption")->dispId, dispid::Caption);
    EXPECT_EQ(findMember(0x12345678), nullptr);
    EXPECT_EQ(findMember("Value"), nullptr);
    EXPECT_EQ(findMember(dispid::Hwnd)->kind, MemberKind::ReadOnlyProperty);

    const char* events[] = {"Click", "MouseMove", "MouseDown", "MouseUp", "KeyPress", "KeyDown", "KeyUp"};
    for (std::size_t i = 0; i < kEvents.size(); ++i) {
        // Event ids count from 1 in table order: Click at index 0 has id 1, KeyUp at index 6 has
        // id 7.
        EXPECT_EQ(kEvents[i].dispId, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(kEvents[i].name, events[i]);
    }
}

} // namespace
} // namespace lumbra_test
