#pragma once
// The English language file as the program was built with it (data/language/english.ini, put
// into the program by the build): the text of every key when no language file holds one.
#include <string_view>

namespace tq {

std::string_view BuiltInEnglishIni();

}  // namespace tq
