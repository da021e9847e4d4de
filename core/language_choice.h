#pragma once
// Which language file the program takes its texts from, and the one message about it. A
// language file serves when it reads as a settings file (a regular file, not empty, no larger
// than such a file can be), is not saved as UTF-16 and holds at least one text of the program's
// list (core/text_keys.h). The texts a serving file lacks come from English (core/lang_texts.h),
// and the user is told how many. Start-up and the language switch choose through here.
#include <cstddef>
#include <functional>
#include <string>

namespace tq {

// The reasons a language file that reads does not serve, in the file layer's manner.
inline constexpr const char* kEmptyFileReason = "is empty";
inline constexpr const char* kUtf16Reason = "is saved as UTF-16; language files are read as UTF-8";
inline constexpr const char* kNoTextsReason = "holds none of the program's texts";

// What a language file lacks.
struct LangFileFault {
  std::string why;     // "<path>: <reason>" in the file layer's words; empty: it serves
  size_t missing = 0;  // the listed texts it holds none for, where built-in English has one
};

// Checks the language file of rLanguage (1 English, 2 Chinese) in the program folder.
LangFileFault CheckLangFile(int rLanguage);

// Runs each time UseServingLanguage has chosen the language, once gLanguage, gLangFile and
// gLangPath name it and before the message about the choice: whatever the user sees from then
// on, that message first, speaks the language chosen. The program makes Qt's own texts (the
// buttons of the message boxes, its dialogs) follow it there. Returns the hook it replaces.
using LanguageChosenHook = std::function<void()>;
LanguageChosenHook SetLanguageChosenHook(LanguageChosenHook rHook);
// Runs that hook, for a language set by other means than UseServingLanguage.
void TellLanguageChosen();

// Makes the program speak rWanted when its language file serves, else the other language when
// that one's serves, else English on the built-in texts: sets gLanguage, gLangFile and
// gLangPath. A file that serves whole is taken silently. Otherwise one message through the UI
// seam names each file that did not serve and why, or that lacks texts and how many, and says
// what the program goes on in and in which language the missing texts are shown: for the
// user who reads rWanted, in the words its file holds, the rest in English. Returns the
// language chosen. The hook above runs before that message.
int UseServingLanguage(int rWanted);

}  // namespace tq
