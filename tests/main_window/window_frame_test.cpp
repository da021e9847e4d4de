// The window frame: position kept in the settings store, layout, splitter, bar toggles,
// the commit of an open cell editor before every command, and the help window.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <map>

#include "channel_editors/ui/frm_ch_batch.h"
#include "function_settings/ui/frm_option.h"
#include "main_window/ui/help_window.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "main_window_fixture.h"
#include "support/user_input.h"
#include "support/screenshot.h"

namespace tq::test {

namespace {

void StorePosition(const char* rLeft, const char* rTop, const char* rWidth, const char* rHeight) {
  SaveSetting("TQ_406N", "Settings", "MainLeft", rLeft);
  SaveSetting("TQ_406N", "Settings", "MainTop", rTop);
  SaveSetting("TQ_406N", "Settings", "MainWidth", rWidth);
  SaveSetting("TQ_406N", "Settings", "MainHeight", rHeight);
}

std::string Stored(const char* rKey) { return GetSetting("TQ_406N", "Settings", rKey, "(none)"); }

void Mouse(QWidget* rWidget, QEvent::Type rType, int rX) {
  QPointF at(rX, 5);
  QMouseEvent event(rType, at, rWidget->mapToGlobal(at), Qt::LeftButton,
                    rType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(rWidget, &event);
}

// Screens as a user may have them: available areas less a task bar or a top panel.
const QList<QRect> kDesk = {QRect(0, 0, 1920, 1200)};
const QList<QRect> kScreen1280 = {QRect(0, 0, 1280, 984)};   // 1280 x 1024, task bar below
const QList<QRect> kScreen1024 = {QRect(0, 24, 1024, 744)};  // 1024 x 768, panel above
const QList<QRect> kTwoScreens = {QRect(0, 0, 1280, 984), QRect(1280, 0, 1920, 1040)};
const QMargins kFrame(4, 28, 4, 4);  // title bar and borders

}  // namespace

struct PositionCase {
  const char* name;
  QList<QRect> screens;
  std::vector<const char*> stored;  // left, top, width, height; empty: nothing stored
  QRect outer;                      // the whole window, frame included, in pixels
};

class WindowPositionCases : public MainWindowTest, public ::testing::WithParamInterface<PositionCase> {};

// The window's place from the store: the frame's left and top, the inside's width and height.
// At first start the whole window fills the available area; a place off every screen is
// brought back onto the screen it overlaps most (else the primary), no larger than it. Once
// shown, the whole frame lies on the screens and the status bar is in sight.
TEST_P(WindowPositionCases, RestoredFromTheSettingsStoreOntoTheScreens) {
  const PositionCase& c = GetParam();
  PlayScreens(c.screens, kFrame);
  if (!c.stored.empty()) StorePosition(c.stored[0], c.stored[1], c.stored[2], c.stored[3]);
  frmMain& w = Window();
  EXPECT_EQ(w.geometry().marginsAdded(kFrame), c.outer);
  w.show();
  QApplication::processEvents();
  QRegion screens;
  for (const QRect& area : c.screens) screens += area;
  EXPECT_TRUE((QRegion(w.geometry().marginsAdded(kFrame)) - screens).isEmpty());
  EXPECT_TRUE((QRegion(w.frameGeometry()) - screens).isEmpty());  // the headless frame too
  ASSERT_TRUE(w.sbStatusBar->isVisible());
  const QRect status(w.sbStatusBar->mapToGlobal(QPoint(0, 0)), w.sbStatusBar->size());
  EXPECT_TRUE((QRegion(status) - screens).isEmpty());
  EXPECT_GE(status.height(), 10);
  if (c.stored.empty() && c.screens.size() == 1) {
    const QRect whole = c.screens == kScreen1280 ? QRect(0, 0, 1280, 1024) : QRect(0, 0, 1024, 768);
    ShotOfScreen(QString("window_") + c.name, whole, c.screens[0], {&w}, kFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Store, WindowPositionCases,
    ::testing::Values(
        PositionCase{"FirstStart1280x1024", kScreen1280, {}, QRect(0, 0, 1280, 984)},
        PositionCase{"FirstStart1024x768", kScreen1024, {}, QRect(0, 24, 1024, 744)},
        PositionCase{"Stored", kScreen1280, {"1500", "750", "13500", "9000"}, QRect(100, 50, 908, 632)},
        PositionCase{"NotNumbers", kDesk, {"x", "", "wide", "9000"}, QRect(0, 0, 1920, 632)},
        PositionCase{"TooNarrow", kDesk, {"0", "0", "1500", "6000"}, QRect(0, 0, 208, 432)},
        // A second screen that is still there keeps the window, also across both screens.
        PositionCase{"OnTheSecondScreen", kTwoScreens, {"22500", "1500", "15000", "9000"}, QRect(1500, 100, 1008, 632)},
        PositionCase{"AcrossTwoScreens", kTwoScreens, {"15000", "1500", "15000", "9000"}, QRect(1000, 100, 1008, 632)},
        // The second screen unplugged: back onto the one left.
        PositionCase{"SecondScreenGone", kScreen1280, {"22500", "1500", "15000", "9000"}, QRect(272, 100, 1008, 632)},
        PositionCase{"LeftOfEveryScreen", kScreen1024, {"-30000", "-3000", "9000", "6000"}, QRect(0, 24, 608, 432)},
        PositionCase{"BelowTheScreen", kScreen1024, {"1500", "15000", "9000", "6000"}, QRect(100, 336, 608, 432)},
        // Stored on a larger screen, now on a smaller one: as large as the screen allows.
        PositionCase{"LargerThanTheScreen", kScreen1024, {"0", "0", "19200", "15000"}, QRect(0, 24, 1024, 744)},
        PositionCase{"PartlyOffTheScreen", kScreen1280, {"12000", "9000", "13500", "9000"}, QRect(372, 352, 908, 632)}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// A window system that tells the frame only once the window is shown: the window that then
// reaches off the screen is brought onto it.
TEST_F(MainWindowTest, AFrameKnownOnlyOnceShownIsBroughtOntoTheScreen) {
  SetScreenSource({[] { return kScreen1024; },
                   [](const QWidget* rWindow) { return rWindow && rWindow->isVisible() ? kFrame : QMargins(); }});
  frmMain& w = Window();
  EXPECT_EQ(w.geometry(), kScreen1024[0]);
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.geometry().marginsAdded(kFrame), kScreen1024[0]);
}

TEST_F(MainWindowTest, ClosingStoresThePositionUnlessMinimized) {
  StorePosition("15", "30", "12000", "9000");
  {
    frmMain& w = Window();
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(Stored("MainWidth"), "12000");
    DropWindow();
  }
  frmMain& w = Window();
  w.move(30, 45);
  w.resize(1000, 700);
  EXPECT_TRUE(w.close());
  EXPECT_EQ(Stored("MainLeft"), "450");
  EXPECT_EQ(Stored("MainTop"), "675");
  EXPECT_EQ(Stored("MainWidth"), "15000");
  EXPECT_EQ(Stored("MainHeight"), "10500");
  EXPECT_FALSE(ReadBytes(StorePath() + "/TQ_406N.ini").empty());
  // "\Setting.ini" is written on the way out.
  EXPECT_EQ(ReadBytes(ProgramPath() + "/Setting.ini").size(), 8u);
}

// Settings that cannot be written on the way out (the window's place in the store, the feature
// switches) are told while the window closes, still on the screen: each file once, with the
// reason. The window closes all the same.
TEST_F(MainWindowTest, ClosingTellsEachSettingsFileThatCannotBeWrittenBeforeTheWindowGoes) {
  frmMain& w = Window();
  w.show();
  WriteBytes(StorePath() + "/blocked", {1});  // the store's folder cannot be made under a file
  SetSettingsStoreFolder(StorePath() + "/blocked/store");
  gFunEnable[3] = gFunEnable[3] ? 0 : 1;  // changed: written on the way out
  SetWriteFaultHook([](const std::string& rPath) { return rPath.ends_with("Setting.ini"); });
  std::vector<std::string> shown;
  bool shownWhileOnScreen = true;
  UiHandler handler;
  handler.message = [&](const MessageRequest& rRequest) {
    shown.push_back(rRequest.text);
    shownWhileOnScreen = shownWhileOnScreen && w.isVisible();
    return int(kAnswerOk);
  };
  UiHandler previous = SetUiHandler(std::move(handler));
  InstallFileTellers();  // a new run
  const bool closed = w.close();
  SetUiHandler(std::move(previous));
  SetWriteFaultHook(nullptr);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(shownWhileOnScreen);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find("The settings file TQ_406N.ini cannot be written"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("/blocked/store/TQ_406N.ini: cannot be written"), std::string::npos) << shown[0];
  EXPECT_NE(shown[1].find("The settings file Setting.ini cannot be written"), std::string::npos) << shown[1];
  EXPECT_NE(shown[1].find(ProgramPath() + "/Setting.ini: Input/output error"), std::string::npos) << shown[1];
}

// Counts the font changes each object receives.
class FontChanges : public QObject {
 public:
  FontChanges() { qApp->installEventFilter(this); }
  ~FontChanges() override { qApp->removeEventFilter(this); }
  int Most() const {
    int most = 0;
    for (const auto& [object, count] : mCounts) most = std::max(most, count);
    return most;
  }
  size_t Objects() const { return mCounts.size(); }

 protected:
  bool eventFilter(QObject* rObject, QEvent* rEvent) override {
    if (rEvent->type() == QEvent::FontChange) ++mCounts[rObject];
    return false;
  }

 private:
  std::map<QObject*, int> mCounts;
};

// The main window takes the language font before its controls exist: no control is given a
// font twice while the window is built. Once built, with the language file read, opening
// the options dialog or the batch editor reads no file.
TEST_F(MainWindowTest, BuiltWithOneFontPassAndDialogsReadNoFile) {
  const std::string language = ProgramFile(gLangPath);
  std::filesystem::last_write_time(language, std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
  ForgetParsedIniFiles();
  const size_t opens = IniFileOpenCount(language);
  {
    FontChanges changes;
    Window();
    EXPECT_LE(changes.Most(), 1) << "over " << changes.Objects() << " objects";
  }
  EXPECT_EQ(Window().font().family(), "DejaVu Sans");
  EXPECT_EQ(Window().MSFlexGrid1[0]->font().family(), "DejaVu Sans");
  EXPECT_EQ(IniFileOpenCount(language) - opens, 1u);
  {
    FrmOption dialog(&Window());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Function Options");
  }
  EXPECT_EQ(IniFileOpenCount(language) - opens, 1u) << "the options dialog read the file";
  {
    FrmCHBatch dialog(&Window());
    EXPECT_FALSE(dialog.windowTitle().isEmpty());
  }
  EXPECT_EQ(IniFileOpenCount(language) - opens, 1u) << "the batch editor read the file";
}

TEST_F(MainWindowTest, LayoutSplitterAndBars) {
  StorePosition("0", "0", "18000", "12000");  // 1200 x 800 pixels
  frmMain& w = Window();
  w.show();
  QApplication::processEvents();
  // The tree starts at least 2400 twips wide and wide enough to show every node's text
  // whole; the grids lie 30 twips right of it, all three on top of each other.
  const int treeWidth = w.tvTreeView->width();
  EXPECT_GE(treeWidth, 160);
  EXPECT_EQ(w.tvTreeView->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(w.imgSplitter->x(), treeWidth);
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(Grid(g).x(), treeWidth + 2);
    EXPECT_EQ(Grid(g).y(), w.tvTreeView->y());
    EXPECT_EQ(Grid(g).height(), w.tvTreeView->height() - 2);
  }
  // Dragging: the bar stops at 30 twips on the left and at half the window on the right,
  // and the layout changes only on release.
  Mouse(w.imgSplitter, QEvent::MouseButtonPress, 0);
  EXPECT_TRUE(w.picSplitter->isVisible());
  Mouse(w.imgSplitter, QEvent::MouseMove, -500);
  EXPECT_EQ(w.picSplitter->x(), 2);
  Mouse(w.imgSplitter, QEvent::MouseMove, 2000);
  EXPECT_EQ(w.picSplitter->x(), w.centralWidget()->width() / 2);
  EXPECT_EQ(w.tvTreeView->width(), treeWidth);
  Mouse(w.imgSplitter, QEvent::MouseButtonRelease, 2000);
  EXPECT_FALSE(w.picSplitter->isVisible());
  EXPECT_EQ(w.tvTreeView->width(), w.centralWidget()->width() / 2);
  // A narrow window keeps the channel grid at its least width, reaching past the edge.
  w.resize(700, 800);
  QApplication::processEvents();
  EXPECT_EQ(Grid(0).width(), 763);
  // Hiding the tool bar and the status bar makes the tree taller; showing them again undoes it.
  int treeHeight = w.tvTreeView->height();
  w.MnuViewToolBar_Click();
  w.MnuViewStatusBar_Click();
  QApplication::processEvents();
  EXPECT_FALSE(w.MnuViewToolBar->isChecked());
  EXPECT_TRUE(w.tbToolBar->isHidden());
  EXPECT_TRUE(w.sbStatusBar->isHidden());
  EXPECT_GT(w.tvTreeView->height(), treeHeight);
  w.MnuViewToolBar_Click();
  w.MnuViewStatusBar_Click();
  QApplication::processEvents();
  EXPECT_EQ(w.tvTreeView->height(), treeHeight);
}

TEST_F(MainWindowTest, EveryCommandFirstClosesTheOpenCellEditor) {
  frmMain& w = Window();
  UiScript script;
  script.ExpectFileDialog(std::nullopt, true);  // Save of untitled data asks for a name
  QAction* commands[] = {w.mnuEditCH_Limit, w.MnuViewStatusBar, w.ToolButton("TSaveFile")};
  for (QAction* command : commands) {
    SCOPED_TRACE(command->objectName().toStdString());
    w.ComboPower->show();
    command->trigger();
    EXPECT_TRUE(w.ComboPower->isHidden());
  }
}

TEST_F(MainWindowTest, F1OnAHighlightedMenuItemOpensItsHelpTopic) {
  frmMain& w = Window();
  UiScript script;
  script.ExpectHelp("TQ_406NE.chm", 102);
  w.mnuFile->setActiveAction(w.mnuFileOpen);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w.mnuFile, &f1);
}

TEST_F(MainWindowTest, HelpCommandAsksForTheFileOfTheLanguage) {
  frmMain& w = Window();
  UiScript script;
  script.ExpectHelp("TQ_406NE.chm", 0);
  w.MnuHelpContent_Click();
  gLanguage = 2;
  script.ExpectHelp("TQ_406NC.chm", 0);
  w.MnuHelpContent_Click();
  gLanguage = 1;
}

struct HelpCase {
  const char* file;
  int topic;
  const char* page;
  const char* text;
};

class HelpWindowCases : public MainWindowTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpWindowCases, OpensTheTopicOfTheCompiledFile) {
  const HelpCase& c = GetParam();
  HelpWindow help;
  ASSERT_TRUE(help.ShowTopic(ProgramFile(c.file), c.topic));
  EXPECT_EQ(help.CurrentPage().toStdString(), c.page);
  EXPECT_TRUE(help.Browser()->toPlainText().contains(QString::fromUtf8(c.text)))
      << help.Browser()->toPlainText().left(200).toStdString();
  // One contents entry for each page the help file's table of contents lists.
  const std::string language = std::string(c.file).find("NC") != std::string::npos ? "chinese" : "english";
  const std::vector<uint8_t> toc = ReadBytes(ProgramPath() + "/help/" + language + "/toc.hhc");
  EXPECT_EQ(help.Contents()->count(), QByteArray(reinterpret_cast<const char*>(toc.data()), qsizetype(toc.size())).count("<li>"));
  EXPECT_GE(help.Contents()->count(), 6);
  // The contents mark the page shown.
  ASSERT_NE(help.Contents()->currentItem(), nullptr);
  EXPECT_EQ(help.Contents()->currentItem()->data(Qt::UserRole).toString(), help.CurrentPage().section('#', 0, 0));
  // Every title of the contents reads whole.
  help.show();
  QApplication::processEvents();
  EXPECT_EQ(help.Contents()->horizontalScrollBar()->maximum(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, HelpWindowCases,
                         ::testing::Values(HelpCase{"\\TQ_406NE.chm", 0, "index.html", "programming software"},
                                           HelpCase{"\\TQ_406NE.chm", 102, "file.html#open", "Unknown file!"},
                                           HelpCase{"\\TQ_406NE.chm", 99999, "index.html", "navigation tree"},
                                           HelpCase{"\\TQ_406NC.chm", 0, "index.html", "写频软件"},
                                           HelpCase{"\\TQ_406NC.chm", 401, "radio.html#read", "读取"},
                                           HelpCase{"\\TQ_406NE.chm", 3412, "two_tone.html#calls", "Emptying the first tone"},
                                           HelpCase{"\\TQ_406NC.chm", 3300, "dtmf.html", "遥毙码"},
                                           HelpCase{"\\TQ_406NE.chm", 3200, "options.html", "Scrambler"},
                                           HelpCase{"\\TQ_406NC.chm", 3608, "alert.html#channel", "紧急信道"},
                                           HelpCase{"\\TQ_406NE.chm", 3540, "five_tone.html#usertones", "288.5"},
                                           HelpCase{"\\TQ_406NC.chm", 3501, "five_tone.html#ownid", "本机ID"},
                                           HelpCase{"\\TQ_406NE.chm", 8100, "print.html", "print list"},
                                           HelpCase{"\\TQ_406NC.chm", 8100, "print.html", "打印列表"},
                                           HelpCase{"\\TQ_406NE.chm", 900, "test_data.html", "alignment values"},
                                           HelpCase{"\\TQ_406NC.chm", 900, "test_data.html", "调校值"}));

// A link followed inside a page marks the linked page in the contents, as a contents entry
// does; a page the contents do not list marks none.
TEST_F(MainWindowTest, TheContentsFollowTheLinksOfAPage) {
  HelpWindow help;
  ASSERT_TRUE(help.ShowTopic(ProgramFile("\\TQ_406NE.chm"), 0));
  help.show();
  QApplication::processEvents();
  PressKey(help.Browser(), Qt::Key_Tab);  // the first link: "File commands"
  PressKey(help.Browser(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(help.CurrentPage().toStdString(), "file.html");
  ASSERT_NE(help.Contents()->currentItem(), nullptr);
  EXPECT_EQ(help.Contents()->currentItem()->text().toStdString(), "File commands");
  help.Browser()->setSource(QUrl("chm:/context.map"));
  EXPECT_EQ(help.Contents()->currentItem(), nullptr);
}

// Escape closes the help window from its contents list, its page and the window itself.
TEST_F(MainWindowTest, EscapeClosesTheHelpWindow) {
  for (int target = 0; target < 3; ++target) {
    SCOPED_TRACE(target);
    auto* help = new HelpWindow;
    QPointer<HelpWindow> alive(help);
    ASSERT_TRUE(help->ShowTopic(ProgramFile("\\TQ_406NE.chm"), 0));
    help->show();
    QApplication::processEvents();
    QWidget* targets[] = {help->Contents(), help->Browser(), help};
    PressKey(targets[target], Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    delete alive.data();
  }
}

TEST_F(MainWindowTest, MissingHelpFileIsReported) {
  HelpWindow help;
  UiScript script;
  script.ExpectMessage("help file cannot be opened");
  EXPECT_FALSE(help.ShowTopic(ProgramFile("\\missing.chm"), 0));
}

// A topic opened at a place of its page (a heading of the 5-Tone page, in both languages)
// shows that heading at the top of the view with the space above it that a heading at the top
// of a page has, never scrolled past it, as far as the page reaches; and it stays so when the
// window is narrowed or widened after it opened.
TEST_F(MainWindowTest, ATopicOpensWithItsHeadingAtTheTop) {
  for (const char* file : {"\\TQ_406NE.chm", "\\TQ_406NC.chm"})
    for (int topic : {3501, 3528, 3540})
      for (QSize size : {QSize(760, 540), QSize(360, 300)}) {
        SCOPED_TRACE(std::string(file) + " " + std::to_string(topic) + " " + std::to_string(size.width()));
        HelpWindow help;
        help.resize(size);
        ASSERT_TRUE(help.ShowTopic(ProgramFile(file), topic));
        help.show();
        for (int width : {size.width(), size.width() + 41, size.width()}) {
          help.resize(width, size.height());
          QApplication::processEvents();
          QTextBrowser* page = help.Browser();
          const QString place = page->source().fragment();
          QTextBlock heading = page->document()->begin();
          auto named = [&](const QTextBlock& rBlock) {
            for (auto part = rBlock.begin(); !part.atEnd(); ++part)
              if (part.fragment().charFormat().anchorNames().contains(place)) return true;
            return false;
          };
          while (heading.isValid() && !named(heading)) heading = heading.next();
          ASSERT_TRUE(heading.isValid()) << "no place " << place.toStdString();
          const int space = qRound(heading.blockFormat().topMargin());
          EXPECT_GT(space, 0);
          const int shownAt = page->cursorRect(QTextCursor(heading)).top();
          QScrollBar* scroll = page->verticalScrollBar();
          if (scroll->value() < scroll->maximum()) {
            EXPECT_EQ(shownAt, space) << "the heading is not at the top";
            EXPECT_EQ(page->cursorForPosition(QPoint(4, space + 1)).block().blockNumber(), heading.blockNumber());
          } else {
            EXPECT_GE(shownAt, space) << "scrolled past the heading";
            EXPECT_LT(shownAt, page->viewport()->height());
          }
        }
      }
}

}  // namespace tq::test
