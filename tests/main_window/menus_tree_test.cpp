// The navigation tree, the menus and the tool bar: nodes and items, their order, captions
// and the feature flags that show or hide them.
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <functional>
#include <map>
#include <set>
#include <QMenuBar>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "core/list_access.h"
#include "core/ui/apply_language.h"
#include "main_window_fixture.h"
#include "support/screenshot.h"
#include "support/user_input.h"

namespace tq::test {

namespace {

std::vector<std::string> TreeKeys(QTreeWidget* rTree) {
  std::vector<std::string> keys;
  std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* rItem) {
    keys.push_back(rItem->data(0, Qt::UserRole).toString().toStdString());
    for (int i = 0; i < rItem->childCount(); ++i) walk(rItem->child(i));
  };
  for (int i = 0; i < rTree->topLevelItemCount(); ++i) walk(rTree->topLevelItem(i));
  return keys;
}

QTreeWidgetItem* NodeOf(QTreeWidget* rTree, const QString& rKey) {
  for (QTreeWidgetItemIterator it(rTree); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString() == rKey) return *it;
  return nullptr;
}

std::vector<std::string> ExpandedKeys(QTreeWidget* rTree) {
  std::vector<std::string> keys;
  for (QTreeWidgetItemIterator it(rTree); *it; ++it)
    if ((*it)->isExpanded()) keys.push_back((*it)->data(0, Qt::UserRole).toString().toStdString());
  return keys;
}

}  // namespace

struct FlagCase {
  int16_t testDataOn;
  bool scan;
  bool alert;
  bool help;
  std::vector<std::string> tree;
};

class TreeAndMenuFlags : public MainWindowTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(TreeAndMenuFlags, NodesAndItemsFollowTheFlags) {
  const FlagCase& c = GetParam();
  gTestDataOn = c.testDataOn;
  gScanMenuOn = c.scan;
  gAlertMenuOn = c.alert;
  gHelpReady = c.help;
  frmMain& w = Window();
  EXPECT_EQ(TreeKeys(w.tvTreeView), c.tree);
  EXPECT_EQ(ExpandedKeys(w.tvTreeView), (std::vector<std::string>{"N0", "N1"}));
  // Node texts: the model name, "CH", then the language key of each node.
  const std::map<std::string, int> textKeys = {
      {"N100", 5070}, {"N101", 5071}, {"N102", 5072}, {"N103", 5073}, {"N4", 5021}, {"N5", 5023},
      {"N6", 5024},   {"N7", 5025},   {"N10", 2400},  {"N11", 2600},  {"N8", 5804}, {"N15", 3300},
      {"N9", 5028},   {"N14", 8000}};
  for (QTreeWidgetItemIterator it(w.tvTreeView); *it; ++it) {
    std::string key = (*it)->data(0, Qt::UserRole).toString().toStdString();
    QString text = key == "N0" ? QString::fromStdString(gModelName)
                   : key == "N1" ? QString("CH") : LangText(textKeys.at(key));
    EXPECT_EQ((*it)->text(0), text) << key;
    EXPECT_FALSE(text.isEmpty()) << key;
  }
  EXPECT_EQ(w.mnuTestData->isVisible(), c.testDataOn != 0);
  EXPECT_EQ(w.MnuViewScan->isVisible(), c.scan);
  EXPECT_EQ(w.MnuViewAlert->isVisible(), c.alert);
  EXPECT_EQ(w.MnuHelpContent->isVisible(), c.help);
  // Print is always shown; the radio view never, whatever the flags.
  EXPECT_TRUE(w.mnuFilePrint->isVisible());
  EXPECT_TRUE(w.mnuFileBar0->isVisible());
  EXPECT_FALSE(w.MnuViewRadio->isVisible());
  EXPECT_TRUE(w.mnuFileBar1->isVisible());
  gTestDataOn = 0;
  gScanMenuOn = false;
  gAlertMenuOn = true;
  gHelpReady = true;
}

const std::vector<std::string> kBase = {"N0", "N1", "N100", "N101", "N102", "N103", "N4", "N5", "N6", "N7"};
std::vector<std::string> Tree(std::vector<std::string> rTail) {
  std::vector<std::string> keys = kBase;
  keys.insert(keys.end(), rTail.begin(), rTail.end());
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Flags, TreeAndMenuFlags,
    ::testing::Values(
        FlagCase{0, false, true, true, Tree({"N11", "N8", "N15", "N9"})},      // as started
        FlagCase{-1, false, true, true, Tree({"N11", "N8", "N15", "N9", "N14"})},  // factory mode
        FlagCase{0, true, false, false, Tree({"N10", "N8", "N15", "N9"})},
        FlagCase{-1, true, true, true, Tree({"N10", "N11", "N8", "N15", "N9", "N14"})}));

TEST_F(MainWindowTest, MenusInOrderWithTranslatedCaptionsShortcutsAndHelpContexts) {
  frmMain& w = Window();
  std::vector<std::string> menus;
  for (QAction* a : w.menuBar()->actions()) menus.push_back(a->objectName().toStdString());
  EXPECT_EQ(menus, (std::vector<std::string>{"mnuFile", "MnuModel", "mnuEdit", "MnuSet", "mnuPro",
                                             "MnuView", "MnuHelp"}));
  // Every item of every menu, in order: name, caption key, help context, shortcut ("-" for
  // a separator, nesting by indentation).
  std::vector<std::string> items;
  std::function<void(QMenu*, std::string)> walk = [&](QMenu* rMenu, std::string rIndent) {
    for (QAction* a : rMenu->actions()) {
      if (a->isSeparator()) {
        items.push_back(rIndent + a->objectName().toStdString() + " -");
        continue;
      }
      int key = a->property(kTagProperty).toInt();
      SCOPED_TRACE(a->objectName().toStdString());
      EXPECT_EQ(a->text(), LangText(key));
      EXPECT_FALSE(a->text().isEmpty());
      std::string line = rIndent + a->objectName().toStdString() + " " + std::to_string(key) + " " +
                         std::to_string(a->property("HelpContextID").toInt());
      if (!a->shortcut().isEmpty()) line += " " + a->shortcut().toString().toStdString();
      items.push_back(line);
      if (a->menu()) walk(a->menu(), rIndent + "  ");
    }
  };
  for (QAction* a : w.menuBar()->actions()) walk(a->menu(), "");
  const std::vector<std::string> expected = {
      "mnuFileNew 1001 101 Ctrl+N", "mnuFileOpen 1002 102 Ctrl+O", "mnuFileSave 1003 103 Ctrl+S",
      "mnuFileSaveAs 1004 104", "mnuFileBar0 -", "mnuFilePrint 1005 105", "mnuFileBar1 -",
      "mnuFileExit 1006 106",
      "MnuModelInfo 1061 201",
      "mnuEditCH 1011 3100", "  mnuEditCH_Normal 1070 3101", "  mnuEditCH_Limit 1071 3122",
      "  mnuEditCH_Hyper1 1072 3130", "  mnuEditCH_Hyper2 1073 3150", "MnuViewRadio 1022 0",
      "MnuViewSetMode 1021 3200", "MnuViewDTMF 1023 3300", "MnuView2Tone 1024 3400",
      "MnuView5Tone 1025 3500", "MnuViewScan 2401 0", "MnuViewAlert 2601 3600",
      "MnuCommBook 1804 3700", "MnuViewNote 3301 3710", "MnuEMg 1028 3800", "mnuTestData 8001 0",
      "mnuEditBar0 -", "MnuCHBatch 1029 3900",
      "MnuSetCom 1031 501", "MnuSetLanguage 1032 502", "MnuSetInit 1033 503",
      "mnuProRead 1041 401", "MnuProWrite 1042 402", "MnuProPassWord 1043 403",
      "MnuViewToolBar 1026 601", "MnuViewStatusBar 1027 602",
      "MnuHelpContent 1051 801", "MnuHelpAbout 1052 802"};
  EXPECT_EQ(items, expected);
  // The menus' own caption keys and help contexts.
  std::vector<std::string> heads;
  for (QAction* a : w.menuBar()->actions())
    heads.push_back(a->property(kTagProperty).toString().toStdString() + " " +
                    std::to_string(a->property("HelpContextID").toInt()));
  EXPECT_EQ(heads, (std::vector<std::string>{"1000 100", "1060 200", "1010 300", "1030 500", "1040 400",
                                             "1020 600", "1050 800"}));
  EXPECT_EQ(w.mnuFileNew->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(w.mnuFileOpen->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(w.mnuFileSave->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_TRUE(w.MnuViewToolBar->isChecked());
  EXPECT_TRUE(w.MnuViewStatusBar->isChecked());
}

// The letter after "&" in a caption ("&&" is a plain ampersand); 0 for none.
QChar Accelerator(const QString& rText) {
  for (int i = 0; i + 1 < rText.size(); ++i) {
    if (rText[i] != '&') continue;
    if (rText[i + 1] == '&') {
      ++i;
      continue;
    }
    return rText[i + 1].toUpper();
  }
  return QChar();
}

// Every menu, the menu bar included, hidden items included (the factory and feature flags
// show them): in both languages no letter opens two items of one menu.
TEST_F(MainWindowTest, AcceleratorsAreUniqueWithinEachMenuInBothLanguages) {
  frmMain& w = Window();
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangPath = LangPathOf(language);
    w.Form_ReLoad();
    std::function<void(const QString&, const QList<QAction*>&)> check = [&](const QString& rMenu,
                                                                           const QList<QAction*>& rItems) {
      std::map<QChar, QString> used;
      for (QAction* a : rItems) {
        if (a->isSeparator()) continue;
        SCOPED_TRACE(std::to_string(language) + " " + rMenu.toStdString() + ": " + a->text().toStdString());
        const QChar letter = Accelerator(a->text());
        EXPECT_FALSE(letter.isNull());
        auto [it, fresh] = used.emplace(letter, a->text());
        EXPECT_TRUE(fresh) << "also " << it->second.toStdString();
        if (a->menu()) check(a->objectName(), a->menu()->actions());
      }
    };
    check("menu bar", w.menuBar()->actions());
  }
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

TEST_F(MainWindowTest, ToolBarButtonsInOrderWithTips) {
  frmMain& w = Window();
  std::vector<std::string> keys;
  for (QAction* a : w.tbToolBar->actions()) keys.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
  EXPECT_EQ(keys, (std::vector<std::string>{"TNewFile", "TOpenFile", "TSaveFile", "-", "TCommRead",
                                            "TCommPort", "TCommWrite", "TAbout"}));
}

// Every tool bar button has a tip in both languages: the caption of its command without the
// access-key marker, also after a language switch.
struct TipCase {
  const char* key;
  const char* english;
  const char* chinese;
};

TEST_F(MainWindowTest, ToolBarTipsReadWithoutMarkersInBothLanguages) {
  const TipCase tips[] = {
      {"TNewFile", "New", "新建"},
      {"TOpenFile", "Open", "打开"},
      {"TSaveFile", "Save", "保存"},
      {"TCommRead", "Read from radio", "从对讲机读取"},
      {"TCommPort", "Serial port", "串口设置"},
      {"TCommWrite", "Write to radio", "写入对讲机"},
      {"TAbout", "About", "关于"},
  };
  frmMain& w = Window();
  for (int language : {1, 2, 1}) {
    gLanguage = language;
    gLangPath = LangPathOf(language);
    w.Form_ReLoad();
    for (const TipCase& c : tips) {
      SCOPED_TRACE(std::string(c.key) + " language " + std::to_string(language));
      const QString tip = w.ToolButton(c.key)->toolTip();
      EXPECT_FALSE(tip.trimmed().isEmpty());
      EXPECT_FALSE(tip.contains('&'));
      EXPECT_EQ(tip.toStdString(), language == 1 ? c.english : c.chinese);
    }
  }
}

TEST(TipText, DropsAccessKeyMarkersAndTheEllipsis) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Open...", "Open"},       {"打开(&O)...", "打开"},    {"Save &As...", "Save As"},
      {"Tom && Jerry", "Tom & Jerry"}, {"Serial &port...", "Serial port"}, {"关于(&A)...", "关于"},
      {"E&xit", "Exit"},          {"", ""},                  {"Plain", "Plain"},
  };
  for (auto [caption, tip] : cases) EXPECT_EQ(TipText(QString::fromUtf8(caption)).toStdString(), tip) << caption;
}

TEST_F(MainWindowTest, LanguageChangeRetranslatesTreeMenusAndTitlesButKeepsTheOwnToneText) {
  frmMain& w = Window();
  QString ownTone = w.ComboCTCSS->itemText(51);
  const QRect position = w.geometry();
  gLanguage = 2;
  gLangPath = LangPathOf(2);
  w.Form_ReLoad();
  // Position and the items hidden at load stay as they were (the tree fits its new texts:
  // TreeFitsItsTextsAfterEachLanguageSwitch).
  EXPECT_EQ(w.geometry(), position);
  EXPECT_TRUE(w.mnuFilePrint->isVisible());
  EXPECT_FALSE(w.MnuViewRadio->isVisible());
  EXPECT_FALSE(w.MnuViewScan->isVisible());
  EXPECT_EQ(w.mnuFileNew->text(), LangText(1001));
  EXPECT_NE(w.mnuFileNew->text(), QString("&New"));
  EXPECT_EQ(Cell(0, 1), GetLangText(1101));
  EXPECT_EQ(w.tvTreeView->topLevelItem(0)->child(0)->child(0)->text(0), LangText(5070));
  EXPECT_EQ(ExpandedKeys(w.tvTreeView), (std::vector<std::string>{"N0", "N1"}));
  EXPECT_EQ(w.ComboPower->itemText(3), LangText(1205));
  EXPECT_EQ(w.ComboCTCSS->itemText(51), ownTone);
  EXPECT_EQ(w.ComboDe_CTCSS->itemText(51), ownTone);
  EXPECT_EQ(w.FileDialogFilter(), QString::fromStdString(gMsgDataFile[2]) + " (*.dat)|*.dat");
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

// The application's default font stands for the system's: a Chinese locale makes it the
// Chinese font. It must not decide how wide the tree measures the English texts (nor the
// Chinese ones).
class TreeFit : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    mDefaultFont = QApplication::font();
    QFont system = mDefaultFont;
    system.setFamily(GetParam());
    QApplication::setFont(system);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::setFont(mDefaultFont);
  }

  // The nodes whose text, with the item's margins, reaches past the tree's visible width.
  static std::vector<std::string> CutNodes(QTreeWidget* rTree) {
    const int margin = rTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rTree) + 1;
    std::vector<std::string> cut;
    for (QTreeWidgetItemIterator it(rTree); *it; ++it) {
      const QRect item = rTree->visualItemRect(*it);
      const int right = item.left() + rTree->fontMetrics().horizontalAdvance((*it)->text(0)) + 2 * margin;
      if (right > rTree->viewport()->width()) cut.push_back((*it)->text(0).toStdString());
    }
    return cut;
  }

 private:
  QFont mDefaultFont;
};

// After each switch of the language dialog the tree is as wide as in a window that starts in
// that language: every text whole, no horizontal scroll bar, and no wider than the texts need.
TEST_P(TreeFit, TreeFitsItsTextsAfterEachLanguageSwitch) {
  std::map<int, int> startWidth;
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    DropWindow();
    Window().show();
    QApplication::processEvents();
    startWidth[language] = Window().tvTreeView->width();
    EXPECT_EQ(CutNodes(Window().tvTreeView), std::vector<std::string>{}) << "start " << language;
  }
  ASSERT_NE(startWidth[1], startWidth[2]);
  frmMain& w = Window();  // started in Chinese
  w.resize(900, 560);
  int step = 0;
  for (int language : {1, 2, 1, 2, 1}) {
    SCOPED_TRACE("switch " + std::to_string(step + 1) + " to language " + std::to_string(language));
    ++step;
    ChooseLanguage(language);
    QApplication::processEvents();
    EXPECT_EQ(w.tvTreeView->width(), startWidth[language]);
    EXPECT_EQ(w.tvTreeView->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(CutNodes(w.tvTreeView), std::vector<std::string>{});
    EXPECT_EQ(w.MSFlexGrid1[0]->x(), w.tvTreeView->width() + 2);
    if (step <= 2)
      ShotAsShown(&w, QString("tree_switch%1_%2_%3")
                          .arg(step)
                          .arg(language == 1 ? "english" : "chinese")
                          .arg(QString(GetParam()).section(' ', 0, 0).toLower()));
  }
}

// In a window too low to show every node, the tree is measured from every node, not from
// those in view: after a switch of the language no node's text is cut, whether it is in view,
// scrolled into view or under a node opened later, and no horizontal scroll bar appears.
TEST_P(TreeFit, EveryNodeFitsAfterASwitchInALowWindow) {
  for (int from : {2, 1}) {
    const int to = 3 - from;
    SCOPED_TRACE("from language " + std::to_string(from) + " to " + std::to_string(to));
    gLanguage = from;
    gLangFile = LangFileOf(from);
    gLangPath = LangPathOf(from);
    DropWindow();
    frmMain& w = Window();
    w.show();
    w.resize(900, 200);
    QApplication::processEvents();
    ChooseLanguage(to);
    QApplication::processEvents();
    QTreeWidget* tree = w.tvTreeView;
    ASSERT_LT(tree->viewport()->height(), tree->sizeHint().height()) << "the window shows only some nodes";
    auto expectWhole = [&](const std::string& rWhen) {
      SCOPED_TRACE(rWhen);
      QApplication::processEvents();
      EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
      EXPECT_EQ(CutNodes(tree), std::vector<std::string>{});
    };
    expectWhole("top in view");
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    expectWhole("bottom in view");
    tree->expandAll();
    expectWhole("every node open");
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    expectWhole("every node open, bottom in view");
    ShotAsShown(&w, QString("tree_low_%1_%2")
                        .arg(to == 1 ? "english" : "chinese")
                        .arg(QString(GetParam()).section(' ', 0, 0).toLower()));
  }
}

// "DejaVu Sans" is the default under the C locale, "WenQuanYi Micro Hei" under a Chinese one.
INSTANTIATE_TEST_SUITE_P(SystemFonts, TreeFit, ::testing::Values("DejaVu Sans", "WenQuanYi Micro Hei"));

TEST_F(MainWindowTest, TreeNodesRunTheirCommands) {
  frmMain& w = Window();
  w.tvTreeView_NodeClick("N101");
  EXPECT_EQ(gEditType, 1);
  EXPECT_EQ(Grid().Rows(), 11);
  w.tvTreeView_NodeClick("N103");
  EXPECT_EQ(gEditType, 3);
  EXPECT_EQ(Grid().Rows(), 13);
  w.tvTreeView_NodeClick("N100");
  EXPECT_EQ(gEditType, 0);
  EXPECT_EQ(Grid().Rows(), 751);
  // "N1" shows the channel grid without changing the list.
  w.MnuViewRadio_Click();
  EXPECT_TRUE(Grid(2).isVisibleTo(&w));
  EXPECT_FALSE(Grid(0).isVisibleTo(&w));
  w.tvTreeView_NodeClick("N1");
  EXPECT_TRUE(Grid(0).isVisibleTo(&w));
  EXPECT_FALSE(Grid(2).isVisibleTo(&w));
  EXPECT_EQ(gEditType, 0);
}

// What acting on a tree node did: the modal dialog it opened (closed again at once), the list
// kind and which grid is shown.
struct NodeOutcome {
  std::string dialog;
  int editType;
  bool channelGrid;
  bool tvGrid;
  bool operator==(const NodeOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& rOut, const NodeOutcome& rOutcome) {
  return rOut << "{" << rOutcome.dialog << ", " << rOutcome.editType << ", " << rOutcome.channelGrid
              << ", " << rOutcome.tvGrid << "}";
}

class TreeKeyboard : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  QTreeWidgetItem* Node(const QString& rKey) { return NodeOf(Window().tvTreeView, rKey); }
  // Starts from the TV page and the limit list, so that every node's action shows.
  NodeOutcome Act(const std::function<void()>& rAction) {
    frmMain& w = Window();
    gEditType = 1;
    w.MnuViewRadio_Click();
    w.Text2->hide();
    NodeOutcome outcome{};
    QTimer::singleShot(0, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        outcome.dialog = dialog->objectName().toStdString();
        dialog->reject();
      }
    });
    rAction();
    QApplication::processEvents();
    outcome.editType = gEditType;
    outcome.channelGrid = Grid(0).isVisibleTo(&w);
    outcome.tvGrid = Grid(2).isVisibleTo(&w);
    return outcome;
  }
};

// Enter, the keypad's Enter and Space on a node do what a mouse click on it does.
TEST_P(TreeKeyboard, EnterAndSpaceActAsAClick) {
  const QString key = GetParam();
  frmMain& w = Window();
  w.show();
  QTreeWidgetItem* node = Node(key);
  ASSERT_NE(node, nullptr);
  w.tvTreeView->scrollToItem(node);
  const QPoint centre = w.tvTreeView->visualItemRect(node).center();
  const NodeOutcome clicked = Act([&] {
    QMouseEvent press(QEvent::MouseButtonPress, centre, w.tvTreeView->viewport()->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.tvTreeView->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre,
                        w.tvTreeView->viewport()->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w.tvTreeView->viewport(), &release);
  });
  const NodeOutcome untouched = Act([] {});
  if (key != "N0") {
    EXPECT_NE(clicked, untouched) << "the click did nothing";
  }
  const std::pair<int, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Space, Qt::NoModifier}};
  for (auto [press, modifiers] : keys) {
    SCOPED_TRACE(press);
    w.tvTreeView->setCurrentItem(node);
    EXPECT_EQ(Act([&, &modifiers = modifiers, &press = press] {
                PressKey(w.tvTreeView, press, modifiers, press == Qt::Key_Space ? " " : "\r");
              }),
              clicked);
  }
}

INSTANTIATE_TEST_SUITE_P(Nodes, TreeKeyboard,
                         ::testing::Values("N0", "N1", "N100", "N101", "N102", "N103", "N4", "N5",
                                           "N6", "N7", "N11", "N8", "N15"));

// What the channel grid's page shows: the list kind, its rows, the hyper frame and the first
// row's texts.
struct ShownList {
  int editType;
  int rows;
  bool hyperFrame;
  std::vector<std::string> firstRow;
  bool operator==(const ShownList&) const = default;
};

std::ostream& operator<<(std::ostream& rOut, const ShownList& rShown) {
  rOut << "{kind " << rShown.editType << ", " << rShown.rows << " rows, frame " << rShown.hyperFrame << ",";
  for (const std::string& text : rShown.firstRow) rOut << " '" << text << "'";
  return rOut << "}";
}

class TreeArrows : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The lists differ in their first row, so each shows as itself.
    PutListChannel(ListKind::kLimit, 1, MakeChannel(1, "144.10000"));
    PutListChannel(ListKind::kHyper1, 1, MakeChannel(1, "145.20000"));
    PutListChannel(ListKind::kHyper2, 1, MakeChannel(1, "433.30000"));
    frmMain& w = Window();
    w.ShowListByData();
    w.show();
    w.activateWindow();
    QApplication::processEvents();  // the activation the window system reports
    ASSERT_EQ(QApplication::activeWindow(), &w);
    w.tvTreeView->setFocus();
  }

  QTreeWidgetItem* Node(const QString& rKey) { return NodeOf(Window().tvTreeView, rKey); }
  std::string CurrentKey() {
    QTreeWidgetItem* node = Window().tvTreeView->currentItem();
    return node ? node->data(0, Qt::UserRole).toString().toStdString() : "";
  }
  ShownList Shown() {
    ShownList shown{gEditType, Grid().Rows(), Window().Frame1->isVisibleTo(&Window()), {}};
    for (int c = 1; c < Grid().Cols() - 1; ++c) shown.firstRow.push_back(Cell(1, c));
    return shown;
  }
  // Runs rAction; a modal dialog it opens is noted and closed at once.
  std::string DialogOpenedBy(const std::function<void()>& rAction) {
    std::string opened;
    QTimer guard;
    guard.setInterval(0);
    QObject::connect(&guard, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = dialog->objectName().toStdString();
        dialog->reject();
      }
    });
    guard.start();
    rAction();
    QApplication::processEvents();
    return opened;
  }
};

// Down and Up in the tree show each list as a click on its node does, and leave the focus in
// the tree, so the next key goes on through the lists.
TEST_F(TreeArrows, ArrowKeysShowTheListOfEachListNode) {
  frmMain& w = Window();
  const std::vector<std::string> lists = {"N100", "N101", "N102", "N103"};
  std::map<std::string, ShownList> clicked;
  for (const std::string& key : lists) {
    w.tvTreeView_NodeClick(QString::fromStdString(key));
    clicked[key] = Shown();
  }
  EXPECT_NE(clicked["N100"].firstRow, clicked["N101"].firstRow);
  EXPECT_NE(clicked["N102"].firstRow, clicked["N103"].firstRow);
  w.tvTreeView->setFocus();

  UiScript script;  // no message comes
  w.tvTreeView->setCurrentItem(Node("N1"));  // the limit list is shown while the tree is on "CH"
  w.tvTreeView_NodeClick("N101");
  w.tvTreeView->setFocus();
  for (auto [key, node] : std::vector<std::pair<Qt::Key, std::string>>{{Qt::Key_Down, "N100"},
                                                                        {Qt::Key_Down, "N101"},
                                                                        {Qt::Key_Down, "N102"},
                                                                        {Qt::Key_Down, "N103"},
                                                                        {Qt::Key_Up, "N102"},
                                                                        {Qt::Key_Up, "N101"},
                                                                        {Qt::Key_Up, "N100"}}) {
    SCOPED_TRACE(node);
    QTest::keyClick(w.tvTreeView, key);
    ASSERT_EQ(CurrentKey(), node);
    EXPECT_EQ(Shown(), clicked[node]);
    EXPECT_EQ(QApplication::focusWidget(), w.tvTreeView) << "a cell editor took the keys";
    EXPECT_FALSE(w.TextFreRx->isVisible());
  }
}

// The keys onto a node whose click opens a dialog (or starts the embedded-information read)
// open nothing and change no list; Enter then opens it.
struct DialogNode {
  const char* key;
  const char* dialog;   // the dialog Enter opens
  int messageKey;       // or the message it shows (the read finds no port)
};

class TreeArrowsOntoDialogs : public TreeArrows, public ::testing::WithParamInterface<DialogNode> {};

TEST_P(TreeArrowsOntoDialogs, OpenNothingUntilEnter) {
  const DialogNode node = GetParam();
  frmMain& w = Window();
  w.tvTreeView_NodeClick("N101");
  w.tvTreeView->setFocus();
  const ShownList before = Shown();
  for (auto [from, key] : {std::pair{w.tvTreeView->itemAbove(Node(node.key)), Qt::Key_Down},
                           std::pair{w.tvTreeView->itemBelow(Node(node.key)), Qt::Key_Up}}) {
    if (!from) continue;
    SCOPED_TRACE(from->text(0).toStdString());
    w.tvTreeView->setCurrentItem(from);
    UiScript script;  // any message fails the test
    EXPECT_EQ(DialogOpenedBy([&, &key = key] { QTest::keyClick(w.tvTreeView, key); }), "");
    EXPECT_EQ(CurrentKey(), node.key);
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(script.Messages().empty());
  }
  UiScript script;
  if (node.messageKey) script.ExpectMessage(LangText(node.messageKey).toStdString());
  EXPECT_EQ(DialogOpenedBy([&] { QTest::keyClick(w.tvTreeView, Qt::Key_Return); }), node.dialog);
}

INSTANTIATE_TEST_SUITE_P(Nodes, TreeArrowsOntoDialogs,
                         ::testing::Values(DialogNode{"N4", "FrmOption", 0}, DialogNode{"N5", "FrmDTMF", 0},
                                           DialogNode{"N6", "Frm2Tone", 0}, DialogNode{"N7", "Frm5Tone", 0},
                                           DialogNode{"N11", "FrmAlert", 0}, DialogNode{"N8", "FrmCommuBook", 0},
                                           DialogNode{"N15", "FrmNote", 0}, DialogNode{"N9", "", 2002}));

// The help pages name menu items as the menus show them: every "Menu > Item" in the help
// files of a language is a path of the main window's menus in that language.
QString AsShown(QString rCaption) {
  static const QRegularExpression bracketed(QStringLiteral("\\(&[^&\\s]\\)"));
  rCaption.remove(bracketed);
  QString shown;
  for (qsizetype i = 0; i < rCaption.size(); ++i) {
    if (rCaption[i] == '&' && i + 1 < rCaption.size()) ++i;
    shown += rCaption[i];
  }
  return shown.trimmed();
}

void CollectMenuPaths(QMenu* rMenu, const QString& rPrefix, std::set<std::string>& rPaths) {
  const QString path = rPrefix.isEmpty() ? AsShown(rMenu->title()) : rPrefix + " > " + AsShown(rMenu->title());
  rPaths.insert(path.toStdString());
  for (QAction* item : rMenu->actions()) {
    if (item->isSeparator() || !item->isVisible()) continue;
    if (item->menu()) CollectMenuPaths(item->menu(), path, rPaths);
    else rPaths.insert((path + " > " + AsShown(item->text())).toStdString());
  }
}

TEST_F(MainWindowTest, HelpPagesNameMenuItemsAsTheMenusShowThem) {
  gTestDataOn = -1;  // the test-data item shows in factory mode; its page names it
  frmMain& w = Window();
  for (auto [language, folder] : {std::pair{1, "english"}, std::pair{2, "chinese"}}) {
    gLanguage = language;
    gLangPath = LangPathOf(language);
    w.Form_ReLoad();
    std::set<std::string> paths;
    for (QAction* top : w.menuBar()->actions())
      if (top->menu()) CollectMenuPaths(top->menu(), QString(), paths);
    const QString pages = QString::fromStdString(ProgramPath()) + "/help/" + folder;
    int named = 0;
    for (const char* page : {"alert", "channels", "dtmf", "file", "five_tone", "index", "options", "print",
                             "radio", "settings", "test_data", "two_tone", "view"}) {
      QFile file(pages + "/" + page + ".html");
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
      const QString text = QString::fromUtf8(file.readAll());
      static const QRegularExpression menuPath(QStringLiteral("<i>([^<]*&gt;[^<]*)</i>"));
      for (auto it = menuPath.globalMatch(text); it.hasNext();) {
        const std::string path = it.next().captured(1).replace("&gt;", ">").simplified().toStdString();
        EXPECT_TRUE(paths.count(path)) << folder << "/" << page << ".html names \"" << path << "\"";
        ++named;
      }
    }
    EXPECT_GE(named, 20) << folder;
  }
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

}  // namespace tq::test
