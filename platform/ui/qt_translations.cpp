#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace tq {
namespace {

std::unique_ptr<QTranslator> gQtTranslator;
std::string gLoadedLocale;

}  // namespace

bool UseQtTranslations(const std::string& rLocale) {
  if (rLocale == gLoadedLocale) return true;
  if (gQtTranslator) {
    QCoreApplication::removeTranslator(gQtTranslator.get());
    gQtTranslator.reset();
  }
  gLoadedLocale.clear();
  if (rLocale.empty()) return true;
  auto translator = std::make_unique<QTranslator>();
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load("qtbase_" + QString::fromStdString(rLocale), folder)) return false;
  QCoreApplication::installTranslator(translator.get());
  gQtTranslator = std::move(translator);
  gLoadedLocale = rLocale;
  return true;
}

std::string QtTranslationsLocale() { return gLoadedLocale; }

}  // namespace tq
