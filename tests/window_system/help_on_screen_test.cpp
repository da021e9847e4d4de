// The help window that F1 opens in a dialog, as the window manager shows it on the screen.
// For every dialog with a help topic, the help is a window of that dialog (transient for it),
// covers none of its title bar, its buttons and the box with the focus, leaves the focus in
// the dialog, shows the topic's heading at the top, and stays above it and in sight after
// clicks at three places of it. It closes with the dialog:
// the keys go back to the window that opened the dialog, and no help lies over a dialog
// opened later. It stays above the 5-Tone dialog after the own-ID message over it closes, and
// the user can click and scroll it while the dialog runs. Opened from the Help menu, it takes
// the keys, lies clear of the main window's menus and title bar, and Escape closes it at once.
// What lies above what, which window is the active one and whose window a window is, is asked
// of the X server, not of Qt; each wait ends on what it waits for, and its result is asserted.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <optional>

#include "channel_editors/ui/frm_ch_edit.h"
#include "core/lang_texts.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "factory_test/ui/frm_test_data.h"
#include "five_tone/ui/frm_5tone.h"
#include "function_settings/ui/frm_emg.h"
#include "on_screen_fixture.h"

namespace tq::test {
namespace {

class HelpOnScreen : public OnScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    if (GetParam() == 2) ChooseLanguage(2);
  }
  QString Shot(const QString& rWhat) const { return rWhat + (GetParam() == 1 ? "_english" : "_chinese"); }

  // A dialog with a help topic: its name for the pictures, its class, and how the user opens
  // it (the call runs it modally).
  struct HelpDialog {
    QString name;
    const char* type;
    std::function<void()> open;
  };
  // Every dialog with a help topic. One opened from another dialog is opened from that one.
  std::vector<HelpDialog> HelpDialogs() {
    frmMain* w = &Window();
    auto in5Tone = [this, w](void (Frm5Tone::*rButton)()) {
      return [this, w, rButton] {
        WhenShown<Frm5Tone>([rButton](Frm5Tone* rFiveTone) { (rFiveTone->*rButton)(); });
        w->MnuView5Tone_Click();
      };
    };
    return {
        {"options", "tq::FrmOption", [w] { w->MnuViewSetMode_Click(); }},
        {"dtmf", "tq::FrmDTMF", [w] { w->MnuViewDTMF_Click(); }},
        {"dtmf_composer", "tq::FrmDTMFSpecial",
         [this, w] {
           WhenShown<FrmDTMF>([](FrmDTMF* rDtmf) { rDtmf->CommandSpecial_Click(); });
           w->MnuViewDTMF_Click();
         }},
        {"two_tone", "tq::Frm2Tone", [w] { w->MnuView2Tone_Click(); }},
        {"five_tone", "tq::Frm5Tone", [w] { w->MnuView5Tone_Click(); }},
        {"five_tone_special_call", "tq::FrmSpecial", in5Tone(&Frm5Tone::Command2_Click)},
        {"five_tone_user_tones", "tq::Frm5ToneDefTS", in5Tone(&Frm5Tone::Command4_Click)},
        {"alert", "tq::FrmAlert", [w] { w->MnuViewAlert_Click(); }},
        {"book", "tq::FrmCommuBook", [w] { w->MnuCommBook_Click(); }},
        {"notes", "tq::FrmNote", [w] { w->MnuViewNote_Click(); }},
        {"embedded_info", "tq::FrmEMG", [w] { FrmEMG(w).exec(); }},
        {"channel_editor", "tq::FrmCHEdit", [] { ShowChannelEditor(); }},
        {"batch_editor", "tq::FrmCHBatch", [w] { w->MnuCHBatch_Click(); }},
        {"print_list", "tq::FrmPrintList", [w] { w->mnuFilePrint_Click(); }},
        {"test_data", "tq::FrmTestData", [w] { FrmTestData(w).exec(); }},
    };
  }

  HelpDialog HelpDialogNamed(const QString& rName) {
    for (const HelpDialog& d : HelpDialogs())
      if (d.name == rName) return d;
    ADD_FAILURE() << "no dialog " << rName.toStdString();
    return {};
  }

  // F1 on the keyboard in rDialog, which has the focus: the help window, once the window
  // manager shows it beside the dialog (moved to make room, where it was) as it draws itself.
  HelpWindow* PressF1(QDialog* rDialog) {
    mX.PressKey(kKeyF1);
    const bool shown = WaitFor([&] {
      HelpWindow* help = OpenHelpWindow();
      return help && help->Served() == rDialog && Framed(help) && ShownAsDrawn(help) > 0.99 &&
             mX.RectOf(uint32_t(rDialog->winId())).topLeft() == rDialog->geometry().topLeft();
    });
    EXPECT_TRUE(shown) << "F1 showed no help for the dialog";
    return shown ? OpenHelpWindow() : nullptr;
  }

  // The buttons of rDialog that the user sees, and the box with the focus in it.
  std::vector<QWidget*> ToKeepClear(QDialog* rDialog) {
    std::vector<QWidget*> controls;
    for (QAbstractButton* button : rDialog->findChildren<QAbstractButton*>())
      if (button->isVisible() && !button->visibleRegion().isEmpty()) controls.push_back(button);
    QWidget* focused = QApplication::focusWidget();
    if (focused && rDialog->isAncestorOf(focused)) controls.push_back(focused);
    return controls;
  }
  // Where rControl lies on the screen, as much of it as its window shows.
  QRect SeenRect(QWidget* rControl) {
    const QRect seen = rControl->visibleRegion().boundingRect();
    return ScreenRect(rControl).adjusted(seen.left(), seen.top(), seen.right() + 1 - rControl->width(),
                                         seen.bottom() + 1 - rControl->height());
  }

  // The title bar of rWindow's frame, with its buttons, as the screen shows it.
  QRect TitleBar(QWidget* rWindow) {
    const QRect frame = FrameRect(rWindow);
    return QRect(frame.topLeft(), QPoint(frame.right(), ScreenRect(rWindow).top() - 1));
  }

  // The help is a window of rDialog for the window system, lies on the screen beside the
  // dialog where there is room, else clear of the dialog's title bar (its close button too),
  // of its buttons and of the box with the focus, and has left the focus in the dialog.
  void ExpectBesideWithoutTheFocus(HelpWindow* rHelp, QDialog* rDialog) {
    ASSERT_TRUE(mX.WindowManagerCaughtUp());
    EXPECT_EQ(mX.TransientFor(uint32_t(rHelp->winId())), uint32_t(rDialog->winId())) << "not a window of the dialog";
    const QRect help = FrameRect(rHelp);
    const QRect screen = mX.ScreenRect();
    EXPECT_TRUE(screen.contains(help));
    // Where the screen has room for the help beside the dialog, once the dialog has moved to
    // its edge, the help leaves the dialog whole.
    const QRect dialog = FrameRect(rDialog);
    if (screen.width() - dialog.width() >= HelpWindow::kNarrowest || screen.height() - dialog.height() >= HelpWindow::kLowest) {
      EXPECT_FALSE(help.intersects(dialog)) << "the help covers part of the dialog where there is room beside it";
    }
    // Every dialog leaves room on the screen for the help below its title bar.
    const QRect titleBar = TitleBar(rDialog);
    ASSERT_FALSE(titleBar.isEmpty());
    EXPECT_FALSE(help.intersects(titleBar)) << "the help covers the dialog's title bar";
    EXPECT_TRUE(mX.UncoveredPart(FrameOf(rDialog)).contains(titleBar)) << "the title bar is not wholly in sight";
    for (QWidget* control : ToKeepClear(rDialog)) {
      const auto* button = qobject_cast<QAbstractButton*>(control);
      EXPECT_FALSE(help.intersects(SeenRect(control)))
          << "the help covers " << (button ? "the button \"" + button->text().toStdString() + "\"" : "the focused box");
    }
    EXPECT_EQ(mX.ActiveWindow(), uint32_t(rDialog->winId())) << "the help took the focus";
    EXPECT_TRUE(rDialog->isActiveWindow());
  }

  // The help lies above rDialog and the main window, nothing covers it, and the screen shows it
  // as it draws itself, once the window manager has handled all that came before.
  void ExpectInSightAbove(HelpWindow* rHelp, QDialog* rDialog) {
    ASSERT_TRUE(mX.WindowManagerCaughtUp());
    EXPECT_TRUE(mX.IsAbove(FrameOf(rHelp), FrameOf(rDialog))) << "the dialog lies over the help";
    EXPECT_TRUE(mX.IsAbove(FrameOf(rHelp), FrameOf(&Window()))) << "the main window lies over the help";
    const QRegion hidden = QRegion(FrameRect(rHelp)) - mX.UncoveredPart(FrameOf(rHelp));
    EXPECT_TRUE(hidden.isEmpty()) << "covered: " << hidden.boundingRect().width() << "x"
                                  << hidden.boundingRect().height();
    EXPECT_TRUE(WaitFor([&] { return ShownAsDrawn(rHelp) > 0.99; }))
        << "the screen does not show the help as it draws itself";
  }

  // Three places of rDialog the user sees, where a click changes nothing in it: the middle of
  // its title bar, and the first and the last place of its background (no control that takes
  // the focus or a click) that the screen shows, going line by line.
  std::vector<QPoint> PlacesToClick(QDialog* rDialog) {
    const QRegion seen = mX.UncoveredPart(FrameOf(rDialog));
    const QRect frame = FrameRect(rDialog);
    const QRect inside = ScreenRect(rDialog);
    std::vector<QPoint> places;
    const QPoint title(frame.center().x(), (frame.top() + inside.top()) / 2);
    if (seen.contains(title)) places.push_back(title);
    auto idle = [&](QPoint rAt) {
      for (QWidget* w = rDialog->childAt(rAt - inside.topLeft()); w && w != rDialog; w = w->parentWidget())
        if (w->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(w)) return false;
      return true;
    };
    std::vector<QPoint> background;
    for (int y = inside.top() + 4; y < inside.bottom() - 4; y += 6)
      for (int x = inside.left() + 4; x < inside.right() - 4; x += 6)
        if (seen.contains(QPoint(x, y)) && idle(QPoint(x, y))) background.push_back(QPoint(x, y));
    if (!background.empty()) {
      places.push_back(background.front());
      places.push_back(background.back());
    }
    return places;
  }

  // Clicks rDialog at three places, one after another: after each, the dialog is the active
  // window and the help stays above it.
  void ClickThreePlaces(HelpWindow* rHelp, QDialog* rDialog) {
    const std::vector<QPoint> places = PlacesToClick(rDialog);
    ASSERT_EQ(places.size(), 3u) << "the dialog shows no three places to click";
    for (size_t i = 0; i < places.size(); ++i) {
      SCOPED_TRACE("click " + std::to_string(i + 1));
      mX.Click(places[i]);
      ASSERT_TRUE(WaitFor([&] { return rDialog->isActiveWindow() && mX.ActiveWindow() == uint32_t(rDialog->winId()); }))
          << "the click did not reach the dialog";
      ExpectInSightAbove(rHelp, rDialog);
    }
  }
};

// F1 in every dialog with a help topic: the help opens beside the dialog, clear of its
// buttons and of the box with the focus, without the focus; it stays above the dialog after
// clicks at three places of it; it closes with the dialog, and the keys go back to the main
// window.
TEST_P(HelpOnScreen, StaysAboveEveryDialogWithAHelpTopicClearOfItsButtons) {
  for (const HelpDialog& d : HelpDialogs()) {
    SCOPED_TRACE(d.name.toStdString());
    QPointer<HelpWindow> help;
    WhileModal<QDialog>(
        d.open,
        [&](QDialog* rDialog) {
          help = PressF1(rDialog);
          ASSERT_TRUE(help);
          ExpectBesideWithoutTheFocus(help, rDialog);
          // The page shows the heading of the topic at the top, as far as the page reaches.
          QScrollBar* scroll = help->Browser()->verticalScrollBar();
          if (const int top = help->Browser()->PlaceTop(); top >= 0) {
            EXPECT_EQ(scroll->value(), std::min(top, scroll->maximum())) << "the page is not at the topic's heading";
          }
          ClickThreePlaces(help, rDialog);
          SaveScreen(Shot("help_over_" + d.name));
        },
        d.type);
    EXPECT_TRUE(WaitFor([&] { return !help; })) << "the help did not close with its dialog";
    EXPECT_TRUE(WaitFor([&] { return Window().isActiveWindow() && mX.ActiveWindow() == uint32_t(Window().winId()); }))
        << "the main window did not get the keys back";
  }
}

// F1 in Options, a click on the dialog, Escape: the dialog and its help close, the main
// window is the active one, and its keys work (Ctrl+S asks for a file name).
TEST_P(HelpOnScreen, EscapeGivesTheKeysBackToTheMainWindow) {
  QPointer<HelpWindow> help;
  bool closed = false;
  WhenShown<QDialog>([&](QDialog* rDialog) {
    help = PressF1(rDialog);
    ASSERT_TRUE(help);
    mX.Click(PlacesToClick(rDialog).at(0));
    ASSERT_TRUE(mX.WindowManagerCaughtUp());
    ASSERT_TRUE(WaitFor([&] { return rDialog->isActiveWindow(); }));
    mX.PressKey(kKeyEscape);
    closed = WaitFor([&] { return !rDialog->isVisible(); });
  });
  Window().MnuViewSetMode_Click();
  ASSERT_TRUE(closed) << "Escape did not close the dialog";
  ASSERT_TRUE(WaitFor([&] { return !help && Window().isActiveWindow() && mX.ActiveWindow() == uint32_t(Window().winId()); }))
      << "the main window is not the active one";
  ASSERT_TRUE(mX.WindowManagerCaughtUp());
  EXPECT_EQ(mX.ActiveWindow(), uint32_t(Window().winId()));
  SaveScreen(Shot("after_escape_in_options"));

  UiScript ui;
  ui.ExpectFileDialog(std::nullopt, true);
  mX.PressKeyWith(kKeyControl, kKeyS);
  EXPECT_TRUE(WaitFor([&] { return ui.Empty(); })) << "Ctrl+S did not reach the main window";
}

// The book with its help, the help clicked, then Export: once the file dialog closes, the
// book is the active window again, not the help; the help is still above the book.
TEST_P(HelpOnScreen, TheKeysGoBackToTheBookAfterItsExportDialog) {
  WhileModal<FrmCommuBook>(
      [&] { Window().MnuCommBook_Click(); },
      [&](FrmCommuBook* rBook) {
        HelpWindow* help = PressF1(rBook);
        ASSERT_NE(help, nullptr);
        mX.Click(ScreenRect(help->Browser()->viewport()).center());
        ASSERT_TRUE(WaitFor([&] { return help->isActiveWindow(); })) << "a click did not make the help active";
        bool exported = false;
        WhenShown<QFileDialog>([&](QFileDialog* rExport) {
          mX.PressKey(kKeyEscape);
          exported = WaitFor([&] { return !rExport->isVisible(); });
        });
        mX.Click(ScreenRect(rBook->CommandOutput).center());
        ASSERT_TRUE(WaitFor([&] { return exported; })) << "the export dialog did not come and go";
        ASSERT_TRUE(WaitFor([&] { return rBook->isActiveWindow() && mX.ActiveWindow() == uint32_t(rBook->winId()); }))
            << "the book is not the active window";
        ASSERT_TRUE(mX.WindowManagerCaughtUp());
        EXPECT_EQ(mX.ActiveWindow(), uint32_t(rBook->winId()));
        EXPECT_FALSE(help->isActiveWindow());
        ExpectInSightAbove(help, rBook);
        SaveScreen(Shot("book_after_export_closed"));
      });
}

// A help opened in Options lies over no dialog opened after Options closed (DTMF, the channel
// editor); one opened from the Help menu lies beneath a dialog opened later, and the user can
// still click it.
TEST_P(HelpOnScreen, LiesOverNoDialogOpenedLater) {
  for (const HelpDialog& later : {HelpDialogNamed("dtmf"), HelpDialogNamed("channel_editor")}) {
    SCOPED_TRACE(later.name.toStdString());
    QPointer<HelpWindow> help;
    WhileModal(&frmMain::MnuViewSetMode_Click, [&](QDialog* rOptions) { help = PressF1(rOptions); });
    WhileModal<QDialog>(
        later.open,
        [&](QDialog* rDialog) {
          ASSERT_TRUE(mX.WindowManagerCaughtUp());
          if (help && Framed(help)) {
            EXPECT_TRUE(mX.IsAbove(FrameOf(rDialog), FrameOf(help))) << "the help lies over it";
          }
          EXPECT_FALSE(help) << "the help stayed open after its dialog closed";
          SaveScreen(Shot(later.name + "_after_options_with_help"));
        },
        later.type);
  }

  Window().MnuHelpContent_Click();
  QPointer<HelpWindow> help = OpenHelpWindow();
  ASSERT_TRUE(help);
  ASSERT_TRUE(WaitFor([&] { return Framed(help) && ShownAsDrawn(help) > 0.99; }));
  WhileModal(&frmMain::MnuViewSetMode_Click, [&](QDialog* rOptions) {
    ASSERT_TRUE(mX.WindowManagerCaughtUp());
    EXPECT_TRUE(mX.IsAbove(FrameOf(rOptions), FrameOf(help))) << "the help lies over the later dialog";
    SaveScreen(Shot("options_over_help_from_menu"));
    // A click on a contents entry the dialog leaves in sight opens that page.
    const QRegion seen = mX.UncoveredPart(FrameOf(help));
    QListWidget* contents = help->Contents();
    for (int row = 0; row < contents->count(); ++row) {
      const QRect entry = contents->visualItemRect(contents->item(row)).translated(ScreenRect(contents->viewport()).topLeft());
      if (!seen.contains(entry.center()) || help->CurrentPage() == contents->item(row)->data(Qt::UserRole).toString())
        continue;
      mX.Click(entry.center());
      EXPECT_TRUE(WaitFor([&] { return help->CurrentPage() == contents->item(row)->data(Qt::UserRole).toString(); }))
          << "a click on the help did nothing while the dialog runs";
      return;
    }
    ADD_FAILURE() << "the dialog hides every contents entry";
  });
}

// 5-Tone dialog: type "1234" into Own ID, F1, click another box of the dialog. The own-ID
// message appears over the dialog; Enter closes it; the help is above the dialog again. The
// help's page takes a click and the wheel while the dialog runs.
TEST_P(HelpOnScreen, StaysAboveTheFiveToneDialogAfterTheOwnIdMessageAndTakesTheWheel) {
  WhileModal(&frmMain::MnuView5Tone_Click, [&](QDialog* rDialog) {
    auto* fiveTone = qobject_cast<Frm5Tone*>(rDialog);
    ASSERT_NE(fiveTone, nullptr);
    mX.Click(ScreenRect(fiveTone->Text2).center());
    ASSERT_TRUE(WaitFor([&] { return fiveTone->Text2->hasFocus(); }));
    mX.Type("1234");
    ASSERT_TRUE(WaitFor([&] { return fiveTone->Text2->text() == "1234"; }));
    HelpWindow* help = PressF1(rDialog);
    ASSERT_NE(help, nullptr);
    ExpectBesideWithoutTheFocus(help, rDialog);

    // The message box, a real one, is answered with Enter on the keyboard.
    UiScript ui;
    const std::string message = GetLangSectionText("MSG", "900C");
    ui.ExpectMessageShown(message);
    AnswerNextBoxWithEnter([&](QMessageBox* rBox) {
      EXPECT_EQ(rBox->text().toStdString(), message);
      ASSERT_TRUE(mX.WindowManagerCaughtUp());
      EXPECT_TRUE(mX.IsAbove(FrameOf(rBox), FrameOf(help))) << "the help lies over the message";
      SaveScreen(Shot("own_id_message_over_five_tone"));
    });
    const QRegion seen = mX.UncoveredPart(FrameOf(rDialog));
    QLineEdit* other = nullptr;
    for (QLineEdit* box : rDialog->findChildren<QLineEdit*>())
      if (box != fiveTone->Text2 && box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
          seen.contains(ScreenRect(box).center()))
        other = box;
    ASSERT_NE(other, nullptr);
    mX.Click(ScreenRect(other).center());
    ASSERT_TRUE(BoxAnswered()) << "the own-ID message did not come and close";
    ASSERT_TRUE(WaitFor([&] { return rDialog->isActiveWindow(); }));
    ExpectInSightAbove(help, rDialog);
    SaveScreen(Shot("help_after_own_id_message"));

    // The user clicks the help's page, then turns the wheel over it.
    mX.Click(ScreenRect(help->Browser()->viewport()).center());
    EXPECT_TRUE(WaitFor([&] { return help->isActiveWindow() && mX.ActiveWindow() == uint32_t(help->winId()); }))
        << "a click on the help did not make it the active window";
    QScrollBar* scroll = help->Browser()->verticalScrollBar();
    const int before = scroll->value();
    mX.Click(ScreenRect(help->Browser()->viewport()).center(), 5);
    EXPECT_TRUE(WaitFor([&] { return scroll->value() > before; })) << "the wheel did not scroll the help";
  });
}

// Help > Contents clicked in the main window: the help opens clear of the main window's menu
// bar and title bar, with the keys, and Escape at once closes it and gives the keys back to
// the main window.
TEST_P(HelpOnScreen, FromTheHelpMenuTakesTheKeysClearOfTheMenusAndClosesOnEscape) {
  frmMain& w = Window();
  mX.Click(ScreenRect(w.menuBar()).topLeft() + w.menuBar()->actionGeometry(w.MnuHelp->menuAction()).center());
  ASSERT_TRUE(WaitFor([&] { return w.MnuHelp->isVisible() && ShownAsDrawn(w.MnuHelp) > 0.99; })) << "the Help menu did not open";
  mX.Click(ScreenRect(w.MnuHelp).topLeft() + w.MnuHelp->actionGeometry(w.MnuHelpContent).center());
  QPointer<HelpWindow> help;
  ASSERT_TRUE(WaitFor([&] {
    help = OpenHelpWindow();
    return help && Framed(help) && ShownAsDrawn(help) > 0.99;
  })) << "the help did not open";
  ASSERT_TRUE(WaitFor([&] { return help->isActiveWindow() && mX.ActiveWindow() == uint32_t(help->winId()); }))
      << "the help did not take the keys";
  ASSERT_TRUE(mX.WindowManagerCaughtUp());
  const QRect place = FrameRect(help);
  EXPECT_TRUE(mX.ScreenRect().contains(place));
  EXPECT_FALSE(place.intersects(TitleBar(&w))) << "the help covers the main window's title bar";
  EXPECT_FALSE(place.intersects(ScreenRect(w.menuBar()))) << "the help covers the main window's menus";
  SaveScreen(Shot("help_from_the_help_menu"));

  mX.PressKey(kKeyEscape);
  EXPECT_TRUE(WaitFor([&] { return !help; })) << "Escape did not close the help";
  EXPECT_TRUE(WaitFor([&] { return w.isActiveWindow() && mX.ActiveWindow() == uint32_t(w.winId()); }))
      << "the main window did not get the keys back";
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpOnScreen, ::testing::Values(1, 2),
                         [](const auto& rInfo) { return rInfo.param == 1 ? "English" : "Chinese"; });

}  // namespace
}  // namespace tq::test
