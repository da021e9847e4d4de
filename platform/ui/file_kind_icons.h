#pragma once
// The icons and kinds a file dialog shows for what it lists, told from each entry's name and
// kind (folder or file, as a look at it tells) alone. Qt's own provider tells a file's kind
// by reading its content, on the thread of the windows, as the list fills; a file whose read
// never ends (a kernel's message queue, a device or a FIFO behind a file's name) would stop
// the program with it. These open no file.
#include <QFileIconProvider>

namespace tq {

class FileKindIcons : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  // The drive, folder or file icon of the style.
  QIcon icon(const QFileInfo& rInfo) const override;
  // "Drive", "Folder", "DAT File" (the name's suffix in capitals), "File" (a name without one),
  // in the chosen language.
  QString type(const QFileInfo& rInfo) const override;
};

}  // namespace tq
