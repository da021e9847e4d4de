#pragma once
// The 5-Tone dialogs read their texts of sections OPTION and MSG of the language file key by
// key; a key the file lacks gives its English text.
#include <QString>

#include "core/lang_texts.h"

namespace tq {

inline QString OptionText(int rKey) {
  return QString::fromStdString(GetLangSectionText("OPTION", std::to_string(rKey)));
}
inline QString MsgText(const char* rKey) { return QString::fromStdString(GetLangSectionText("MSG", rKey)); }

}  // namespace tq
