// The locale service: the system's conventions and the scoped replacement that tests use.
#include "platform/base/number_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace platform {
namespace {

// Checks that scoped locale replacements nest and unwind in reverse order, and that the system's
// number conventions come out as the point form for plain and unknown locale names. Both tests
// touch process-wide state, the current number locale or LC_ALL, so it must be back in place when
// they end.
TEST(NumberLocale, ScopedLocaleRestoresThePrevious) {
    const NumberLocale before = currentLocale();
    {
        ScopedLocale comma(NumberLocale::comma());
        EXPECT_EQ(currentLocale(), NumberLocale::comma());
        {
            ScopedLocale point(NumberLocale::point());
            EXPECT_EQ(currentLocale().decimal, ".");
        }
        EXPECT_EQ(currentLocale().decimal, ",");
        EXPECT_EQ(currentLocale().thousands, ".");
    }
    EXPECT_EQ(currentLocale(), before);
}

TEST(NumberLocale, SystemLocaleFallsBackToPointAndLeavesTheCLibraryAlone) {
    const char* old = std::getenv("LC_ALL");
    // Copied into a string because a later setenv may invalidate the pointer from getenv; nullopt
    // keeps an unset variable apart from an empty one.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    // A null locale argument only queries the C library, and the copy survives later setlocale
    // calls.
    const std::string globalBefore = std::setlocale(LC_NUMERIC, nullptr);

    for (const char* name : {"C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8"}) {
        ::setenv("LC_ALL", name, 1);
        EXPECT_EQ(systemNumberLocale(), NumberLocale::point()) << name;
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), globalBefore) << name;
    }
    if (saved) {
        ::setenv("LC_ALL", saved->c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

} // namespace
} // namespace platform
