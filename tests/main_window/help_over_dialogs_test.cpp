// The help window over modal dialogs: F1 in a modal dialog opens a help window that the
// dialog does not block (a click through the window system reaches it, its links work, it
// closes) and that lies within the screen's free area; a help window opened before a modal
// dialog stays usable while the dialog runs.
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QRegion>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "main_window/ui/help_window.h"
#include "platform/ui/place_beside.h"
#include "main_window_fixture.h"
#include "support/user_input.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

// Clicks the contents entry rRow through the window system (where blocked windows lose their
// input) and returns the page the help window then shows.
QString ClickContentsEntry(HelpWindow* rHelp, int rRow) {
  QListWidget* contents = rHelp->Contents();
  QListWidgetItem* item = contents->item(rRow);
  if (!item) return {};
  contents->scrollToItem(item);
  const QPoint inList = contents->visualItemRect(item).center();
  const QPoint inWindow = contents->viewport()->mapTo(rHelp, inList);
  QTest::mouseClick(rHelp->windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
  QApplication::processEvents();
  return rHelp->CurrentPage();
}

class HelpOverDialogs : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Window().show();
    QApplication::processEvents();
  }
  void TearDown() override {
    if (HelpWindow* help = OpenHelpWindow()) delete help;
    MainWindowTest::TearDown();
  }
  // Runs rInside while the dialog that rOpen opens runs modally (under exec()), then closes
  // it. It runs from the dialog's loop, once that has handled what showing the dialog posted:
  // the dialog is the active window.
  void WhileModal(void (frmMain::*rOpen)(), const std::function<void(QDialog*)>& rInside) {
    bool ran = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || QApplication::activeWindow() != dialog) return;
      watch.stop();
      ran = true;
      rInside(dialog);
      dialog->reject();
    });
    watch.start(0);
    (Window().*rOpen)();
    EXPECT_TRUE(ran);
  }
};

TEST_F(HelpOverDialogs, F1InAModalDialogOpensAUsableHelpWindowOnTheScreen) {
  const QRect free = AvailableScreenAreas().first();
  WhileModal(&frmMain::MnuViewNote_Click, [&](QDialog* rDialog) {
    // The dialog low at the right: a help window centred on it would run off the screen.
    rDialog->move(free.right() - rDialog->frameGeometry().width(), free.bottom() - rDialog->frameGeometry().height());
    QApplication::processEvents();
    PressKey(rDialog, Qt::Key_F1);
    QApplication::processEvents();
    HelpWindow* help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage().toStdString(), "settings.html#notes");
    EXPECT_TRUE(free.contains(help->frameGeometry())) << "help " << help->frameGeometry().x() << ","
                                                     << help->frameGeometry().y() << " "
                                                     << help->frameGeometry().width() << "x"
                                                     << help->frameGeometry().height();
    ShotAsShown(help, "help_over_dialog");
    // The dialog still runs, and a click on the help window's contents opens that page.
    EXPECT_EQ(QApplication::activeModalWidget(), rDialog);
    const QString first = help->Contents()->item(0)->data(Qt::UserRole).toString();
    EXPECT_EQ(ClickContentsEntry(help, 0), first);
    const QString other = help->Contents()->item(2)->data(Qt::UserRole).toString();
    EXPECT_EQ(ClickContentsEntry(help, 2), other);
    // It closes while the dialog runs on.
    EXPECT_TRUE(help->close());
    QApplication::processEvents();
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), rDialog);
  });
}

TEST_F(HelpOverDialogs, HelpOpenBeforeAModalDialogStaysUsable) {
  Window().MnuHelpContent_Click();
  HelpWindow* help = OpenHelpWindow();
  ASSERT_NE(help, nullptr);
  const QRect free = AvailableScreenAreas().first();
  EXPECT_TRUE(free.contains(help->frameGeometry()));
  WhileModal(&frmMain::MnuViewNote_Click, [&](QDialog*) {
    ASSERT_TRUE(help->isVisible());
    const QString page = help->Contents()->item(1)->data(Qt::UserRole).toString();
    EXPECT_EQ(ClickContentsEntry(help, 1), page);
  });
}

// The 5-Tone dialog is large. On a 1280 x 1024 and on a 1024 x 768 screen the help window
// that F1 opens for it stays in sight after a click on the dialog: it is of the kind the
// window system keeps above the window it is transient for, that window is the dialog, and
// part of it lies beside the dialog. Its contents mark the page shown; Escape closes it
// while the dialog runs on.
struct ScreenCase {
  const char* name;
  QRect whole;
  QRect available;
};

class HelpOverALargeDialog : public HelpOverDialogs, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    PlayScreens({GetParam().available}, kFrame);
    Window().show();
    QApplication::processEvents();
  }
  static constexpr QMargins kFrame{4, 28, 4, 4};
};

TEST_P(HelpOverALargeDialog, StaysInSightAfterAClickOnTheDialogAndClosesOnEscape) {
  const ScreenCase& c = GetParam();
  ASSERT_EQ(Window().geometry().marginsAdded(kFrame), c.available);
  WhileModal(&frmMain::MnuView5Tone_Click, [&](QDialog* rDialog) {
    // The dialog centred over the main window, as it opens on such a screen.
    QRect served(QPoint(), rDialog->size().grownBy(kFrame));
    served.moveCenter(c.available.center());
    rDialog->setGeometry(served.marginsRemoved(kFrame));
    QApplication::processEvents();
    PressKey(rDialog, Qt::Key_F1);
    QApplication::processEvents();
    HelpWindow* help = OpenHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->CurrentPage().toStdString(), "five_tone.html");
    ASSERT_NE(help->Contents()->currentItem(), nullptr);
    EXPECT_EQ(help->Contents()->currentItem()->text().toStdString(), "5-Tone");

    const QPoint onDialog = rDialog->rect().center();
    QTest::mouseClick(rDialog->windowHandle(), Qt::LeftButton, Qt::NoModifier, onDialog);
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowType(), Qt::Dialog);
    EXPECT_EQ(help->windowHandle()->transientParent(), rDialog->windowHandle());
    const QRect outer = help->geometry().marginsAdded(kFrame);
    EXPECT_TRUE(c.available.contains(outer));
    EXPECT_FALSE((QRegion(outer) - QRegion(served)).isEmpty()) << "the dialog hides all of it";
    ShotOfScreen(QString("help_over_five_tone_") + c.name, c.whole, c.available, {&Window(), rDialog, help}, kFrame);

    PressKey(help->Browser(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(OpenHelpWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), rDialog);
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpOverALargeDialog,
                         ::testing::Values(ScreenCase{"1280x1024", QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)},
                                           ScreenCase{"1024x768", QRect(0, 0, 1024, 768), QRect(0, 24, 1024, 744)}),
                         [](const auto& rInfo) { return std::string(rInfo.param.name); });

// Where the help goes beside the window it serves (outer rectangles, frames included): into
// the larger room beside it, narrowed to that room, covering nothing of it; without such room,
// into the room a dialog frees when it moves toward the screen's edge; else over the window,
// narrowed down to the least size, where it covers none of the title bar's buttons, none of the
// window's buttons, the least of the title bar and then the least of the window.
TEST(HelpPlace, TakesTheRoomBesideElseMakesRoomElseCoversNoButton) {
  const QSize help(768, 568);
  const QSize least(HelpWindow::kNarrowest, HelpWindow::kLowest);
  const QRect large(0, 0, 1280, 1024);
  const QRect small(0, 0, 1024, 768);
  constexpr int kTitle = 24;  // the served window's title bar, its buttons at the right end
  struct Case {
    const char* name;
    QRect screen;
    QRect served;
    QList<QRect> buttons;
    bool dialog;
    QRect place;
    QRect servedThen;
  } cases[] = {
      // 512 px free to the right of a dialog, less to its left: narrowed into that room.
      {"room right", large, QRect(256, 300, 512, 400), {QRect(600, 650, 80, 30)}, true, QRect(768, 300, 512, 568)},
      {"room left", large, QRect(600, 300, 512, 400), {}, true, QRect(0, 300, 600, 568)},
      // Room for the whole window: its own size, next to the dialog, inside the screen.
      {"room for all", large, QRect(100, 600, 300, 300), {}, true, QRect(400, 456, 768, 568)},
      // A wide dialog with room only below it: as tall as that room.
      {"room below", large, QRect(0, 0, 1280, 600), {}, true, QRect(0, 600, 768, 424)},
      // A dialog with 200 and 224 px beside it: it moves to the left edge (the shorter move)
      // and the help takes the 424 px this frees.
      {"room made left", small, QRect(200, 100, 600, 500), {}, true, QRect(600, 100, 424, 568),
       QRect(0, 100, 600, 500)},
      // A large dialog with no room beside it: it moves up to the screen's top, the help below.
      {"room made below", large, QRect(178, 175, 923, 642), {QRect(700, 714, 90, 24)}, true,
       QRect(178, 642, 768, 382), QRect(178, 0, 923, 642)},
      // The same rectangle, the main window with its buttons along its foot: the help keeps its
      // size and lies in the top left corner above the buttons, over the left part of the title
      // bar, clear of the title bar's buttons at its right end.
      {"no room", large, QRect(178, 175, 923, 642),
       {QRect(700, 714, 90, 24), QRect(800, 714, 90, 24), QRect(180, 714, 90, 24)}, false, QRect(0, 0, 768, 568)},
      // A dialog 319 px narrower and 188 px lower than the screen, with too little room beside
      // it even when moved: it moves to the top right corner, and the help, narrowed to the
      // least, covers 41 x 112 px of it in the bottom left corner, none of its buttons and
      // nothing of its title bar.
      {"room made short", small, QRect(160, 80, 705, 580),
       {QRect(685, 620, 80, 24), QRect(775, 620, 80, 24), QRect(760, 360, 80, 24)}, true, QRect(0, 468, 360, 300),
       QRect(319, 0, 705, 580)},
      // A dialog as large as the screen whose lower part is all a list with the focus, a button
      // at the top left: the help, at the least size, covers as little of the title bar as it
      // must, beside the button, away from the title bar's buttons.
      {"over the title bar", small, QRect(0, 0, 1024, 768), {QRect(20, 30, 180, 24), QRect(0, 300, 1024, 468)},
       true, QRect(200, 0, 360, 300)},
      // A dialog as large as the screen, its buttons in a row at the top right and the focused
      // box at the bottom left: the least size, between them where it covers none.
      {"over it", small, QRect(0, 0, 1024, 768),
       {QRect(20, 20, 90, 24), QRect(600, 20, 90, 24), QRect(900, 20, 90, 24), QRect(20, 700, 200, 24)}, true,
       QRect(0, 44, 360, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BesidePlace place = PlaceBeside(c.served, kTitle, c.buttons, help, least, c.screen, c.dialog);
    const QRect& p = place.window;
    EXPECT_EQ(p, c.place) << p.x() << "," << p.y() << " " << p.width() << "x" << p.height();
    const QRect servedThen = c.servedThen.isNull() ? c.served : c.servedThen;
    EXPECT_EQ(place.served, servedThen) << place.served.x() << "," << place.served.y();
    EXPECT_TRUE(c.screen.contains(p));
    EXPECT_TRUE(c.screen.contains(place.served));
    const QPoint moved = place.served.topLeft() - c.served.topLeft();
    for (const QRect& button : c.buttons) EXPECT_FALSE(p.intersects(button.translated(moved)));
    const QRect titleButtons(place.served.right() + 1 - 3 * kTitle, place.served.top(), 3 * kTitle, kTitle);
    EXPECT_FALSE(p.intersects(titleButtons)) << "over the title bar's buttons";
  }
}

}  // namespace
}  // namespace tq::test
