// The communication book dialog: in-place editing with its key rules, OK and Cancel on the
// edit copy, the sort at every close, and the book file's import and export.
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "dtmf_two_tone_book/comm_book_file.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "main_window/cell_editing_support.h"
#include "platform/file_io.h"
#include "support/fifo_watch.h"
#include "support/language_scope.h"

namespace tq::test {
namespace {

using BookTest = MainWindowTest;

// Opens cell (rRow 1..100, rCol 1 ID / 2 name) as a click would and types into its editor.
void TypeIntoCell(FrmCommuBook& rBook, int rRow, int rCol, const QString& rText) {
  rBook.MSFlexGrid1->setCurrentCell(rRow - 1, rCol);
  ASSERT_TRUE(rBook.Text1->isVisibleTo(&rBook));
  Retype(rBook.Text1, rText);
}

std::string GridText(FrmCommuBook& rBook, int rRow, int rCol) {
  return rBook.MSFlexGrid1->item(rRow - 1, rCol)->text().toStdString();
}

std::vector<uint8_t> Bytes(std::initializer_list<int> rValues) {
  std::vector<uint8_t> out;
  for (int v : rValues) out.push_back(uint8_t(v));
  return out;
}

// The import and export dialogs start in the data file's folder, else in the home folder,
// with the book's bare name; once a book file was chosen, at that file.
TEST_F(BookTest, ImportAndExportStartInTheDataFolderOrTheHomeFolder) {
  TempHome home;
  TempDir dataFolder;
  FileDialogRecorder dialogs;
  {
    FrmCommuBook book;
    book.CommandInput_Click();   // untitled data: home
    gFileUntitled = false;
    gDataFileName = dataFolder.File("radio.dat");
    book.CommandOutput_Click();  // the data file's folder
    gBookFileName = dataFolder.File("sub/mine.cb");
    book.CommandInput_Click();   // the book file chosen before
    book.CommandCancel_Click();
  }
  std::vector<std::string> asked;
  for (const auto& request : dialogs.asked) asked.push_back(request.initialPath);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], home.File("new.cb"));
  EXPECT_EQ(asked[1], dataFolder.File("new.cb"));
  EXPECT_EQ(asked[2], dataFolder.File("sub/mine.cb"));
}

// The import and export dialogs are titled by their buttons' captions, without the access key
// and the dots: "导入", not "导入(I)".
TEST_F(BookTest, ImportAndExportDialogsAreTitledByTheirCommands) {
  const std::pair<int, std::vector<std::string>> languages[] = {{1, {"Import", "Export"}}, {2, {"导入", "导出"}}};
  for (const auto& [language, titles] : languages) {
    LanguageScope scope(language);
    FileDialogRecorder dialogs;
    FrmCommuBook book;
    book.CommandInput_Click();
    book.CommandOutput_Click();
    book.CommandCancel_Click();
    std::vector<std::string> asked;
    for (const auto& request : dialogs.asked) asked.push_back(request.title);
    EXPECT_EQ(asked, titles) << "language " << language;
  }
}

TEST_F(BookTest, ExportedFileBytesAndReimport) {
  TempDir folder;
  UiScript ui;
  FrmCommuBook book;
  EXPECT_EQ(book.windowTitle().toStdString(), "Communication Book");
  EXPECT_EQ(book.MSFlexGrid1->horizontalHeaderItem(1)->text().toStdString(), "Call ID");
  EXPECT_EQ(GridText(book, 100, 0), "99");
  TypeIntoCell(book, 1, 1, "12a3");   // a letter is dropped
  TypeIntoCell(book, 1, 2, "ab 1 ");  // capitals; the trailing blank goes on commit
  EXPECT_EQ(GridText(book, 1, 1), "123");
  const std::string file = folder.File("book.cb");
  ui.ExpectFileDialog(file, true);
  book.CommandOutput_Click();  // commits the open name cell first
  EXPECT_EQ(GridText(book, 1, 2), "AB 1");
  EXPECT_EQ(gBookFileName, file);

  const std::vector<uint8_t> bytes = ReadBytes(file);
  ASSERT_EQ(bytes.size(), 1400u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 28),
            Bytes({0x00, 0x00, 0x31, 0x32, 0x33, 0x00, 0x20, 0x41, 0x42, 0x20, 0x31, 0x00, 0x20, 0x20,
                   0x01, 0x00, 0x00, 0x20, 0x20, 0x20, 0x20, 0x00, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20}));

  // Re-imported into a fresh dialog over new data: the same grid and the same entries.
  const BookEntries exported = gBookEdit;
  book.CommandCancel_Click();
  NewRadioData();
  FrmCommuBook again;
  ui.ExpectFileDialog(file);
  again.CommandInput_Click();
  EXPECT_EQ(gBookEdit, exported);
  EXPECT_EQ(GridText(again, 1, 1), "123");
  EXPECT_EQ(GridText(again, 1, 2), "AB 1");
  EXPECT_EQ(GridText(again, 2, 1), "");
}

TEST_F(BookTest, StoredFormsOfTypedValues) {
  FrmCommuBook book;
  TypeIntoCell(book, 1, 1, "12345");
  TypeIntoCell(book, 2, 1, "1234");
  TypeIntoCell(book, 3, 1, "9");
  TypeIntoCell(book, 3, 1, "");  // the same cell: the editor stays open
  TypeIntoCell(book, 4, 2, "a\\~b!");
  TypeIntoCell(book, 5, 2, "LONGNAME");  // at most seven characters
  book.MSFlexGrid1->setCurrentCell(9, 0);  // the index column opens no editor
  EXPECT_FALSE(book.Text1->isVisibleTo(&book));
  EXPECT_EQ(gBookEdit[0].ID.Raw(), "12345");
  EXPECT_EQ(gBookEdit[1].ID.Raw(), std::string("1234\0", 5));
  EXPECT_EQ(gBookEdit[2].ID.Raw(), std::string("\0\0   ", 5));
  EXPECT_EQ(gBookEdit[3].Name.Raw(), std::string("AB\0    ", 7));
  EXPECT_EQ(gBookEdit[4].Name.Raw(), "LONGNAM");
  EXPECT_EQ(book.CurBookEditRow, 10);
  EXPECT_EQ(book.CurBookEditCol, 0);
}

TEST_F(BookTest, OkSortsTheLiveBookCancelKeepsItButSortsToo) {
  gRadioData.CommBook[0].ID.Set(std::string("12\0", 3));
  gRadioData.CommBook[1].ID.Set(std::string("123\0", 4));
  gRadioData.CommBook[2].ID.Set("12345");
  {
    FrmCommuBook book;
    TypeIntoCell(book, 1, 2, "EDITED");
    book.CommandCancel_Click();
  }
  EXPECT_EQ(gRadioData.CommBook[0].ID.Str(), "12345");
  EXPECT_EQ(gRadioData.CommBook[1].ID.Str(), "123");
  EXPECT_EQ(gRadioData.CommBook[2].ID.Str(), "12");
  EXPECT_EQ(gRadioData.CommBook[2].Name.Str(), "");  // the edit was dropped
  for (int i = 0; i < 100; ++i) EXPECT_EQ(gRadioData.CommBook[size_t(i)].No, i);

  FrmCommuBook book;
  TypeIntoCell(book, 4, 1, "1");
  TypeIntoCell(book, 4, 2, "ONE");  // entering the name cell committed the ID
  book.CommandOK_Click();  // commits the open name cell
  EXPECT_EQ(gRadioData.CommBook[0].ID.Str(), "12345");
  EXPECT_EQ(gRadioData.CommBook[3].ID.Str(), "1");
  EXPECT_EQ(gRadioData.CommBook[3].Name.Str(), "ONE");
}

TEST_F(BookTest, AFileNumberedBackwardsIsSortedAndRenumberedAfterOk) {
  TempDir folder;
  BookEntries file{};
  for (int i = 0; i < 100; ++i) {
    file[size_t(i)].No = int16_t(99 - i);
    SetBookID(file[size_t(i)].ID, std::to_string(500 - i));
    SetBookName(file[size_t(i)].Name, "N" + std::to_string(i));
  }
  std::string error;
  ASSERT_TRUE(WriteBookFile(folder.File("back.cb"), file, error)) << error;
  UiScript ui;
  FrmCommuBook book;
  ui.ExpectFileDialog(folder.File("back.cb"));
  book.CommandInput_Click();
  EXPECT_EQ(gBookEdit, file);  // read exactly, No included
  book.CommandOK_Click();
  for (int i = 0; i < 100; ++i) {
    const CommBookEntry& entry = gRadioData.CommBook[size_t(i)];
    EXPECT_EQ(entry.No, i);
    EXPECT_EQ(entry.ID.Str(), std::to_string(401 + i));
    EXPECT_EQ(entry.Name.Str(), "N" + std::to_string(99 - i));
  }
}

TEST_F(BookTest, BadImportsShowTheMessageAndChangeNothing) {
  TempDir folder;
  WriteBytes(folder.File("short.cb"), std::vector<uint8_t>(1399, 0x31));
  ASSERT_TRUE(MakeFifo(folder.File("fifo.cb")));
  gRadioData.CommBook[0].ID.Set("777");
  UiScript ui;
  FrmCommuBook book;
  TypeIntoCell(book, 2, 2, "OPEN");
  const BookEntries before = gBookEdit;
  const std::string nameBefore = gBookFileName;
  for (const std::string& path :
       {folder.File("missing.cb"), folder.File("short.cb"), folder.Path(), folder.File("fifo.cb")}) {
    ui.ExpectFileDialog(path);
    ui.ExpectMessage("file error.");
    FifoWatch watch({folder.File("fifo.cb")});
    book.CommandInput_Click();
    EXPECT_FALSE(watch.Fired()) << "the import waited on the FIFO";
    // The message names the file refused and why.
    ASSERT_FALSE(ui.Messages().empty());
    EXPECT_NE(ui.Messages().back().find("\r\n" + path + ": "), std::string::npos) << ui.Messages().back();
    EXPECT_EQ(gBookEdit, before) << path;
    EXPECT_EQ(gBookFileName, nameBefore);
    EXPECT_EQ(GridText(book, 1, 1), "777");
    EXPECT_TRUE(book.Text1->isVisibleTo(&book));  // the open editor stays as it was
    EXPECT_EQ(book.Text1->text().toStdString(), "OPEN");
  }
  ui.ExpectFileDialog(std::nullopt);  // a cancelled file dialog does nothing
  book.CommandInput_Click();
  EXPECT_EQ(gBookEdit, before);
}

TEST_F(BookTest, AnImportDropsTheOpenEditorSoItsTextNeverReachesTheImportedBook) {
  TempDir folder;
  BookEntries file{};
  for (int i = 0; i < 100; ++i) SetBookName(file[size_t(i)].Name, "F" + std::to_string(i));
  std::string error;
  ASSERT_TRUE(WriteBookFile(folder.File("f.cb"), file, error));
  UiScript ui;
  FrmCommuBook book;
  TypeIntoCell(book, 3, 2, "TYPED");
  ui.ExpectFileDialog(folder.File("f.cb"));
  book.CommandInput_Click();
  EXPECT_FALSE(book.Text1->isVisibleTo(&book));
  book.MSFlexGrid1->setCurrentCell(5, 1);  // entering another cell commits nothing stale
  book.CommandOK_Click();
  EXPECT_EQ(gRadioData.CommBook[2].Name.Str(), "F2");
}

TEST_F(BookTest, ImportedTextsKeepOnlyWhatTheRadioCanStore) {
  struct Case {
    std::string id, name;      // as the file holds them
    std::string shownID, shownName;
  } cases[] = {
      {std::string("123\0 ", 5), std::string("AB 1\0  ", 7), "123", "AB 1"},
      {"12A45", "abc-d!e", "", "ABCDE"},
      {std::string(" 12\0 ", 5), std::string("\xC4\xE3\xBA\xC3\0  ", 7), "", ""},
      {"     ", "A~B\\C  ", "", "ABC"},
  };
  TempDir folder;
  BookEntries file{};
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::copy(cases[i].id.begin(), cases[i].id.end(), file[i].ID.c.begin());
    std::copy(cases[i].name.begin(), cases[i].name.end(), file[i].Name.c.begin());
  }
  std::string error;
  ASSERT_TRUE(WriteBookFile(folder.File("odd.cb"), file, error));
  BookEntries read{};
  ASSERT_TRUE(ReadBookFile(folder.File("odd.cb"), read, error));
  EXPECT_EQ(read[0], file[0]);  // an entry within the radio's texts keeps its bytes
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(read[i].ID.Str(), cases[i].shownID) << i;
    EXPECT_EQ(read[i].Name.Str(), cases[i].shownName) << i;
  }
}

TEST_F(BookTest, AFailedExportKeepsTheOlderFileWholeAndTheDialogOpen) {
  TempDir folder;
  const std::string file = folder.File("old.cb");
  WriteBytes(file, std::vector<uint8_t>(1400, 0x20));
  SetWriteFaultHook([](const std::string&) { return true; });
  UiScript ui;
  {
    FrmCommuBook book;
    TypeIntoCell(book, 1, 1, "42");
    ui.ExpectFileDialog(file, true);
    ui.ExpectMessage("file error.");
    book.CommandOutput_Click();
    EXPECT_EQ(gBookEdit[0].ID.Str(), "42");  // the open cell was committed all the same
    EXPECT_NE(gBookFileName, file);
  }
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(ReadBytes(file), std::vector<uint8_t>(1400, 0x20));
}

TEST_F(BookTest, OpensFromTheMenuAndTreeNodeN8) {
  frmMain& w = Window();
  for (int way = 0; way < 2; ++way) {
    std::string title;
    QTimer::singleShot(0, [&] {
      if (auto* book = qobject_cast<FrmCommuBook*>(QApplication::activeModalWidget())) {
        title = book->windowTitle().toStdString();
        book->CommandCancel_Click();
      }
    });
    if (way == 0) w.MnuCommBook_Click();
    else w.tvTreeView_NodeClick("N8");
    EXPECT_EQ(title, "Communication Book") << way;
  }
}

}  // namespace
}  // namespace tq::test
