// Window translation, the splash window, the language dialog and the about dialog, headless.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <filesystem>
#include <functional>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/ui/apply_language.h"
#include "core/ui/frm_about.h"
#include "core/ui/frm_language.h"
#include "core/ui/frm_splash.h"
#include "platform/timer.h"
#include "support/fifo_watch.h"
#include "support/link_loop.h"
#include "support/screenshot.h"
#include "platform/ui/qt_platform.h"
#include "support/language_scope.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::ShotAsShown;
using test::TempProgramFolder;
using test::UiScript;
using test::LanguageScope;
using test::WriteBytes;

// Writes rText's bytes unchanged under the temporary program folder's language folder, using the
// backslash form of path the program's own language paths take, so the UTF-8 literals below reach
// the reader as UTF-8.
void WriteLangFile(const TempProgramFolder& rFolder, const char* rName, const std::string& rText) {
  WriteBytes(rFolder.File(std::string("\\language\\") + rName), {rText.begin(), rText.end()});
}

// A window with its own reload, as the main window has.
class ReloadingWindow : public QWidget {
  Q_OBJECT
 public:
  // Counts calls to Form_ReLoad; the language dialog test expects 0 after Cancel and 1 after OK.
  int reloads = 0;
  // Q_INVOKABLE puts the method in Qt's meta-object data, so it can be invoked by name on a window
  // whose type the caller does not know; Q_OBJECT and the moc include at the end of the file are
  // needed for that.
  Q_INVOKABLE void Form_ReLoad() { ++reloads; }
};

TEST(ApplyLanguage, OnePassAndLanguageSwitch) {
  TempProgramFolder folder;
  LanguageScope scope;
  // The expectations below read key 20 as the font family and 21 as the point size; the other keys
  // are captions and tool tips.
  WriteLangFile(folder, "a.ini",
                "[OTHER]\n20=DejaVu Sans\n21=13\n102=Twelve\n1001=New\n1041=Read\n1503=Language\n"
                "1800=Tab one\n1801=Tab tip\n1802=Group\n1803=Label\n");
  // This file has no keys 20, 21 or 1802, so the second pass must take its font from the English
  // file.
  WriteLangFile(folder, "b.ini",
                "[OTHER]\n102=Zwölf\n1001=新建\n1041=读取\n1503=语言\n1800=页一\n1801=页提示\n"
                "1803=标签\n");
  gLangPath = "\\language\\a.ini";

  QMainWindow window;
  // The window title's key is held in the Tag property, while the menu, the action and the tool
  // tip hold their keys as their own text.
  window.setProperty(kTagProperty, "1503");
  QMenu* file = window.menuBar()->addMenu("1001");
  QAction* item = file->addAction("1001");
  QAction* plain = file->addAction("Plain");
  QToolBar* bar = window.addToolBar("bar");
  QAction* tool = bar->addAction("R");
  tool->setToolTip("1041");
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  // Buttons read the leading number of their Tag: "102abc" and " 102" give 102, while "0", "" and
  // "abc" give no key, so the text stays "keep".
  struct ButtonCase {
    const char* tag;
    const char* after;
  } buttons[] = {{"102abc", "Twelve"}, {"102", "Twelve"}, {"0", "keep"}, {"", "keep"},
                 {"abc", "keep"},     {" 102", "Twelve"}};
  std::vector<QPushButton*> pushes;
  for (const ButtonCase& b : buttons) {
    auto* push = new QPushButton("keep", central);
    push->setProperty(kTagProperty, b.tag);
    pushes.push_back(push);
  }
  auto* labelNumber = new QLabel("keep", central);
  labelNumber->setProperty(kTagProperty, "1803");
  auto* labelMixed = new QLabel("keep", central);
  labelMixed->setProperty(kTagProperty, "102abc");
  auto* tipped = new QPushButton("x", central);
  tipped->setToolTip("1041");
  auto* tabs = new QTabWidget(central);
  tabs->addTab(new QWidget, "t");
  // A tab keeps its caption key in its tab data and its tip key in its tool tip.
  tabs->tabBar()->setTabData(0, "1800");
  tabs->setTabToolTip(0, "1801");

  ApplyLanguageToForm(&window);
  EXPECT_EQ(window.windowTitle(), "Language");
  EXPECT_EQ(window.font().family(), "DejaVu Sans");
  EXPECT_EQ(window.font().pointSize(), 13);
  // Controls are checked as well as the window: the pass gives the window's font to each of them.
  EXPECT_EQ(pushes[0]->font().pointSize(), 13) << "controls take the window's font";
  EXPECT_EQ(file->title(), "New");
  EXPECT_EQ(item->text(), "New");
  // The translated action no longer holds its key as text, so the key is kept in the Tag, and the
  // next pass reads it from there.
  EXPECT_EQ(item->property(kTagProperty).toString(), "1001") << "the key moved into the Tag";
  EXPECT_EQ(plain->text(), "Plain");
  EXPECT_EQ(tool->toolTip(), "Read");
  for (size_t i = 0; i < pushes.size(); ++i)
    EXPECT_EQ(pushes[i]->text().toStdString(), buttons[i].after) << "Tag " << buttons[i].tag;
  EXPECT_EQ(labelNumber->text(), "Label");
  EXPECT_EQ(labelMixed->text(), "keep") << "a label needs a whole number";
  EXPECT_EQ(tipped->toolTip(), "Read");
  EXPECT_EQ(tabs->tabText(0), "Tab one");
  EXPECT_EQ(tabs->tabToolTip(0), "Tab tip");

  // The other language: captions and tool tips follow; a font it lacks is the English file's.
  gLangPath = "\\language\\b.ini";
  // Works only because the first pass moved "1001" into the Tag: the action's text is now "New",
  // which is no key.
  ApplyLanguageToForm(&window);
  EXPECT_EQ(window.windowTitle(), "语言");
  // b.ini has no key 21, so the size is the one the English file, LangPathOf(1), gives.
  EXPECT_EQ(window.font().pointSize(), std::stoi(LangFileText(LangPathOf(1), "OTHER", "21")));
  EXPECT_EQ(item->text(), "新建");
  EXPECT_EQ(tool->toolTip(), "读取");
  EXPECT_EQ(tipped->toolTip(), "读取");
  EXPECT_EQ(pushes[0]->text(), "Zwölf");
  EXPECT_EQ(labelNumber->text(), "标签");
  EXPECT_EQ(tabs->tabText(0), "页一");
  EXPECT_EQ(tabs->tabToolTip(0), "页提示");

  // A missing file: the keyed captions come from English, nothing fails.
  gLangPath = "\\language\\none.ini";
  // With no file at gLangPath the captions come from the English file, which gives "&New", not the
  // "New" of a.ini; "Plain" has no key and is left alone.
  ApplyLanguageToForm(&window);
  EXPECT_EQ(item->text(), "&New");
  EXPECT_EQ(plain->text(), "Plain");
}

// Counts the font changes each widget receives while it lives.
class FontChangeCounter : public QObject {
 public:
  // Installed on the application, the filter sees the events of every object, not only those of
  // one window; the destructor removes it before the object dies.
  FontChangeCounter() { qApp->installEventFilter(this); }
  ~FontChangeCounter() override { qApp->removeEventFilter(this); }
  int total = 0;

 protected:
  bool eventFilter(QObject*, QEvent* rEvent) override {
    if (rEvent->type() == QEvent::FontChange) ++total;
    // Returning false only counts the event and lets it reach its target.
    return false;
  }
};

// A window that takes the language font before its controls exist gets the same font from
// the translation pass without any control being given it again; one that takes it after
// has every control changed a second time.
TEST(ApplyLanguage, FontSetBeforeTheControlsReachesNoControlAgain) {
  TempProgramFolder folder;
  LanguageScope scope;
  WriteLangFile(folder, "a.ini", "[OTHER]\n20=DejaVu Sans\n21=13\n102=Twelve\n");
  gLangPath = "\\language\\a.ini";
  auto build = [](QWidget& rForm) {
    auto* box = new QWidget(&rForm);
    auto* push = new QPushButton("x", box);
    push->setProperty(kTagProperty, "102");
    new QLabel("y", box);
    new QComboBox(box);
    return push;
  };

  QWidget early;
  // The font is set before the controls exist, so each control inherits it when created and the
  // translation pass has no font left to change.
  SetLanguageFont(&early);
  QPushButton* push = build(early);
  {
    FontChangeCounter changes;
    ApplyLanguageToForm(&early);
    EXPECT_EQ(changes.total, 0);
  }
  EXPECT_EQ(push->font().family(), "DejaVu Sans");
  EXPECT_EQ(push->font().pointSize(), 13);
  EXPECT_EQ(push->text(), "Twelve");

  QWidget late;
  build(late);
  FontChangeCounter changes;
  ApplyLanguageToForm(&late);
  // The window, the box, the button, the label and the combo box make five; the combo box may have
  // inner widgets of its own, hence at least.
  EXPECT_GE(changes.total, 5) << "the window and each control";
}

TEST(ApplyLanguage, CloseAndHelpCaptions) {
  LanguageScope scope;
  // Fills the Close and Help captions for both languages before any form asks for them; the
  // buttons are found by object name.
  InitCloseCaptions();
  QWidget form;
  auto* close = new QPushButton(&form);
  close->setObjectName("CommandClose");
  auto* help = new QPushButton(&form);
  help->setObjectName("CommandHelp");
  gLanguage = 2;
  SetCloseHelpCaptions(&form);
  EXPECT_EQ(close->text(), "关闭(&C)");
  EXPECT_EQ(help->text(), "帮助(&H)");
  gLanguage = 1;
  SetCloseCaption(&form);
  EXPECT_EQ(close->text(), "&Close");
  SetHelpCaption(&form);
  EXPECT_EQ(help->text(), "&Help");
  // A null form is accepted and changes nothing.
  SetCloseHelpCaptions(nullptr);  // harmless
}

TEST(ApplyLanguage, KeyReading) {
  // WholeKey needs the whole trimmed text to be a positive number, and LeadingKey takes its
  // leading digits: "12abc" gives 0 and 12, " 7 " gives 7 and 7, "-3" gives 0 and 0.
  struct Row {
    const char* text;
    int whole;
    int leading;
  } rows[] = {{"12", 12, 12}, {"12abc", 0, 12}, {"", 0, 0},   {"abc", 0, 0},
              {"0", 0, 0},    {" 7 ", 7, 7},    {"-3", 0, 0}, {"1001", 1001, 1001}};
  for (const Row& r : rows) {
    EXPECT_EQ(WholeKey(QString(r.text)), r.whole) << r.text;
    EXPECT_EQ(LeadingKey(r.text), r.leading) << r.text;
  }
  EXPECT_EQ(WholeKey(QVariant()), 0);
}

// --- Splash ---------------------------------------------------------------------------------

struct ManualTimers {
  // Every timer made while this lives runs only when clock.Advance is called, so the splash delays
  // are stepped exactly; the destructor puts Qt timers back for later tests.
  ManualClock clock;
  ManualTimers() { SetTimerFactory([this] { return clock.MakeTimer(); }); }
  ~ManualTimers() { InstallQtTimers(); }
};

TEST(Splash, OpensTheMainWindowAfterTheDelay) {
  TempProgramFolder folder;
  LanguageScope scope;
  ManualTimers timers;
  gLanguage = 1;
  int opened = 0;
  // The callback stands for opening the main window; opened counts how many times it runs.
  frmSplash splash([&] { ++opened; });
  splash.show();
  EXPECT_TRUE(splash.HasPicture());
  EXPECT_TRUE(splash.TimerEnabled());
  EXPECT_EQ(splash.size(), QSize(480, 300));
  ShotAsShown(&splash, "splash_english");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&splash, &escape);
  EXPECT_TRUE(splash.isVisible()) << "Escape does not close the splash";
  // 1999 ms opens nothing and 1 ms more opens it, so the delay is exactly 2000 ms.
  timers.clock.Advance(1999);
  EXPECT_EQ(opened, 0);
  timers.clock.Advance(1);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.TimerEnabled());
  // The timer is off and the window is hidden, and a click after that must not open a second main
  // window.
  splash.picLogo_Click();  // a late click opens nothing more
  timers.clock.Advance(5000);
  EXPECT_EQ(opened, 1);
}

TEST(Splash, ClickOpensAtOnce) {
  TempProgramFolder folder;
  LanguageScope scope;
  ManualTimers timers;
  gLanguage = 2;
  int opened = 0;
  frmSplash splash([&] { ++opened; });
  splash.show();
  // Language 2 takes the picture StartC.jpg from the program folder.
  EXPECT_EQ(frmSplash::PicturePath(2), folder.File("\\StartC.jpg"));
  ShotAsShown(&splash, "splash_chinese");
  QPointF at(10, 10);
  // A left press followed by its release on picLogo is the click, sent directly to the picture.
  QMouseEvent press(QEvent::MouseButtonPress, at, splash.picLogo->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, splash.picLogo->mapToGlobal(at),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(splash.picLogo, &press);
  QApplication::sendEvent(splash.picLogo, &release);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(splash.isVisible());
  timers.clock.Advance(2000);
  EXPECT_EQ(opened, 1) << "the timer was switched off";
}

TEST(Splash, MissingPictureGivesAPlainWindow) {
  TempProgramFolder folder;
  LanguageScope scope;
  ManualTimers timers;
  // The English picture is missing and the Chinese one is three bytes that are no picture, so each
  // language meets a different failure.
  fs::remove(folder.File("\\StartE.jpg"));
  WriteBytes(folder.File("\\StartC.jpg"), {1, 2, 3});  // not a picture
  for (int language : {1, 2}) {
    gLanguage = language;
    int opened = 0;
    frmSplash splash([&] { ++opened; });
    splash.show();
    EXPECT_FALSE(splash.HasPicture());
    // Even without a picture the window keeps a size, and the main window still opens after 2000
    // ms.
    EXPECT_FALSE(splash.size().isEmpty());
    if (language == 1) ShotAsShown(&splash, "splash_no_picture");
    timers.clock.Advance(2000);
    EXPECT_EQ(opened, 1);
  }
}

// Whatever stands in place of the picture other than a regular file of a splash's size is
// refused at once: the splash shows its plain window and opens the main window as usual, and
// the entry is left as it is.
TEST(Splash, APictureThatIsNoRegularFileOrTooLargeIsRefusedWithoutWaiting) {
  TempProgramFolder folder;
  LanguageScope scope;
  ManualTimers timers;
  gLanguage = 1;
  const std::string path = folder.File("\\StartE.jpg");
  // The Chinese picture is a whole picture, copied and then padded to make the too-large case.
  const std::string copy = folder.File("\\StartC.jpg");  // a whole picture for the large case
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<bool()> leftAsItIs;
  } cases[] = {
      {"a FIFO", [&] { ASSERT_TRUE(test::MakeFifo(path)); }, [&] { return fs::is_fifo(path); }},
      {"a folder", [&] { fs::create_directory(path); }, [&] { return fs::is_directory(path); }},
      {"a link loop", [&] { ASSERT_TRUE(test::MakeLinkLoop(path)); }, [&] { return test::IsLinkLoop(path); }},
      {"a picture followed by 64 MB",
       [&] {
         fs::copy_file(copy, path);
         // 64u << 20 is 67108864 bytes; resize_file pads the copied picture with zero bytes.
         fs::resize_file(path, 64u << 20);
       },
       [&] { return fs::file_size(path) == 64u << 20; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case builds its own kind of entry at the same path, so what the last case left is
    // removed first.
    fs::remove(path);
    c.make();
    int opened = 0;
    {
      // Fired being true is read as the splash having waited on the entry; a FIFO with no writer
      // would hold an open for reading.
      test::FifoWatch watch({path});
      frmSplash splash([&] { ++opened; });
      EXPECT_FALSE(watch.Fired()) << "the splash waited on the picture";
      EXPECT_FALSE(splash.HasPicture());
      splash.show();
      timers.clock.Advance(2000);
    }
    EXPECT_EQ(opened, 1);
    // The refused entry must still be of the kind the case made, so the splash neither removed nor
    // replaced it.
    EXPECT_TRUE(c.leftAsItIs());
    fs::remove(path);
  }
}

// --- Language dialog ------------------------------------------------------------------------

TEST(LanguageDialog, OkSwitchesAndCancelKeeps) {
  TempProgramFolder folder;
  LanguageScope scope;
  gLanguage = 1;
  gLangPath = LangPathOf(1);
  // Help is marked ready with the English help file, so the OK test can see that it is changed.
  gHelpReady = true;
  gHelpFile = HelpFileOf(1);

  // An open window with a keyed label, and one with its own reload.
  QWidget open;
  auto* label = new QLabel(&open);
  label->setProperty(kTagProperty, "1503");
  open.show();
  // Translates the open window once in English, so the OK test can see it translated again.
  ApplyLanguageToForm(&open);
  EXPECT_EQ(label->text(), "Language");
  ReloadingWindow main;
  main.show();

  {
    FrmLanguage dialog;
    EXPECT_EQ(dialog.windowTitle(), "Language");
    EXPECT_EQ(dialog.Label1->text(), "Language");
    EXPECT_EQ(dialog.CommandOK->text(), "OK");
    EXPECT_EQ(dialog.CommandCancel->text(), "Cancel");
    ASSERT_EQ(dialog.Combo1->count(), 2);
    EXPECT_EQ(dialog.Combo1->itemText(0), "English");
    EXPECT_EQ(dialog.Combo1->currentIndex(), 0);
    dialog.show();
    ShotAsShown(&dialog, "language_english");
    dialog.Combo1->setCurrentIndex(1);
    // Cancel with the second language chosen must change no global state and touch no window.
    dialog.CommandCancel_Click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
  EXPECT_EQ(gLanguage, 1);
  EXPECT_EQ(gLangPath, "\\language\\english.ini");
  EXPECT_EQ(label->text(), "Language");
  EXPECT_EQ(main.reloads, 0);

  {
    FrmLanguage dialog;
    dialog.show();
    dialog.Combo1->setCurrentIndex(1);
    // OK with index 1 switches to the second language: the globals, the help file, every open
    // window and each reload method.
    dialog.CommandOK_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(gLanguage, 2);
  EXPECT_EQ(gLangPath, "\\language\\chinese.ini");
  EXPECT_EQ(gHelpFile, folder.File("\\TQ_406NC.chm"));
  EXPECT_EQ(label->text(), "语言") << "open windows are translated again";
  EXPECT_EQ(main.reloads, 1) << "a window with its own reload runs it";

  // A new dialog opens at the current language and shows its captions in it.
  FrmLanguage chinese;
  EXPECT_EQ(chinese.Combo1->currentIndex(), 1) << "opens with the current language";
  EXPECT_EQ(chinese.CommandOK->text(), "确定");
  chinese.show();
  ShotAsShown(&chinese, "language_chinese");
}

// --- About dialog ---------------------------------------------------------------------------

struct SysInfoScope {
  // Puts the system information hooks back to nullptr at the end of the test, so later tests use
  // the usual ones.
  ~SysInfoScope() { SetSysInfoHooks(nullptr, nullptr); }
};

TEST(AboutDialog, TextsAndVersion) {
  TempProgramFolder folder;
  LanguageScope scope;
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangPath = LangPathOf(language);
    frmAbout about;
    // "About" with this program's model name, in both languages.
    EXPECT_EQ(about.windowTitle().toStdString(), "关于 " + gModelName);
    EXPECT_TRUE(about.windowTitle().contains("406N"));
    EXPECT_EQ(about.lblTitle->text(), "TQ_406N");
    // The version label is text 2200 followed by the version that ProgramVersionText returns at
    // the end.
    EXPECT_EQ(about.lblVersion->text().toStdString(), GetLangText(2200) + " 2.0.0");
    EXPECT_EQ(about.lblDisclaimer->text().toStdString(), GetLangText(2100));
    EXPECT_EQ(about.lblDescription->text().toStdString(), GetLangText(2101));
    EXPECT_EQ(about.cmdOK->text().toStdString(), GetLangText(101));
    EXPECT_EQ(about.cmdSysInfo->text().toStdString(), GetLangText(1036));
    about.show();
    ShotAsShown(&about, language == 1 ? "about_english" : "about_chinese");
    // OK hides the dialog.
    about.cmdOK_Click();
    EXPECT_FALSE(about.isVisible());
  }
  EXPECT_EQ(ProgramVersionText(), "2.0.0");
}

TEST(AboutDialog, SystemInformationViewer) {
  TempProgramFolder folder;
  SysInfoScope scope;
  std::vector<std::string> started;
  frmAbout about;
  about.show();

  // The first hook gives the viewer's path and the second starts it; an empty path means no
  // viewer, so a message is shown and nothing is started.
  SetSysInfoHooks([] { return std::string(); }, [&](const std::string& r) {
    started.push_back(r);
    return true;
  });
  {
    UiScript ui;
    ui.ExpectMessage("此时系统信息不可用");
    about.cmdSysInfo_Click();
    // The message has only an OK button.
    EXPECT_EQ(ui.MessageRequests().at(0).style, kMsgOkOnly);
  }
  // Failing to find the viewer does not close the dialog.
  EXPECT_TRUE(about.isVisible()) << "the dialog stays open";
  EXPECT_TRUE(started.empty());

  // With a path found and started, the dialog shows no message and starts that exact path once.
  SetSysInfoHooks([] { return std::string("/usr/bin/viewer"); }, [&](const std::string& r) {
    started.push_back(r);
    return true;
  });
  {
    UiScript ui;  // no message
    about.cmdSysInfo_Click();
  }
  EXPECT_EQ(started, std::vector<std::string>{"/usr/bin/viewer"});

  // A viewer that is found but fails to start gives the same message as one that is not found.
  SetSysInfoHooks([] { return std::string("/usr/bin/viewer"); },
                     [](const std::string&) { return false; });
  {
    UiScript ui;
    ui.ExpectMessage("此时系统信息不可用");
    about.cmdSysInfo_Click();
  }
}

}  // namespace
}  // namespace tq

#include "core_ui_test.moc"
