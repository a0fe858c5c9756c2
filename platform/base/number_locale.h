// The user's number conventions (decimal and thousands separators), read once from the system and
// replaceable, so that every number rule can be exercised under "1,234.5" and "1.234,5" conventions.
#pragma once

#include <string>

namespace platform {

struct NumberLocale {
    std::string decimal = ".";   // UTF-8; may be more than one byte (e.g. U+066B)
    std::string thousands = ","; // UTF-8; may be empty or a non-breaking space

    static NumberLocale point() { return {".", ","}; } // "1,234.5"
    static NumberLocale comma() { return {",", "."}; } // "1.234,5"
    bool operator==(const NumberLocale&) const = default;
};

// The locale in force for the whole program. Starts as the system's (LC_NUMERIC of the environment),
// falling back to NumberLocale::point().
const NumberLocale& currentLocale();
void setCurrentLocale(const NumberLocale& locale);

// The conventions of the environment's LC_NUMERIC (LC_ALL, LC_NUMERIC, LANG), read without touching the
// C library's global locale; NumberLocale::point() when the locale is C, POSIX or not installed.
NumberLocale systemNumberLocale();

// Puts a locale in force for the lifetime of the object (tests), then restores the previous one.
class ScopedLocale {
public:
    explicit ScopedLocale(const NumberLocale& locale);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    NumberLocale previous_;
};

} // namespace platform
