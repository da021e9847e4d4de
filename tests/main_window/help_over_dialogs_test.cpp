// The help window over modal dialogs: F1 in a modal dialog opens a help window that the
// dialog does not block (a click through the window system reaches it, its links work, it
// closes) and that lies within the screen's free area; a help window opened before a modal
// dialog stays usable while the dialog runs.
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "main_window/ui/help_window.h"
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
  // Runs rInside while the notes dialog runs modally (under exec()), then closes it. It runs
  // from a timer, once the dialog's loop has handled what showing the dialog posted.
  void WhileModal(const std::function<void(QDialog*)>& rInside) {
    bool ran = false;
    QTimer::singleShot(50, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ran = true;
      rInside(dialog);
      dialog->reject();
    });
    Window().MnuViewNote_Click();
    EXPECT_TRUE(ran);
  }
};

TEST_F(HelpOverDialogs, F1InAModalDialogOpensAUsableHelpWindowOnTheScreen) {
  const QRect free = Window().screen()->availableGeometry();
  WhileModal([&](QDialog* rDialog) {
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
  const QRect free = Window().screen()->availableGeometry();
  EXPECT_TRUE(free.contains(help->frameGeometry()));
  WhileModal([&](QDialog*) {
    ASSERT_TRUE(help->isVisible());
    const QString page = help->Contents()->item(1)->data(Qt::UserRole).toString();
    EXPECT_EQ(ClickContentsEntry(help, 1), page);
  });
}

}  // namespace
}  // namespace tq::test
