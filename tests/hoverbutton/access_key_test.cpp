// Access keys from captions.
#include "scripted_host.h"

#include "hoverbutton/access_key.h"

#include <gtest/gtest.h>

namespace lumbra_test {
namespace {

TEST(AccessKey, TheCharacterAfterTheFirstSingleAmpersand) {
    struct Case {
        const char* caption;
        const char* key;
    };
    const Case cases[] = {
        {"Now E&xit Program", "x"},
        {"&Select", "s"},
        {"Save && Close", ""},  // only a doubled pair: a literal ampersand
        {"A && B &Close", "c"}, // a doubled pair, then a single one
        {"A && B && C", ""},    // the next one is doubled again
        {"Save&", ""},          // at the end
        {"A&&", ""},            // the pair at the end
        {"X", ""},              // one character
        {"&", ""},              //
        {"", ""},               //
        {"Plain", ""},          //
        {"&\xC3\x9C"
         "ber",
         "\xC3\x9C"}, // a whole UTF-8 character
    };
    for (const Case& c : cases)
        EXPECT_EQ(lumbra::accessKeyOf(c.caption), c.key) << c.caption;
}

TEST(AccessKey, SettingTheCaptionGivesTheWindowItsKey) {
    Shown shown;
    shown.button.setCaption("Now E&xit Program");
    EXPECT_EQ(shown.host.accessKeys, "x");
    shown.button.setCaption("Exit");
    EXPECT_EQ(shown.host.accessKeys, "");
}

} // namespace
} // namespace lumbra_test
