#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>

#include "platform/settings_write.h"

namespace tq {
namespace {

std::string gStoreFolder;  // empty: the user's configuration folder

// One settings file per application name: <folder>/<name>.ini.
QString StoreFile(const std::string& rAppName) {
  QString folder = gStoreFolder.empty()
      ? QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(rAppName))
            .fileName()
            .section('/', 0, -2)
      : QString::fromStdString(gStoreFolder);
  return QDir(folder).filePath(QString::fromStdString(rAppName) + ".ini");
}

QString KeyPath(const std::string& rSection, const std::string& rKey) {
  return QString::fromStdString(rSection) + "/" + QString::fromStdString(rKey);
}

}  // namespace

std::string GetSetting(const std::string& rAppName, const std::string& rSection,
                       const std::string& rKey, const std::string& rDefault) {
  QSettings store(StoreFile(rAppName), QSettings::IniFormat);
  QVariant value = store.value(KeyPath(rSection, rKey));
  if (!value.isValid()) return rDefault;
  return value.toString().toStdString();
}

bool SaveSetting(const std::string& rAppName, const std::string& rSection,
                 const std::string& rKey, const std::string& rValue) {
  const QString file = StoreFile(rAppName);
  QSettings store(file, QSettings::IniFormat);
  const QString key = KeyPath(rSection, rKey), value = QString::fromStdString(rValue);
  // A store that holds this value already is left alone (Qt would write the file again): a
  // write that changes no setting is not made, so it cannot fail. A store that cannot be read
  // holds nothing, and is written.
  if (store.status() == QSettings::NoError && store.contains(key) && store.value(key).toString() == value)
    return true;
  store.setValue(key, value);
  store.sync();
  if (store.status() == QSettings::NoError) return true;
  // Qt keeps the system's reason to itself.
  TellSettingsWriteFailed(file.toStdString(), file.toStdString() + ": " + kCannotBeWrittenReason);
  return false;
}

void SetSettingsStoreFolder(const std::string& rFolder) { gStoreFolder = rFolder; }

}  // namespace tq
