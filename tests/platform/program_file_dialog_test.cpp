// The program's file dialog (Qt's own, set up as the program shows it) lists a folder and
// completes a folder's name typed into its name box without opening any file: it tells each
// file's kind from the name. Qt's own way reads a file's start to tell its kind, on the thread
// of the windows, and a file whose read never ends (the kernel's message queue under /proc, for
// a root user) stopped the program. The folder holds an entry of each kind the dialog lists or
// passes over, a FIFO no writer opens among them; a watch on the folder tells every file that
// was opened, and a watch on the FIFO lets go a reader that would wait on it for good.
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "platform/ui/program_file_dialog.h"
#include "platform/ui/qt_translations.h"
#include "platform/ui_seam.h"
#include "support/fifo_watch.h"
#include "support/kinds_folder.h"
#include "support/open_watch.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// Every wait ends on its condition; the bound only ends a run where it never comes.
constexpr int kNeverMs = 120000;

struct Start {
  const char* name;  // where the dialog starts: the folder (""), or this name in it
  const char* nameBox;
};

// Opens the program's dialog on a folder that holds every entry, with rFilter, starting at
// rStart; lets it list the folder, then types the folder's name into the name box, as far as
// its last "/", so that the box offers what the folder holds; the list shows each entry's kind
// in the language of rLocale, and no file of the folder was opened.
void ListAndComplete(const char* rLocale, bool rSave, const Start& rStart, const char* rFilter) {
  TempDir folder;
  FillWithKinds(folder);
  const QString path = QString::fromStdString(folder.Path());
  OpenWatch opens(folder.Path());
  FifoWatch fifo({folder.File(kKindsFifo)});

  FileDialogRequest request;
  request.save = rSave;
  request.filter = rFilter;
  request.initialPath = *rStart.name ? folder.File(rStart.name) : folder.Path();
  ProgramFileDialog shown(nullptr, request);
  QFileDialog& dialog = shown.Dialog();
  auto* files = dialog.findChild<QFileSystemModel*>();
  ASSERT_NE(files, nullptr);
  bool loaded = false;
  QObject::connect(files, &QFileSystemModel::directoryLoaded, [&](const QString& rLoaded) {
    if (rLoaded == path) loaded = true;
  });
  dialog.show();
  auto* list = dialog.findChild<QTreeView*>("treeView");
  auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(nameBox, nullptr);
  EXPECT_EQ(dialog.directory().absolutePath(), path);
  EXPECT_EQ(nameBox->text().toStdString(), rStart.nameBox);

  // The list: each entry it shows, with its kind, once every entry shows one.
  std::map<std::string, std::string> kinds;
  auto listed = [&] {
    if (!loaded) return false;
    const auto shown = ListedKinds(*list->model(), list->rootIndex());
    if (shown) kinds = *shown;
    return shown.has_value();
  };
  ASSERT_TRUE(QTest::qWaitFor(listed, kNeverMs));
  AskEveryCell(*list->model(), list->rootIndex());
  dialog.grab();

  nameBox->setFocus();
  nameBox->clear();
  QTest::keyClicks(nameBox, path + "/");
  QCompleter* completer = nameBox->completer();
  ASSERT_NE(completer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return completer->completionCount() > 0; }, kNeverMs));
  AskEveryCell(*completer->completionModel(), {});
  completer->popup()->grab();
  dialog.hide();

  EXPECT_EQ(kinds, ExpectedKinds(rLocale, rFilter));
  EXPECT_EQ(opens.Opened(), std::set<std::string>{});
  EXPECT_FALSE(fifo.Fired()) << "the FIFO was held open";
}

TEST(ProgramFileDialog, ListsAndCompletesAFolderOpeningNoFileInIt) {
  const Start starts[] = {{"", ""}, {"radio.dat", "radio.dat"}, {"new.dat", "new.dat"}};
  for (const char* locale : {"", "zh_CN"}) {
    ASSERT_TRUE(UseQtTranslations(locale));
    for (bool save : {false, true})
      for (const Start& start : starts)
        for (const char* filter : {"Data File (*.dat)", ""}) {
          SCOPED_TRACE(std::string(locale) + (save ? " save" : " open") + ", starting at \"" + start.name +
                       "\", filter \"" + filter + "\"");
          ListAndComplete(locale, save, start, filter);
        }
  }
  UseQtTranslations("");
}

// The button that accepts the dialog's choice (Open or Save).
QPushButton* AcceptButton(QFileDialog& rDialog) {
  auto* buttons = rDialog.findChild<QDialogButtonBox*>("buttonBox");
  if (!buttons) return nullptr;
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) return qobject_cast<QPushButton*>(button);
  return nullptr;
}

// Closes every message box a dialog shows while it lives (its text kept), so a box that
// comes where none should fails the test instead of waiting for a user.
class StrayBoxes {
 public:
  StrayBoxes() {
    QObject::connect(&mTimer, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        mTexts << box->text();
        box->reject();
      }
    });
    mTimer.start(10);
  }
  const QStringList& Texts() const { return mTexts; }

 private:
  QTimer mTimer;
  QStringList mTexts;
};

// A Save dialog takes a name that names nothing yet, typed into its name box, whether it
// started in the folder or on a file of it.
TEST(ProgramFileDialog, SaveTakesANewName) {
  for (const char* start : {"", "radio.dat"}) {
    SCOPED_TRACE(std::string("starting at \"") + start + "\"");
    TempDir folder;
    WriteBytes(folder.File("radio.dat"), {1, 2, 3});
    FileDialogRequest request;
    request.save = true;
    request.filter = "Data File (*.dat)";
    request.initialPath = *start ? folder.File(start) : folder.Path();
    ProgramFileDialog shown(nullptr, request);
    QFileDialog& dialog = shown.Dialog();
    dialog.show();
    // Typing goes to the name box of the active window, as a user's does.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kNeverMs));
    auto* nameBox = dialog.findChild<QLineEdit*>("fileNameEdit");
    QPushButton* save = AcceptButton(dialog);
    ASSERT_NE(nameBox, nullptr);
    ASSERT_NE(save, nullptr);
    nameBox->setFocus();
    nameBox->clear();
    QTest::keyClicks(nameBox, "fresh.dat");
    StrayBoxes boxes;
    save->click();
    EXPECT_EQ(boxes.Texts().join('\n').toStdString(), "");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(dialog.selectedFiles().size(), 1);
    EXPECT_EQ(dialog.selectedFiles().first().toStdString(), folder.File("fresh.dat"));
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite)) << "a Save asks before replacing";
  }
}

// The dialog is a window of the window it is asked from (made with it as its parent), so the
// window manager keeps it above that window.
TEST(ProgramFileDialog, IsAWindowOfItsParent) {
  QWidget parent;
  parent.show();
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    TempDir folder;
    FileDialogRequest request;
    request.save = save;
    request.initialPath = folder.Path();
    ProgramFileDialog shown(&parent, request);
    QFileDialog& dialog = shown.Dialog();
    EXPECT_EQ(dialog.parentWidget(), &parent);
    EXPECT_TRUE(dialog.isWindow());
    dialog.show();
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), parent.windowHandle());
    dialog.hide();
  }
}

}  // namespace
}  // namespace tq::test
