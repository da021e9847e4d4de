#include "platform/ui/file_kind_icons.h"

#include <QCoreApplication>

namespace tq {

namespace {
// The words come from the file dialog's part of Qt's catalogues, which has them all.
QString DialogWord(const char* rText) { return QCoreApplication::translate("QFileDialog", rText); }
}  // namespace

QIcon FileKindIcons::icon(const QFileInfo& rInfo) const {
  if (rInfo.isRoot()) return icon(Drive);
  if (rInfo.isDir()) return icon(Folder);
  return icon(File);
}

QString FileKindIcons::type(const QFileInfo& rInfo) const {
  if (rInfo.isRoot()) return DialogWord("Drive");
  if (rInfo.isDir()) return DialogWord("Folder");
  if (!rInfo.isFile()) return DialogWord("Unknown");
  const QString suffix = rInfo.suffix();
  return suffix.isEmpty() ? DialogWord("File") : DialogWord("%1 File").arg(suffix.toUpper());
}

}  // namespace tq
