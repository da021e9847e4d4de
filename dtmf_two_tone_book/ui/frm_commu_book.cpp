/*
 * Edits the 100-entry communication book in a three-column table on the working copy gBookEdit,
 * taken from gRadioData.CommBook when the dialog opens. One line editor, a child of the table's
 * viewport, is moved over whichever ID or name cell becomes current. Its text is committed into
 * gBookEdit when another cell is entered, before an export, and on OK, which then copies gBookEdit
 * back into gRadioData.CommBook. An import replaces gBookEdit from a file and drops the open
 * editor. Every close, whatever its result, passes through done, which calls SortCommBook.
 */
#include "dtmf_two_tone_book/ui/frm_commu_book.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/file_dialog_start.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/twips.h"
#include "dtmf_two_tone_book/comm_book_file.h"
#include "dtmf_two_tone_book/comm_book_sort.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {
// The table's row count and the number of entries shown; in this code grid row r is table row r -
// 1 and entry r - 1.
constexpr int kBookRows = 100;
constexpr int kIDCol = 1;
constexpr int kNameCol = 2;
constexpr int kBookHelp = 3700;
constexpr int kIDHelp = 3702;
constexpr int kNameHelp = 3703;

// No button is auto-default, so Enter pressed in the cell editor triggers none of them.
QPushButton* MakeButton(QDialog* rDialog, const char* rName) {
  auto* button = new QPushButton(rDialog);
  button->setObjectName(rName);
  button->setAutoDefault(false);
  return button;
}

// A button caption as a file dialog title: without its access key ("导入(&I)..." reads
// "导入") and dots, as a tool tip shows a caption.
std::string TitleOf(const QPushButton* rButton) { return TipText(rButton->text()).toStdString(); }
}  // namespace

FrmCommuBook::FrmCommuBook(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmCommuBook");
  KeepReadingTabOrder(this);
  MSFlexGrid1 = new QTableWidget(kBookRows, 3, this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  // As a child of the viewport, the editor can take the rectangle from visualItemRect, which is in
  // viewport coordinates, unchanged.
  Text1 = new QLineEdit(MSFlexGrid1->viewport());
  Text1->setObjectName("Text1");
  CommandInput = MakeButton(this, "CommandInput");
  CommandOutput = MakeButton(this, "CommandOutput");
  CommandOK = MakeButton(this, "CommandOK");
  CommandCancel = MakeButton(this, "CommandCancel");

  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {CommandInput, CommandOutput, CommandOK, CommandCancel}) buttons->addWidget(b);
  // Index 2 falls between the export button and OK, so 16 pixels separate the file buttons from OK
  // and Cancel.
  buttons->insertSpacing(2, 16);
  buttons->addStretch(1);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(MSFlexGrid1, 1);
  layout->addLayout(buttons);

  // A click on a new cell raises both currentCellChanged and cellClicked; the second call to
  // MSFlexGrid1_EnterCell finds that cell already open and returns.
  connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this] { MSFlexGrid1_EnterCell(); });
  connect(MSFlexGrid1, &QTableWidget::cellClicked, this, [this] { MSFlexGrid1_Click(); });
  connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
  connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  InstallDialogHelp(this, kBookHelp);

  // Loading.
  mLoaded = false;
  // While mLoaded is false, cell changes raised by filling the table open no editor.
  Text1->hide();
  CurBookEditRow = 0;
  CurBookEditCol = 0;
  // The header labels set by ShowBookCaptions create the header items that InitBookGrid colours,
  // so captions come first; GetBookData must fill gBookEdit before ShowBookData reads it.
  ShowBookCaptions();
  InitBookGrid();
  GetBookData();
  ShowBookData();
  mLoaded = true;
}

void FrmCommuBook::ShowBookCaptions() {
  setWindowTitle(LangText(1800));
  MSFlexGrid1->setHorizontalHeaderLabels({LangText(3007), "Call ID", LangText(1801)});
  CommandInput->setText(LangText(1802));
  CommandOutput->setText(LangText(1803));
  SetOKCancelCaptions(this);
}

void FrmCommuBook::InitBookGrid() {
  QTableWidget* grid = MSFlexGrid1;
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setTabKeyNavigation(false);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The widths in twips add up to 3000. The fixed width set below is that sum plus the frame on
  // both sides and a vertical scroll bar, so the three columns fill the table and no horizontal
  // scroll bar is needed.
  const int widths[] = {500, 1000, 1500};
  for (int col = 0; col < 3; ++col) {
    grid->setColumnWidth(col, TwipsToPixels(widths[col]));
    if (QTableWidgetItem* header = grid->horizontalHeaderItem(col))
      header->setForeground(QColor(0, 0, 155));
  }
  for (int row = 0; row < kBookRows; ++row) {
    for (int col = 0; col < 3; ++col) {
      auto* item = new QTableWidgetItem;
      item->setTextAlignment(Qt::AlignCenter);
      // The index column stays fixed: it shows, it is never the current cell.
      item->setFlags(col == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (col == 0) item->setForeground(QColor(0, 0, 255));
      grid->setItem(row, col, item);
    }
  }
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 8);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int width = grid->frameWidth() * 2 + TwipsToPixels(3000) + grid->verticalScrollBar()->sizeHint().width();
  grid->setFixedWidth(width);
  grid->setMinimumHeight(360);
}

void FrmCommuBook::GetBookData() { gBookEdit = gRadioData.CommBook; }

void FrmCommuBook::SetBookData() { gRadioData.CommBook = gBookEdit; }

void FrmCommuBook::ShowBookData() {
  for (int i = 0; i < kBookRows; ++i) {
    MSFlexGrid1->item(i, 0)->setText(QString::number(i));
    MSFlexGrid1->item(i, kIDCol)->setText(RecordText(gBookEdit[size_t(i)].ID.Str()));
    MSFlexGrid1->item(i, kNameCol)->setText(RecordText(gBookEdit[size_t(i)].Name.Str()));
  }
}

// Row and column are grid numbers, so entry rRow - 1 is written; 0 in either means no cell is open
// and nothing is saved. The cell is redrawn from the stored field, not from the typed text, so it
// shows whatever SetBookID or SetBookName kept.
void FrmCommuBook::SaveBookCell(int rRow, int rCol) {
  if (rRow <= 0 || rCol <= 0) return;
  CommBookEntry& entry = gBookEdit[size_t(rRow - 1)];
  const std::string text = RecordBytes(Text1->text());
  std::string shown;
  if (rCol == kIDCol) {
    SetBookID(entry.ID, text);
    shown = entry.ID.Str();
  } else {
    SetBookName(entry.Name, text);
    shown = entry.Name.Str();
  }
  MSFlexGrid1->item(rRow - 1, rCol)->setText(RecordText(shown));
}

void FrmCommuBook::CloseCellEditor() {
  // A hidden editor with the focus would hand it on to the next control: the grid takes it.
  if (Text1->hasFocus()) MSFlexGrid1->setFocus();
  Text1->hide();
  CurBookEditRow = 0;
  CurBookEditCol = 0;
}

void FrmCommuBook::MSFlexGrid1_Click() { MSFlexGrid1_EnterCell(); }

void FrmCommuBook::MSFlexGrid1_EnterCell() {
  if (!mLoaded) return;
  // currentRow is -1 when there is no current cell, which makes row 0 and returns below.
  const int row = MSFlexGrid1->currentRow() + 1;
  const int col = MSFlexGrid1->currentColumn();
  if (row < 1 || col < 0) return;
  // Entering the open cell again neither commits nor reloads the editor, so the text typed so far
  // stays.
  if (row == CurBookEditRow && col == CurBookEditCol) return;
  // The previous cell is committed before the new one is recorded. A move to column 0 records
  // column 0, so the next commit does nothing and no editor opens.
  SaveBookCell(CurBookEditRow, CurBookEditCol);
  CurBookEditRow = row;
  CurBookEditCol = col;
  Text1->hide();
  if (col != kIDCol && col != kNameCol) return;

  // The filter is rebuilt for each cell. The ID takes digits only, at most 5; the name takes
  // kBookNameChars without kNameRefusedChars, upper-cased, at most 7.
  InputRules rules;
  if (col == kIDCol) {
    rules.accept = kDigitChars;
  } else {
    rules.accept = kBookNameChars;
    rules.refuse = kNameRefusedChars;
    rules.upperCase = true;
  }
  rules.keyPress = [this](int& rKeyAscii) { Text1_KeyPress(rKeyAscii); };
  InstallInputFilter(Text1, rules);
  Text1->setProperty(kHelpContextProperty, col == kIDCol ? kIDHelp : kNameHelp);
  Text1->setMaxLength(col == kIDCol ? 5 : 7);
  // The editor starts from the cell's text, which SaveBookCell and ShowBookData set from the
  // entry.
  Text1->setText(MSFlexGrid1->item(row - 1, col)->text());
  Text1->setGeometry(MSFlexGrid1->visualItemRect(MSFlexGrid1->item(row - 1, col)));
  Text1->show();
  Text1->setFocus();
  Text1->selectAll();
}

// Only Escape is handled, and setting the key to 0 swallows it; every other key reaches the
// editor.
void FrmCommuBook::Text1_KeyPress(int& rKeyAscii) {
  if (rKeyAscii != kKeyAsciiEscape) return;
  rKeyAscii = 0;
  CloseCellEditor();
}

// When the file dialog is cancelled no name comes back and nothing is imported. The start folder
// comes from the last book file name.
void FrmCommuBook::CommandInput_Click() {
  FileDialogRequest request;
  request.title = TitleOf(CommandInput);
  request.initialPath = DialogStartPath(gBookFileName);
  const std::optional<std::string> name = AskFileName(request);
  if (name) FreLoadBookFile(*name);
}

void FrmCommuBook::CommandOutput_Click() {
  FileDialogRequest request;
  request.save = true;
  request.title = TitleOf(CommandOutput);
  request.initialPath = DialogStartPath(gBookFileName);
  const std::optional<std::string> name = AskFileName(request);
  if (name) FreSaveBookFile(*name);
}

// On a failed read the message shows and the open editor keeps its text; gBookFileName changes
// only after a successful read.
bool FrmCommuBook::FreLoadBookFile(const std::string& rPath) {
  BookEntries read;
  std::string error;
  if (!ReadBookFile(rPath, read, error)) {
    MsgBox(FileErrorMessage(error));
    return false;
  }
  // The imported book replaces what the open cell editor showed: its text is dropped.
  CloseCellEditor();
  gBookFileName = rPath;
  gBookEdit = read;
  ShowBookData();
  return true;
}

// The open cell is committed first, so the file holds the text still in the editor; the editor
// stays open on the same cell. gBookFileName changes only when the write succeeds.
bool FrmCommuBook::FreSaveBookFile(const std::string& rPath) {
  SaveBookCell(CurBookEditRow, CurBookEditCol);
  std::string error;
  if (!WriteBookFile(rPath, gBookEdit, error)) {
    MsgBox(WriteErrorMessage(error));
    return false;
  }
  gBookFileName = rPath;
  return true;
}

// The open cell is committed before gBookEdit is copied, so text still in the editor is kept.
void FrmCommuBook::CommandOK_Click() {
  SaveBookCell(CurBookEditRow, CurBookEditCol);
  SetBookData();
  accept();
}

// gRadioData.CommBook stays as it was; the edits in gBookEdit are not copied.
void FrmCommuBook::CommandCancel_Click() { reject(); }

// accept, reject and closing the window all end here. So SortCommBook runs after OK has copied the
// edits, and also when nothing was copied.
void FrmCommuBook::done(int rResult) {
  SortCommBook();
  QDialog::done(rResult);
}

}  // namespace tq
