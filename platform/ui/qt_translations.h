#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) in the
// language the user chose. They come from Qt's translation catalogues (installed with Qt's
// translations package); without them those texts stay English.
#include <string>

namespace tq {

// rLocale "zh_CN" loads Qt's catalogue for that locale in place of the one loaded before;
// the empty text removes it, so Qt speaks English again. False when a catalogue was asked
// for and could not be loaded.
bool UseQtTranslations(const std::string& rLocale);

// The locale whose catalogue is loaded now ("" when none).
std::string QtTranslationsLocale();

}  // namespace tq
