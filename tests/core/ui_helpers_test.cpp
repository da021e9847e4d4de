// Headless tests of the list helpers, the value setters and the key filter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

#include "core/app_globals.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/input_filter.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "support/test_env.h"

namespace tq {
namespace {

void Fill(QComboBox& rCombo, std::initializer_list<const char*> rItems) {
  rCombo.clear();
  for (const char* item : rItems) rCombo.addItem(item);
}

// ---- list helpers ----------------------------------------------------------------------

TEST(ComboHelpers, LookupsOnAListAndAnEmptyList) {
  QComboBox list, empty;
  Fill(list, {"5", "10", "15"});
  struct Case { const char* what; std::string got, expected; };
  const Case cases[] = {
      {"find 7", FindComboItem(&list, "7"), "5"},
      {"find 10", FindComboItem(&list, "10"), "10"},
      {"find on empty", FindComboItem(&empty, "10"), ""},
      {"find is exact", FindComboItem(&list, "15 "), "5"},
      {"item -1", GetComboItem(&list, -1), "5"},
      {"item 3", GetComboItem(&list, 3), "5"},
      {"item 2", GetComboItem(&list, 2), "15"},
      {"item on empty", GetComboItem(&empty, 0), ""},
      {"item or: inside", GetComboItemOr(1, &list, 2), "10"},
      {"item or: outside", GetComboItemOr(7, &list, 2), "15"},
      {"item or: bad default", GetComboItemOr(7, &list, 9), "5"},
      {"item or: empty", GetComboItemOr(0, &empty, 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;

  EXPECT_EQ(ComboIndexOf(&list, "7", 9), 0);
  EXPECT_EQ(ComboIndexOf(&list, "", 9), 9);
  EXPECT_EQ(ComboIndexOf(&list, "15", 9), 2);
  EXPECT_EQ(ComboIndexOf(&empty, "15", 9), 9);
}

TEST(ComboHelpers, AddCopyAndNumbers) {
  QComboBox list, copy;
  Fill(list, {"5", "10"});
  AddComboItemOnce(&list, "10");
  AddComboItemOnce(&list, "20");
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.itemText(2), "20");

  Fill(copy, {"x", "y", "z", "w"});
  CopyComboList(&list, &copy);
  ASSERT_EQ(copy.count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy.itemText(i), list.itemText(i));

  int value = 77;
  list.setCurrentIndex(-1);
  EXPECT_FALSE(GetComboNumber(&list, value, 1));
  EXPECT_EQ(value, 77);  // nothing selected: left as it was
  list.setCurrentIndex(1);
  EXPECT_TRUE(GetComboNumber(&list, value, -1));
  EXPECT_EQ(value, 9);
  list.addItem("abc");
  list.setCurrentIndex(3);
  EXPECT_FALSE(GetComboNumber(&list, value, 0));
  EXPECT_EQ(value, 9);
}

TEST(ComboHelpers, SetComboItemAtAppendsOrReplaces) {
  QComboBox list;
  Fill(list, {"5", "10"});
  SetComboItemAt(&list, 2, "20");  // the next index appends
  SetComboItemAt(&list, 0, "15");  // an existing one is replaced
  SetComboItemAt(&list, 4, "x");   // beyond the end or below 0: nothing
  SetComboItemAt(&list, -1, "x");
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.itemText(0), "15");
  EXPECT_EQ(list.itemText(1), "10");
  EXPECT_EQ(list.itemText(2), "20");
}

TEST(ComboHelpers, SelectComboTextRunsTheClickHandler) {
  QComboBox list;
  Fill(list, {"5", "10", "15"});
  int clicks = 0;
  OnComboClick(&list, [&] { ++clicks; });
  struct Case { const char* text; int index; };
  const Case cases[] = {{"10", 1}, {"10", 1}, {"7", 0}, {"15", 2}};
  for (const Case& c : cases) {
    const int before = clicks;
    SelectComboText(&list, c.text);
    EXPECT_EQ(list.currentIndex(), c.index) << c.text;
    EXPECT_EQ(clicks, before + 1) << c.text;
  }
  QComboBox empty;
  SelectComboText(&empty, "10");
  EXPECT_EQ(empty.currentIndex(), -1);
}

TEST(ComboHelpers, OkCancelCaptionsComeFromTheLanguageFile) {
  test::TempProgramFolder folder;
  const std::string savedPath = gLangPath;
  QDialog form;
  auto* ok = new QPushButton("x", &form);
  ok->setObjectName("CommandOK");
  auto* cancel = new QPushButton("y", &form);
  cancel->setObjectName("CommandCancel");
  struct Case { const char* path; const char* ok; const char* cancel; };
  const Case cases[] = {{"\\language\\english.ini", "OK", "Cancel"},
                        {"\\language\\chinese.ini", "确定", "取消"}};
  for (const Case& c : cases) {
    gLangPath = c.path;
    SetOKCancelCaptions(&form);
    EXPECT_EQ(ok->text().toStdString(), c.ok);
    EXPECT_EQ(cancel->text().toStdString(), c.cancel);
  }
  gLangPath = savedPath;
  QDialog bare;
  SetOKCancelCaptions(&bare);  // a form without the buttons is left alone
}

// ---- value setters ---------------------------------------------------------------------

TEST(ValueSetters, ComboIndexRunsTheHandlerOncePerSetting) {
  QComboBox list;
  Fill(list, {"a", "b", "c"});
  int clicks = 0;
  OnComboClick(&list, [&] { ++clicks; });
  struct Case { int set, selected, clicks; };
  const Case cases[] = {
      {1, 1, 1},    // a change
      {1, 1, 1},    // the same index: Qt alone would stay silent
      {7, 0, 1},    // beyond the list: entry 0
      {-5, 0, 1},   // below it: entry 0
      {2, 2, 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    SetComboIndex(&list, c.set);
    EXPECT_EQ(list.currentIndex(), c.selected) << c.set;
    EXPECT_EQ(clicks, c.clicks) << c.set;
  }
  // Dialogs whose lists act only on a change.
  struct OnChange { int set, selected, clicks; };
  const OnChange onChange[] = {{2, 2, 0}, {1, 1, 1}, {9, 0, 1}, {9, 0, 0}};
  for (const OnChange& c : onChange) {
    clicks = 0;
    SetComboIndex(&list, c.set, ClickWhen::kOnChange);
    EXPECT_EQ(list.currentIndex(), c.selected) << c.set;
    EXPECT_EQ(clicks, c.clicks) << c.set;
  }
  clicks = 0;
  emit list.activated(0);  // the user picks the entry already shown
  EXPECT_EQ(clicks, 1);

  QComboBox empty;
  int emptyClicks = 0;
  OnComboClick(&empty, [&] { ++emptyClicks; });
  SetComboIndex(&empty, 0);
  EXPECT_EQ(empty.currentIndex(), -1);
  EXPECT_EQ(emptyClicks, 0);

  // Connecting again replaces the handler rather than adding one.
  int other = 0;
  clicks = 0;
  OnComboClick(&list, [&] { ++other; });
  SetComboIndex(&list, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(other, 1);
}

TEST(ValueSetters, CheckValuesMapToStatesNotCasts) {
  QCheckBox box;
  int clicks = 0;
  OnCheckClick(&box, [&] { ++clicks; });
  struct Case { int value; Qt::CheckState state; int read; int clicks; };
  const Case cases[] = {
      {1, Qt::Checked, 1, 1},   {1, Qt::Checked, 1, 0},  // the same value raises nothing
      {0, Qt::Unchecked, 0, 1}, {2, Qt::Unchecked, 0, 0},
      {-1, Qt::Unchecked, 0, 0}, {1, Qt::Checked, 1, 1}, {255, Qt::Unchecked, 0, 1},
  };
  for (const Case& c : cases) {
    clicks = 0;
    SetCheckValue(&box, c.value);
    EXPECT_EQ(box.checkState(), c.state) << c.value;
    EXPECT_EQ(CheckValue(&box), c.read) << c.value;
    EXPECT_EQ(clicks, c.clicks) << c.value;
  }
  clicks = 0;
  box.click();  // the user's click runs the same handler
  EXPECT_EQ(clicks, 1);
}

TEST(ValueSetters, TextRaisesChangeEvenForTheSameText) {
  QLineEdit edit;
  int changes = 0;
  OnTextChange(&edit, [&] { ++changes; });
  struct Case { const char* text; int changes; };
  const Case cases[] = {{"145.125", 1}, {"145.125", 1}, {"", 1}, {"中文", 1}};
  for (const Case& c : cases) {
    changes = 0;
    SetText(&edit, c.text);
    EXPECT_EQ(TextOf(&edit), c.text);
    EXPECT_EQ(changes, c.changes) << c.text;
  }
  edit.setMaxLength(3);
  edit.setText("abc");
  changes = 0;
  SetText(&edit, "abcdef");  // cut to the box's length, which leaves the text as it was
  EXPECT_EQ(TextOf(&edit), "abc");
  EXPECT_EQ(changes, 1);
}

TEST(Twips, FifteenTwipsAPixel) {
  EXPECT_EQ(TwipsToPixels(1440), 96);
  EXPECT_EQ(TwipsToPixels(255), 17);
  EXPECT_EQ(TwipsToPixels(0), 0);
  EXPECT_EQ(TwipsToPixels(7), 0);
  EXPECT_EQ(TwipsToPixels(8), 1);
  EXPECT_DOUBLE_EQ(PixelsToTwips(96), 1440);
}

// ---- key filter ------------------------------------------------------------------------

// A key as a test types it.
struct Key {
  int key;
  Qt::KeyboardModifiers mods;
  QString text;
};
Key Char(char16_t c) {
  const int key = (c >= 'a' && c <= 'z') ? c - 32 : c;
  return {key, Qt::NoModifier, QString(QChar(c))};
}
Key Ctrl(char c) { return {c, Qt::ControlModifier, QString(QChar(c - 'A' + 1))}; }
const Key kEnterKey{Qt::Key_Return, Qt::NoModifier, "\r"};
const Key kBackspace{Qt::Key_Backspace, Qt::NoModifier, "\b"};
const Key kShiftInsert{Qt::Key_Insert, Qt::ShiftModifier, ""};
const Key kArrowLeft{Qt::Key_Left, Qt::NoModifier, ""};

std::vector<Key> Typed(const std::u16string& rText) {
  std::vector<Key> keys;
  for (char16_t c : rText) keys.push_back(Char(c));
  return keys;
}

// Each key goes to the control that has the focus at that moment, as typing does.
void Type(QWidget* rTarget, const std::vector<Key>& rKeys) {
  for (const Key& k : rKeys) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : rTarget;
    QKeyEvent press(QEvent::KeyPress, k.key, k.mods, k.text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.mods, k.text);
    QApplication::sendEvent(target, &release);
  }
}

// A dialog with the box under test between two other boxes, shown and active.
class KeyFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&mForm);
    mBefore = new QLineEdit(&mForm);
    mBox = new QLineEdit(&mForm);
    mNext = new QLineEdit(&mForm);
    mCheck = new QCheckBox("check", &mForm);
    mList = new QComboBox(&mForm);
    mList->addItems({"a", "b"});
    for (QWidget* w : {static_cast<QWidget*>(mBefore), static_cast<QWidget*>(mBox),
                       static_cast<QWidget*>(mNext), static_cast<QWidget*>(mCheck),
                       static_cast<QWidget*>(mList)})
      layout->addWidget(w);
    mForm.show();
    mForm.activateWindow();
    QApplication::setActiveWindow(&mForm);
    QApplication::processEvents();
    mBox->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), mBox);
  }

  QDialog mForm;
  QLineEdit* mBefore = nullptr;
  QLineEdit* mBox = nullptr;
  QLineEdit* mNext = nullptr;
  QCheckBox* mCheck = nullptr;
  QComboBox* mList = nullptr;
};

InputRules Digits() { return InputRules{.accept = kDigitChars}; }
InputRules Hex() { return InputRules{.accept = kHexDigitChars, .upperCase = true}; }
InputRules Dtmf() { return InputRules{.accept = "0123456789*#ABCDabcd", .upperCase = true}; }
InputRules Name() { return InputRules{.refuse = kNameRefusedChars}; }
InputRules Welcome() {
  return InputRules{.refuse = kNameRefusedChars, .dropAbove127 = false, .oneCharPerBox = true};
}
InputRules Free() { return InputRules{.dropClipboardKeys = false, .enter = EnterKey::kPass}; }

TEST_F(KeyFilterTest, TypedKeysFollowEachBoxsRules) {
  QApplication::clipboard()->setText("999");
  struct Case {
    const char* what;
    InputRules rules;
    std::vector<Key> keys;
    std::u16string expected;
    bool movedOn;
  };
  const std::vector<Case> cases = {
      {"digits", Digits(), Typed(u"1a2.3-"), u"123", false},
      {"hex, upper case", Hex(), Typed(u"0aFg9"), u"0AF9", false},
      {"dtmf keys", Dtmf(), Typed(u"1a*#eD"), u"1A*#D", false},
      {"name refuses \\ and ~", Name(), Typed(u"a\\~b C"), u"ab C", false},
      {"above 127 dropped", Name(), Typed(u"aé中b"), u"ab", false},
      {"clipboard keys dropped", Name(), {Char('1'), Ctrl('V'), kShiftInsert, Ctrl('C'), Ctrl('X')}, u"1", false},
      {"backspace and arrows pass", Digits(), {Char('1'), Char('2'), kBackspace, kArrowLeft, Char('3')}, u"31", false},
      {"enter moves on", Digits(), {Char('4'), kEnterKey, Char('5')}, u"4", true},
      {"one character per box", Welcome(), Typed(u"x"), u"x", true},
      {"one per box refuses \\", Welcome(), Typed(u"\\"), u"", false},
      {"one per box passes above 127", Welcome(), Typed(u"é"), u"é", false},
      {"free box takes paste and enter", Free(), {Char('1'), Ctrl('V'), kEnterKey}, u"1999", false},
      {"several characters in one key", Digits(), {{Qt::Key_unknown, Qt::NoModifier, "1a2"}}, u"12", false},
      {"several with one above 127", Digits(), {{Qt::Key_unknown, Qt::NoModifier, "1é"}}, u"", false},
  };
  for (const Case& c : cases) {
    mBox->clear();
    mNext->clear();
    InstallInputFilter(mBox, c.rules);
    mBox->setFocus(Qt::OtherFocusReason);
    Type(mBox, c.keys);
    EXPECT_EQ(mBox->text().toStdU16String(), c.expected) << c.what;
    EXPECT_EQ(QApplication::focusWidget() == mNext, c.movedOn) << c.what;
  }
}

TEST_F(KeyFilterTest, KeyHandlerSeesOriginalCodesAndMayChangeThem) {
  std::vector<int> seen;
  InputRules rules = Digits();
  rules.accept += ".x";
  rules.keyPress = [&](int& rKey) {
    seen.push_back(rKey);
    if (rKey == '.') rKey = 0;          // drop
    else if (rKey == 'x') rKey = '7';   // replace
  };
  InstallInputFilter(mBox, rules);
  Type(mBox, {Char('1'), Char('.'), Char('x'), Char('q'), kBackspace, Char('2'), Ctrl('V')});
  EXPECT_EQ(mBox->text(), "12");
  EXPECT_EQ(seen, (std::vector<int>{'1', '.', 'x', 8, '2'}));  // "q" and Ctrl+V never reach it

  seen.clear();
  rules.enter = EnterKey::kToHandler;
  InstallInputFilter(mBox, rules);
  Type(mBox, {kEnterKey});
  EXPECT_EQ(seen, std::vector<int>{13});
  EXPECT_EQ(QApplication::focusWidget(), mBox);  // the handler decides; it did not move
}

TEST_F(KeyFilterTest, FocusSelectsAllAndRaisesGotAndLostFocus) {
  int got = 0, lost = 0;
  InputRules rules = Digits();
  rules.gotFocus = [&] { ++got; };
  rules.lostFocus = [&] { ++lost; };
  InstallInputFilter(mBox, rules);
  mBox->setText("12345");
  mBefore->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(lost, 1);
  mBox->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(got, 1);
  EXPECT_EQ(mBox->selectedText(), "12345");
  Type(mBox, Typed(u"9"));  // typing replaces the selection
  EXPECT_EQ(mBox->text(), "9");
}

// The first focus of a dialog that opens comes with its window's activation: the box selects
// its text and raises GotFocus, once, as at any other focus; so it does when the dialog chose
// the box before it was shown, and when the dialog is shown again. The focus that returns to
// the box when its window is active again after another leaves the text as the user left it.
TEST(KeyFilter, TheFirstFocusOfAnOpeningDialogSelectsAndAReturnToItsWindowDoesNot) {
  enum class Opening { kFirstInOrder, kChosenByTheDialog, kShownAgain };
  for (Opening opening : {Opening::kFirstInOrder, Opening::kChosenByTheDialog, Opening::kShownAgain}) {
    SCOPED_TRACE(int(opening));
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QLineEdit("1234", &dialog);
    layout->addWidget(box);
    layout->addWidget(new QLineEdit("other", &dialog));
    int got = 0;
    InputRules rules = Digits();
    rules.gotFocus = [&] { ++got; };
    InstallInputFilter(box, rules);
    QWidget elsewhere;  // another window, the main window say
    if (opening == Opening::kChosenByTheDialog) box->setFocus(Qt::OtherFocusReason);
    if (opening == Opening::kShownAgain) {  // closed with the cursor placed, the owner active meanwhile
      dialog.show();
      QApplication::processEvents();
      ASSERT_EQ(QApplication::focusWidget(), box);
      box->end(false);
      dialog.hide();
      elsewhere.show();
      elsewhere.activateWindow();
      QApplication::processEvents();
      ASSERT_EQ(QApplication::activeWindow(), &elsewhere);
      got = 0;
    }
    dialog.show();  // the window system activates it, and the focus comes with that
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), "1234");
    EXPECT_EQ(got, 1);

    box->end(false);  // the user places the cursor, then goes to another window and back
    elsewhere.show();
    elsewhere.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &elsewhere);
    dialog.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 4);
    EXPECT_EQ(got, 1);
  }
}

// A click gives a box the focus with its whole text selected, as Tab does; a click in the box
// that has the focus places the cursor as usual. A box of one character takes a typed
// character in place of its own wherever the cursor stands, then the focus moves on.
TEST_F(KeyFilterTest, AClickSelectsTheWholeTextAndAOneCharacterBoxTakesTheTypedOne) {
  InstallInputFilter(mBox, Digits());
  mBox->setText("12345");
  mBefore->setFocus(Qt::OtherFocusReason);
  const QPoint leftEdge(3, mBox->height() / 2);
  QTest::mouseClick(mBox, Qt::LeftButton, Qt::NoModifier, leftEdge);
  ASSERT_EQ(QApplication::focusWidget(), mBox);
  EXPECT_EQ(mBox->selectedText(), "12345");
  QTest::mouseClick(mBox, Qt::LeftButton, Qt::NoModifier, leftEdge);
  EXPECT_FALSE(mBox->hasSelectedText());

  InstallInputFilter(mBox, Welcome());
  mBox->setMaxLength(1);
  for (int cursor : {0, 1}) {
    mBox->setText("H");
    mBox->setFocus(Qt::OtherFocusReason);
    mBox->setCursorPosition(cursor);  // no selection: the cursor before or after the character
    Type(mBox, Typed(u"J"));
    EXPECT_EQ(mBox->text(), "J") << cursor;
    EXPECT_EQ(QApplication::focusWidget(), mNext) << cursor;
  }
}

// Only a left click that brings the focus selects the whole text once its button is up. A
// right or middle click that brings the focus selects it as the focus does, and the next left
// click in the box places the cursor.
TEST_F(KeyFilterTest, AFocusByAnotherButtonLeavesTheNextLeftClickToPlaceTheCursor) {
  InstallInputFilter(mBox, Digits());
  const QPoint leftEdge(3, mBox->height() / 2);
  for (Qt::MouseButton first : {Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(first == Qt::RightButton ? "right" : "middle");
    mBox->setText("12345");
    mBefore->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(mBox, first, Qt::NoModifier, QPoint(mBox->width() / 2, mBox->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), mBox);
    EXPECT_EQ(mBox->selectedText(), "12345");
    EXPECT_EQ(mBox->text(), "12345") << "nothing pasted";
    QTest::mouseClick(mBox, Qt::LeftButton, Qt::NoModifier, leftEdge);
    EXPECT_FALSE(mBox->hasSelectedText());
    EXPECT_EQ(mBox->cursorPosition(), 0);
  }
}

// A leave that the box's rule refuses by taking the focus back drops the click that tried to
// leave: the button clicked does not act and the list clicked does not open. The click after a
// leave that goes through acts as usual.
TEST_F(KeyFilterTest, AClickWhoseLeaveIsRefusedDoesNothingWhereItLands) {
  auto* button = new QPushButton("OK", &mForm);
  mForm.layout()->addWidget(button);
  button->show();
  QApplication::processEvents();
  int clicked = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicked; });
  InputRules rules = Digits();
  int refused = 0;
  rules.lostFocus = [&] {
    if (mBox->text().size() == 5) return;
    ++refused;
    mBox->setFocus(Qt::OtherFocusReason);
  };
  InstallInputFilter(mBox, rules);
  mBox->setText("12");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(clicked, 0);
  EXPECT_EQ(QApplication::focusWidget(), mBox);
  QTest::mouseClick(mList, Qt::LeftButton);
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), mBox);

  mBox->setText("12345");
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(refused, 2);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(KeyFilterTest, EnterMovesOnFromListsCheckBoxesAndButtons) {
  auto* button = new QPushButton("OK", &mForm);
  mForm.layout()->addWidget(button);
  button->show();  // added after the dialog was shown
  for (QWidget* control : {static_cast<QWidget*>(mCheck), static_cast<QWidget*>(mList),
                           static_cast<QWidget*>(button)}) {
    int clicked = 0;
    if (control == button) QObject::connect(button, &QPushButton::clicked, [&] { ++clicked; });
    InstallInputFilter(control, InputRules{});
    control->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control) << control->metaObject()->className();
    Type(control, {kEnterKey});
    EXPECT_NE(QApplication::focusWidget(), control) << control->metaObject()->className();
    EXPECT_EQ(clicked, 0);
  }
  EXPECT_EQ(mCheck->checkState(), Qt::Unchecked);
}

TEST_F(KeyFilterTest, WaysAroundTheKeysAreClosed) {
  InstallInputFilter(mBox, Digits());
  mBox->setText("12");

  // Context menu: none opens on the filtered box; a plain box opens one (the check works).
  auto contextMenuOpens = [](QLineEdit* rBox) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), rBox->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(rBox, &event);
    QWidget* popup = QApplication::activePopupWidget();
    if (popup) popup->close();
    return popup != nullptr;
  };
  EXPECT_FALSE(contextMenuOpens(mBox));
  EXPECT_TRUE(contextMenuOpens(mNext));

  // Dropping text onto the box changes nothing.
  QMimeData mime;
  mime.setText("abc");
  QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mBox, &drop);
  EXPECT_EQ(mBox->text(), "12");

  // Neither does an input method's commit.
  QInputMethodEvent commit;
  commit.setCommitString("中x");
  QApplication::sendEvent(mBox, &commit);
  EXPECT_EQ(mBox->text(), "12");
  EXPECT_FALSE(mBox->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST(RightClick, HookTwiceUnhookOnceRestores) {
  QLineEdit box;
  const Qt::ContextMenuPolicy original = box.contextMenuPolicy();
  HookRightClick(&box);
  HookRightClick(&box);  // a second hook keeps the saved policy
  EXPECT_EQ(box.contextMenuPolicy(), Qt::PreventContextMenu);
  UnhookRightClick(&box);
  EXPECT_EQ(box.contextMenuPolicy(), original);
  UnhookRightClick(&box);  // unhooking an unhooked box changes nothing
  EXPECT_EQ(box.contextMenuPolicy(), original);

  QComboBox editable;
  editable.setEditable(true);
  HookRightClick(&editable);
  EXPECT_EQ(editable.lineEdit()->contextMenuPolicy(), Qt::PreventContextMenu);
}

TEST(KeyCodes, QtKeysMapToTheOriginalCharacterCodes) {
  struct Case { int key; Qt::KeyboardModifiers mods; QString text; int code; };
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},  {Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
      {Qt::Key_C, Qt::ControlModifier, "", 3},      {Qt::Key_V, Qt::ControlModifier, "", 22},
      {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, "", 24},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8}, {Qt::Key_A, Qt::NoModifier, "a", 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", 'A'},     {Qt::Key_Left, Qt::NoModifier, "", 0},
      {Qt::Key_Tab, Qt::NoModifier, "\t", 0},       {Qt::Key_F, Qt::AltModifier, "", 0},
      {Qt::Key_Backslash, Qt::ControlModifier | Qt::AltModifier, "\\", '\\'},  // AltGr
      {Qt::Key_Eacute, Qt::NoModifier, "é", 0xE9},
  };
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(KeyAsciiOf(event), c.code) << c.key;
  }
}

}  // namespace
}  // namespace tq
