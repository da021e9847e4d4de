#pragma once
// Keeps the user interface's language (its number, language file and help file) for a test
// and puts it back at the end, whatever the test switched to. Qt's own texts follow each
// switch, as they follow the program's choice, so a real box shows the buttons a user would.
#include <string>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"

namespace tq::test {

struct LanguageScope {
  int language = gLanguage;
  std::string path = gLangPath;
  std::string help = gHelpFile;
  LanguageScope() = default;
  explicit LanguageScope(int rLanguage) { Use(rLanguage); }
  ~LanguageScope() {
    gLanguage = language;
    gLangPath = path;
    gHelpFile = help;
    TellLanguageChosen();
  }
  // Switches to a language and its language file.
  static void Use(int rLanguage) {
    gLanguage = rLanguage;
    gLangPath = LangPathOf(rLanguage);
    TellLanguageChosen();
  }
};

}  // namespace tq::test
