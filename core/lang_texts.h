#pragma once
// The user-interface texts: numbered texts of the current language file, and the few
// messages built into the program in both languages (needed before or outside the dialogs).
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// A two-language table indexed by gLanguage: [1] English, [2] Chinese, [0] empty.
using LangTable = std::array<std::string, 3>;

// The text of key in section OTHER of the current language file (the program folder
// followed by gLangPath), leading blanks removed, at most 254 characters. A missing file,
// section or key gives the empty text, or the built-in text of the key when it has one (see
// SetBuiltInTexts); the lookup never fails. The file is parsed once and read again only when
// it changed on disk (see platform/ini_profile.h).
std::string GetLangText(int rKey);

// The same lookup in any section of the current language file (OTHER, OPTION, MSG), without
// built-in texts.
std::string GetLangSectionText(const std::string& rSection, const std::string& rKey);
// The same in the language file rLangPath (named as gLangPath names one).
std::string LangFileText(const std::string& rLangPath, const std::string& rSection,
                         const std::string& rKey);

// A key of section OTHER and its English text built into the program.
struct BuiltInText {
  int key = 0;
  const char* english = nullptr;
};
// The texts a window cannot do without (the main window's menus, headings, cells and tree,
// the language dialog's captions): GetLangText gives them wherever the language file gives
// none, so that no language file, however damaged, leaves them blank; and a language file must
// hold them all to be used (see core/language_choice.h). The program installs them once at
// start; none by default.
void SetBuiltInTexts(std::vector<BuiltInText> rTexts);
const std::vector<BuiltInText>& BuiltInTexts();

// rText with each mark "%1", "%2", … replaced by the value of that number, in one pass: a
// value that holds a mark itself is never read as one. A mark without a value stays.
std::string FillMarks(std::string_view rText, std::initializer_list<std::string> rValues);

// The entry of a two-language table for the current gLanguage (English for any other value).
const std::string& LangPick(const LangTable& rTable);

// Built-in messages, filled once at start-up by InitMessages.
extern std::array<LangTable, 3> gMsgLinkCaption;  // [mode 1 read, 2 write][language]
extern LangTable gMsgPercent;
extern LangTable gMsgReadPrompt;
extern LangTable gMsgWritePrompt;
extern LangTable gMsgModelWrong;
extern LangTable gMsgRadioKilled;
extern LangTable gMsgRadioFainted;
extern LangTable gMsgVersionWrong;
extern LangTable gMsgBandWrong;
extern LangTable gMsgClearAll;
extern LangTable gMsgFileError;
extern LangTable gMsgOverwrite;
extern LangTable gMsgFileModified;
extern LangTable gMsgDataFile;
extern LangTable gMsgFreqCleared;
extern LangTable gMsgWarning;
// Between the file names a message lists on one line (core/file_messages.h).
extern LangTable gMsgNameSeparator;

// Captions of the Close and Help buttons, filled once at start-up by InitCloseCaptions.
extern LangTable gCloseCaption;
extern LangTable gHelpCaption;

void InitMessages();
void InitCloseCaptions();

// The language file name and path of a language (1 English, 2 Chinese).
std::string LangFileOf(int rLanguage);   // "english.ini" / "chinese.ini"
std::string LangPathOf(int rLanguage);   // "\language\" + LangFileOf
// The help file of a language, inside the program folder.
std::string HelpFileOf(int rLanguage);

}  // namespace tq
