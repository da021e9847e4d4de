// The 5-Tone code grid: its in-cell editors driven by the current cell, the commit of each
// column, the editors' keys, the reset of a special call, scrolling, and what OK stores.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "core/data_file.h"
#include "core/ui/flex_grid.h"
#include "core/ui/twips.h"
#include "five_tone/five_tone_fixture.h"
#include "five_tone/tone_standards.h"
#include "five_tone/ui/frm_special.h"

namespace tq::test {
namespace {

class CodeGridTest : public FiveToneTest {
 protected:
  void SetUp() override {
    FiveToneTest::SetUp();
    SetOwnID("12345");  // the own ID box lets the focus go
  }
  // Makes (rRow, rCol) the current cell as a click does: the grid takes the focus first.
  static void EnterCell(Frm5Tone& rW, int rRow, int rCol) {
    rW.MSHFlexGrid1->setFocus();
    rW.MSHFlexGrid1->SetCurrentCell(rRow, rCol);
    rW.MSHFlexGrid1_EnterCell();
  }
  // The name of the in-cell editor shown; "" for none.
  static std::string OpenEditor(const Frm5Tone& rW) {
    for (QWidget* editor : std::initializer_list<QWidget*>{rW.Text3, rW.Combo2, rW.Combo3, rW.Text6})
      if (!editor->isHidden()) return editor->objectName().toStdString();
    return "";
  }
  // Every code used, so the grid scrolls through filled rows.
  void UseEveryCode() {
    for (int k = 1; k <= 100; ++k) UseCode(k, "12");
  }
  static void ScrollTo(Frm5Tone& rW, bool rEnd) {
    QScrollBar* bar = rW.MSHFlexGrid1->verticalScrollBar();
    bar->setValue(rEnd ? bar->maximum() : 0);
  }
  static std::string Cell(const Frm5Tone& rW, int rRow, int rCol) {
    return rW.MSHFlexGrid1->TextMatrix(rRow, rCol).toStdString();
  }
  FiveToneCode& EditCode(int k) { return Edit().Codes[size_t(k)]; }
  // A click (or double click) of the mouse at rAt inside rTarget, with the events the system
  // sends.
  static void MouseAt(QWidget* rTarget, QPoint rAt, bool rDouble) {
    std::vector<QEvent::Type> types = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (rDouble) types.insert(types.end(), {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    for (QEvent::Type type : types) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, QPointF(rAt), QPointF(rTarget->mapToGlobal(rAt)), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(rTarget, &event);
    }
  }
  // Clicks cell (rRow, rCol) where the user sees it: the row numbers are the grid's label
  // column, every other cell lies in its viewport.
  static void ClickCell(Frm5Tone& rW, int rRow, int rCol, bool rDouble) {
    FlexGrid* grid = rW.MSHFlexGrid1;
    if (rCol == 0) {
      QHeaderView* labels = grid->verticalHeader();
      const int y = labels->sectionViewportPosition(rRow - 1) + labels->sectionSize(rRow - 1) / 2;
      MouseAt(labels->viewport(), QPoint(labels->width() / 2, y), rDouble);
      return;
    }
    MouseAt(grid->viewport(), grid->CellRect(rRow, rCol).center() - grid->viewport()->pos(), rDouble);
  }
};

// The code grid's layout: column widths, header height, the header and row-number colours,
// and the corner text drawn in the corner over the row numbers.
TEST_F(CodeGridTest, LayoutColoursAndCornerTextAsDesigned) {
  Frm5Tone w;
  ShowActive(&w);
  FlexGrid* grid = w.MSHFlexGrid1;
  const int widths[] = {400, 1200, 4300, 1600, 1800, 1050};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(grid->ColWidth(c), widths[c]) << c;
    const int pixels = c == 0 ? grid->verticalHeader()->width() : grid->columnWidth(c - 1);
    EXPECT_EQ(pixels, TwipsToPixels(widths[c])) << c;
    EXPECT_EQ(grid->CellForeColor(0, c), QColor(0, 0, 155)) << c;
  }
  EXPECT_EQ(grid->horizontalHeader()->height(), TwipsToPixels(500));
  for (int row = 1; row <= 100; ++row) {
    EXPECT_EQ(grid->CellForeColor(row, 0), QColor(0, 0, 255)) << row;
    EXPECT_EQ(grid->TextMatrix(row, 0), QString::number(row - 1));
    for (int c = 1; c < 6; ++c) EXPECT_FALSE(grid->CellForeColor(row, c).isValid()) << row << "," << c;
  }
  EXPECT_EQ(grid->TextMatrix(0, 0).toStdString(), "No.");
  // The corner shows that text in the header colour: some of its pixels are drawn in blue.
  auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->width(), TwipsToPixels(400));
  const QImage picture = corner->grab().toImage();
  int blue = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor p = picture.pixelColor(x, y);
      if (p.blue() > p.red() + 60 && p.blue() > p.green() + 60) ++blue;
    }
  EXPECT_GT(blue, 5);
  ShotAsShown(&w, "five_tone_grid");
}

// The row numbers and the kind of special call are fixed columns: shaded as the row numbers
// are, with a line between the two, and a click or double click on them makes no cell
// current, opens no editor and asks nothing, even where a click on a data cell would.
TEST_F(CodeGridTest, TheNumberAndKindColumnsAreFixed) {
  UseCode(2, "123", "AB");
  UseCode(4, "E612345");  // a PTT ID: a double click on its code asks to reset it
  Frm5Tone w;
  ShowActive(&w);
  FlexGrid* grid = w.MSHFlexGrid1;
  struct Case {
    const char* name;
    int row, col;
    bool twice;
  } cases[] = {
      {"kind of a plain row", 2, 1, false},
      {"kind of an empty row", 7, 1, false},
      {"kind of a special call", 4, 1, false},
      {"double click on the kind of a special call", 4, 1, true},
      {"row number", 2, 0, false},
      {"double click on a row number", 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterCell(w, 2, Frm5Tone::kColName);
    ASSERT_EQ(OpenEditor(w), "Text6");
    // The current cell moved on without its editor, as after the special-call button: a
    // Click would commit the name and open this cell, a DblClick would ask to reset the call.
    const int currentRow = c.twice ? 4 : 3;
    grid->SetCurrentCell(currentRow, Frm5Tone::kColCode);
    UiScript none;
    ClickCell(w, c.row, c.col, c.twice);
    EXPECT_EQ(grid->Row(), currentRow);
    EXPECT_EQ(grid->Col(), Frm5Tone::kColCode);
    // The highlight stays on the current cell: the click selected nothing of its own.
    const std::vector<GridCell> highlighted = {{currentRow, Frm5Tone::kColCode}};
    EXPECT_EQ(HighlightedCells(*grid), highlighted);
    EXPECT_EQ(OpenEditor(w), "Text6");
    EXPECT_EQ(w.CurTone5Row, 2);
    EXPECT_EQ(w.CurTone5Col, Frm5Tone::kColName);
  }
  // Nor do the keys reach them.
  EnterCell(w, 3, Frm5Tone::kColCode);
  PressKey(grid, Qt::Key_Left);
  EXPECT_EQ(grid->Col(), Frm5Tone::kColCode);

  // Shaded alike: the kind cell of an empty row has the face of its row number, not the
  // white of the code cell beside it, and a line separates it from the row number.
  ClickCell(w, 7, 1, false);
  const QImage picture = grid->grab().toImage();
  const QRect kind = grid->CellRect(7, 1);
  const QRect code = grid->CellRect(7, 2);
  const int y = kind.center().y();
  const QColor numberFace = picture.pixelColor(grid->verticalHeader()->geometry().left() + 3, y);
  const QColor kindFace = picture.pixelColor(kind.left() + 4, y);
  const QColor codeFace = picture.pixelColor(code.left() + 4, y);
  const QColor separator = picture.pixelColor(kind.left(), y);
  auto near = [](const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
  };
  EXPECT_TRUE(near(kindFace, numberFace)) << kindFace.name().toStdString() << " " << numberFace.name().toStdString();
  EXPECT_FALSE(near(kindFace, codeFace)) << codeFace.name().toStdString();
  EXPECT_LT(separator.lightness(), kindFace.lightness() - 20) << separator.name().toStdString();
  // The title row too: a line ends the corner ("No.") before "Special".
  auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(corner, nullptr);
  const int titleY = corner->geometry().center().y();
  const QColor cornerFace = picture.pixelColor(corner->geometry().left() + 3, titleY);
  const QColor cornerEnd = picture.pixelColor(corner->geometry().right(), titleY);
  EXPECT_LT(cornerEnd.lightness(), cornerFace.lightness() - 20) << cornerEnd.name().toStdString();
  // The data cells are drawn as before: the code of row 2 shows in dark text.
  const QRect filled = grid->CellRect(2, 2);
  int dark = 0;
  for (int x = filled.left(); x <= filled.right(); ++x)
    for (int yy = filled.top(); yy <= filled.bottom(); ++yy) dark += picture.pixelColor(x, yy).lightness() < 100;
  EXPECT_GT(dark, 10);
  ShotAsShown(&w, "five_tone_grid_fixed_columns");
}

TEST_F(CodeGridTest, EmptyRowsOpenOnlyTheCodeEditorAndTypedCodesAreStoredRepeatMarked) {
  UseCode(2, "123", "AB");
  Frm5Tone w;
  ShowActive(&w);
  EnterCell(w, 2, Frm5Tone::kColName);
  ASSERT_EQ(OpenEditor(w), "Text6");
  for (int col : {3, 4, 5}) {
    EnterCell(w, 1, col);
    EXPECT_EQ(OpenEditor(w), "Text6") << "an empty row's column " << col << " opens nothing";
    EXPECT_EQ(w.CurTone5Row, 2);
  }

  EnterCell(w, 1, Frm5Tone::kColCode);
  ASSERT_EQ(OpenEditor(w), "Text3");
  EXPECT_EQ(QApplication::focusWidget(), w.Text3);
  TypeText(w.Text3, "a1b");
  EXPECT_EQ(w.Text3->text(), "A1B");
  TypeText(w.Text3, "G- ");
  EXPECT_EQ(w.Text3->text(), "A1B") << "only hexadecimal digits";
  Retype(w.Text3, QString(40, '7'));
  TypeText(w.Text3, "1");
  EXPECT_EQ(w.Text3->text(), QString(40, '7')) << "a 41st character is refused";

  Retype(w.Text3, "112");
  PressEnter(w.Text3);  // with a code: on to the standard of the same row
  EXPECT_EQ(OpenEditor(w), "Combo2");
  EXPECT_EQ(w.MSHFlexGrid1->Col(), Frm5Tone::kColStandard);
  EXPECT_EQ(Cell(w, 1, 2), "1E2");
  EXPECT_EQ(EditCode(1).Code.Str(), "1E2");
  EXPECT_EQ(EditCode(1).CodeLength, 3);
  EXPECT_EQ(EditCode(1).Empty, 0);
}

TEST_F(CodeGridTest, ClearingACodeFreesTheEntryButKeepsItsStandardTimeAndName) {
  UseCode(5, "123", "AB");
  Live().Codes[5].Standard = 9;  // EEA
  Live().Codes[5].ToneTime = 40;
  Frm5Tone w;
  ShowActive(&w);
  EnterCell(w, 5, Frm5Tone::kColCode);
  Retype(w.Text3, "");
  PressEnter(w.Text3);  // empty: one row down, same column
  EXPECT_EQ(w.MSHFlexGrid1->Row(), 6);
  EXPECT_EQ(w.CurTone5Row, 6);
  EXPECT_EQ(EditCode(5).Empty, 1);
  EXPECT_EQ(EditCode(5).CodeLength, 0);
  EXPECT_EQ(EditCode(5).Standard, 9);
  EXPECT_EQ(EditCode(5).ToneTime, 40);
  EXPECT_EQ(EditCode(5).Name.Str(), "AB");
  EXPECT_EQ(Cell(w, 5, 3), "EEA");
  EXPECT_EQ(Cell(w, 5, 4), "40");
  EXPECT_EQ(Cell(w, 5, 5), "AB");
}

TEST_F(CodeGridTest, OpeningTheStandardKeepsTheTimeAndChoosingOneSetsItsDefault) {
  UseCode(3, "123");
  Live().Codes[3].Standard = 9;  // EEA, whose default would be 40
  Live().Codes[3].ToneTime = 50;
  Frm5Tone w;
  ShowActive(&w);
  EnterCell(w, 3, Frm5Tone::kColStandard);
  ASSERT_EQ(OpenEditor(w), "Combo2");
  EXPECT_EQ(Text(w.Combo2), "EEA");
  EXPECT_EQ(Cell(w, 3, 4), "50") << "opening the editor is no choice";
  EXPECT_EQ(EditCode(3).ToneTime, 50);

  ChooseText(w.Combo2, "EIA");
  EXPECT_EQ(Cell(w, 3, 4), "33");
  EXPECT_EQ(EditCode(3).ToneTime, 33);
  EXPECT_EQ(EditCode(3).Standard, 9) << "the standard waits for its commit";
  EXPECT_EQ(w.Text1->toPlainText().split('\n').first(), "EIA");
  PressEnter(w.Combo2);
  EXPECT_EQ(EditCode(3).Standard, 14);
  EXPECT_EQ(Cell(w, 3, 3), "EIA");
  ASSERT_EQ(OpenEditor(w), "Combo3");
  EXPECT_EQ(Text(w.Combo3), "33");
  EXPECT_EQ(w.Combo3->geometry().topLeft(),
            w.MSHFlexGrid1->CellRect(3, 4).topLeft() - w.MSHFlexGrid1->viewport()->pos());
  ShotAsShown(&w, "code_grid_tone_time_editor");

  ChooseText(w.Combo3, "45");
  PressEnter(w.Combo3);  // back to the code column, then one row down
  EXPECT_EQ(EditCode(3).ToneTime, 45);
  EXPECT_EQ(w.MSHFlexGrid1->Row(), 4);
  EXPECT_EQ(w.MSHFlexGrid1->Col(), Frm5Tone::kColCode);
  EXPECT_EQ(OpenEditor(w), "Text3");
  EXPECT_EQ(EditCode(3).Code.Str(), "123") << "passing the code cell commits it unchanged";
}

// A standard chosen in its cell's editor gives the row its default tone time at once; Escape
// there gives back the tone time the row had, a stored one that no entry of the tone-time list
// shows (the cell shows the list's default in its place) included, so OK stores that time and
// never the default. Walked over every tone time a code can store.
TEST_F(CodeGridTest, EscapeInTheStandardGivesBackEveryStoredToneTime) {
  constexpr int kTimes = 256;
  for (int first = 0; first < kTimes; first += 100) {
    SCOPED_TRACE(first);
    for (int k = 1; k <= 100; ++k) {
      UseCode(k, "12");
      Live().Codes[size_t(k)].Standard = uint8_t(k % kFixedStandardCount);
      Live().Codes[size_t(k)].ToneTime = uint8_t((first + k - 1) % kTimes);
    }
    const FiveToneData before = Live();
    {
      Frm5Tone w;
      ShowActive(&w);
      for (int k = 1; k <= 100; ++k) {
        const int stored = before.Codes[size_t(k)].ToneTime;
        SCOPED_TRACE(stored);
        const std::string cell = Cell(w, k, Frm5Tone::kColToneTime);
        EnterCell(w, k, Frm5Tone::kColStandard);
        ASSERT_EQ(OpenEditor(w), "Combo2");
        // A standard whose default tone time is neither the stored time nor the one shown.
        int choice = (w.Combo2->currentIndex() + 1) % w.Combo2->count();
        while (DefaultToneTimeOf(w.Combo2->itemText(choice).toStdString()) == stored ||
               std::to_string(DefaultToneTimeOf(w.Combo2->itemText(choice).toStdString())) == cell)
          choice = (choice + 1) % w.Combo2->count();
        Choose(w.Combo2, choice);
        ASSERT_NE(Cell(w, k, Frm5Tone::kColToneTime), cell) << "the standard chosen gave no tone time";
        PressKey(w.Combo2, Qt::Key_Escape, Qt::NoModifier, "\x1b");
        EXPECT_EQ(OpenEditor(w), "");
        EXPECT_EQ(Cell(w, k, Frm5Tone::kColToneTime), cell);
        EXPECT_EQ(EditCode(k).ToneTime, stored);
      }
      w.CommandOK_Click();
      ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    for (int k = 1; k <= 100; ++k) {
      EXPECT_EQ(Live().Codes[size_t(k)].ToneTime, before.Codes[size_t(k)].ToneTime) << "code " << k;
      EXPECT_EQ(Live().Codes[size_t(k)].Standard, before.Codes[size_t(k)].Standard) << "code " << k;
    }
  }
}

// Enter in the name editor commits the name and moves on in the grid, which keeps the keys as
// after Enter in the main window's grid: further Enters open no dialog (the special-call
// button never gets the focus). A scroll that hides the code editor leaves the keys there too.
TEST_F(CodeGridTest, EnterInTheNameEditorMovesOnInTheGridAndOpensNoDialog) {
  UseCode(2, "12", "OLD");
  UseCode(3, "34");
  Frm5Tone w;
  ShowActive(&w);
  std::vector<std::string> opened;
  QTimer closer;  // closes any modal dialog at once, keeping its class name
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened.push_back(modal->metaObject()->className());
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      else modal->close();
    }
  });
  closer.start();

  EnterCell(w, 2, Frm5Tone::kColName);
  ASSERT_EQ(QApplication::focusWidget(), w.Text6);
  Retype(w.Text6, "NEW");
  PressEnter(QApplication::focusWidget());
  EXPECT_EQ(EditCode(2).Name.Str(), "NEW");
  EXPECT_EQ(Cell(w, 2, Frm5Tone::kColName), "NEW");
  EXPECT_EQ(w.MSHFlexGrid1->Row(), 3);
  EXPECT_EQ(w.MSHFlexGrid1->Col(), Frm5Tone::kColKind);
  EXPECT_EQ(OpenEditor(w), "");
  EXPECT_EQ(QApplication::focusWidget(), w.MSHFlexGrid1);
  for (int press = 0; press < 2; ++press)
    if (QWidget* focus = QApplication::focusWidget()) PressEnter(focus);
  QApplication::processEvents();
  EXPECT_EQ(opened, std::vector<std::string>{});
  EXPECT_EQ(QApplication::focusWidget(), w.MSHFlexGrid1);
  EXPECT_EQ(w.MSHFlexGrid1->Row(), 3);

  EnterCell(w, 3, Frm5Tone::kColCode);
  ASSERT_EQ(QApplication::focusWidget(), w.Text3);
  w.MSHFlexGrid1_Scroll();
  EXPECT_EQ(OpenEditor(w), "");
  EXPECT_EQ(QApplication::focusWidget(), w.MSHFlexGrid1);
  if (QWidget* focus = QApplication::focusWidget()) PressEnter(focus);
  QApplication::processEvents();
  EXPECT_EQ(opened, std::vector<std::string>{});
}

TEST_F(CodeGridTest, EnterWrapsFromTheLastRowAndTheNameEditorEndsWithNoEditorOpen) {
  UseCode(100, "9", "LAST");
  Frm5Tone w;
  ShowActive(&w);
  EnterCell(w, 100, Frm5Tone::kColName);
  Retype(w.Text6, "NEW");
  PressEnter(w.Text6);
  EXPECT_EQ(EditCode(100).Name.Str(), "NEW");
  EXPECT_EQ(w.MSHFlexGrid1->Row(), 1);
  EXPECT_EQ(w.MSHFlexGrid1->Col(), Frm5Tone::kColKind);
  EXPECT_EQ(OpenEditor(w), "");

  EnterCell(w, 99, Frm5Tone::kColCode);
  PressEnter(w.Text3);  // row 99 ("98") is empty: down to row 100
  ASSERT_EQ(w.CurTone5Row, 100);
  Retype(w.Text3, "");
  PressEnter(w.Text3);
  EXPECT_EQ(w.MSHFlexGrid1->Row(), 1);
  EXPECT_EQ(w.CurTone5Row, 1);
  EXPECT_EQ(OpenEditor(w), "Text3");
  EXPECT_EQ(EditCode(100).Empty, 1);
}

TEST_F(CodeGridTest, ASpecialCallIsNotTypedAndItsResetAsksFirst) {
  UseCode(4, "E612345");
  Frm5Tone w;
  ShowActive(&w);
  ASSERT_EQ(Cell(w, 4, 1), "PTTID");
  EnterCell(w, 4, Frm5Tone::kColCode);
  EXPECT_EQ(OpenEditor(w), "");
  EnterCell(w, 4, Frm5Tone::kColName);
  EXPECT_EQ(OpenEditor(w), "Text6") << "a PTT ID row takes a name";

  w.MSHFlexGrid1->SetCurrentCell(4, Frm5Tone::kColCode);
  {
    UiScript ui;
    ui.ExpectMessage("Reset Special Call of this channel,OK or Not?", kAnswerCancel);
    w.MSHFlexGrid1_DblClick();
  }
  EXPECT_EQ(Cell(w, 4, 1), "PTTID");
  EXPECT_EQ(EditCode(4).Code.Str(), "E612345");
  {
    UiScript ui;
    ui.ExpectMessage("Reset Special Call of this channel,OK or Not?", kAnswerOk);
    w.MSHFlexGrid1_DblClick();
  }
  EXPECT_EQ(Cell(w, 4, 1), "");
  EXPECT_EQ(Cell(w, 4, 2), "");
  EXPECT_EQ(EditCode(4).CodeLength, 0);
  EXPECT_EQ(EditCode(4).Code.Str(), "");
  EXPECT_EQ(EditCode(4).Empty, 0) << "until the empty code is committed";
  EXPECT_EQ(OpenEditor(w), "Text3");
  EXPECT_EQ(w.CurTone5Row, 4);
  EnterCell(w, 1, Frm5Tone::kColCode);
  EXPECT_EQ(EditCode(4).Empty, 1);

  UiScript none;  // a double click on a plain cell asks nothing
  w.MSHFlexGrid1->SetCurrentCell(2, Frm5Tone::kColCode);
  w.MSHFlexGrid1_DblClick();
}

TEST_F(CodeGridTest, AScrollCommitsAndHidesTheListEditorsButNotTheName) {
  UseEveryCode();
  Frm5Tone w;
  ShowActive(&w);
  EnterCell(w, 2, Frm5Tone::kColName);
  Retype(w.Text6, "N2");
  ScrollTo(w, true);
  EXPECT_EQ(EditCode(2).Name.Str(), "N2") << "the scroll commits";
  EXPECT_FALSE(w.Text6->isHidden());
  EXPECT_EQ(w.Text6->pos(), w.MSHFlexGrid1->CellRect(2, 5).topLeft() - w.MSHFlexGrid1->viewport()->pos())
      << "the name editor stays over its own cell";
  Retype(w.Text6, "N2B");
  EnterCell(w, 99, Frm5Tone::kColCode);
  EXPECT_EQ(EditCode(2).Name.Str(), "N2B");

  EnterCell(w, 99, Frm5Tone::kColStandard);
  ASSERT_EQ(OpenEditor(w), "Combo2");
  ScrollTo(w, false);
  EXPECT_EQ(OpenEditor(w), "");
  EXPECT_EQ(w.CurTone5Row, 99) << "the open cell stays";
}

// The late commit: a code editor hidden by a scroll must not write its old text over a
// special call composed into its row meanwhile.
TEST_F(CodeGridTest, ACodeHiddenByAScrollNeverOverwritesASpecialCallComposedMeanwhile) {
  UseEveryCode();
  Frm5Tone w;
  ShowActive(&w);
  EnterCell(w, 3, Frm5Tone::kColCode);
  Retype(w.Text3, "777");
  ScrollTo(w, true);
  ASSERT_TRUE(w.Text3->isHidden());
  ASSERT_EQ(EditCode(3).Code.Str(), "7E7");

  QTimer::singleShot(0, [] {
    auto* special = qobject_cast<FrmSpecial*>(QApplication::activeModalWidget());
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(Text(special->Combo1[0]), "2");
    ChooseText(special->Combo1[1], "PTTID");
    special->CommandOK_Click();
  });
  w.Command1_Click();
  EnterCell(w, 50, Frm5Tone::kColCode);  // a click elsewhere
  EXPECT_EQ(EditCode(3).Code.Str(), "E6SelfID");
  EXPECT_EQ(Cell(w, 3, 1), "PTTID");
  EXPECT_EQ(Cell(w, 3, 2), "");
}

TEST_F(CodeGridTest, CodesEditedInTheGridAreExactlyWhatOkSavesAndReopens) {
  UseCode(1, "1234", "ONE");
  UseCode(7, "5678", "SEVEN");
  {
    Frm5Tone untouched;  // OK alone brings every row into its stored form
    untouched.CommandOK_Click();
  }
  const FiveToneData before = Live();
  {
    Frm5Tone w;
    ShowActive(&w);
    EnterCell(w, 1, Frm5Tone::kColCode);
    Retype(w.Text3, "4455");
    EnterCell(w, 10, Frm5Tone::kColCode);
    Retype(w.Text3, "90");
    EnterCell(w, 10, Frm5Tone::kColName);
    Retype(w.Text6, "TEN");
    w.CommandOK_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
  }
  TempDir dir;
  const std::string path = dir.File("grid.dat");
  ASSERT_TRUE(SaveDataFile(path));
  Live() = FiveToneData{};
  ASSERT_TRUE(OpenDataFile(path));
  for (int k = 1; k <= 100; ++k) {
    const FiveToneCode& code = Live().Codes[size_t(k)];
    if (k == 1) {
      EXPECT_EQ(code.Code.Str(), "4E5E");
      EXPECT_EQ(code.CodeLength, 4);
      EXPECT_EQ(code.Name.Str(), "ONE");
    } else if (k == 10) {
      EXPECT_EQ(code.Code.Str(), "90");
      EXPECT_EQ(code.Empty, 0);
      EXPECT_EQ(code.Name.Str(), "TEN");
      EXPECT_EQ(code.ToneTime, 70);
    } else {
      EXPECT_EQ(code, before.Codes[size_t(k)]) << "code " << k;
    }
  }
}

}  // namespace
}  // namespace tq::test
