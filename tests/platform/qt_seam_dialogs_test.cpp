// The Qt side of the UI seam as a user meets it: the printer dialog and the file dialog open as
// windows of the window that asks (their parent, and for the window system their transient
// parent), so the window manager keeps them above it, and what the user presses is what the
// seam answers: Cancel gives nothing, Print or Open/Save what was chosen. The program's real
// handlers run here; a timer answers each dialog once the event loop of its exec runs.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/lang_texts.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui_seam.h"
#include "support/language_scope.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// Every wait ends on its condition; the bound only ends a run where it never comes.
constexpr int kNeverMs = 120000;

// What the test saw of the modal dialog it answered.
struct SeenDialog {
  bool shown = false;
  QWidget* parent = nullptr;
  QWindow* transientParent = nullptr;
  int more = 0;  // modal dialogs after it, closed unanswered
};

// Runs rAct, which shows a modal dialog of type D and waits for it; the first one is looked at
// and handed to rPress, which presses one of its buttons. Any modal dialog after it (or one the
// press left open) is closed and counted, so that no run waits for a user.
template <class D>
SeenDialog AnswerModal(const std::function<void(D&)>& rPress, const std::function<void()>& rAct) {
  SeenDialog seen;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    auto* dialog = qobject_cast<D*>(modal);
    if (seen.shown || !dialog) {
      ++seen.more;
      modal->close();
      return;
    }
    seen.shown = true;
    seen.parent = dialog->parentWidget();
    seen.transientParent = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    rPress(*dialog);
  });
  answerer.start(10);
  rAct();
  answerer.stop();
  return seen;
}

// The dialog's button of rWhich in its button box.
QPushButton* StandardButton(QDialog& rDialog, QDialogButtonBox::StandardButton rWhich) {
  for (auto* buttons : rDialog.findChildren<QDialogButtonBox*>())
    if (QPushButton* button = buttons->button(rWhich)) return button;
  return nullptr;
}

class QtSeamDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    mPrevious = SetUiHandler({});
    InstallQtUiHandler();  // the program's real dialogs behind the seam
    mWindow.resize(400, 300);
    mWindow.show();
  }
  void TearDown() override { SetUiHandler(mPrevious); }

  // The window asks: it is the active one, as the window a user works in.
  void Activate() {
    mWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mWindow; }, kNeverMs));
  }

  // The dialog is a window of the window that asked for it.
  void ExpectAWindowOfTheAsker(const SeenDialog& rSeen) {
    EXPECT_TRUE(rSeen.shown) << "no dialog came";
    EXPECT_EQ(rSeen.parent, &mWindow);
    EXPECT_EQ(rSeen.transientParent, mWindow.windowHandle());
    EXPECT_EQ(rSeen.more, 0) << "more than one dialog came, or the press left it open";
  }

  UiHandler mPrevious;
  TempHome mHome;  // Qt's printer dialog names a file in the user's home to start with
  TempDir mFolder;
  QWidget mWindow;
};

TEST_F(QtSeamDialogs, ThePrinterDialogIsAWindowOfTheAskerAndOnlyPrintGivesAPrinter) {
  for (bool setup : {false, true})
    for (bool print : {false, true}) {
      SCOPED_TRACE(std::string(setup ? "set-up" : "print") + (print ? ", Print" : ", Cancel"));
      const std::string pdf = mFolder.File(std::string(setup ? "setup" : "print") + ".pdf");
      std::unique_ptr<Printer> printer;
      ASSERT_NO_FATAL_FAILURE(Activate());
      const SeenDialog seen = AnswerModal<QPrintDialog>(
          [&](QPrintDialog& rDialog) {
            // A file of the test's own, never a printer of the machine: the PDF entry is last.
            auto* printers = rDialog.findChild<QComboBox*>("printers");
            auto* fileName = rDialog.findChild<QLineEdit*>("filename");
            if (printers && fileName) {
              printers->setCurrentIndex(printers->count() - 1);
              fileName->setText(QString::fromStdString(pdf));
            }
            QPushButton* button = StandardButton(rDialog, print ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
            if (button) button->click();
          },
          [&] { printer = ShowPrinterDialog(PrinterDialogRequest{setup}); });
      ExpectAWindowOfTheAsker(seen);
      if (!print) {
        EXPECT_EQ(printer, nullptr) << "Cancel gave a printer";
        continue;
      }
      // The printer prints into the file chosen in the dialog.
      ASSERT_NE(printer, nullptr) << "Print gave no printer";
      printer->Print("printed");
      printer->EndDoc();
      const std::vector<uint8_t> bytes = ReadBytes(pdf);
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 4)), "%PDF");
    }
}

TEST_F(QtSeamDialogs, TheFileDialogIsAWindowOfTheAskerAndOnlyItsOwnButtonGivesAName) {
  WriteBytes(mFolder.File("radio.dat"), {'x'});
  for (bool save : {false, true})
    for (bool choose : {false, true}) {
      SCOPED_TRACE(std::string(save ? "save" : "open") + (choose ? ", chosen" : ", Cancel"));
      const std::string name = save ? "new.dat" : "radio.dat";
      FileDialogRequest request;
      request.save = save;
      request.initialPath = mFolder.Path();
      std::optional<std::string> chosen;
      ASSERT_NO_FATAL_FAILURE(Activate());
      const SeenDialog seen = AnswerModal<QFileDialog>(
          [&](QFileDialog& rDialog) {
            if (auto* nameBox = rDialog.findChild<QLineEdit*>("fileNameEdit")) nameBox->setText(QString::fromStdString(name));
            const auto which = !choose ? QDialogButtonBox::Cancel : save ? QDialogButtonBox::Save : QDialogButtonBox::Open;
            if (QPushButton* button = StandardButton(rDialog, which)) button->click();
          },
          [&] { chosen = AskFileName(request); });
      ExpectAWindowOfTheAsker(seen);
      EXPECT_EQ(chosen, choose ? std::optional<std::string>(mFolder.File(name)) : std::nullopt);
    }
}

// A file whose name is not UTF-8 text (bytes of another code page, as unzip leaves an archive's
// names) shows in the file dialog's list with that name altered, and the altered text names no
// file, which a save would make. Chosen, to open or to save, in either language, it is refused
// with the language file's line naming it by its bytes, the dialog stays open, and no file is
// made; a name chosen after it is taken as usual.
TEST_F(QtSeamDialogs, AFileWhoseNameIsNotTextIsRefusedAndTheDialogStaysOpen) {
  const std::string gbk = "\xc6\xb5\xb5\xc0.dat";  // "频道.dat" in GBK
  WriteBytes(mFolder.File(gbk), {'x'});
  WriteBytes(mFolder.File("radio.dat"), {'y'});
  UiHandler handler = SetUiHandler({});  // the program's real dialogs, its messages recorded
  std::vector<std::string> messages;
  handler.message = [&](const MessageRequest& rRequest) {
    messages.push_back(rRequest.text);
    return int(kAnswerOk);
  };
  SetUiHandler(handler);
  for (int language : {1, 2})
    for (bool save : {false, true}) {
      SCOPED_TRACE(std::string(save ? "save" : "open") + (language == 2 ? ", Chinese" : ", English"));
      LanguageScope scope(language);
      messages.clear();
      FileDialogRequest request;
      request.save = save;
      request.initialPath = mFolder.Path();
      std::optional<std::string> chosen;
      const std::string next = save ? "new.dat" : "radio.dat";  // the name chosen after it
      // Each step is taken from the event loop of the dialog's exec, queued, so that no box the
      // step may raise waits inside the step for the answerer, which does not run again until a
      // step has returned.
      int step = 0, otherBoxes = 0;
      bool stayedOpen = false;
      QTimer answerer;
      QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (modal && !dialog) {  // a box of Qt's own
          ++otherBoxes;
          modal->close();
          return;
        }
        auto* nameBox = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        QPushButton* button = dialog ? StandardButton(*dialog, save ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
        if (!nameBox || !button || step > 1) return;
        if (step++ == 0) {
          // Chosen as the list shows it, as a double click on it chooses (Open is not enabled for
          // a name that names no file).
          nameBox->setText(QFile::decodeName(QByteArray::fromStdString(gbk)));
          QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
          return;
        }
        stayedOpen = true;
        nameBox->setText(QString::fromStdString(next));
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
      });
      ASSERT_NO_FATAL_FAILURE(Activate());
      answerer.start(10);
      chosen = AskFileName(request);
      answerer.stop();
      EXPECT_EQ(otherBoxes, 0);
      EXPECT_TRUE(stayedOpen) << "the dialog took the altered name";
      EXPECT_EQ(messages, std::vector<std::string>{FillMarks(LangFileText(LangPathOf(language), "MSG", "9290"),
                                                             {mFolder.Path() + "/\\xC6\\xB5\\xB5\\xC0.dat"})});
      EXPECT_EQ(chosen, std::optional<std::string>(mFolder.File(next)));
      std::set<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(mFolder.Path())) names.insert(entry.path().filename().string());
      EXPECT_EQ(names, (std::set<std::string>{gbk, "radio.dat"}));
    }
}

}  // namespace
}  // namespace tq::test
