#pragma once
// A folder that holds an entry of each kind a file dialog lists or passes over (data files, an
// empty one, a text file, a file without a suffix, a folder, links to a file and to a folder,
// a FIFO no writer opens), each with the kind the program's dialogs show for it. The files hold
// content that tells a kind of its own, so a dialog that reads them shows other kinds.
#include <QAbstractItemModel>
#include <QFileSystemModel>
#include <QString>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/fifo_watch.h"
#include "support/test_env.h"

namespace tq::test {

enum class KindOfEntry { kFile, kEmptyFile, kFolder, kLinkToFile, kLinkToFolder, kFifo };

struct KindsEntry {
  const char* name;
  KindOfEntry kind;
  const char* english;  // the kind the list shows; nullptr where the list leaves it out
  const char* chinese;
};

inline constexpr KindsEntry kKindsEntries[] = {
    {"radio.dat", KindOfEntry::kFile, "DAT File", "DAT 文件"},
    {"empty.dat", KindOfEntry::kEmptyFile, "DAT File", "DAT 文件"},
    {"page.txt", KindOfEntry::kFile, "TXT File", "TXT 文件"},
    {"notes", KindOfEntry::kFile, "File", "文件"},
    {"saved", KindOfEntry::kFolder, "Folder", "文件夹"},
    {"link.dat", KindOfEntry::kLinkToFile, "DAT File", "DAT 文件"},
    {"linked", KindOfEntry::kLinkToFolder, "Folder", "文件夹"},
    {"x.dat", KindOfEntry::kFifo, nullptr, nullptr},  // Qt lists no FIFO
};

// The FIFO among the entries.
inline constexpr const char* kKindsFifo = "x.dat";

inline void FillWithKinds(const TempDir& rFolder) {
  namespace fs = std::filesystem;
  const std::string text = "<html><body>a page</body></html>\n";  // content that tells a kind of its own
  for (const KindsEntry& entry : kKindsEntries) {
    const std::string path = rFolder.File(entry.name);
    switch (entry.kind) {
      case KindOfEntry::kFile: WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end())); break;
      case KindOfEntry::kEmptyFile: WriteBytes(path, {}); break;
      case KindOfEntry::kFolder: fs::create_directory(path); break;
      case KindOfEntry::kLinkToFile: fs::create_symlink("radio.dat", path); break;
      case KindOfEntry::kLinkToFolder: fs::create_directory_symlink("saved", path); break;
      case KindOfEntry::kFifo: ASSERT_TRUE(MakeFifo(path)); break;
    }
  }
}

// The entries a list shows under rFilter ("" for every file, else the data files'), each with
// its kind in the language of rLocale ("" for English).
inline std::map<std::string, std::string> ExpectedKinds(const char* rLocale, const char* rFilter) {
  std::map<std::string, std::string> kinds;
  for (const KindsEntry& entry : kKindsEntries) {
    const bool folder = entry.kind == KindOfEntry::kFolder || entry.kind == KindOfEntry::kLinkToFolder;
    const bool passes = !*rFilter || folder || QString(entry.name).endsWith(".dat");
    if (entry.english && passes) kinds[entry.name] = *rLocale ? entry.chinese : entry.english;
  }
  return kinds;
}

// Asks every cell of the rows under rParent for all it shows, as a view that draws them does.
inline void AskEveryCell(const QAbstractItemModel& rModel, const QModelIndex& rParent) {
  for (int row = 0; row < rModel.rowCount(rParent); ++row)
    for (int column = 0; column < rModel.columnCount(rParent); ++column) {
      const QModelIndex cell = rModel.index(row, column, rParent);
      for (int role = 0; role <= Qt::ForegroundRole; ++role) rModel.data(cell, role);
      for (int role = Qt::UserRole; role <= QFileSystemModel::FilePermissions; ++role) rModel.data(cell, role);
    }
}

// The entries a file list (rModel, under rRoot) shows, by name, each with its kind (column 2);
// nothing while a row shows no kind yet.
inline std::optional<std::map<std::string, std::string>> ListedKinds(const QAbstractItemModel& rModel,
                                                                     const QModelIndex& rRoot) {
  std::map<std::string, std::string> kinds;
  for (int row = 0; row < rModel.rowCount(rRoot); ++row) {
    const QString kind = rModel.index(row, 2, rRoot).data().toString();
    if (kind.isEmpty()) return std::nullopt;
    kinds[rModel.index(row, 0, rRoot).data().toString().toStdString()] = kind.toStdString();
  }
  return kinds;
}

}  // namespace tq::test
