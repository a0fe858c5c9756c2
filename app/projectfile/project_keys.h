// The names of a project file's sections and keys: a case's five sections and the key names that the
// writer and the reader share, built from their parts as the format spells them (two-digit fields).
#pragma once

#include <string>
#include <string_view>

namespace gFileHandle {

// The sections of case n: n followed by the suffix ("3_PROJECT"); the feed section is also spelled
// "_FEED", which names the same section.
inline constexpr std::string_view kProjectSuffix = "_PROJECT";
inline constexpr std::string_view kUnitSuffix = "_UNIT";
inline constexpr std::string_view kFeedSuffix = "_Feed";
inline constexpr std::string_view kScaleSuffix = "_SCALE";
inline constexpr std::string_view kSystemSuffix = "_System";
inline constexpr std::string_view kCaseSection = "CASE";
inline constexpr std::string_view kCaseKey = "CASE";
inline constexpr std::string_view kLanguageSection = "Language";
inline constexpr std::string_view kLanguageKey = "LCB00000";

inline std::string caseSection(int caseNo, std::string_view suffix) {
    return std::to_string(caseNo) + std::string(suffix);
}

// Whether a section name is one of case n's five sections; n receives the case number.
bool isCaseSection(std::string_view name, int& caseNo);

// prefix followed by the numbers, each in two digits: key("MSS1", 1, 3) is "MSS10103".
std::string key(std::string_view prefix, int a);
std::string key(std::string_view prefix, int a, int b);
std::string key(std::string_view prefix, int a, int b, int c);

} // namespace gFileHandle
