// Message lookup and caption padding on the current language file.
#include "app/frame/gLanguage.h"

#include "app/frame/frame_globals.h"
#include "app/frame/gIni.h"
#include "platform/base/text.h"
#include "platform/forms/services/message_box.h"
#include "platform/forms/services/services.h"

#include <cstdio>

namespace gLanguage {
namespace {

// The search goes on behind the inserted text, so a replacement that contains the marker is not
// replaced again and the loop ends. The marker must not be empty, since an empty one is found at
// every position.
void replaceAll(std::string& text, std::string_view marker, std::string_view with) {
    for (std::size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
}

// The message functions all get their text here. The file path is built on each call, so a change
// of language shows in the next message; a missing message gives "".
std::string lookUp(std::string_view group, int number) {
    std::string text = gIni::mReadIni("MESSAGE", messageKey(group, number), languageFilePath());
    // The line break of the texts' own platform; our message boxes and labels break on it.
    replaceAll(text, "$CR$", "\n");
    return text;
}

// The markers are resolved one after the other, so a "$02$" that comes in with arg1 is replaced by
// arg2 as well.
std::string withArgs(std::string text, std::string_view arg1, std::string_view arg2) {
    replaceAll(text, "$01$", arg1);
    replaceAll(text, "$02$", arg2);
    return text;
}

} // namespace

// Changes the running session only; a caller that wants the choice kept must write
// Settings\Language itself, as the user-information dialog does. The index stays text because it
// is stored in front of the name.
void mSetSessionLanguage(std::string_view name, std::string_view index) {
    gstrLanguage = std::string(name);
    gstrLangIndex = std::string(index);
    platform::forms::hostLanguage().setLanguage(hostLocaleOf(name));
}

std::string hostLocaleOf(std::string_view language) {
    const std::string_view name = platform::trimBlanks(language);
    // The Chinese texts are those of the simplified script (their legacy code page is GBK).
    const struct {
        std::string_view name;
        std::string_view locale;
    } known[] = {{"Korean", "ko"}, {"Chinese", "zh_CN"}, {"Japanese", "ja"}};
    // Case and outer blanks do not matter: " korean " gives "ko".
    for (const auto& k : known)
        if (platform::equalsNoCase(name, k.name)) return std::string(k.locale);
    return {};
}

// The parts are simply joined, so gstrLangFolder must end with a separator, as gMain::Main sets
// it.
std::string languageFilePath() {
    return gstrLangFolder + gstrLanguage + ".ini";
}

std::string langText(std::string_view section, std::string_view key) {
    return gIni::mReadIni(section, key, languageFilePath());
}

std::string messageKey(std::string_view group, int number) {
    char digits[16];
    // Three digits are the least, not the most: 7 gives "007" and 1000 stays "1000". The buffer
    // has room for any 32-bit number with its sign.
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(group) + "MSG" + digits;
}

void mShowMessage(std::string_view group, int number, std::string_view arg1, std::string_view arg2,
                  std::string_view title) {
    platform::forms::msgBox(mGetMessageArgs(group, number, arg1, arg2), platform::forms::MsgButtons::OK,
                            platform::forms::MsgIcon::None, std::string(title));
}

void mGetMessage(std::string_view group, int number, std::string& text) {
    text = lookUp(group, number);
}

std::string mGetMessage(std::string_view group, int number) {
    return lookUp(group, number);
}

void mGetMessageArgs(std::string_view group, int number, std::string& text, std::string_view arg1,
                     std::string_view arg2) {
    text = withArgs(lookUp(group, number), arg1, arg2);
}

std::string mGetMessageArgs(std::string_view group, int number, std::string_view arg1,
                            std::string_view arg2) {
    return withArgs(lookUp(group, number), arg1, arg2);
}

int mCharWidth(char32_t character) {
    return platform::isDoubleWidth(character) ? 2 : 1;
}

// Only the first code point is measured, however long the text is.
int mCharWidth(std::string_view character) {
    if (character.empty()) return 1;
    std::size_t pos = 0;
    return mCharWidth(platform::nextCodePoint(character, pos));
}

// Two double-width characters add two blanks at the end; a text without any comes back unchanged.
std::string mPadCaption(std::string_view text) {
    return std::string(text) + std::string(static_cast<std::size_t>(platform::countDoubleWidth(text)), ' ');
}

} // namespace gLanguage
