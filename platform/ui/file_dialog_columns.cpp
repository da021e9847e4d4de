#include "platform/ui/file_dialog_columns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

namespace tq {

namespace {
// The columns of Qt's file list.
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
}  // namespace

QVariant FileDialogColumns::data(const QModelIndex& rIndex, int rRole) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (rRole != Qt::DisplayRole || !files || (rIndex.column() != kSizeColumn && rIndex.column() != kDateColumn))
    return QIdentityProxyModel::data(rIndex, rRole);
  const QModelIndex file = mapToSource(rIndex);
  if (rIndex.column() == kDateColumn) return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
  if (files->isDir(file)) return QIdentityProxyModel::data(rIndex, rRole);  // a folder shows no size
  return QLocale().formattedDataSize(files->size(file));
}

void UseChosenLanguageColumns(QFileDialog& rDialog) {
  rDialog.setProxyModel(new FileDialogColumns(&rDialog));
  // Qt sizes the size and date columns for its own short English texts; sizes and dates of
  // the chosen language's format, with the widest digits, fit whole. The name column gives
  // up what they take, down to a width of its own, so the list keeps the width Qt gave it.
  auto* list = rDialog.findChild<QTreeView*>("treeView");
  if (!list) return;
  QHeaderView* header = list->header();
  const QLocale chosen;
  const int margins = 4 * list->style()->pixelMetric(QStyle::PM_HeaderMargin);
  int added = 0;
  auto fit = [&](int rColumn, const QStringList& rWidest) {
    int needed = 0;
    for (const QString& text : rWidest) needed = std::max(needed, list->fontMetrics().horizontalAdvance(text) + margins);
    added += std::max(needed - header->sectionSize(rColumn), 0);
    header->resizeSection(rColumn, std::max(header->sectionSize(rColumn), needed));
  };
  fit(kSizeColumn, {chosen.formattedDataSize(1000), chosen.formattedDataSize(qint64(1000) * 1024 * 1024 * 1024 - 1)});
  fit(kDateColumn, {chosen.toString(QDateTime(QDate(2000, 12, 28), QTime(10, 58)), QLocale::ShortFormat)});
  const int leastName = list->fontMetrics().horizontalAdvance(QString(12, QChar('w')));
  header->resizeSection(kNameColumn, std::max(header->sectionSize(kNameColumn) - added, leastName));
}

}  // namespace tq
