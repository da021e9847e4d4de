#pragma once
// The one list of the language file's keys that the program's windows and messages use, by
// section (OTHER, OPTION, MSG). Every lookup of a language text goes through it
// (core/lang_texts.h refuses a key it does not hold), so a window cannot show a text that is
// not listed, and a language file is checked against exactly these keys.
#include <string>
#include <vector>

namespace tq {

struct TextKey {
  std::string section;
  std::string key;
};

// Whether rKey of rSection is listed (the section named in capitals, as the files write it).
bool IsListedKey(const std::string& rSection, const std::string& rKey);

// Every listed key, each once, in the order of the list.
const std::vector<TextKey>& ListedKeys();

}  // namespace tq
