// Full value paths and key paths of the settings store.
#include "platform/settings/value_path.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Checks how splitValuePath() cuts a full path into root, key and value name, and how
// isSameOrBelowKey() compares key paths; the expected parts in a row count only when valid is
// true.
struct SplitCase {
    const char* fullPath;
    bool valid;
    const char* root;
    const char* key;
    const char* name;
};

TEST(SplitValuePath, RootKeyAndName) {
    // Long root names come back short, and a doubled backslash counts as one: hkcu\Software\\X\Y
    // gives HKCU, Software\X and Y.
    const SplitCase cases[] = {
        {"HKCU\\Software\\TORVAK\\VELDRA v3\\Settings\\First", true, "HKCU",
         "Software\\TORVAK\\VELDRA v3\\Settings", "First"},
        {"HKCR\\.zok3\\", true, "HKCR", ".zok3", ""}, // trailing "\": the key's default value
        {"HKCR\\Applications\\VELDRA3.exe\\shell\\open\\command\\", true, "HKCR",
         "Applications\\VELDRA3.exe\\shell\\open\\command", ""},
        {"HKEY_CURRENT_USER\\Software\\X\\Y", true, "HKCU", "Software\\X", "Y"},
        {"hkcu\\Software\\\\X\\Y", true, "HKCU", "Software\\X", "Y"},
        {"HKCU\\Name", true, "HKCU", "", "Name"},
        {"HKCU", false, "", "", ""},
        {"XYZ\\Software\\Y", false, "", "", ""},
        {"HKCU\\Soft]ware\\Y", false, "", "", ""},
        {"HKCU\\Soft\nware\\Y", false, "", "", ""},
    };
    for (const SplitCase& c : cases) {
        const auto path = splitValuePath(c.fullPath);
        // Being fatal, this leaves only the rows expected to be invalid for the skip below.
        ASSERT_EQ(path.has_value(), c.valid) << c.fullPath;
        if (!path) continue;
        EXPECT_EQ(path->root, c.root) << c.fullPath;
        EXPECT_EQ(path->key, c.key) << c.fullPath;
        EXPECT_EQ(path->name, c.name) << c.fullPath;
    }
    EXPECT_EQ(splitValuePath("HKCU\\Software\\X\\Y")->keyPath(), "HKCU\\Software\\X");
}

TEST(IsSameOrBelowKey, MatchesWholePartsOnly) {
    EXPECT_TRUE(isSameOrBelowKey("HKCU\\Software\\V", "hkcu\\software\\v"));
    EXPECT_TRUE(isSameOrBelowKey("HKCU\\Software\\V\\Settings", "HKCU\\Software\\V"));
    // "V2" begins with "V", so a plain prefix comparison would wrongly match. The next case shows
    // that a parent is not below its child.
    EXPECT_FALSE(isSameOrBelowKey("HKCU\\Software\\V2", "HKCU\\Software\\V"));
    EXPECT_FALSE(isSameOrBelowKey("HKCU\\Software", "HKCU\\Software\\V"));
}

} // namespace
} // namespace platform
