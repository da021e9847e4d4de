// The help window that F1 opens over a dialog, as the window manager shows it on the screen:
// it stays above the 5-Tone dialog after a click on the dialog and after the own-ID message
// over the dialog closes, and it lies beside the Alert dialog without covering its buttons.
// What lies above what, and what the screen shows, is asked of the X server, not of Qt.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "core/lang_texts.h"
#include "five_tone/ui/frm_5tone.h"
#include "on_screen_fixture.h"

namespace tq::test {
namespace {

// F1 in the 5-Tone and the Alert dialog, with the focus where each dialog opens with it.
constexpr int kFiveToneTopic = 3501;
constexpr int kAlertTopic = 3601;

class HelpOnScreen : public OnScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    if (GetParam() == 2) ChooseLanguage(2);
  }
  std::string HelpFile() const { return GetParam() == 1 ? "TQ_406NE" : "TQ_406NC"; }
  QString Shot(const char* rWhat) const { return QString(rWhat) + (GetParam() == 1 ? "_english" : "_chinese"); }

  // F1 on the keyboard in rDialog, which has the focus; the help window once the window
  // manager shows it, checked to lie in sight above the dialog.
  HelpWindow* PressF1(QDialog* rDialog, UiScript& rScript, int rTopic) {
    rScript.ExpectHelpShown(HelpFile(), rTopic);
    mX.PressKey(kKeyF1);
    WaitFor([&] {
      HelpWindow* help = OpenHelpWindow();
      return help && Framed(help) && ShownAsDrawn(help) > 0.99;
    });
    HelpWindow* help = OpenHelpWindow();
    if (help) ExpectInSightAbove(help, rDialog);
    return help;
  }

  // The help window lies above rDialog and the main window, nothing covers it, and the screen
  // shows it as it draws itself; and it stays so.
  void ExpectInSightAbove(HelpWindow* rHelp, QDialog* rDialog) {
    auto inSight = [&] {
      return mX.IsAbove(FrameOf(rHelp), FrameOf(rDialog)) && mX.IsAbove(FrameOf(rHelp), FrameOf(&Window())) &&
             WhollyInSight(rHelp) && ShownAsDrawn(rHelp) > 0.99;
    };
    WaitFor(inSight, 3000);
    QTest::qWait(300);
    EXPECT_TRUE(mX.IsAbove(FrameOf(rHelp), FrameOf(rDialog))) << "the dialog lies over the help";
    EXPECT_TRUE(mX.IsAbove(FrameOf(rHelp), FrameOf(&Window()))) << "the main window lies over the help";
    const QRegion hidden = QRegion(FrameRect(rHelp)) - mX.UncoveredPart(FrameOf(rHelp));
    EXPECT_TRUE(hidden.isEmpty()) << "covered: " << hidden.boundingRect().width() << "x"
                                  << hidden.boundingRect().height();
    EXPECT_GT(ShownAsDrawn(rHelp), 0.99) << "the screen does not show the help as it draws itself";
  }

  // The middle, on the screen, of the first control of type T in rDialog that rTakes takes
  // and that the user can see and use.
  template <class T>
  std::optional<QPoint> SpotOn(QDialog* rDialog, const std::function<bool(T*)>& rTakes) {
    const QRegion seen = mX.UncoveredPart(FrameOf(rDialog));
    for (T* control : rDialog->findChildren<T*>()) {
      if (!control->isVisible() || !control->isEnabled() || !rTakes(control)) continue;
      const QPoint middle = ScreenRect(control).center();
      if (seen.contains(middle)) return middle;
    }
    return std::nullopt;
  }
};

// Open the 5-Tone dialog, press F1, click the dialog: the help stays above it.
TEST_P(HelpOnScreen, StaysAboveTheFiveToneDialogAfterAClickOnIt) {
  WhileModal(&frmMain::MnuView5Tone_Click, [&](QDialog* rDialog) {
    UiScript ui;
    HelpWindow* help = PressF1(rDialog, ui, kFiveToneTopic);
    ASSERT_NE(help, nullptr);

    // A click on a label of the dialog, where the help leaves it in sight.
    const std::optional<QPoint> onDialog = SpotOn<QLabel>(rDialog, [](QLabel*) { return true; });
    ASSERT_TRUE(onDialog);
    mX.Click(*onDialog);
    ASSERT_TRUE(WaitFor([&] { return rDialog->isActiveWindow(); })) << "the click did not reach the dialog";
    ExpectInSightAbove(help, rDialog);
    SaveScreen(Shot("help_after_click_on_five_tone"));
  });
}

// 5-Tone dialog: type "1234" into Own ID, F1, click another box of the dialog. The own-ID
// message appears over the dialog; Enter closes it; the help is above the dialog again.
TEST_P(HelpOnScreen, StaysAboveTheFiveToneDialogAfterTheOwnIdMessageCloses) {
  WhileModal(&frmMain::MnuView5Tone_Click, [&](QDialog* rDialog) {
    auto* fiveTone = qobject_cast<Frm5Tone*>(rDialog);
    ASSERT_NE(fiveTone, nullptr);
    UiScript ui;
    mX.Click(ScreenRect(fiveTone->Text2).center());
    ASSERT_TRUE(WaitFor([&] { return fiveTone->Text2->hasFocus(); }));
    mX.Type("1234");
    ASSERT_TRUE(WaitFor([&] { return fiveTone->Text2->text() == "1234"; }));
    HelpWindow* help = PressF1(rDialog, ui, kFiveToneTopic);
    ASSERT_NE(help, nullptr);

    // The message box, a real one, is answered with Enter on the keyboard.
    const std::string message = GetLangSectionText("MSG", "900C");
    ui.ExpectMessageShown(message);
    AnswerNextBoxWithEnter([&](QMessageBox* rBox) {
      EXPECT_EQ(rBox->text().toStdString(), message);
      SaveScreen(Shot("own_id_message_over_five_tone"));
    });
    const std::optional<QPoint> otherBox = SpotOn<QLineEdit>(
        rDialog, [&](QLineEdit* rBox) { return rBox != fiveTone->Text2 && !rBox->isReadOnly(); });
    ASSERT_TRUE(otherBox);
    mX.Click(*otherBox);
    ASSERT_TRUE(BoxAnswered()) << "the own-ID message did not come and close";
    ASSERT_TRUE(WaitFor([&] { return rDialog->isActiveWindow(); }));
    ExpectInSightAbove(help, rDialog);
    SaveScreen(Shot("help_after_own_id_message"));
  });
}

// The Alert dialog with F1: the help lies beside it where the screen has room, narrowed to
// it, and covers none of the dialog's buttons.
TEST_P(HelpOnScreen, CoversNoButtonOfTheAlertDialog) {
  WhileModal(&frmMain::MnuViewAlert_Click, [&](QDialog* rDialog) {
    UiScript ui;
    HelpWindow* help = PressF1(rDialog, ui, kAlertTopic);
    ASSERT_NE(help, nullptr);
    const QRect helpRect = FrameRect(help);
    const QRect dialogRect = FrameRect(rDialog);
    const QRect screen = mX.ScreenRect();
    EXPECT_TRUE(screen.contains(helpRect));
    int buttons = 0;
    for (QAbstractButton* button : rDialog->findChildren<QAbstractButton*>()) {
      if (!button->isVisible()) continue;
      ++buttons;
      EXPECT_FALSE(helpRect.intersects(ScreenRect(button))) << "the help covers " << button->text().toStdString();
    }
    EXPECT_GE(buttons, 2);
    // Where the screen has room beside the dialog, the help takes it and leaves the dialog whole.
    const int room = std::max(dialogRect.left() - screen.left(), screen.right() - dialogRect.right());
    if (room >= HelpWindow::kNarrowest) {
      EXPECT_FALSE(helpRect.intersects(dialogRect)) << "room beside: " << room;
    }
    SaveScreen(Shot("help_beside_alert"));
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpOnScreen, ::testing::Values(1, 2),
                         [](const auto& rInfo) { return rInfo.param == 1 ? "English" : "Chinese"; });

}  // namespace
}  // namespace tq::test
