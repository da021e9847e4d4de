// The main window's commands: menus, tool bar, navigation tree and their handlers.
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/flex_grid.h"
#include "core/ui/frm_about.h"
#include "core/ui/frm_language.h"
#include "core/ui/twips.h"
#include "dtmf_two_tone_book/ui/frm_2tone.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"
#include "factory_test/factory_gate.h"
#include "factory_test/ui/frm_test_data.h"
#include "five_tone/ui/frm_5tone.h"
#include "function_settings/ui/frm_alert.h"
#include "function_settings/ui/frm_note.h"
#include "function_settings/ui/frm_option.h"
#include "function_settings/ui/frm_scan.h"
#include "main_window/ui/print_opener.h"
#include "main_window/ui/frm_main.h"
#include "main_window/window_texts.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// The separator gets an object name like a menu item, so it can be found by name; the caller keeps
// the returned action in its member.
QAction* Separator(QMenu* rMenu, const char* rName) {
  QAction* bar = rMenu->addSeparator();
  bar->setObjectName(rName);
  return bar;
}

}  // namespace

// A menu item: its caption is its language key (main_window/window_texts.h) until the window
// is translated; every command first commits an open cell editor.
QAction* frmMain::AddMenuItem(QMenu* rMenu, const char* rName, int rHelpContext,
                              void (frmMain::*rHandler)()) {
  // The key is stored twice: as the caption and under kTagProperty, where it stays after the
  // caption changes.
  const int captionKey = MenuKeyOf(rName);
  QAction* item = rMenu->addAction(QString::number(captionKey));
  item->setObjectName(rName);
  item->setProperty(kTagProperty, QString::number(captionKey));
  // A help context of 0 sets no HelpContextID at all, as for MnuViewRadio, MnuViewScan and
  // mnuTestData.
  if (rHelpContext) item->setProperty("HelpContextID", rHelpContext);
  // Without a handler no triggered connection is made; the View menu's two bar toggles pass
  // nullptr and are connected by BuildMenus itself.
  if (rHandler) {
    // SaveOldData runs before the command, so a value typed into an open cell editor is in the
    // data the command reads.
    connect(item, &QAction::triggered, this, [this, rHandler] {
      SaveOldData();
      (this->*rHandler)();
    });
  }
  return item;
}

// Menus appear on the bar in the order they are built here: File, Model, Edit, Set, Program, View,
// Help. Help contexts follow each menu's hundred, and the channel submenu uses 3100 and up.
void frmMain::BuildMenus() {
  QMenuBar* bar = menuBar();
  // A menu of the menu bar or a submenu: caption key (main_window/window_texts.h), help
  // context, F1 handling.
  auto menu = [this](auto* rParent, const char* rName, int rHelpContext) {
    const int key = MenuKeyOf(rName);
    QMenu* m = rParent->addMenu(QString::number(key));
    m->setObjectName(rName);
    // The menu and its action carry the same object name, so a lookup by name finds either.
    m->menuAction()->setObjectName(rName);
    m->menuAction()->setProperty(kTagProperty, QString::number(key));
    m->menuAction()->setProperty("HelpContextID", rHelpContext);
    m->installEventFilter(this);
    return m;
  };

  mnuFile = menu(bar, "mnuFile", 100);
  mnuFileNew = AddMenuItem(mnuFile, "mnuFileNew", 101, &frmMain::mnuFileNew_Click);
  // A shortcut fires the same triggered connection as a click, so it commits an open editor first
  // too.
  mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  mnuFileOpen = AddMenuItem(mnuFile, "mnuFileOpen", 102, &frmMain::mnuFileOpen_Click);
  mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuFileSave = AddMenuItem(mnuFile, "mnuFileSave", 103, &frmMain::mnuFileSave_Click);
  mnuFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuFileSaveAs = AddMenuItem(mnuFile, "mnuFileSaveAs", 104, &frmMain::mnuFileSaveAs_Click);
  mnuFileBar0 = Separator(mnuFile, "mnuFileBar0");
  mnuFilePrint = AddMenuItem(mnuFile, "mnuFilePrint", 105, &frmMain::mnuFilePrint_Click);
  mnuFileBar1 = Separator(mnuFile, "mnuFileBar1");
  mnuFileExit = AddMenuItem(mnuFile, "mnuFileExit", 106, &frmMain::mnuFileExit_Click);

  MnuModel = menu(bar, "MnuModel", 200);
  MnuModelInfo = AddMenuItem(MnuModel, "MnuModelInfo", 201, &frmMain::MnuModelInfo_Click);

  mnuEdit = menu(bar, "mnuEdit", 300);
  // The four items of this submenu choose list type 0 to 3 through ListCommand.
  mnuEditCH = menu(mnuEdit, "mnuEditCH", 3100);
  mnuEditCH_Normal = AddMenuItem(mnuEditCH, "mnuEditCH_Normal", 3101, &frmMain::mnuEditCH_Normal_Click);
  mnuEditCH_Limit = AddMenuItem(mnuEditCH, "mnuEditCH_Limit", 3122, &frmMain::mnuEditCH_Limit_Click);
  mnuEditCH_Hyper1 = AddMenuItem(mnuEditCH, "mnuEditCH_Hyper1", 3130, &frmMain::mnuEditCH_Hyper1_Click);
  mnuEditCH_Hyper2 = AddMenuItem(mnuEditCH, "mnuEditCH_Hyper2", 3150, &frmMain::mnuEditCH_Hyper2_Click);
  MnuViewRadio = AddMenuItem(mnuEdit, "MnuViewRadio", 0, &frmMain::MnuViewRadio_Click);
  MnuViewRadio->setVisible(false);  // the TV list has no way in from this window
  MnuViewSetMode = AddMenuItem(mnuEdit, "MnuViewSetMode", 3200, &frmMain::MnuViewSetMode_Click);
  MnuViewDTMF = AddMenuItem(mnuEdit, "MnuViewDTMF", 3300, &frmMain::MnuViewDTMF_Click);
  MnuView2Tone = AddMenuItem(mnuEdit, "MnuView2Tone", 3400, &frmMain::MnuView2Tone_Click);
  MnuView5Tone = AddMenuItem(mnuEdit, "MnuView5Tone", 3500, &frmMain::MnuView5Tone_Click);
  MnuViewScan = AddMenuItem(mnuEdit, "MnuViewScan", 0, &frmMain::MnuViewScan_Click);
  MnuViewAlert = AddMenuItem(mnuEdit, "MnuViewAlert", 3600, &frmMain::MnuViewAlert_Click);
  MnuCommBook = AddMenuItem(mnuEdit, "MnuCommBook", 3700, &frmMain::MnuCommBook_Click);
  MnuViewNote = AddMenuItem(mnuEdit, "MnuViewNote", 3710, &frmMain::MnuViewNote_Click);
  MnuEMg = AddMenuItem(mnuEdit, "MnuEMg", 3800, &frmMain::MnuEMg_Click);
  mnuTestData = AddMenuItem(mnuEdit, "mnuTestData", 0, &frmMain::mnuTestData_Click);
  mnuEditBar0 = Separator(mnuEdit, "mnuEditBar0");
  MnuCHBatch = AddMenuItem(mnuEdit, "MnuCHBatch", 3900, &frmMain::MnuCHBatch_Click);

  MnuSet = menu(bar, "MnuSet", 500);
  MnuSetCom = AddMenuItem(MnuSet, "MnuSetCom", 501, &frmMain::MnuSetCom_Click);
  MnuSetLanguage = AddMenuItem(MnuSet, "MnuSetLanguage", 502, &frmMain::MnuSetLanguage_Click);
  MnuSetInit = AddMenuItem(MnuSet, "MnuSetInit", 503, &frmMain::MnuSetInit_Click);

  mnuPro = menu(bar, "mnuPro", 400);
  mnuProRead = AddMenuItem(mnuPro, "mnuProRead", 401, &frmMain::mnuProRead_Click);
  MnuProWrite = AddMenuItem(mnuPro, "MnuProWrite", 402, &frmMain::MnuProWrite_Click);
  MnuProPassWord = AddMenuItem(mnuPro, "MnuProPassWord", 403, &frmMain::MnuProPassWord_Click);

  MnuView = menu(bar, "MnuView", 600);
  // These two get no handler from AddMenuItem; the loop below connects them with the check-mark
  // correction they need.
  MnuViewToolBar = AddMenuItem(MnuView, "MnuViewToolBar", 601, nullptr);
  MnuViewStatusBar = AddMenuItem(MnuView, "MnuViewStatusBar", 602, nullptr);
  for (auto [item, handler] : {std::pair{MnuViewToolBar, &frmMain::MnuViewToolBar_Click},
                               std::pair{MnuViewStatusBar, &frmMain::MnuViewStatusBar_Click}}) {
    item->setCheckable(true);
    // Each pair's values are copied into the lambda, so each connection keeps its own item and
    // handler.
    connect(item, &QAction::triggered, this, [this, item = item, handler = handler] {
      // By the time triggered fires on a checkable action, Qt has already flipped the mark.
      // Example: unchecked, Qt makes it checked, this line makes it unchecked again, and ToggleBar
      // then checks it and shows the bar.
      item->setChecked(!item->isChecked());  // the handler inverts the check mark itself
      SaveOldData();
      (this->*handler)();
    });
  }

  MnuHelp = menu(bar, "MnuHelp", 800);
  MnuHelpContent = AddMenuItem(MnuHelp, "MnuHelpContent", 801, &frmMain::MnuHelpContent_Click);
  MnuHelpAbout = AddMenuItem(MnuHelp, "MnuHelpAbout", 802, &frmMain::MnuHelpAbout_Click);
}

// The bar cannot be moved, floated or hidden from a context menu, and its toggle action is hidden,
// so only the View menu item shows or hides it.
void frmMain::BuildToolBar() {
  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName("tbToolBar");
  tbToolBar->setMovable(false);
  tbToolBar->setFloatable(false);
  tbToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
  tbToolBar->toggleViewAction()->setVisible(false);
  addToolBar(Qt::TopToolBarArea, tbToolBar);
  // Each button's tip is the caption of the menu item that does what it does.
  struct Button {
    const char* key;
    const char* menuItem;
    QStyle::StandardPixmap icon;
  };
  // An entry with a null key stands for a separator; its icon is never used.
  const Button buttons[] = {
      {"TNewFile", "mnuFileNew", QStyle::SP_FileIcon},
      {"TOpenFile", "mnuFileOpen", QStyle::SP_DialogOpenButton},
      {"TSaveFile", "mnuFileSave", QStyle::SP_DialogSaveButton},
      {nullptr, nullptr, QStyle::SP_CustomBase},
      {"TCommRead", "mnuProRead", QStyle::SP_ArrowDown},
      {"TCommPort", "MnuSetCom", QStyle::SP_ComputerIcon},
      {"TCommWrite", "MnuProWrite", QStyle::SP_ArrowUp},
      {"TAbout", "MnuHelpAbout", QStyle::SP_MessageBoxInformation},
  };
  for (const Button& b : buttons) {
    if (!b.key) {
      tbToolBar->addSeparator();
      continue;
    }
    // The button has an icon from the current style and no text; its tip is set to the caption key
    // of the matching menu item, the same number that item starts with.
    QAction* button = tbToolBar->addAction(style()->standardIcon(b.icon), QString());
    button->setObjectName(b.key);
    button->setToolTip(QString::number(MenuKeyOf(b.menuItem)));
    // The key is copied into a QString and captured by value; the click commits an open editor,
    // then dispatches on the key.
    QString key = b.key;
    connect(button, &QAction::triggered, this, [this, key] {
      SaveOldData();
      tbToolBar_ButtonClick(key);
    });
    // Only real buttons are kept, never separators, so ToolButton finds nothing for a separator.
    mToolButtons << button;
  }
}

// A linear search by object name; returns nullptr for a key no button has.
QAction* frmMain::ToolButton(const QString& rKey) const {
  for (QAction* button : mToolButtons)
    if (button->objectName() == rKey) return button;
  return nullptr;
}

// --- Navigation tree ----------------------------------------------------------------------

void frmMain::LoadShowTree() {
  // The filter takes the form "description (*.dat)|*.dat", with '|' between the description and
  // the pattern.
  mFileFilter = QString::fromStdString(LangPick(gMsgDataFile)) + " (*.dat)|*.dat";
  tvTreeView->clear();
  // The nodes of the scan, alert and test-data dialogs are there only while those are offered.
  const QMap<QString, bool> offered = {
      {"N10", gScanMenuOn}, {"N11", gAlertMenuOn}, {"N14", gTestDataOn != 0}};
  QMap<QString, QTreeWidgetItem*> made;
  // Parents must come before their children in TreeNodeTexts(): made.value gives null for a parent
  // not made yet or left out, and an item built on a null parent belongs to no tree.
  for (const TreeNodeText& node : TreeNodeTexts()) {
    const QString key = node.node;
    // value(key, true) treats every key missing from the map as offered, so only N10, N11 and N14
    // can be left out.
    if (!offered.value(key, true)) continue;
    // A node without a language text shows the model name when it is the root N0, otherwise "CH".
    QString text = node.text ? LangText(node.text)
                                 : (key == "N0" ? QString::fromStdString(gModelName) : QString("CH"));
    QTreeWidgetItem* item = node.parent ? new QTreeWidgetItem(made.value(node.parent))
                                        : new QTreeWidgetItem(tvTreeView);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    made.insert(key, item);
    if (key == "N0" || key == "N1") item->setExpanded(true);
  }
}

// The width the tree needs to show every node's text whole, measured in the tree's own font:
// under a Chinese locale the application's default font is not the English texts' font.
double frmMain::TreeTextTwips() const { return PixelsToTwips(tvTreeView->WidthForEveryNode()); }

void frmMain::tvTreeView_NodeClick(const QString& rKey) {
  // The commit and the hiding of Text1, Text2 and Combo1 run for every key, so no overlay editor
  // stays above the page that is shown next; an unknown key does only this.
  SaveOldData();
  Text1->hide();
  Text2->hide();
  Combo1->hide();
  // N1 shows grid 0 alone without rebuilding its list; N100 to N103 go through the list commands,
  // and the other keys open dialogs.
  if (rKey == "N1") {
    MSFlexGrid1[0]->setVisible(true);
    MSFlexGrid1[1]->setVisible(false);
    MSFlexGrid1[2]->setVisible(false);
  } else if (rKey == "N100") mnuEditCH_Normal_Click();
  else if (rKey == "N101") mnuEditCH_Limit_Click();
  else if (rKey == "N102") mnuEditCH_Hyper1_Click();
  else if (rKey == "N103") mnuEditCH_Hyper2_Click();
  else if (rKey == "N4") MnuViewSetMode_Click();
  else if (rKey == "N5") MnuViewDTMF_Click();
  else if (rKey == "N6") MnuView2Tone_Click();
  else if (rKey == "N7") MnuView5Tone_Click();
  else if (rKey == "N10") MnuViewScan_Click();
  else if (rKey == "N11") MnuViewAlert_Click();
  else if (rKey == "N8") MnuCommBook_Click();
  else if (rKey == "N15") MnuViewNote_Click();
  else if (rKey == "N9") MnuEMg_Click();
  else if (rKey == "N14") mnuTestData_Click();
}

void frmMain::tvTreeView_NodeReached(const QString& rKey) {
  // Only the grid pages follow the node that is reached; a dialog node opens its dialog only when
  // clicked.
  static const QStringList pageNodes = {"N1", "N100", "N101", "N102", "N103"};
  if (pageNodes.contains(rKey)) tvTreeView_NodeClick(rKey);
}

// --- Tool bar -----------------------------------------------------------------------------

void frmMain::tbToolBar_ButtonClick(const QString& rKey) {
  // An error inside a command started from the tool bar ends that command silently.
  try {
    // A key matching no branch does nothing.
    if (rKey == "TNewFile") mnuFileNew_Click();
    else if (rKey == "TOpenFile") mnuFileOpen_Click();
    else if (rKey == "TSaveFile") mnuFileSave_Click();
    else if (rKey == "TCommRead") mnuProRead_Click();
    else if (rKey == "TCommPort") MnuSetCom_Click();
    else if (rKey == "TCommWrite") MnuProWrite_Click();
    else if (rKey == "TAbout") MnuHelpAbout_Click();
  } catch (...) {
  }
}

// --- List commands ------------------------------------------------------------------------

void frmMain::ListCommand(int rEditType) {
  // The type is set before ShowListByData, so the list is built for it. In the double click that
  // follows, SaveOldData compares the editor's list type with this one, so an editor left open on
  // the previous list closes without writing.
  gEditType = rEditType;
  ShowGridPage(0);
  ShowListByData();
  // A cell editor opens only when the current cell has row and column of at least 1.
  MSFlexGrid1_DblClick(0);
}

// List types: Normal 0, Limit 1, Hyper1 2, Hyper2 3.
void frmMain::mnuEditCH_Normal_Click() { ListCommand(0); }
void frmMain::mnuEditCH_Limit_Click() { ListCommand(1); }
void frmMain::mnuEditCH_Hyper1_Click() { ListCommand(2); }
void frmMain::mnuEditCH_Hyper2_Click() { ListCommand(3); }

void frmMain::MnuViewRadio_Click() {
  ShowGridPage(2);
  ShowListByData();
  // MSFlexGrid1_DblClick returns at once for any index other than 0, so no editor opens on page 2.
  MSFlexGrid1_DblClick(2);
}

// --- Dialog commands ----------------------------------------------------------------------
// Each shows its dialog modally and returns when it has closed. Printing lives above the main
// window and the batch editor beside it, so File > Print and Channel > Batch edit call the
// openers the program installs.

namespace {
// Both are empty until installed; while empty, File > Print and Channel > Batch edit do nothing.
std::function<void()> gPrintListOpener;
std::function<void()> gBatchEditorOpener;
}  // namespace

// The previous opener is handed back so the caller can put it back; passing an empty function
// removes the opener.
std::function<void()> SetPrintListOpener(std::function<void()> rOpener) {
  std::function<void()> old = std::move(gPrintListOpener);
  gPrintListOpener = std::move(rOpener);
  return old;
}

std::function<void()> SetBatchEditorOpener(std::function<void()> rOpener) {
  std::function<void()> old = std::move(gBatchEditorOpener);
  gBatchEditorOpener = std::move(rOpener);
  return old;
}

void frmMain::mnuFilePrint_Click() {
  if (gPrintListOpener) gPrintListOpener();
}
// Each dialog is a temporary on the stack and is destroyed as soon as exec returns.
void frmMain::MnuViewSetMode_Click() { FrmOption(this).exec(); }
void frmMain::MnuViewDTMF_Click() { FrmDTMF(this).exec(); }
void frmMain::MnuView2Tone_Click() { Frm2Tone(this).exec(); }
void frmMain::MnuView5Tone_Click() { Frm5Tone(this).exec(); }
void frmMain::MnuViewScan_Click() { FrmScan(this).exec(); }  // its item stays hidden
void frmMain::MnuViewAlert_Click() { FrmAlert(this).exec(); }
void frmMain::MnuCommBook_Click() { FrmCommuBook(this).exec(); }
void frmMain::MnuViewNote_Click() { FrmNote(this).exec(); }

void frmMain::mnuTestData_Click() {
  FrmTestData dialog(this);
  dialog.exec();
}

void frmMain::MnuSetLanguage_Click() {
  // Unlike the other dialogs, this one is built without a parent window.
  FrmLanguage dialog;
  dialog.exec();
}

void frmMain::MnuCHBatch_Click() {
  if (gBatchEditorOpener) gBatchEditorOpener();
}

void frmMain::MnuHelpAbout_Click() {
  frmAbout dialog(this);
  dialog.exec();
}

// --- View and help ------------------------------------------------------------------------

// A bar toggle inverts its item's check mark, shows the bar exactly when checked and lays
// the window out again.
void frmMain::ToggleBar(QAction* rItem, QWidget* rBar) {
  rItem->setChecked(!rItem->isChecked());
  rBar->setVisible(rItem->isChecked());
  Form_Resize();
}

void frmMain::MnuViewToolBar_Click() { ToggleBar(MnuViewToolBar, tbToolBar); }
void frmMain::MnuViewStatusBar_Click() { ToggleBar(MnuViewStatusBar, sbStatusBar); }

// The help file depends on the language in gLanguage, and topic 0 is asked for.
void frmMain::MnuHelpContent_Click() { ShowHelp(HelpFileOf(gLanguage), 0); }

}  // namespace tq
