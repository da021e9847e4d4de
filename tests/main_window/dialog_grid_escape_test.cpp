// Escape in the cell editor of a dialog's grid closes that editor and drops what was typed in
// it: the cell and its entry stay as they were, the dialog stays open with its other edits, and
// the grid has the keys again, so the next Escape cancels the dialog as before. Walked for every
// dialog grid that opens an editor over a cell, each editable column, both languages, with the
// keys and clicks a user gives, through the controls' key rules.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "dtmf_two_tone_book/comm_book_file.h"
#include "dtmf_two_tone_book/comm_book_sort.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "five_tone/ui/frm_5tone.h"
#include "main_window_fixture.h"
#include "support/language_scope.h"
#include "support/screenshot.h"
#include "support/user_input.h"

namespace tq::test {
namespace {

// A dialog with a grid whose cells open editors, as the test drives it. Rows and columns are
// counted as the dialog counts them (row 1 the first entry).
struct GridDialog {
  const char* name;
  void (frmMain::*open)();
  std::function<QAbstractItemView*(QDialog*)> view;
  std::function<QString(QDialog*, int, int)> cell;
  std::function<QRect(QDialog*, int, int)> cellRect;  // in the view's viewport
  std::function<std::vector<QWidget*>(QDialog*)> editors;
  int rows;
  int cols;
  // What the user does to see the grid; nothing when the dialog opens with it.
  std::function<void(QDialog*)> showGrid = [](QDialog*) {};
};

// A click with the mouse at rAt inside rTarget, with the events the system sends; a double
// click when rDouble.
void MouseAt(QWidget* rTarget, QPointF rAt, bool rDouble) {
  std::vector<QEvent::Type> types = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
  if (rDouble) types.insert(types.end(), {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
  for (QEvent::Type type : types) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, rAt, rTarget->mapToGlobal(rAt), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(rTarget, &event);
  }
}

const GridDialog kBook{
    "communication book",
    &frmMain::MnuCommBook_Click,
    [](QDialog* d) -> QAbstractItemView* { return static_cast<FrmCommuBook*>(d)->MSFlexGrid1; },
    [](QDialog* d, int r, int c) { return static_cast<FrmCommuBook*>(d)->MSFlexGrid1->item(r - 1, c)->text(); },
    [](QDialog* d, int r, int c) {
      QTableWidget* grid = static_cast<FrmCommuBook*>(d)->MSFlexGrid1;
      return grid->visualItemRect(grid->item(r - 1, c));
    },
    [](QDialog* d) { return std::vector<QWidget*>{static_cast<FrmCommuBook*>(d)->Text1}; },
    101,
    3};

const GridDialog kTwoTone{
    "2-Tone calls",
    &frmMain::MnuView2Tone_Click,
    [](QDialog* d) -> QAbstractItemView* { return static_cast<Frm2Tone*>(d)->MSHFlexGrid1; },
    [](QDialog* d, int r, int c) { return static_cast<Frm2Tone*>(d)->MSHFlexGrid1->TextMatrix(r, c); },
    [](QDialog* d, int r, int c) {
      FlexGrid* grid = static_cast<Frm2Tone*>(d)->MSHFlexGrid1;
      return grid->CellRect(r, c).translated(-grid->viewport()->pos());
    },
    [](QDialog* d) {
      auto* w = static_cast<Frm2Tone*>(d);
      return std::vector<QWidget*>{w->Text1, w->Text3};
    },
    25,
    4,
    [](QDialog* d) {  // the calls are on the first tab; the dialog opens on the second
      QTabBar* tabs = static_cast<Frm2Tone*>(d)->SSTab1->tabBar();
      MouseAt(tabs, tabs->tabRect(0).center(), false);
    }};

const GridDialog kFiveTone{
    "5-Tone codes",
    &frmMain::MnuView5Tone_Click,
    [](QDialog* d) -> QAbstractItemView* { return static_cast<Frm5Tone*>(d)->MSHFlexGrid1; },
    [](QDialog* d, int r, int c) { return static_cast<Frm5Tone*>(d)->MSHFlexGrid1->TextMatrix(r, c); },
    [](QDialog* d, int r, int c) {
      FlexGrid* grid = static_cast<Frm5Tone*>(d)->MSHFlexGrid1;
      return grid->CellRect(r, c).translated(-grid->viewport()->pos());
    },
    [](QDialog* d) {
      auto* w = static_cast<Frm5Tone*>(d);
      return std::vector<QWidget*>{w->Text3, w->Combo2, w->Combo3, w->Text6};
    },
    Frm5Tone::kGridRows,
    Frm5Tone::kGridCols};

struct Case {
  const GridDialog* dialog;
  // The earlier edit: a cell, what is typed into it, and what the cell shows once committed.
  int editedRow, editedCol;
  QString typed;
  QString edited;
  // The cell whose editor Escape closes, and what is typed in it; an empty text: the Down
  // key, which chooses the next entry of a list.
  int row, col;
  QString keys;
};

// Everything the dialogs edit, and the grid's texts.
struct EditCopies {
  BookEntries book = gBookEdit;
  SignalData signal = gSignalEdit;
  bool operator==(const EditCopies&) const = default;
};
std::vector<QString> GridTexts(const GridDialog& rGrid, QDialog* rDialog) {
  std::vector<QString> texts;
  for (int r = 1; r < rGrid.rows; ++r)
    for (int c = 1; c < rGrid.cols; ++c) texts.push_back(rGrid.cell(rDialog, r, c));
  return texts;
}

// A double click on a cell with the mouse.
void DoubleClickCell(const GridDialog& rGrid, QDialog* rDialog, int rRow, int rCol) {
  MouseAt(rGrid.view(rDialog)->viewport(), QPointF(rGrid.cellRect(rDialog, rRow, rCol).center()), true);
}

QWidget* OpenEditor(const GridDialog& rGrid, QDialog* rDialog) {
  for (QWidget* editor : rGrid.editors(rDialog))
    if (editor->isVisibleTo(rDialog)) return editor;
  return nullptr;
}

// What an editor shows: a box's text, a list's entry.
QString EditorValue(QWidget* rEditor) {
  if (auto* box = qobject_cast<QLineEdit*>(rEditor)) return box->text();
  if (auto* list = qobject_cast<QComboBox*>(rEditor)) return list->currentText();
  return QString();
}

// Keys as the keyboard gives them: to the control that has the focus (none: to the window).
QWidget* KeyTarget() {
  return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}
void PressOnFocus(Qt::Key rKey, const QString& rText = QString()) {
  if (QWidget* target = KeyTarget()) PressKey(target, rKey, Qt::NoModifier, rText);
}
void PressEscape() { PressOnFocus(Qt::Key_Escape, "\x1b"); }
void TypeOnFocus(const QString& rText) {
  if (QWidget* target = KeyTarget()) TypeText(target, rText);
}

class DialogGridEscape : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Book: entry 0 named, entry 1 with a name and no ID.
    gRadioData.CommBook[0].ID.Set(std::string("111\0", 4));
    gRadioData.CommBook[0].Name.Set(std::string("ANNA\0", 5));
    gRadioData.CommBook[1].Name.Set(std::string("OLD\0", 4));
    SortCommBook();
    // 2-Tone: call 1 with a first tone and a name, call 2 with both tones and a name.
    SetCall(1, 10000, 0, "ANNA");
    SetCall(2, 10000, 20000, "OLD");
    // 5-Tone: code 1 and code 2 in use, code 2 on CCIR1 with a tone time of 90 ms.
    FiveToneData& five = gRadioData.Signal.FiveTone;
    five.OwnID.Set("12345 ");
    five.OwnIDLength = 5;
    UseCode(1, "12", "ANNA", 0, 70);
    UseCode(2, "123", "OLD", 6, 90);
  }
  static void SetCall(int rCall, int rFreq1, int rFreq2, const std::string& rName) {
    TwoToneCall& call = gRadioData.Signal.TwoTone.Calls[size_t(rCall)];
    call.Free = 0;
    const int code1 = 9600000 / (16 * rFreq1 / 10);
    call.Code1 = {uint8_t(code1 >> 8), uint8_t(code1)};
    call.Freq1 = {uint8_t(rFreq1 >> 8), uint8_t(rFreq1)};
    const int code2 = rFreq2 ? 9600000 / (16 * rFreq2 / 10) : 0;
    call.Code2 = {uint8_t(code2 >> 8), uint8_t(code2)};
    call.Freq2 = {uint8_t(rFreq2 >> 8), uint8_t(rFreq2)};
    call.Name.Set(rName + std::string(7 - rName.size(), ' '));
  }
  static void UseCode(int rCode, const std::string& rStored, const std::string& rName, int rStandard, int rToneTime) {
    FiveToneCode& code = gRadioData.Signal.FiveTone.Codes[size_t(rCode)];
    code.Empty = 0;
    code.Code.Set(rStored);
    code.CodeLength = uint8_t(rStored.size());
    code.Standard = uint8_t(rStandard);
    code.ToneTime = uint8_t(rToneTime);
    code.Name.Set(rName);
  }

  // Runs the case in the dialog its command opens modally; returns once the dialog is closed.
  void Run(const Case& rCase, int rLanguage) {
    const GridDialog& grid = *rCase.dialog;
    RadioData closedWith = gRadioData;  // Cancel drops every edit; the book is sorted at any close
    {
      const RadioData before = gRadioData;
      SortCommBook();
      closedWith = gRadioData;
      gRadioData = before;
    }
    bool ran = false;
    auto steps = [&](QDialog* dialog) {
      // The window system makes the dialog that opens the active window.
      dialog->activateWindow();
      QApplication::processEvents();  // the activation the window system reports
      ASSERT_TRUE(dialog->isActiveWindow());
      const EditCopies loaded;
      grid.showGrid(dialog);
      ASSERT_TRUE(grid.view(dialog)->isVisible());

      // The earlier edit, committed by the double click that opens the cell's editor.
      DoubleClickCell(grid, dialog, rCase.editedRow, rCase.editedCol);
      ASSERT_NE(OpenEditor(grid, dialog), nullptr);
      TypeOnFocus(rCase.typed);
      const QString cellBefore = grid.cell(dialog, rCase.row, rCase.col);
      DoubleClickCell(grid, dialog, rCase.row, rCase.col);
      QWidget* editor = OpenEditor(grid, dialog);
      ASSERT_NE(editor, nullptr);
      ASSERT_EQ(QApplication::focusWidget(), editor);
      ASSERT_EQ(grid.cell(dialog, rCase.editedRow, rCase.editedCol), rCase.edited);
      const EditCopies opened;
      const std::vector<QString> textsOpened = GridTexts(grid, dialog);
      if (rCase.keys.isEmpty()) PressOnFocus(Qt::Key_Down);
      else TypeOnFocus(rCase.keys);
      ASSERT_NE(EditorValue(editor), cellBefore) << "the keys did not reach the editor";
      if (grid.open == &frmMain::MnuView5Tone_Click && rCase.col == Frm5Tone::kColStandard) {
        ASSERT_EQ(grid.cell(dialog, rCase.row, Frm5Tone::kColToneTime), "70") << "a standard chosen gives its tone time";
      }

      PressEscape();
      ASSERT_TRUE(dialog->isVisible()) << "Escape in the cell editor closed the dialog";
      EXPECT_EQ(OpenEditor(grid, dialog), nullptr) << "the editor stays open";
      EXPECT_EQ(QApplication::focusWidget(), grid.view(dialog)) << "the grid does not have the keys";
      EXPECT_EQ(grid.cell(dialog, rCase.row, rCase.col), cellBefore);
      EXPECT_EQ(GridTexts(grid, dialog), textsOpened);
      EXPECT_TRUE(EditCopies() == opened) << "the entry under the editor changed";
      EXPECT_FALSE(EditCopies() == loaded) << "the earlier edit is gone";
      EXPECT_EQ(grid.cell(dialog, rCase.editedRow, rCase.editedCol), rCase.edited);
      if (grid.open == &frmMain::MnuCommBook_Click && rCase.col == 1) {
        ShotAsShown(dialog, QString("book_after_escape_%1").arg(rLanguage == 1 ? "en" : "zh"));
      }

      // A cell entered again opens its editor on the cell's own text.
      DoubleClickCell(grid, dialog, rCase.row, rCase.col);
      EXPECT_EQ(OpenEditor(grid, dialog), editor);
      EXPECT_EQ(EditorValue(editor), cellBefore);
      PressEscape();
      EXPECT_TRUE(dialog->isVisible());

      // With no editor open, Escape cancels the dialog.
      PressEscape();
      EXPECT_FALSE(dialog->isVisible()) << "a second Escape left the dialog open";
      EXPECT_EQ(dialog->result(), QDialog::Rejected);
    };
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      ran = true;
      steps(dialog);
      if (dialog->isVisible()) dialog->reject();  // whatever failed, no test waits on it
    });
    (Window().*grid.open)();
    EXPECT_TRUE(ran) << "the dialog did not open";
    EXPECT_TRUE(gRadioData == closedWith) << "Cancel kept an edit";
  }
};

TEST_F(DialogGridEscape, EscapeClosesTheCellEditorAndKeepsTheDialogWithItsEdits) {
  const std::vector<Case> cases = {
      {&kBook, 1, 2, "bert", "BERT", 2, 1, "12"},
      {&kBook, 1, 2, "bert", "BERT", 2, 2, "new"},
      {&kTwoTone, 1, 3, "BERT", "BERT", 2, 1, "1500"},
      {&kTwoTone, 1, 3, "BERT", "BERT", 2, 2, "2500"},
      {&kTwoTone, 1, 3, "BERT", "BERT", 2, 3, "NEW"},
      {&kFiveTone, 1, Frm5Tone::kColName, "BERT", "BERT", 2, Frm5Tone::kColCode, "45"},
      {&kFiveTone, 1, Frm5Tone::kColName, "BERT", "BERT", 2, Frm5Tone::kColStandard, ""},  // CCIR2
      {&kFiveTone, 1, Frm5Tone::kColName, "BERT", "BERT", 2, Frm5Tone::kColToneTime, ""},
      {&kFiveTone, 1, Frm5Tone::kColName, "BERT", "BERT", 2, Frm5Tone::kColName, "NEW"},
  };
  for (int language : {1, 2}) {
    LanguageScope scope(language);
    InitMessages();
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.dialog->name << ", column " << c.col << ", language " << language);
      UiScript ui;  // a message box no step expects fails the case
      Run(c, language);
    }
  }
  InitMessages();
}

}  // namespace
}  // namespace tq::test
