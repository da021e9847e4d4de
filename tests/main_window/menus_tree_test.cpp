// The navigation tree, the menus and the tool bar: nodes and items, their order, captions
// and the feature flags that show or hide them.
#include <QComboBox>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

#include "core/ui/apply_language.h"
#include "main_window_fixture.h"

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
  EXPECT_EQ(w.mnuTestData->isVisible(), c.testDataOn != 0);
  EXPECT_EQ(w.MnuViewScan->isVisible(), c.scan);
  EXPECT_EQ(w.MnuViewAlert->isVisible(), c.alert);
  EXPECT_EQ(w.MnuHelpContent->isVisible(), c.help);
  // Never shown, whatever the flags.
  EXPECT_FALSE(w.mnuFilePrint->isVisible());
  EXPECT_FALSE(w.mnuFileBar0->isVisible());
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
  std::vector<std::string> edit;
  for (QAction* a : w.mnuEdit->actions()) edit.push_back(a->objectName().toStdString());
  EXPECT_EQ(edit, (std::vector<std::string>{"mnuEditCH", "MnuViewRadio", "MnuViewSetMode", "MnuViewDTMF",
                                            "MnuView2Tone", "MnuView5Tone", "MnuViewScan", "MnuViewAlert",
                                            "MnuCommBook", "MnuViewNote", "MnuEMg", "mnuTestData",
                                            "mnuEditBar0", "MnuCHBatch"}));
  struct Item {
    QAction* action;
    int key;
    int help;
  };
  for (const Item& item : {Item{w.mnuFileNew, 1001, 101}, Item{w.mnuFileExit, 1006, 106},
                           Item{w.MnuModelInfo, 1061, 201}, Item{w.mnuEditCH_Limit, 1071, 3122},
                           Item{w.MnuCHBatch, 1029, 3900}, Item{w.MnuSetInit, 1033, 503},
                           Item{w.MnuProPassWord, 1043, 403}, Item{w.MnuViewStatusBar, 1027, 602},
                           Item{w.MnuHelpAbout, 1052, 802}}) {
    SCOPED_TRACE(item.action->objectName().toStdString());
    EXPECT_EQ(item.action->text(), LangText(item.key));
    EXPECT_FALSE(item.action->text().isEmpty());
    EXPECT_EQ(item.action->property("HelpContextID").toInt(), item.help);
  }
  EXPECT_EQ(w.mnuFileNew->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_EQ(w.mnuFileOpen->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(w.mnuFileSave->shortcut(), QKeySequence("Ctrl+S"));
  EXPECT_TRUE(w.MnuViewToolBar->isChecked());
  EXPECT_TRUE(w.MnuViewStatusBar->isChecked());
}

TEST_F(MainWindowTest, ToolBarButtonsInOrderWithTips) {
  frmMain& w = Window();
  std::vector<std::string> keys;
  for (QAction* a : w.tbToolBar->actions()) keys.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
  EXPECT_EQ(keys, (std::vector<std::string>{"TNewFile", "TOpenFile", "TSaveFile", "-", "TCommRead",
                                            "TCommPort", "TCommWrite", "TAbout"}));
  EXPECT_EQ(w.ToolButton("TOpenFile")->toolTip(), LangText(1002));
  EXPECT_EQ(w.ToolButton("TCommWrite")->toolTip(), LangText(1042));
  EXPECT_TRUE(w.ToolButton("TCommPort")->toolTip().isEmpty());
}

TEST_F(MainWindowTest, LanguageChangeRetranslatesTreeMenusAndTitlesButKeepsTheOwnToneText) {
  frmMain& w = Window();
  QString ownTone = w.ComboCTCSS->itemText(51);
  gLanguage = 2;
  gLangPath = LangPathOf(2);
  w.Form_ReLoad();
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

}  // namespace tq::test
