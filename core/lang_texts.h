#pragma once
// The user-interface texts: numbered texts of the current language file, and the few
// messages built into the program in both languages (needed before or outside the dialogs).
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_profile.h"

namespace tq {

// A two-language table indexed by gLanguage: [1] English, [2] Chinese, [0] empty.
using LangTable = std::array<std::string, 3>;

// The text of a key of the current language file (the program folder followed by gLangPath),
// leading blanks removed, at most 254 characters. Where that file holds no text for the key,
// the text comes from English: from the English language file when another one is in use, else
// from the English file built into the program (core/built_in_english.h), so that no text is
// blank because a language file lacks it; a key whose English text is empty stays empty. Only
// the keys of the program's list (core/text_keys.h) may be asked for: any other throws
// std::logic_error. A file is parsed once and read again only when it changed on disk (see
// platform/ini_profile.h).
// kKept keeps the blanks a quoted text begins with (a caption that follows another word).
enum class LeadingBlanks { kRemoved, kKept };
std::string GetLangSectionText(const std::string& rSection, const std::string& rKey,
                               LeadingBlanks rBlanks = LeadingBlanks::kRemoved);
// The same for a key of section OTHER.
std::string GetLangText(int rKey);

// The text of a key in the language file rLangPath alone (named as gLangPath names one), blanks
// and length as above; empty when the file holds none. Checks files; windows take their texts
// through the lookups above.
std::string LangFileText(const std::string& rLangPath, const std::string& rSection, const std::string& rKey,
                         LeadingBlanks rBlanks = LeadingBlanks::kRemoved);
// The text of a key in a language file's values as parsed, blanks and length as above.
std::string LangTextIn(const IniValues& rValues, const std::string& rSection, const std::string& rKey,
                       LeadingBlanks rBlanks = LeadingBlanks::kRemoved);
// The text of a key in the English file built into the program, blanks and length as above.
std::string BuiltInEnglishText(const std::string& rSection, const std::string& rKey,
                               LeadingBlanks rBlanks = LeadingBlanks::kRemoved);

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
