// Escape in a cell editor of the channel grid closes that editor and drops its edit: a text
// box's typing is never written, and what a list wrote at each choice is taken back, so the
// cell and its channel (every field a choice changed with it) are as they were when the editor
// opened. An earlier edit stays, the grid has the keys again, and a click on another row
// writes nothing. Walked for each list the grid shows, each editable column, both languages,
// with the keys and clicks a user gives, through the editors' key rules.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "cell_editing_support.h"
#include "core/grid_columns.h"
#include "core/list_access.h"
#include "support/language_scope.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

struct ShownList {
  const char* name;
  ListKind kind;
  void (frmMain::*show)();
};

const ShownList kLists[] = {{"normal", ListKind::kNormal, &frmMain::mnuEditCH_Normal_Click},
                            {"limit", ListKind::kLimit, &frmMain::mnuEditCH_Limit_Click},
                            {"hyper 1", ListKind::kHyper1, &frmMain::mnuEditCH_Hyper1_Click},
                            {"hyper 2", ListKind::kHyper2, &frmMain::mnuEditCH_Hyper2_Click}};

struct Case {
  // The earlier edit on the same row: a text box's column and what is typed into it; it is
  // committed by the double click that opens the editor Escape closes.
  int editedCol;
  QString typed;
  // The column whose editor Escape closes and what is typed in it; an empty text: a list,
  // where the next entry is chosen (and in a tone type's list that opens, its next entry).
  int col;
  QString keys;
};

constexpr int kRow = 1;        // the channel edited
constexpr int kOtherRow = 3;   // a row clicked afterwards

// Keys as the keyboard gives them: to the control that has the focus.
void PressOnFocus(int rKey, const QString& rText = QString()) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
  if (target) PressKey(target, rKey, Qt::NoModifier, rText);
}
void PressEscape() { PressOnFocus(Qt::Key_Escape, "\x1b"); }

QWidget* OpenEditor(frmMain& rWindow) {
  const std::string name = OpenEditorName(rWindow);
  return name.empty() ? nullptr : rWindow.findChild<QWidget*>(QString::fromStdString(name));
}

// What an editor shows: a box's text, a list's entry.
QString EditorValue(QWidget* rEditor) {
  if (auto* box = qobject_cast<QLineEdit*>(rEditor)) return box->text();
  if (auto* list = qobject_cast<QComboBox*>(rEditor)) return list->currentText();
  return QString();
}

// The data the grid edits.
struct Data {
  RadioData radio = gRadioData;
  ChannelList channels = gChannels;
  bool operator==(const Data&) const = default;
};

// The user picks the entry after the one shown (the first after the last).
void ChooseNext(QComboBox* rList) { Choose(rList, (rList->currentIndex() + 1) % rList->count()); }

class CellEditorEscape : public MainWindowTest {
 protected:
  // Channel 1 of every list at 150 MHz, narrow, with both tones set and signalling and a group.
  void SetUp() override {
    MainWindowTest::SetUp();
    for (const ShownList& list : kLists) {
      ChannelData channel = MakeChannel(kRow, "150.00000");
      channel.WN = 0;
      channel.De_CTC_Type = 0;
      channel.De_CTCSS = 12;
      channel.En_CTC_Type = 1;
      channel.En_CTCSS = 20;
      channel.En_CDCSS = 511;  // the next DCS entry is inverted
      channel.OptSig = 1;
      channel.Group = 3;
      ASSERT_TRUE(PutListChannel(list.kind, kRow, FitChannelToRow(channel, list.kind, kRow)));
    }
  }

  // The main window shown at a size that shows every column, and activated: the editors take
  // keys as on the screen.
  frmMain& ShownWindow() {
    frmMain& w = Window();
    w.resize(1200, 700);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    return w;
  }

  std::vector<std::string> RowTexts(int rRow) {
    std::vector<std::string> texts;
    for (int c = 0; c < Grid().Cols(); ++c) texts.push_back(Cell(rRow, c));
    return texts;
  }

  void Run(const ShownList& rList, const Case& rCase, int rLanguage) {
    frmMain& w = Window();
    const Data loaded;
    (w.*rList.show)();
    ASSERT_EQ(gEditType, int(rList.kind));
    ASSERT_FALSE(Cell(kRow, 1).empty());

    // The earlier edit, committed by the double click that opens the cell's editor.
    MouseDoubleClickCell(w, kRow, rCase.editedCol);
    QWidget* edited = OpenEditor(w);
    ASSERT_NE(edited, nullptr);
    Retype(qobject_cast<QLineEdit*>(edited), rCase.typed);
    MouseDoubleClickCell(w, kRow, rCase.col);
    QWidget* editor = OpenEditor(w);
    ASSERT_NE(editor, nullptr);
    const std::string cellBefore = Cell(kRow, rCase.col);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    const std::string editedText = Cell(kRow, rCase.editedCol);
    ASSERT_FALSE(Data() == loaded) << "the earlier edit was not written";
    const Data opened;
    const std::vector<std::string> textsOpened = RowTexts(kRow);
    const std::vector<std::string> otherTexts = RowTexts(kOtherRow);

    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      ChooseNext(list);
      // A tone type picked opens its tone list over the cell.
      if (auto* toneList = qobject_cast<QComboBox*>(OpenEditor(w)); toneList && toneList != list) ChooseNext(toneList);
      ASSERT_FALSE(Data() == opened) << "the choice was not written";
      ASSERT_NE(Cell(kRow, rCase.col), cellBefore) << "the choice was not shown";
    } else {
      Retype(qobject_cast<QLineEdit*>(editor), rCase.keys);
      ASSERT_NE(EditorValue(editor).toStdString(), cellBefore) << "the keys did not reach the editor";
    }

    PressEscape();
    EXPECT_EQ(OpenEditorName(w), "") << "the editor stays open";
    EXPECT_EQ(QApplication::focusWidget(), &Grid()) << "the grid does not have the keys";
    EXPECT_EQ(Cell(kRow, rCase.col), cellBefore);
    EXPECT_EQ(RowTexts(kRow), textsOpened);
    EXPECT_EQ(Cell(kRow, rCase.editedCol), editedText) << "the earlier edit is gone";
    EXPECT_TRUE(Data() == opened) << "the channel under the editor changed";
    if (rList.kind == ListKind::kNormal && rCase.col == 2) {
      ShotAsShown(&w, QString("channel_grid_after_escape_%1").arg(rLanguage == 1 ? "en" : "zh"));
    }

    // A click on another row writes nothing.
    MouseClickCell(Grid(), kOtherRow, rCase.col);
    EXPECT_TRUE(Data() == opened) << "the click on another row wrote the dropped edit";
    EXPECT_EQ(RowTexts(kRow), textsOpened);
    EXPECT_EQ(RowTexts(kOtherRow), otherTexts);

    // The cell opened again shows its own value; Escape there changes nothing either.
    MouseDoubleClickCell(w, kRow, rCase.col);
    editor = OpenEditor(w);
    ASSERT_NE(editor, nullptr);
    if (qobject_cast<QLineEdit*>(editor)) {
      EXPECT_EQ(EditorValue(editor).toStdString(), cellBefore);
    }
    PressEscape();
    EXPECT_EQ(OpenEditorName(w), "");
    // With no editor open, Escape does nothing.
    PressEscape();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(OpenEditorName(w), "");
    EXPECT_TRUE(Data() == opened);
    EXPECT_EQ(RowTexts(kRow), textsOpened);
  }
};

TEST_F(CellEditorEscape, EscapeClosesTheEditorAndLeavesTheCellAndTheChannelAsTheyWere) {
  const std::vector<Case> cases = {
      {kColumnTxFre, "151", kColumnRxFre, "146.5"},     {kColumnRxFre, "149", kColumnTxFre, "147.12500"},
      {kColumnTxFre, "151", kColumnName, "NEW"},        {kColumnTxFre, "151", kColumnStep, ""},
      {kColumnTxFre, "151", kColumnWN, ""},             {kColumnTxFre, "151", kColumnPower, ""},
      {kColumnTxFre, "151", kColumnDecodeTone, ""},     {kColumnTxFre, "151", kColumnEncodeTone, ""},
      {kColumnTxFre, "151", kColumnOptSig, ""},         {kColumnTxFre, "151", kColumnGroup, ""},
  };
  const Data start;
  for (int language : {1, 2}) {
    LanguageScope scope(language);
    InitMessages();
    DropWindow();  // a window in the language
    ASSERT_TRUE(ShownWindow().isActiveWindow());
    for (const ShownList& list : kLists) {
      for (const Case& c : cases) {
        if (IsHyperList(list.kind) && (c.col == kColumnName || c.col == kColumnGroup)) continue;  // not shown there
        SCOPED_TRACE(testing::Message() << list.name << " list, column " << c.col << ", language " << language);
        UiScript ui;  // a message box no step expects fails the case
        gRadioData = start.radio;
        gChannels = start.channels;
        Run(list, c, language);
      }
    }
  }
  InitMessages();
}

// Enter on a tone type commits it and opens its tone list, an editor of its own: Escape there
// takes back the tone chosen in it and keeps the type that Enter committed.
TEST_F(CellEditorEscape, EscapeInAToneListThatEnterOpenedKeepsTheTypeEnterCommitted) {
  frmMain& w = ShownWindow();
  for (const ShownList& list : kLists) {
    SCOPED_TRACE(list.name);
    UiScript ui;
    (w.*list.show)();
    MouseDoubleClickCell(w, kRow, 8);
    ASSERT_EQ(OpenEditorName(w), "ComboDe_CTC_Type");
    // CTCSS picked in the open drop-down part: written, no tone list yet.
    w.ComboDe_CTC_Type->showPopup();
    Choose(w.ComboDe_CTC_Type, 1);
    w.ComboDe_CTC_Type->hidePopup();
    ASSERT_EQ(OpenEditorName(w), "ComboDe_CTC_Type");
    PressEnter(w.ComboDe_CTC_Type);
    ASSERT_EQ(OpenEditorName(w), "ComboDe_CTCSS");
    const Data committed;
    const std::string cell = Cell(kRow, 8);
    ChooseNext(w.ComboDe_CTCSS);
    ASSERT_FALSE(Data() == committed);
    PressEscape();
    EXPECT_EQ(OpenEditorName(w), "");
    EXPECT_TRUE(Data() == committed) << "Escape took back more or less than the tone";
    EXPECT_EQ(Cell(kRow, 8), cell);
    ChannelData channel;
    ASSERT_TRUE(GetListChannel(list.kind, kRow, channel));
    EXPECT_EQ(channel.De_CTC_Type, 1);
  }
}

// A list's choice written, then the row's channel replaced by a paste or taken by a cut while the
// list is still open (the grid has the keys): Escape in that list afterwards drops the list's
// choice only; what the clipboard wrote stands.
TEST_F(CellEditorEscape, EscapeAfterAPasteOrACutOnTheRowKeepsWhatTheClipboardWrote) {
  frmMain& w = ShownWindow();
  const Data start;
  for (const ShownList& list : kLists) {
    for (char key : {'V', 'X'}) {
      if (key == 'X' && IsHyperList(list.kind)) continue;  // a hyper channel's cut only copies it
      SCOPED_TRACE(testing::Message() << list.name << " list, Ctrl+" << key);
      UiScript ui;
      gRadioData = start.radio;
      gChannels = start.channels;
      (w.*list.show)();
      constexpr int kSourceRow = 7;  // in a hyper list, of the same band as the row edited
      ChannelData source = MakeChannel(kSourceRow, "150.50000");
      ASSERT_TRUE(PutListChannel(list.kind, kSourceRow, FitChannelToRow(source, list.kind, kSourceRow)));
      w.ReShowListByData();
      MouseDoubleClickCell(w, kRow, kColumnWN);
      ASSERT_EQ(OpenEditorName(w), "ComboWN");
      ChooseNext(w.ComboWN);
      if (key == 'V') GridKey(w, kSourceRow, 'C');
      GridKey(w, kRow, key);
      ASSERT_EQ(OpenEditorName(w), "ComboWN");
      const Data clipboardWrote;
      w.ComboWN->setFocus();
      PressEscape();
      EXPECT_EQ(OpenEditorName(w), "");
      EXPECT_TRUE(Data() == clipboardWrote) << "Escape took back what the clipboard wrote";
    }
  }
}

// Enter and Tab keep what the editor holds: a text box's text is written when its cell is
// left, a list's choice stays written.
TEST_F(CellEditorEscape, EnterAndTabKeepTheValue) {
  frmMain& w = ShownWindow();
  const Data start;
  for (const ShownList& list : kLists) {
    for (auto [key, keyName] : {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Tab, "Tab"}}) {
      for (int col : {kColumnTxFre, kColumnWN}) {
        SCOPED_TRACE(testing::Message() << list.name << " list, column " << col << ", " << keyName);
        UiScript ui;
        gRadioData = start.radio;
        gChannels = start.channels;
        (w.*list.show)();
        MouseDoubleClickCell(w, kRow, col);
        QWidget* editor = OpenEditor(w);
        ASSERT_NE(editor, nullptr);
        const ChannelData before = ListRecord(list.kind, kRow);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) Retype(box, "147.12500");
        else ChooseNext(qobject_cast<QComboBox*>(editor));
        const QString value = EditorValue(editor);
        PressOnFocus(key, key == Qt::Key_Return ? "\r" : "\t");
        MouseClickCell(Grid(), kOtherRow, col);
        EXPECT_EQ(OpenEditorName(w), "");
        EXPECT_EQ(Cell(kRow, col), value.toStdString());
        const ChannelData after = ListRecord(list.kind, kRow);
        if (col == kColumnTxFre) {
          EXPECT_NE(after.OffsetFre, before.OffsetFre);
        } else {
          EXPECT_EQ(after.WN, 2) << "Narrow became Wide";
        }
      }
    }
  }
}

}  // namespace
}  // namespace tq::test
