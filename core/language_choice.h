#pragma once
// Which language file the program takes its texts from. A language file serves when it reads
// as a settings file (a regular file, not empty, no larger than such a file can be) and holds
// a text for every key of the built-in texts (core/lang_texts.h: the keys the main window and
// its language dialog cannot do without). Start-up and the language switch choose through here, so a damaged
// language file is named to the user and never leaves the main window blank.
#include <string>
#include <vector>

namespace tq {

// The reasons a language file that reads does not serve, in the file layer's manner.
inline constexpr const char* kEmptyFileReason = "is empty";
inline constexpr const char* kLacksTextsReason = "lacks texts the main window needs";

// What keeps a language file from serving.
struct LangFileFault {
  std::string why;           // "<path>: <reason>" in the file layer's words; empty: it serves
  std::vector<int> missing;  // the built-in texts' keys it holds no text for
};

// Checks the language file of rLanguage (1 English, 2 Chinese) in the program folder.
LangFileFault CheckLangFile(int rLanguage);

// Makes the program speak rWanted when its language file serves, else the other language when
// that one's serves, else English on the built-in texts: sets gLanguage, gLangFile and
// gLangPath. When rWanted's file does not serve, one message through the UI seam names each
// file that did not and why (with the keys it lacks), and says what the program goes on with,
// in the words of the file chosen or, where it has none, in built-in English. Returns the
// language chosen.
int UseServingLanguage(int rWanted);

}  // namespace tq
