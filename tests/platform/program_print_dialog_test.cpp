// The program's printer dialog (Qt's own, set up as the program shows it): its "..." button
// beside the file name box opens the program's own file dialog, which tells each file's kind
// from its name, and never Qt's, which reads a file's start to tell its kind, on the thread of
// the windows, so that a file whose read never ends stopped the program. The name chosen there
// goes into the printer dialog's file name box, with the PDF entry chosen, as Qt's own button
// does; the name box itself completes a folder's name opening no file either. The folder holds
// an entry of each kind a file dialog lists or passes over; a watch on it tells every file that
// was opened, and a watch on its FIFO lets go a reader that would wait on it for good. Print
// refuses a name that no printout may be written to before Qt's own check opens it.
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/lang_texts.h"
#include "platform/ui/file_kind_icons.h"
#include "platform/file_io.h"
#include "platform/ui/program_print_dialog.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui/qt_printer.h"
#include "platform/ui/qt_translations.h"
#include "platform/ui_seam.h"
#include "support/fifo_watch.h"
#include "support/fifo_writer_release.h"
#include "support/kinds_folder.h"
#include "support/language_scope.h"
#include "support/link_loop.h"
#include "support/open_watch.h"
#include "support/real_box.h"
#include "support/screenshot.h"
#include "support/socket_entry.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// Every wait ends on its condition; the bound only ends a run where it never comes.
constexpr int kNeverMs = 120000;

struct Case {
  const char* locale;  // the language of Qt's texts: "" English, or "zh_CN"
  bool setup;          // the set-up variant of the printer dialog
  const char* start;   // the name in the printer dialog's file name box: a file of the folder, or "" the folder
  bool choose;         // the file dialog is answered with a new name, else cancelled
};

// What the test saw of the file dialog that the "..." button opened.
struct SeenDialog {
  std::string title;
  QWidget* parent = nullptr;
  bool save = false;
  bool asksBeforeReplacing = true;
  bool kindsByName = false;  // the program's tellers of kinds
  std::string folder;
  std::string nameBox;  // what its name box held when it opened
  std::map<std::string, std::string> kinds;
};

// Waits until rWindow has the keyboard itself: Qt calls a window active already while a window
// it stands above has the keyboard.
bool WaitUntilActive(QWidget& rWindow) {
  return QTest::qWaitFor([&] { return QApplication::activeWindow() == &rWindow; }, kNeverMs);
}

// The dialog's button of rRole (accept or reject).
QPushButton* ButtonOf(QFileDialog& rDialog, QDialogButtonBox::ButtonRole rRole) {
  auto* buttons = rDialog.findChild<QDialogButtonBox*>("buttonBox");
  if (!buttons) return nullptr;
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == rRole) return qobject_cast<QPushButton*>(button);
  return nullptr;
}

// Types rPath into rBox and lets its completer offer what the folder holds; asks each offer
// for all it shows, then closes the offers, as a click elsewhere does. Headless, the offers'
// window takes the activation and keeps it; the box's window takes it back, as the click that
// goes on in it does on a desktop.
void Complete(QLineEdit& rBox, const QString& rPath) {
  rBox.setFocus();
  rBox.clear();
  QTest::keyClicks(&rBox, rPath);
  QCompleter* completer = rBox.completer();
  ASSERT_NE(completer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return completer->completionCount() > 0; }, kNeverMs));
  AskEveryCell(*completer->completionModel(), {});
  completer->popup()->grab();
  completer->popup()->hide();
  rBox.window()->activateWindow();
  ASSERT_TRUE(WaitUntilActive(*rBox.window()));
}

// Looks at the file dialog the "..." button opened, lets it list the folder, types the folder's
// name into its name box as far as its last "/", then chooses out.pdf in it or cancels.
void Answer(QFileDialog& rDialog, const Case& rCase, const TempDir& rFolder, SeenDialog& rSeen) {
  ASSERT_TRUE(WaitUntilActive(rDialog));
  rSeen.title = rDialog.windowTitle().toStdString();
  rSeen.parent = rDialog.parentWidget();
  rSeen.save = rDialog.acceptMode() == QFileDialog::AcceptSave;
  rSeen.asksBeforeReplacing = !rDialog.testOption(QFileDialog::DontConfirmOverwrite);
  rSeen.kindsByName = dynamic_cast<const FileKindIcons*>(rDialog.iconProvider()) != nullptr;
  rSeen.folder = rDialog.directory().absolutePath().toStdString();
  auto* list = rDialog.findChild<QTreeView*>("treeView");
  auto* nameBox = rDialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(nameBox, nullptr);
  rSeen.nameBox = nameBox->text().toStdString();
  ASSERT_EQ(rSeen.folder, rFolder.Path());

  // The list is read once it shows every entry the folder holds, each with a kind.
  const std::map<std::string, std::string> expected = ExpectedKinds(rCase.locale, "");
  auto listed = [&] {
    const auto shown = ListedKinds(*list->model(), list->rootIndex());
    if (!shown || shown->size() != expected.size()) return false;
    for (auto named = shown->begin(), wanted = expected.begin(); named != shown->end(); ++named, ++wanted)
      if (named->first != wanted->first) return false;
    rSeen.kinds = *shown;
    return true;
  };
  ASSERT_TRUE(QTest::qWaitFor(listed, kNeverMs));
  AskEveryCell(*list->model(), list->rootIndex());
  ShotAsShown(&rDialog, QString("print_to_file_%1").arg(*rCase.locale ? rCase.locale : "en"));
  Complete(*nameBox, QString::fromStdString(rFolder.Path()) + "/");

  nameBox->clear();
  QTest::keyClicks(nameBox, "out.pdf");
  QPushButton* answer = ButtonOf(rDialog, rCase.choose ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
  ASSERT_NE(answer, nullptr);
  answer->click();
}

// The printer dialog of rCase, on a folder that holds every kind of entry: its file name box
// completes the folder's name, then holds rCase.start; its "..." button is clicked, and the file
// dialog it opens is answered.
void BrowseForFile(const Case& rCase) {
  TempHome home;  // the file name box starts in the user's home, and completes from there
  TempDir folder;
  FillWithKinds(folder);
  OpenWatch opens(folder.Path());
  FifoWatch fifo({folder.File(kKindsFifo)});

  QPrinter printer;
  ProgramPrintDialog shown(&printer, nullptr, PrinterDialogRequest{rCase.setup});
  QPrintDialog& printDialog = shown.Dialog();
  printDialog.show();
  ASSERT_TRUE(WaitUntilActive(printDialog));
  auto* fileName = printDialog.findChild<QLineEdit*>("filename");
  auto* printers = printDialog.findChild<QComboBox*>("printers");
  auto* browse = printDialog.findChild<QToolButton*>("fileBrowser");
  ASSERT_NE(fileName, nullptr);
  ASSERT_NE(printers, nullptr);
  ASSERT_NE(browse, nullptr);
  ASSERT_GT(printers->count(), 0);
  EXPECT_EQ(printDialog.testOption(QAbstractPrintDialog::PrintPageRange), !rCase.setup) << "a page range";

  Complete(*fileName, QString::fromStdString(folder.Path()) + "/");
  EXPECT_EQ(opens.Opened(), std::set<std::string>{}) << "completing in the file name box";
  const QString start = QString::fromStdString(*rCase.start ? folder.File(rCase.start) : folder.Path() + "/");
  fileName->setText(start);
  // A printer stands first, as on a machine that has one, and is chosen: the PDF entry is the
  // last. It is chosen quietly, so that the dialog does not look for a printer of that name.
  {
    const QSignalBlocker quiet(printers);
    printers->insertItem(0, "printer");
    printers->setCurrentIndex(0);
  }

  // Answers the first file dialog the button opens; any after it is closed and counted.
  std::optional<SeenDialog> seen;
  int more = 0;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    QPointer<QFileDialog> dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    if (seen) ++more;
    else Answer(*dialog, rCase, folder, seen.emplace());
    if (dialog && dialog->isVisible()) dialog->reject();  // never left waiting for a user
  });
  answerer.start(10);
  browse->click();
  answerer.stop();
  printDialog.hide();

  ASSERT_TRUE(seen) << "the button opened no file dialog";
  EXPECT_EQ(more, 0) << "the button opened more than one file dialog";
  EXPECT_EQ(seen->title, QPrintDialog::tr("Print To File ...").toStdString());
  EXPECT_EQ(seen->parent, &printDialog);
  EXPECT_TRUE(seen->save);
  EXPECT_FALSE(seen->asksBeforeReplacing) << "the printer dialog asks before it replaces a file";
  EXPECT_TRUE(seen->kindsByName) << "the file dialog is not the program's";
  EXPECT_EQ(seen->nameBox, rCase.start);
  EXPECT_EQ(seen->kinds, ExpectedKinds(rCase.locale, ""));
  if (rCase.choose) {
    EXPECT_EQ(fileName->text().toStdString(), folder.File("out.pdf"));
    EXPECT_EQ(printers->currentIndex(), printers->count() - 1) << "the PDF entry is chosen";
    EXPECT_TRUE(fileName->isEnabled());
  } else {
    EXPECT_EQ(fileName->text(), start);
    EXPECT_EQ(printers->currentIndex(), 0);
  }
  EXPECT_EQ(opens.Opened(), std::set<std::string>{}) << "in the file dialog";
  EXPECT_FALSE(fifo.Fired()) << "the FIFO was held open";
}

class ProgramPrintDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mPrevious = SetUiHandler({});
    InstallQtUiHandler();  // the program's real file dialog behind the seam
  }
  void TearDown() override {
    SetUiHandler(mPrevious);
    UseQtTranslations("");
  }
  UiHandler mPrevious;
};

TEST_F(ProgramPrintDialogTest, FileButtonOpensTheProgramsFileDialogAndTakesItsName) {
  const Case cases[] = {
      {"", false, "radio.dat", true},
      {"", true, "new.pdf", true},
      {"zh_CN", false, "", true},
      {"zh_CN", true, "radio.dat", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(*c.locale ? c.locale : "English") + (c.setup ? ", set-up" : ", print") +
                 ", starting at \"" + c.start + "\"" + (c.choose ? ", a name chosen" : ", cancelled"));
    ASSERT_TRUE(UseQtTranslations(c.locale));
    BrowseForFile(c);
  }
}

// The printer dialog as the program shows it, with the PDF entry chosen. A press of its buttons
// answers Qt's own boxes as they come (its question before it replaces a file, its warnings):
// Yes to a question where answerYes, else closed; each one's text is kept.
struct ShownPrintDialog {
  ShownPrintDialog() {
    dialog.show();
    fileName = dialog.findChild<QLineEdit*>("filename");
    printers = dialog.findChild<QComboBox*>("printers");
    buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fileName || !printers || !buttons || !buttons->button(QDialogButtonBox::Ok) ||
        !buttons->button(QDialogButtonBox::Cancel))
      throw std::runtime_error("the printer dialog's form has no name box, printer list or buttons");
    printers->setCurrentIndex(printers->count() - 1);  // the PDF entry
  }
  ~ShownPrintDialog() { dialog.hide(); }

  // Presses rButton; whether the dialog is still open afterwards.
  bool Press(QDialogButtonBox::StandardButton rButton) {
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      qtBoxes << box->text();
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      if (answerYes && yes) yes->click();
      else if (QAbstractButton* escape = box->escapeButton()) escape->click();
      else box->reject();
    });
    answerer.start(10);
    buttons->button(rButton)->click();
    return dialog.isVisible();
  }

  QPrinter printer;
  ProgramPrintDialog shown{&printer, nullptr, PrinterDialogRequest{}};
  QPrintDialog& dialog = shown.Dialog();
  QLineEdit* fileName = nullptr;
  QComboBox* printers = nullptr;
  QDialogButtonBox* buttons = nullptr;
  bool answerYes = false;
  QStringList qtBoxes;
};

// Types rTyped and presses Print, which is refused: the one message is rExpected, and the dialog
// stays open with rInBox in its name box, Qt's own check never run.
void ExpectPrintRefused(const std::string& rTyped, const std::string& rExpected, const std::string& rInBox) {
  UiScript ui;
  ui.ExpectMessage(rExpected);
  ShownPrintDialog shown;
  shown.fileName->setText(QString::fromStdString(rTyped));
  EXPECT_TRUE(shown.Press(QDialogButtonBox::Ok)) << "the printer dialog closed";
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{rExpected});
  EXPECT_EQ(shown.fileName->text().toStdString(), rInBox);
  EXPECT_EQ(shown.qtBoxes.join('\n').toStdString(), "") << "Qt's own check ran";
}

// What the name in the printer dialog's file name box stands for.
enum class OutputKind { kFifo, kLinkToFifo, kFolder, kSocket, kDevice, kInMissingFolder, kFile, kNewName };

struct OutputCase {
  const char* what;
  OutputKind kind;
  bool refused;  // Print is refused by the program's message, else the dialog is accepted
};

// Makes what rKind names in rFolder, and the name of it; nothing where the system does not let
// the test make it (a device node). rFifo names the FIFO a name leads to, if any.
std::optional<std::string> MakeOutput(const TempDir& rFolder, OutputKind rKind, std::string& rFifo) {
  namespace fs = std::filesystem;
  const std::string path = rFolder.File("out.pdf");
  switch (rKind) {
    case OutputKind::kFifo: rFifo = path; break;
    case OutputKind::kLinkToFifo:
      rFifo = rFolder.File("pipe");
      fs::create_symlink("pipe", path);
      break;
    case OutputKind::kFolder: fs::create_directory(path); break;
    case OutputKind::kSocket:
      if (!MakeSocket(path)) ADD_FAILURE() << "cannot make a socket at " << path;
      break;
    case OutputKind::kDevice:
      // A character device of no driver: nothing of the machine's, should anything open it.
      if (::mknod(path.c_str(), S_IFCHR | 0600, makedev(0, 1)) != 0) return std::nullopt;
      break;
    case OutputKind::kInMissingFolder: return rFolder.File("missing/out.pdf");
    case OutputKind::kFile: WriteBytes(path, {'o', 'l', 'd'}); break;
    case OutputKind::kNewName: break;
  }
  if (!rFifo.empty() && !MakeFifo(rFifo)) ADD_FAILURE() << "cannot make a FIFO at " << rFifo;
  return path;
}

// The printer dialog with the PDF entry chosen and rPath in its file name box, typed or chosen
// through its "..." button (the seam's file dialog answered with it); Print is pressed. A name
// that no printout may be written to is refused by exactly the language file's message naming
// it, the dialog stays open, and nothing in the folder is opened: Qt's own check, which opens
// the file to test it, never runs. A FIFO that no reader opens would keep that open waiting;
// should it wait, a reader comes after a long while and the test fails on what follows. Any
// other name is accepted, a file once Qt's own question before replacing it is answered Yes.
void PressPrint(const OutputCase& rCase, int rLanguage, bool rChoose) {
  LanguageScope language(rLanguage);  // the program's texts and Qt's
  TempDir folder;
  std::string fifo;
  const std::optional<std::string> made = MakeOutput(folder, rCase.kind, fifo);
  if (!made) {
    std::printf("[ NOTE ] no device node could be made here: that case is left out\n");
    return;
  }
  const std::string& path = *made;
  std::optional<FifoWriterRelease> release;
  if (!fifo.empty()) release.emplace(fifo);
  OpenWatch opens(folder.Path());

  // A link is followed to what it leads to: the box shows that, and a refusal names it, and the
  // folder that is missing where one is.
  const std::string meant = rCase.kind == OutputKind::kLinkToFifo ? fifo : path;
  std::string refusal = FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", "9287"), {meant});
  if (rCase.kind == OutputKind::kInMissingFolder)
    refusal += "\r\n" + FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", "9220"), {folder.File("missing")});
  UiScript ui;
  if (rChoose) ui.ExpectFileDialog(path, true);
  if (rCase.refused) ui.ExpectMessage(refusal);

  ShownPrintDialog shown;
  if (rChoose) shown.dialog.findChild<QToolButton*>("fileBrowser")->click();
  else shown.fileName->setText(QString::fromStdString(path));
  ASSERT_EQ(shown.fileName->text().toStdString(), path);
  ASSERT_TRUE(shown.fileName->isEnabled());
  shown.answerYes = rCase.kind == OutputKind::kFile;
  const bool stillOpen = shown.Press(QDialogButtonBox::Ok);
  const QStringList& qtBoxes = shown.qtBoxes;

  EXPECT_EQ(shown.fileName->text().toStdString(), meant);
  if (rCase.refused) {
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{refusal});
    EXPECT_TRUE(stillOpen) << "the printer dialog closed";
    EXPECT_EQ(qtBoxes.join('\n').toStdString(), "") << "Qt's own check ran";
    EXPECT_EQ(opens.Opened(), std::set<std::string>{}) << "opened to print to it";
  } else {
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{});
    EXPECT_FALSE(stillOpen) << "the printer dialog did not take the name";
    EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shown.printer.outputFileName().toStdString(), path);
    EXPECT_EQ(qtBoxes.size(), rCase.kind == OutputKind::kFile ? 1 : 0) << qtBoxes.join('\n').toStdString();
  }
}

TEST_F(ProgramPrintDialogTest, PrintRefusesANameThatIsNoFileNorANewNameInAFolder) {
  const OutputCase cases[] = {
      {"a FIFO", OutputKind::kFifo, true},
      {"a link to a FIFO", OutputKind::kLinkToFifo, true},
      {"a folder", OutputKind::kFolder, true},
      {"a socket", OutputKind::kSocket, true},
      {"a device", OutputKind::kDevice, true},
      {"a name in a missing folder", OutputKind::kInMissingFolder, true},
      {"a file", OutputKind::kFile, false},
      {"a new name", OutputKind::kNewName, false},
  };
  for (const OutputCase& c : cases)
    for (int language : {1, 2})
      for (bool choose : {false, true}) {
        SCOPED_TRACE(std::string(c.what) + (language == 2 ? ", Chinese" : ", English") +
                     (choose ? ", chosen through \"...\"" : ", typed"));
        PressPrint(c, language, choose);
      }
}


// Every entry under rFolder, with a file's bytes (a folder's: none; a link's: its text).
std::map<std::string, std::vector<uint8_t>> FolderContent(const std::string& rFolder) {
  std::map<std::string, std::vector<uint8_t>> content;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(rFolder)) {
    std::vector<uint8_t>& bytes = content[entry.path().string()];
    if (entry.is_symlink()) {
      const std::string text = std::filesystem::read_symlink(entry.path()).string();
      bytes.assign(text.begin(), text.end());
    } else if (entry.is_regular_file()) {
      bytes = ReadBytes(entry.path().string());
    }
  }
  return content;
}

// The working folder for a test, and the one before it back at the end.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& rFolder) : mPrevious(std::filesystem::current_path()) {
    std::filesystem::current_path(rFolder);
  }
  ~WorkingFolder() { std::filesystem::current_path(mPrevious); }

 private:
  std::filesystem::path mPrevious;
};

// A name typed without a folder means one file, that name in the home folder, at every step:
// Print shows it absolute in the box, Qt's question before replacing a file names it and comes
// for a file there alone, the program's check of its kind looks at it, and the printer is given
// it. The working folder, where Qt's own check would look, is neither looked into by the question
// nor opened, and what stands in it stays as it was.
TEST_F(ProgramPrintDialogTest, ANameWithoutAFolderMeansOneFileInTheHomeFolderAtEveryStep) {
  namespace fs = std::filesystem;
  const struct {
    const char* typed;
    const char* standsInHome;  // a file, or a folder where it ends in "/"; "" nothing
    const char* standsInWork;
    bool refused;  // no folder of the name in the home folder
  } cases[] = {
      {"radio.pdf", "radio.pdf", "", false},   {"radio.pdf", "", "radio.pdf", false},
      {"sub/radio.pdf", "sub/", "", false},    {"sub/radio.pdf", "", "sub/", true},
      {"sub/radio.pdf", "", "sub/radio.pdf", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\", in the home folder \"" + c.standsInHome +
                 "\", in the working folder \"" + c.standsInWork + "\"");
    TempHome home;
    TempDir work;
    WorkingFolder working(work.Path());
    for (const auto& [folder, entry] : {std::pair<TempDir*, const char*>{&home, c.standsInHome}, {&work, c.standsInWork}}) {
      if (!*entry) continue;
      const std::string path = folder->File(entry);
      fs::create_directories(fs::path(path).parent_path());
      if (path.back() != '/') WriteBytes(path, {'o', 'l', 'd'});
    }
    const std::map<std::string, std::vector<uint8_t>> workBefore = FolderContent(work.Path());
    const std::string meant = home.File(c.typed);
    const bool replaces = std::string(c.standsInHome) == c.typed;
    OpenWatch opens(work.Path());
    UiScript ui;
    if (c.refused) ui.ExpectMessage(FillMarks(LangFileText(LangPathOf(1), "MSG", "9287"), {meant}));

    ShownPrintDialog shown;
    shown.answerYes = true;
    shown.fileName->setText(c.typed);
    const bool stillOpen = shown.Press(QDialogButtonBox::Ok);
    if (stillOpen) ShotAsShown(&shown.dialog, "print_name_made_absolute");

    EXPECT_EQ(shown.fileName->text().toStdString(), meant);
    EXPECT_EQ(stillOpen, c.refused);
    if (!c.refused) {
      EXPECT_EQ(shown.printer.outputFileName().toStdString(), meant);
    }
    ASSERT_EQ(shown.qtBoxes.size(), replaces ? 1 : 0) << shown.qtBoxes.join('\n').toStdString();
    if (replaces) {
      EXPECT_NE(shown.qtBoxes[0].toStdString().find(meant), std::string::npos) << "the question names another file";
    }
    EXPECT_EQ(opens.Opened(), std::set<std::string>{}) << "in the working folder";
    EXPECT_EQ(FolderContent(work.Path()), workBefore) << "the working folder changed";
  }
}

// A name that is a link means the file it leads to, at the end of every hop: Print shows that
// file in the box, Qt's question before replacing a file comes for it alone and names it, and the
// printer is given it. The printout is written there; the user's links stay as they were and lead
// to it, and nothing else is made or removed. A link to a name in a folder that does not exist is
// refused, naming where it leads and the missing folder, and nothing is made.
TEST_F(ProgramPrintDialogTest, ALinkMeansTheFileItLeadsToAtEveryStep) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name, text; the first is typed
    const char* leadsTo;  // in the folder, or in the other folder where it starts with "@"
    bool fileThere;       // a file stands where it leads
    const char* missing;  // the missing folder on the way, which refuses the name; else none
  } cases[] = {
      {"a link to nothing", {{"out.pdf", "sub/later.pdf"}}, "sub/later.pdf", false, nullptr},
      {"a link to a file", {{"out.pdf", "real.pdf"}}, "real.pdf", true, nullptr},
      {"a link to a link to a file in another folder", {{"out.pdf", "hop"}, {"hop", "@real.pdf"}}, "@real.pdf", true, nullptr},
      {"a link through a linked folder and \"..\"", {{"out.pdf", "linked/../later.pdf"}, {"linked", "@sub"}}, "@later.pdf", false, nullptr},
      {"a link to a name in a missing folder", {{"out.pdf", "missing/deeper/later.pdf"}}, "missing/deeper/later.pdf", false, "missing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool refused = c.missing != nullptr;
    TempDir folder, other;
    fs::create_directory(folder.File("sub"));
    fs::create_directory(other.File("sub"));
    const auto place = [&](const std::string& rName) {
      return rName.front() == '@' ? other.File(rName.substr(1)) : folder.File(rName);
    };
    for (const auto& [name, text] : c.links) fs::create_symlink(*text == '@' ? place(text) : text, folder.File(name));
    const std::string meant = place(c.leadsTo);
    if (c.fileThere) WriteBytes(meant, {'o', 'l', 'd'});
    const auto folderBefore = FolderContent(folder.Path()), otherBefore = FolderContent(other.Path());
    UiScript ui;
    const std::string refusal = refused ? FillMarks(LangFileText(LangPathOf(1), "MSG", "9287"), {meant}) + "\r\n" +
                                              FillMarks(LangFileText(LangPathOf(1), "MSG", "9220"), {place(c.missing)})
                                        : "";
    if (refused) ui.ExpectMessage(refusal);

    ShownPrintDialog shown;
    shown.answerYes = true;
    shown.fileName->setText(QString::fromStdString(folder.File(c.links[0].first)));
    const bool stillOpen = shown.Press(QDialogButtonBox::Ok);
    if (stillOpen) ShotAsShown(&shown.dialog, "print_link_followed");

    EXPECT_EQ(shown.fileName->text().toStdString(), meant);
    EXPECT_EQ(stillOpen, refused);
    ASSERT_EQ(shown.qtBoxes.size(), c.fileThere ? 1 : 0) << shown.qtBoxes.join('\n').toStdString();
    if (c.fileThere) {
      EXPECT_NE(shown.qtBoxes[0].toStdString().find(meant), std::string::npos) << "the question names another file";
    }
    if (refused) {
      EXPECT_EQ(ui.Messages(), std::vector<std::string>{refusal});
      EXPECT_EQ(FolderContent(folder.Path()), folderBefore);
      EXPECT_EQ(FolderContent(other.Path()), otherBefore);
      continue;
    }
    EXPECT_EQ(shown.printer.outputFileName().toStdString(), meant);

    QtPrinter printer(std::shared_ptr<QPrinter>(&shown.printer, [](QPrinter*) {}));
    printer.Print("printed through a link");
    printer.EndDoc();
    for (const auto& [name, text] : c.links) {
      EXPECT_TRUE(fs::is_symlink(folder.File(name))) << name << " is no link now";
      EXPECT_EQ(fs::read_symlink(folder.File(name)).string(), *text == '@' ? place(text) : text) << name;
    }
    const std::vector<uint8_t> printed = ReadBytes(folder.File(c.links[0].first));
    EXPECT_EQ(std::string(printed.begin(), printed.begin() + std::min<size_t>(5, printed.size())), "%PDF-");
    // What changed: the file the link leads to, and nothing else.
    auto folderAfter = FolderContent(folder.Path()), otherAfter = FolderContent(other.Path());
    auto folderExpected = folderBefore, otherExpected = otherBefore;
    for (auto* content : {&folderAfter, &otherAfter, &folderExpected, &otherExpected}) content->erase(meant);
    EXPECT_EQ(folderAfter, folderExpected);
    EXPECT_EQ(otherAfter, otherExpected);
  }
}

// A line of the language file's section MSG in rLanguage, its "%1" filled with rName.
std::string MsgLine(int rLanguage, const char* rKey, const std::string& rName) {
  return FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", rKey), {rName});
}

// Print's refusal says why on a line of its own, in the chosen language, the language file's words
// for the system's reason, and its first line fits that reason: a name whose folder is missing or
// is none is not a file nor a new name in a folder that exists; a name whose look fails, or whose
// links cannot be followed (they loop, or are more than the system follows), cannot be looked at.
// The box shows the name refused; the dialog stays open; nothing is made or changed, and Qt's own
// check never runs.
TEST_F(ProgramPrintDialogTest, ARefusalSaysWhy) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::function<void(const TempDir&)> make;
    const char* typed;  // in the folder
    bool lookFails;     // the look at the typed name fails
    const char* shown;  // the name the box shows and the first line names
    const char* key;    // the first line
    const char* reasonKey;
    const char* reasonOf;  // the name the reason line names
  } cases[] = {
      {"a name in folders that are missing", [](const TempDir&) {}, "missing/deeper/out.pdf", false,
       "missing/deeper/out.pdf", "9287", "9220", "missing"},
      {"a link into a missing folder",
       [](const TempDir& rFolder) { fs::create_symlink("missing/deeper/later.pdf", rFolder.File("out.pdf")); },
       "out.pdf", false, "missing/deeper/later.pdf", "9287", "9220", "missing"},
      {"a name ending in \"/\"", [](const TempDir&) {}, "new/", false, "new/", "9287", "9225", "new/"},
      {"a name under a file", [](const TempDir& rFolder) { WriteBytes(rFolder.File("a.txt"), {'a'}); },
       "a.txt/out.pdf", false, "a.txt/out.pdf", "9287", "9233", "a.txt"},
      {"a chain of 41 links, one more than the system follows",
       [](const TempDir& rFolder) {
         WriteBytes(rFolder.File("real.pdf"), {'o', 'l', 'd'});
         fs::create_symlink("hop1", rFolder.File("out.pdf"));
         for (int hop = 1; hop < 40; ++hop)
           fs::create_symlink("hop" + std::to_string(hop + 1), rFolder.File("hop" + std::to_string(hop)));
         fs::create_symlink("real.pdf", rFolder.File("hop40"));
       },
       "out.pdf", false, "out.pdf", "9288", "9226", "out.pdf"},
      {"a link that loops", [](const TempDir& rFolder) { ASSERT_TRUE(MakeLinkLoop(rFolder.File("out.pdf"))); },
       "out.pdf", false, "out.pdf", "9288", "9226", "out.pdf"},
      {"a look that fails", [](const TempDir&) {}, "out.pdf", true, "out.pdf", "9288", "9224", "out.pdf"},
  };
  for (const auto& c : cases)
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + (language == 2 ? ", Chinese" : ", English"));
      LanguageScope scope(language);
      TempDir folder;
      c.make(folder);
      const std::string typed = folder.File(c.typed);
      const auto before = FolderContent(folder.Path());
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return c.lookFails && rCall == DiskCall::kLook && rPath == typed ? EIO : 0;
      });
      const std::string expected =
          MsgLine(language, c.key, folder.File(c.shown)) + "\r\n" + MsgLine(language, c.reasonKey, folder.File(c.reasonOf));
      ExpectPrintRefused(typed, expected, folder.File(c.shown));
      SetDiskCallHook(previous);
      EXPECT_EQ(FolderContent(folder.Path()), before);
    }
}

// A name is never printed to where it cannot be held as text unchanged: the file at the end of a
// link whose name is in another code page (as unzip leaves a Windows archive's names), a new name
// in a folder whose name is not UTF-8, and a name without a folder where the home folder's name
// is not UTF-8. Print refuses each, naming the name typed, made absolute, and on a line of its own
// the name at its end, a folder or file name in it that is not text shown by its bytes ("\xHH"),
// in the chosen language; the box keeps the typed text and Qt's own check never runs. The user's
// file keeps its bytes, the link stays, and nothing new appears anywhere: Qt would have made a
// file of the altered name.
TEST_F(ProgramPrintDialogTest, ANameThatIsNotTextIsNeverPrintedTo) {
  namespace fs = std::filesystem;
  const std::string gbkFile = "\xc6\xb5\xb5\xc0.pdf";  // "频道.pdf" in GBK
  const std::string gbkFolder = "\xb9\xa4";             // "工" in GBK
  for (const std::string& name : {gbkFile, gbkFolder}) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    ASSERT_NE(QFile::encodeName(QFile::decodeName(bytes)), bytes) << "the name is text after all";
  }
  const struct {
    const char* what;
    std::string linkTo;    // the text of the link typed, in the folder; "" none
    bool inHome;           // the home folder is the folder whose name is in GBK
    const char* typed;     // in the folder, or without a folder where inHome
    std::string atTheEnd;  // the name at its end as the message shows it, in the folder
  } cases[] = {
      {"a link to a file whose name is in GBK", gbkFile, false, "l.pdf", "\\xC6\\xB5\\xB5\\xC0.pdf"},
      {"a link to a new name in a folder whose name is in GBK", gbkFolder + "/new.pdf", false, "l.pdf",
       "\\xB9\\xA4/new.pdf"},
      {"a name without a folder, the home folder's name in GBK", "", true, "radio.pdf", "\\xB9\\xA4/radio.pdf"},
  };
  for (const auto& c : cases)
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + (language == 2 ? ", Chinese" : ", English"));
      LanguageScope scope(language);
      TempHome folder;
      TempDir work;
      WorkingFolder working(work.Path());
      fs::create_directory(folder.File(gbkFolder));
      WriteBytes(folder.File(gbkFile), {'o', 'l', 'd'});
      if (!c.linkTo.empty()) fs::create_symlink(c.linkTo, folder.File(c.typed));
      if (c.inHome) setenv("HOME", folder.File(gbkFolder).c_str(), 1);  // TempHome puts it back
      const auto folderBefore = FolderContent(folder.Path()), workBefore = FolderContent(work.Path());
      OpenWatch opens(folder.Path());

      const std::string typed = c.inHome ? c.typed : folder.File(c.typed);
      const std::string expected = MsgLine(language, "9289", c.inHome ? folder.File(c.atTheEnd) : typed) + "\r\n" +
                                   MsgLine(language, "9248", folder.File(c.atTheEnd));
      ExpectPrintRefused(typed, expected, typed);
      EXPECT_EQ(opens.Opened(), std::set<std::string>{});
      EXPECT_EQ(FolderContent(folder.Path()), folderBefore);
      EXPECT_EQ(FolderContent(work.Path()), workBefore);
      EXPECT_EQ(ReadBytes(folder.File(gbkFile)), std::vector<uint8_t>({'o', 'l', 'd'}));
    }
}

// The program's real box shows that refusal whole: the name at the end of the link with its bytes
// written "\xHH", nothing of it lost to a replacement character. Print is pressed as a user does,
// and the box is answered as a user does.
TEST_F(ProgramPrintDialogTest, TheRealBoxShowsANameThatIsNotTextByItsBytes) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language == 2 ? "Chinese" : "English");
    LanguageScope scope(language);
    TempDir folder;
    WriteBytes(folder.File("\xc6\xb5\xb5\xc0.pdf"), {'o', 'l', 'd'});
    std::filesystem::create_symlink("\xc6\xb5\xb5\xc0.pdf", folder.File("l.pdf"));
    const std::string atTheEnd = folder.File("\\xC6\\xB5\\xB5\\xC0.pdf");
    UiScript ui;
    ui.ExpectMessageShown(MsgLine(language, "9248", atTheEnd));
    ShownPrintDialog shown;
    shown.fileName->setText(QString::fromStdString(folder.File("l.pdf")));
    QString text;
    AnswerNextRealBox([&](QMessageBox* rBox) {
      text = rBox->text();
      ShotAsShown(rBox, QString("print_name_not_text_") + (language == 2 ? "chinese" : "english"));
    });
    shown.buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(text.contains(QString::fromStdString(MsgLine(language, "9248", atTheEnd)))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << text.toStdString();
    EXPECT_TRUE(shown.dialog.isVisible()) << "the printer dialog closed";
  }
}

// The "..." button starts at the file a name without a folder means, in the home folder, as
// Print takes it.
TEST_F(ProgramPrintDialogTest, TheFileButtonStartsAtTheFileANameWithoutAFolderMeans) {
  TempHome home;
  FileDialogRecorder files;
  ShownPrintDialog shown;
  shown.fileName->setText("sub/radio.pdf");
  shown.dialog.findChild<QToolButton*>("fileBrowser")->click();
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].initialPath, home.File("sub/radio.pdf"));
  EXPECT_EQ(shown.fileName->text(), "sub/radio.pdf") << "cancelled, the box keeps what was typed";
}

// A FIFO's name is in the box of a printer dialog that it keeps open (Qt's own check would wait on
// it for good); a reader comes after a long while, should anything open it to write.
struct FifoInTheBox {
  explicit FifoInTheBox(ShownPrintDialog& rShown) {
    if (!MakeFifo(path)) ADD_FAILURE() << "cannot make a FIFO at " << path;
    release.emplace(path);
    rShown.fileName->setText(QString::fromStdString(path));
  }
  TempDir folder;
  std::string path = folder.File("out.pdf");
  std::optional<FifoWriterRelease> release;
  OpenWatch opens{folder.Path()};
};

// Cancel asks nothing of the name in the box: a name Print would refuse closes the dialog as any
// other does, with no message and nothing opened.
TEST_F(ProgramPrintDialogTest, CancelWithARefusedNameInTheBoxClosesTheDialog) {
  UiScript ui;
  ShownPrintDialog shown;
  FifoInTheBox fifo(shown);
  EXPECT_FALSE(shown.Press(QDialogButtonBox::Cancel)) << "the printer dialog stayed open";
  EXPECT_EQ(shown.dialog.result(), QDialog::Rejected);
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{});
  EXPECT_EQ(shown.qtBoxes.join('\n').toStdString(), "");
  EXPECT_EQ(fifo.opens.Opened(), std::set<std::string>{});
}

// A refusal holds back that press alone: once the user has corrected the name, Print takes it.
TEST_F(ProgramPrintDialogTest, AfterARefusalACorrectedNamePrints) {
  UiScript ui;
  ShownPrintDialog shown;
  FifoInTheBox fifo(shown);
  ui.ExpectMessage(FillMarks(LangFileText(LangPathOf(1), "MSG", "9287"), {fifo.path}));
  ASSERT_TRUE(shown.Press(QDialogButtonBox::Ok)) << "the refused name closed the printer dialog";
  // What the refusal queued runs before the user's next click can come.
  QCoreApplication::processEvents();

  const std::string corrected = fifo.folder.File("new.pdf");
  shown.fileName->setText(QString::fromStdString(corrected));
  EXPECT_FALSE(shown.Press(QDialogButtonBox::Ok)) << "the corrected name was not taken";
  EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(shown.printer.outputFileName().toStdString(), corrected);
  EXPECT_EQ(shown.qtBoxes.join('\n').toStdString(), "");
  EXPECT_EQ(fifo.opens.Opened(), std::set<std::string>{"new.pdf"}) << "Qt's own check opens the new name alone";
}

// With a printer chosen, the file name box takes no part: a FIFO's name left in it is neither
// looked at nor refused, and Print takes the printer. The machine's own printer is chosen where
// it has one; else an entry of a printer it does not have, chosen as a user would, which Qt takes
// as a printer all the same.
TEST_F(ProgramPrintDialogTest, WithAPrinterChosenTheFileNameBoxTakesNoPart) {
  UiScript ui;
  ShownPrintDialog shown;
  FifoInTheBox fifo(shown);
  if (shown.printers->count() < 3) shown.printers->insertItem(0, "printer");  // only "Print to File" and its rule
  shown.printers->setCurrentIndex(0);
  ASSERT_FALSE(shown.fileName->isEnabled()) << "a printer was chosen, and the name box still takes part";
  EXPECT_FALSE(shown.Press(QDialogButtonBox::Ok)) << "the printer was not taken";
  EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{});
  EXPECT_EQ(shown.qtBoxes.join('\n').toStdString(), "");
  EXPECT_NE(shown.printer.outputFileName().toStdString(), fifo.path);
  EXPECT_EQ(fifo.opens.Opened(), std::set<std::string>{});
}

}  // namespace
}  // namespace tq::test
