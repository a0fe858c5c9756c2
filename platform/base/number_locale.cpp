// The number conventions in force: taken from the environment's LC_NUMERIC on first use.
#include "platform/base/number_locale.h"

#include "platform/base/text.h"

#include <langinfo.h>
#include <locale.h>
#include <utility>

namespace platform {

namespace {

NumberLocale& slot() {
    static NumberLocale locale = systemNumberLocale();
    return locale;
}

} // namespace

NumberLocale systemNumberLocale() {
    // A private locale object, so that the C library's global numeric locale (which strtod and printf
    // elsewhere rely on) is never switched, not even for a moment.
    locale_t system = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (system == static_cast<locale_t>(nullptr)) return NumberLocale::point();
    const char* decimalBytes = nl_langinfo_l(RADIXCHAR, system);
    const char* thousandsBytes = nl_langinfo_l(THOUSEP, system);
    // Locales with a legacy code page give single bytes such as 0xA0 for the no-break space.
    std::string decimal = toUtf8(decimalBytes != nullptr ? decimalBytes : "");
    std::string thousands = toUtf8(thousandsBytes != nullptr ? thousandsBytes : "");
    freelocale(system);

    // The C and POSIX locales have no grouping at all; the program's point convention groups with ",".
    if (decimal.empty() || (decimal == "." && thousands.empty())) return NumberLocale::point();
    if (thousands == decimal) thousands.clear();
    return NumberLocale{std::move(decimal), std::move(thousands)};
}

const NumberLocale& currentLocale() {
    return slot();
}

void setCurrentLocale(const NumberLocale& locale) {
    slot() = locale;
}

ScopedLocale::ScopedLocale(const NumberLocale& locale) : previous_(currentLocale()) {
    setCurrentLocale(locale);
}

ScopedLocale::~ScopedLocale() {
    setCurrentLocale(previous_);
}

} // namespace platform
