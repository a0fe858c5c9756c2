// The shipped language files: every key the program asks for is in the English file, in the section the
// program reads it from; every other language has exactly the English keys with the same markers and
// access keys; an older copy in its language's code page reads the same texts; and the double-width rule
// of the caption padding counts what those code pages store in two bytes.
#include "app/frame/gIni.h"
#include "app/frame/gLanguage.h"
#include "platform/base/text.h"
#include "platform/ini/ini_document.h"
#include "platform/ini/ini_file.h"
#include "tests/platform/ini/temp_folder.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kLanguageFolder = fs::path(VELDRA_SOURCE_DIR) / "data" / "language";
const std::string kEnglish = (kLanguageFolder / "English.ini").string();

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Language {
    std::string name;
    const char* codePage; // the page older versions wrote the file in
};

// The four interface languages of the data file's list.
const Language kLanguages[] = {
    {"Korean", "CP949"}, {"English", "CP1252"}, {"Chinese", "CP936"}, {"Japanese", "CP932"}};

// Section -> key -> value, names upper-cased as the program asks for them; a key or section given twice
// is a fault (the program only ever sees the first).
using Texts = std::map<std::string, std::map<std::string, std::string>>;

Texts textsOf(const fs::path& file) {
    const platform::IniDocument document = platform::IniDocument::fromBytes(readBytes(file));
    Texts texts;
    for (const std::string_view section : document.sectionNames()) {
        const std::string name = platform::toUpper(section);
        EXPECT_FALSE(texts.count(name)) << file << " repeats section " << name;
        auto& keys = texts[name];
        for (const auto& [key, value] : document.entries(section)) {
            const bool added = keys.emplace(platform::toUpper(key), std::string(value)).second;
            EXPECT_TRUE(added) << file << " repeats " << name << " " << key;
        }
    }
    return texts;
}

// "$01$", "$02$", "$CR$" in order of appearance, sorted: a translation may move them, not drop or add.
std::vector<std::string> markersOf(const std::string& text) {
    static const std::regex marker(R"(\$[0-9A-Z]{2}\$)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

// Access keys of a caption ("&F" in "&File" and in "파일(&F)"), upper-cased.
std::vector<char> accessKeysOf(const std::string& text) {
    std::vector<char> keys;
    for (std::size_t at = text.find('&'); at != std::string::npos && at + 1 < text.size();
         at = text.find('&', at + 1)) {
        const char next = text[at + 1];
        if (std::isalnum(static_cast<unsigned char>(next)))
            keys.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(next))));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::pair<bool, bool> endBlanksOf(const std::string& text) {
    return {!text.empty() && text.front() == ' ', !text.empty() && text.back() == ' '};
}

// The text in the code page, or nothing when the page cannot hold one of its characters.
class Encoder {
public:
    explicit Encoder(const char* page) : cd_(iconv_open(page, "UTF-8")) {}
    ~Encoder() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::optional<std::string> operator()(std::string_view utf8) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out(utf8.size() * 2 + 8, '\0');
        char* in = const_cast<char*>(utf8.data());
        std::size_t inLeft = utf8.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t cd_;
};

TEST(EnglishLanguageFile, HoldsEveryKeyTheProgramAsksFor) {
    std::ifstream list(std::string(VELDRA_TEST_DATA_DIR) + "/language_keys.txt");
    ASSERT_TRUE(list);
    std::map<std::string, int> perSection;
    std::string line;
    while (std::getline(list, line)) {
        const auto tab = line.find('\t');
        if (line.empty() || tab == std::string::npos) continue;
        const std::string section = line.substr(0, tab);
        const std::string key = line.substr(tab + 1);
        ++perSection[platform::toUpper(section)];
        EXPECT_TRUE(platform::readIniRaw(kEnglish, section, key).has_value()) << section << " " << key;
    }
    // The nine sections with at least the keys the windows, reports and updater ask for (messages of
    // later checks may add to them).
    const std::map<std::string, int> atLeast{{"PROJECT", 33}, {"FEED", 36},         {"SCALE", 27},
                                             {"SYSTEM", 52},  {"RESULT SCAN", 116}, {"REPORT", 123},
                                             {"CALCMSG", 1},  {"MESSAGE", 31},      {"UPDATE", 3}};
    EXPECT_EQ(perSection.size(), atLeast.size());
    for (const auto& [section, count] : atLeast)
        EXPECT_GE(perSection[section], count) << section;
}

TEST(EnglishLanguageFile, MessagesCarryTheirArgumentMarkers) {
    for (const char* key : {"GMSG002", "RMSG001"}) {
        const std::string text = gIni::mReadIni("MESSAGE", key, kEnglish);
        EXPECT_NE(text.find("$01$"), std::string::npos) << key;
        EXPECT_NE(text.find("$02$"), std::string::npos) << key;
    }
    EXPECT_NE(gIni::mReadIni("MESSAGE", "PMSG010", kEnglish).find("$01$"), std::string::npos);
    EXPECT_NE(gIni::mReadIni("CalcMsg", "ML00", kEnglish), "");
    std::ifstream file(kEnglish);
    const std::string all{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(all.find("Radadivi"), std::string::npos);
    EXPECT_TRUE(platform::isValidUtf8(all));
}

// The message lines join their cells directly ("... Exceeds " + "120.00" + "%" + " of Saturation"; a warning
// adds one blank before its pass text), so the blanks at the ends of these texts must come back.
TEST(EnglishLanguageFile, JoinedMessageTextsKeepTheirEndBlanks) {
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"SS6R03", "Warning! Maximum Recommended Feed Flow has been Exceeded (Limit: "},
        {"SS6R13", "Warning! Concentrate CaSO4 Exceeds "},
        {"SS6C01", " of Saturation"},
        {"SS6C04", "at Pass1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gIni::mReadIni("RESULT SCAN", c.key, kEnglish), c.text) << c.key;
}

TEST(LanguageFiles, EveryLanguageHasExactlyTheEnglishKeysWithTheirMarkersAccessKeysAndEndBlanks) {
    const Texts english = textsOf(kEnglish);
    for (const Language& language : kLanguages) {
        const fs::path file = kLanguageFolder / (language.name + ".ini");
        ASSERT_TRUE(fs::exists(file)) << file;
        EXPECT_TRUE(platform::isValidUtf8(readBytes(file))) << file;
        Texts texts = textsOf(file);
        for (const auto& [section, keys] : english) {
            const auto translated = texts.find(section);
            ASSERT_NE(translated, texts.end()) << language.name << " lacks section " << section;
            for (const auto& [key, text] : keys) {
                const auto found = translated->second.find(key);
                if (found == translated->second.end()) {
                    ADD_FAILURE() << language.name << " lacks " << section << " " << key;
                    continue;
                }
                EXPECT_EQ(markersOf(found->second), markersOf(text))
                    << language.name << " " << section << " " << key;
                EXPECT_EQ(accessKeysOf(found->second), accessKeysOf(text))
                    << language.name << " " << section << " " << key;
                // Texts joined to numbers and units keep the blanks at their ends.
                EXPECT_EQ(endBlanksOf(found->second), endBlanksOf(text))
                    << language.name << " " << section << " " << key;
            }
        }
        for (const auto& [section, keys] : texts) {
            const auto ours = english.find(section);
            for (const auto& entry : keys)
                EXPECT_TRUE(ours != english.end() && ours->second.count(entry.first))
                    << language.name << " has " << section << " " << entry.first << ", which English has not";
        }
        // The array tables name their further columns by the head of the first up to its "1" ("Array 1"
        // gives "Array 2"): a text that goes on after the number would lose its end there.
        const std::string arrayHead = texts["SYSTEM"]["SS2C01"];
        EXPECT_TRUE(arrayHead.ends_with('1') && arrayHead.find('1') == arrayHead.size() - 1)
            << language.name << " " << arrayHead;
    }
}

// A language file left by an older version in its language's code page reads the same texts; the page
// follows the file's language, so the same bytes under another name are read as Windows-1252.
TEST(LanguageFiles, OlderCopiesInTheLanguagesCodePageReadTheSameTexts) {
    platform::testing::TempFolder folder;
    for (const Language& language : kLanguages) {
        const fs::path shipped = kLanguageFolder / (language.name + ".ini");
        Encoder encode(language.codePage);
        const std::optional<std::string> legacy = encode(readBytes(shipped));
        ASSERT_TRUE(legacy) << language.name << " holds a character that " << language.codePage << " has not";
        const fs::path old = folder / (language.name + ".ini");
        std::ofstream(old, std::ios::binary) << *legacy;
        for (const auto& [section, keys] : textsOf(shipped))
            for (const auto& entry : keys)
                ASSERT_EQ(gIni::mReadIni(section, entry.first, old.string()),
                          gIni::mReadIni(section, entry.first, shipped.string()))
                    << language.name << " " << section << " " << entry.first;
    }
    const fs::path renamed = folder / "Other.ini";
    fs::copy_file(folder / "Korean.ini", renamed);
    EXPECT_NE(gIni::mReadIni("PROJECT", "PB00", renamed.string()), "저장");
    EXPECT_EQ(gIni::mReadIni("PROJECT", "PB00", (folder / "Korean.ini").string()), "저장");
}

// Button captions get one trailing blank per character that the language's code page stores in two
// bytes; the program judges that by East Asian Width. Every character of every shipped text must come
// out the same both ways, so that the padding is what the texts' own platform gave them.
TEST(LanguageFiles, DoubleWidthRuleMatchesTheCodePagesOnEveryShippedText) {
    for (const Language& language : kLanguages) {
        Encoder encode(language.codePage);
        int doubleWidth = 0;
        for (const auto& [section, keys] : textsOf(kLanguageFolder / (language.name + ".ini"))) {
            for (const auto& [key, text] : keys) {
                int twoByte = 0;
                std::size_t pos = 0;
                while (pos < text.size()) {
                    const std::size_t start = pos;
                    const char32_t character = platform::nextCodePoint(text, pos);
                    const std::optional<std::string> bytes = encode(text.substr(start, pos - start));
                    ASSERT_TRUE(bytes) << language.name << " " << key << " at " << start;
                    EXPECT_EQ(gLanguage::mCharWidth(character), static_cast<int>(bytes->size()))
                        << language.name << " " << section << " " << key << " U+" << std::hex
                        << static_cast<unsigned>(character);
                    twoByte += bytes->size() == 2 ? 1 : 0;
                }
                EXPECT_EQ(gLanguage::mPadCaption(text),
                          text + std::string(static_cast<std::size_t>(twoByte), ' '))
                    << language.name << " " << key;
                doubleWidth += twoByte;
            }
        }
        // The Latin-script file has none; the others are mostly made of them.
        if (language.name == "English")
            EXPECT_EQ(doubleWidth, 0);
        else
            EXPECT_GT(doubleWidth, 1000) << language.name;
    }
}

} // namespace
