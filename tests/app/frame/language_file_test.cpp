// The shipped English language file: every key the program asks for is there, in the section the
// program reads it from, with a text where the program shows one.
#include "app/frame/gIni.h"
#include "platform/base/text.h"
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

const std::string kEnglish = std::string(VELDRA_SOURCE_DIR) + "/data/language/English.ini";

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

} // namespace
