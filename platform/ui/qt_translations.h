#pragma once
// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) and
// formats (the sizes, kinds and dates a file dialog lists) in the language the user chose.
// The texts come from Qt's translation catalogues (installed with Qt's translations package),
// with the few file-dialog words those catalogues lack added here; without the catalogues those
// texts stay English.
#include <string>

class QLocale;

namespace tq {

// rLocale "zh_CN" loads Qt's catalogue for that locale in place of the one loaded before;
// the empty text removes it, so Qt speaks English again. Either way Qt's default locale
// becomes that language's (ChosenLocale). False when a catalogue was asked for and could not
// be loaded.
bool UseQtTranslations(const std::string& rLocale);

// The locale whose catalogue is loaded now ("" when none).
std::string QtTranslationsLocale();

// The locale whose formats go with the language of rLocale: for English ("") the system's own
// where it is English or the plain C locale, so a user keeps the formats of their region, else
// US English; for another language its own locale ("zh_CN").
QLocale ChosenLocale(const std::string& rLocale);

}  // namespace tq
