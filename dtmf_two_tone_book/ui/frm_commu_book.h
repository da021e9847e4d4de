#pragma once
// The communication book: 100 call IDs (digits, at most five) and names (capitals, digits and
// blanks, at most seven) in a grid edited in place, on the copy gBookEdit; OK copies it into
// the live book. The book can be imported from and exported to a book file. However the
// dialog closes, the live book is sorted by ID afterwards.
#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tq {

class FrmCommuBook : public QDialog {
  Q_OBJECT
 public:
  explicit FrmCommuBook(QWidget* rParent = nullptr);

  void GetBookData();   // gBookEdit := the live book
  void SetBookData();   // the live book := gBookEdit
  void ShowBookData();  // the grid shows gBookEdit
  // Reads the book file into gBookEdit and shows it; a file that cannot be read, or is too
  // short, shows the file-error message and changes nothing. True when read.
  bool FreLoadBookFile(const std::string& rPath);
  // Commits the open cell and writes gBookEdit as the book file; on failure the message,
  // and the dialog stays. True when written.
  bool FreSaveBookFile(const std::string& rPath);

  void MSFlexGrid1_EnterCell();
  void MSFlexGrid1_Click();
  // Escape closes the cell editor and drops its text: the cell and the entry stay as they
  // were, and the grid takes the keys, so the next Escape cancels the dialog.
  void Text1_KeyPress(int& rKeyAscii);
  void CommandInput_Click();
  void CommandOutput_Click();
  void CommandOK_Click();
  void CommandCancel_Click();

  // The grid: row 0 of the original grid is the header, so grid row r (1..100) is table row
  // r - 1; column 0 shows the index, 1 the ID, 2 the name.
  QTableWidget* MSFlexGrid1 = nullptr;
  QLineEdit* Text1 = nullptr;  // the cell editor laid over the open cell
  QPushButton* CommandInput = nullptr;
  QPushButton* CommandOutput = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  int CurBookEditRow = 0;  // grid row (1..100) of the open cell; 0 when none is open
  int CurBookEditCol = 0;  // 1 ID, 2 name; 0 when none is open

  // Every close sorts the live book.
  void done(int rResult) override;

 private:
  void ShowBookCaptions();
  void InitBookGrid();
  void SaveBookCell(int rRow, int rCol);
  // Closes the cell editor without committing it; no cell counts as open any more.
  void CloseCellEditor();
  bool mLoaded = false;
};

}  // namespace tq
