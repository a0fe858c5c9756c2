// The names of a project file's sections and keys: a case's five sections and the key names that the
// writer and the reader share, built from their parts as the format spells them (two-digit fields).
#pragma once

#include <functional>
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

// A key name built from its fields without allocating (the reader looks up some two thousand a case):
// KeyName("FSS").digit(1).two(3).two(1) is "FSS10301".
class KeyName {
public:
    explicit KeyName(std::string_view prefix);
    KeyName& digit(int n); // one digit
    KeyName& two(int n);   // two digits, "07"
    operator std::string_view() const { return {text_, size_}; }
    std::string str() const { return std::string(text_, size_); }

private:
    char text_[24] = {};
    std::size_t size_ = 0;
};

// prefix followed by the numbers, each in two digits: key("MSS1", 1, 3) is "MSS10103".
inline KeyName key(std::string_view prefix, int a) {
    return KeyName(prefix).two(a);
}
inline KeyName key(std::string_view prefix, int a, int b) {
    return KeyName(prefix).two(a).two(b);
}
inline KeyName key(std::string_view prefix, int a, int b, int c) {
    return KeyName(prefix).two(a).two(b).two(c);
}

// One key of a case as the writer writes it: its section, name and case-store row (0 for PTB00006, the
// case number). Free texts (the project texts, the antiscalant's maker and model, model names) are read
// back as stored; every other value as the INI reader renders numbers. A choice is a list position or a
// check state; a count is the number of passes or feeds.
struct CaseKey {
    enum class Kind { Number, FreeText, Choice, Count };
    std::string_view suffix;
    KeyName name;
    int row;
    Kind kind;
    bool numberForm = false; // the total cations: written as the shortest text of the number
};

// Every key of a case in the order a file written from scratch holds them. The array and element-kind
// keys follow the counts that `count` gives for a case-store row (a whole number 1..most, else 0).
void forEachCaseKey(const std::function<int(int row, int most)>& count,
                    const std::function<void(const CaseKey&)>& each);

} // namespace gFileHandle
