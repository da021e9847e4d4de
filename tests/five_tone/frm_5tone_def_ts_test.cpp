// The user tone table dialog, its opening from the 5-Tone dialog, and pictures of both
// dialogs in both languages.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <set>

#include "five_tone/five_tone_fixture.h"
#include "core/ui/dialog_help.h"
#include "five_tone/ui/frm_5tone_def_ts.h"

namespace tq::test {
namespace {

TEST_F(FiveToneTest, UserToneBoxesShowNormaliseAndStoreTheTones) {
  gSignalEdit = gRadioData.Signal;
  gSignalEdit.FiveTone.UserTones[1] = 0;
  Frm5ToneDefTS d;
  EXPECT_EQ(d.windowTitle(), "User Tone Table (Hz)");
  // Tones are stored in tenths of a hertz and shown with one decimal: 24000 shows "2400.0", and
  // tone 1 set to 0 shows ".0".
  EXPECT_EQ(d.Text1[0]->text(), "2400.0");
  EXPECT_EQ(d.Text1[1]->text(), ".0");
  EXPECT_EQ(d.Text1[15]->text(), "930.0");
  EXPECT_EQ(d.Label1[10]->text(), "A");

  ShowActive(&d);
  EXPECT_EQ(QApplication::focusWidget(), d.CommandOK);
  d.Text1[2]->setFocus();
  d.Text1[2]->clear();
  TypeText(d.Text1[2], "12a34-5.67");
  EXPECT_EQ(d.Text1[2]->text(), "12345.") << "digits and the point only, six at most";
  SetText(d.Text1[3], "");
  d.Text1[3]->setFocus();
  d.Text1[4]->setFocus();
  // An emptied box refills with "288.5" as the focus leaves it; the "50" box at the OK click ends
  // with the same value.
  EXPECT_EQ(d.Text1[3]->text(), "288.5") << "an emptied box";
  d.Text1[5]->setText("999.25");
  d.Text1[6]->setText("999.75");
  d.Text1[7]->setText("1234.5");
  d.Text1[8]->setFocus();
  d.Text1[8]->setText("50");  // OK while this box still has the focus
  // Rounding to tenths keeps halves even in these cases: "999.25" (9992.5) stores 9992 and
  // "999.75" (9997.5) stores 9998.
  d.CommandOK_Click();
  const auto& tones = gSignalEdit.FiveTone.UserTones;
  EXPECT_EQ(d.Text1[8]->text(), "288.5");
  EXPECT_EQ(tones[8], 2885);
  EXPECT_EQ(tones[1], 0) << "a box not entered stores its value back";
  EXPECT_EQ(tones[5], 9992);
  EXPECT_EQ(tones[6], 9998);
  EXPECT_EQ(tones[7], 12345);
  EXPECT_EQ(tones[3], 2885);
  EXPECT_EQ(tones[0], 24000);
}

TEST_F(FiveToneTest, UserToneCancelChangesNothingAndTheLiveDataWaitForTheFiveToneOK) {
  Frm5Tone w;
  const SignalData live = gRadioData.Signal;
  // answer queues a zero-delay timer before Command4_Click opens the tone dialog modally; the
  // timer fires inside that dialog, types 1000 into tone 0 and clicks OK or Cancel, so it must be
  // queued before each opening.
  auto answer = [](bool rOk) {
    QTimer::singleShot(0, [rOk] {
      auto* d = qobject_cast<Frm5ToneDefTS*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->Text1[0]->setText("1000");
      rOk ? d->CommandOK_Click() : d->CommandCancel_Click();
    });
  };
  answer(false);
  w.Command4_Click();
  EXPECT_EQ(gSignalEdit.FiveTone.UserTones[0], 24000);

  // Choosing "User" makes the table box list the user tones, which is where the new 1000.0 shows
  // up.
  ChooseText(w.Combo1[1], "User");
  answer(true);
  w.Command4_Click();
  EXPECT_EQ(gSignalEdit.FiveTone.UserTones[0], 10000);
  EXPECT_TRUE(w.Text1->toPlainText().contains("0 1000.0")) << "the table shows the new tone";
  w.CommandCancel_Click();
  // The tone dialog writes only into gSignalEdit, so cancelling the 5-Tone dialog leaves the live
  // data equal to the copy taken before.
  EXPECT_EQ(gRadioData.Signal, live);
}

// Pictures of both dialogs in both languages (saved when TQ_SCREENSHOT_DIR is set): every
// label and list must be filled and no label may reach into its control.
TEST_F(FiveToneTest, BothDialogsLookRightInBothLanguages) {
  Live().OwnID.Set("12345 ");
  UseCode(1, "12345A5E5E5", "ANI");
  UseCode(2, "E123456E4849", "MSG");
  // The language globals are set before each dialog is built, so every build of both dialogs uses
  // that language's texts.
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    Frm5Tone w;
    w.show();
    for (int k = 0; k <= 12; ++k) {
      QLabel* label = w.Label1[size_t(k)];
      // Label1(0) labels the own ID box Text2, and Label1(1..12) label Combo1 of the same index;
      // each label's right edge must not pass its control's left edge.
      QWidget* control = k == 0 ? static_cast<QWidget*>(w.Text2) : w.Combo1[size_t(k)];
      EXPECT_FALSE(label->text().isEmpty()) << language << " Label1(" << k << ")";
      EXPECT_GE(label->x(), 0) << language << " Label1(" << k << ") leaves the window";
      EXPECT_LE(label->geometry().right(), control->x()) << language << " Label1(" << k << ")";
    }
    for (QLabel* label : w.Label4) EXPECT_GE(label->x(), 0) << language;
    EXPECT_GE(w.Label3->x(), 0) << language;
    ShotAsShown(&w, QString("frm_5tone_%1").arg(language));
    Frm5ToneDefTS d;
    d.show();
    ShotAsShown(&d, QString("frm_5tone_def_ts_%1").arg(language));
    EXPECT_FALSE(d.windowTitle().isEmpty());
  }
}

}  // namespace
}  // namespace tq::test

namespace tq::test {
namespace {

TEST_F(FiveToneTest, MenuAndTreeNodeOpenTheDialogAndEveryHelpTopicExists) {
  frmMain& main = Window();
  int opened = 0;
  // The dialog opens modally from both the menu and the tree node "N7", so a timer is queued
  // before each call to cancel it; opened reaches 2 only if both really opened.
  auto cancelWhenOpen = [&opened] {
    QTimer::singleShot(0, [&opened] {
      auto* w = qobject_cast<Frm5Tone*>(QApplication::activeModalWidget());
      ASSERT_NE(w, nullptr);
      ++opened;
      w->CommandCancel->click();
    });
  };
  cancelWhenOpen();
  main.MnuView5Tone_Click();
  cancelWhenOpen();
  main.tvTreeView_NodeClick("N7");
  EXPECT_EQ(opened, 2);

  // Every help context of both dialogs has its topic in both help files.
  Frm5Tone w;
  Frm5ToneDefTS d;
  std::set<int> contexts;
  // Every child control of both dialogs adds its help context to the set; a control with context 0
  // fails the check below.
  for (QWidget* form : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&d)})
    for (QWidget* control : form->findChildren<QWidget*>()) contexts.insert(HelpContextOf(control));
  EXPECT_EQ(contexts.count(0), 0u);
  for (const char* language : {"english", "chinese"}) {
    std::ifstream map(ProgramPath() + "/help/" + language + "/context.map");
    std::set<int> mapped;
    // Each line of context.map adds its leading number through atoi; a missing file leaves the set
    // empty, so every context then fails.
    for (std::string line; std::getline(map, line);) mapped.insert(std::atoi(line.c_str()));
    for (int context : contexts) EXPECT_EQ(mapped.count(context), 1u) << language << " " << context;
  }
}

}  // namespace
}  // namespace tq::test
