/*
 * Sets Qt's default locale and swaps Qt's translation catalogue for the language the user chose.
 * UseQtTranslations removes both installed translators before loading another, and records the
 * loaded locale in gLoadedLocale, which QtTranslationsLocale reports; for zh_CN a small in-code
 * translator adds three file-dialog words.
 */
#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace tq {
namespace {

// The words of Qt's file dialogs that its Chinese catalogue leaves English.
class FileDialogWords : public QTranslator {
 public:
  // Reports itself as holding texts, though it loads no catalogue.
  bool isEmpty() const override { return false; }
  QString translate(const char* rContext, const char* rText, const char* rDisambiguation, int rCount) const override {
    // Answers only in the file icon provider's context; an empty result leaves the text to the
    // other translators.
    if (qstrcmp(rContext, "QAbstractFileIconProvider") != 0) return {};
    if (qstrcmp(rText, "Folder") == 0) return QStringLiteral("文件夹");
    if (qstrcmp(rText, "Drive") == 0) return QStringLiteral("驱动器");
    if (qstrcmp(rText, "File") == 0) return QStringLiteral("文件");
    return {};
  }
};

std::unique_ptr<QTranslator> gQtTranslator;
std::unique_ptr<QTranslator> gAddedWords;
std::string gLoadedLocale;

}  // namespace

QLocale ChosenLocale(const std::string& rLocale) {
  // With no language asked for, the system's locale is kept only if it is English or C: a system
  // in de_DE gives en_US, one in en_GB stays en_GB.
  if (!rLocale.empty()) return QLocale(QString::fromStdString(rLocale));
  const QLocale system = QLocale::system();
  const bool english = system.language() == QLocale::English || system.language() == QLocale::C;
  return english ? system : QLocale(QLocale::English, QLocale::UnitedStates);
}

bool UseQtTranslations(const std::string& rLocale) {
  // Set on every call, before the early return, so the formats follow the language even when the
  // catalogue is unchanged.
  QLocale::setDefault(ChosenLocale(rLocale));
  if (rLocale == gLoadedLocale) return true;
  // Both translators go first, so a failed load below leaves none installed and gLoadedLocale
  // empty: Qt speaks English.
  for (auto* translator : {&gQtTranslator, &gAddedWords}) {
    if (*translator) QCoreApplication::removeTranslator(translator->get());
    translator->reset();
  }
  gLoadedLocale.clear();
  if (rLocale.empty()) return true;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load("qtbase_" + QString::fromStdString(rLocale), folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  gQtTranslator = std::move(translator);
  // Installed after the catalogue, and Qt asks the latest installed translator first.
  if (rLocale == "zh_CN") {
    gAddedWords = std::make_unique<FileDialogWords>();
    QCoreApplication::installTranslator(gAddedWords.get());
  }
  gLoadedLocale = rLocale;
  return true;
}

std::string QtTranslationsLocale() { return gLoadedLocale; }

}  // namespace tq
