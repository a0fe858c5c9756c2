// Language texts: messages looked up by group letter and number in the current language file, with
// "$CR$" line breaks and "$01$"/"$02$" arguments, and the trailing-blank padding of button captions for
// double-width scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gLanguage {

// Makes the language the session's: gstrLanguage and its list position gstrLangIndex, and the desktop's
// own texts (standard buttons, file dialogs) in it where the desktop has them.
void mSetSessionLanguage(std::string_view name, std::string_view index);
// The desktop's locale of a language name ("Chinese" -> "zh_CN"); empty for English and any language the
// desktop's own texts are not wanted in.
std::string hostLocaleOf(std::string_view language);

// gstrLangFolder & gstrLanguage & ".ini", built anew from the current language.
std::string languageFilePath();
// mReadIni of a key of the current language file.
std::string langText(std::string_view section, std::string_view key);

// The key of a message: group letter, "MSG", the number in three digits ("P", 3 -> "PMSG003").
std::string messageKey(std::string_view group, int number);

// An OK-only box without icon holding the message with its line breaks and arguments resolved.
void mShowMessage(std::string_view group, int number, std::string_view arg1, std::string_view arg2,
                  std::string_view title);
// The message with line breaks resolved; "$01$" and "$02$" stay.
void mGetMessage(std::string_view group, int number, std::string& text);
std::string mGetMessage(std::string_view group, int number);
// The message with line breaks and both arguments resolved (a marker without argument goes).
void mGetMessageArgs(std::string_view group, int number, std::string& text, std::string_view arg1,
                     std::string_view arg2);
std::string mGetMessageArgs(std::string_view group, int number, std::string_view arg1, std::string_view arg2);

// 2 for a double-width character (the scripts whose code pages took two bytes per character), else 1.
int mCharWidth(char32_t character);
// The same for the first character of a UTF-8 text (1 for an empty text).
int mCharWidth(std::string_view character);

// Window texts, applied once when the windows load (defined with the windows' texts): the main window's
// menus and the design window (called first by frmSubMain's loading), and the result window (called by
// frmResult's loading; it also hides the window).
void mApplyMainLanguage();
void mApplyResultLanguage();

// The texts a language file gives one row of the result window's message table: its message (column
// 1) and, for the rows that take them from the file, its remark (column 4) and its pass text (column 5).
struct MessageRowTexts {
    std::string message;
    std::optional<std::string> remark;
    std::optional<std::string> pass;
};
MessageRowTexts messageRowTexts(int row, const std::string& languageFile);
// The English language file of the language folder: the texts of the English report.
std::string englishLanguageFilePath();

// A hover-button caption: the text followed by one blank for each double-width character in it.
std::string mPadCaption(std::string_view text);

} // namespace gLanguage
