#pragma once
// The file list of Qt's own file dialog with its size and date columns in the chosen language.
// Qt writes them with the system's locale, whatever language the program speaks; this proxy
// writes them with the default locale, which follows the chosen language (qt_translations.h),
// as the kind column does already.
#include <QIdentityProxyModel>

class QFileDialog;

namespace tq {

class FileDialogColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& rIndex, int rRole = Qt::DisplayRole) const override;
};

// Gives rDialog (Qt's own, not the desktop's) these columns, its date column wide enough for
// a date and time in the chosen language's format.
void UseChosenLanguageColumns(QFileDialog& rDialog);

}  // namespace tq
