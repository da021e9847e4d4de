#include "main_window/ui/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "core/app_globals.h"
#include "core/encodings.h"
#include "core/grid_columns.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/startup.h"
#include "core/ui/apply_language.h"
#include "core/ui/input_filter.h"
#include "core/ui/twips.h"
#include "core/view_hooks.h"
#include "factory_test/factory_gate.h"
#include "core/ui/flex_grid.h"
#include "platform/settings_store.h"
#include "platform/ui/screen_areas.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

frmMain* gMainWindow = nullptr;

constexpr const char* kStoreApp = "TQ_406N";
constexpr const char* kStoreSection = "Settings";
constexpr int kWindowMinTwips = 3000;
constexpr int kTreeStartTwips = 2400;  // the least start width of the navigation tree
constexpr std::array<int, 3> kGridMinTwips = {11438, 2070, 1830};

void PlaceTwips(QWidget* rWidget, double rLeft, double rTop, double rWidth, double rHeight) {
  rWidget->setGeometry(TwipsToPixels(rLeft), TwipsToPixels(rTop),
                       std::max(TwipsToPixels(rWidth), 0), std::max(TwipsToPixels(rHeight), 0));
}

// A stored window value: its number, or the default when it is missing or not a number.
int StoredTwips(const char* rKey, int rDefault) {
  return int(ValOrDefault(GetSetting(kStoreApp, kStoreSection, rKey, ""), rDefault));
}

}  // namespace

frmMain* MainWindow() { return gMainWindow; }

frmMain::frmMain(QWidget* rParent) : QMainWindow(rParent) {
  gMainWindow = this;
  CommandTimer = MakeTimer();
  WaitTimer = MakeTimer();
  ReadyTimer = MakeTimer();
  if (WaitTimer) {
    WaitTimer->SetInterval(300);
    WaitTimer->SetCallback([this] { WaitTimer_Timer(); });
  }
  if (CommandTimer) CommandTimer->SetCallback([this] { CommandTimer_Timer(); });
  if (ReadyTimer) ReadyTimer->SetCallback([this] { ReadyTimer_Timer(); });
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  BuildControls();

  Form_Load();
}

frmMain::~frmMain() {
  if (gMainWindow == this) gMainWindow = nullptr;
}

// --- Controls ---------------------------------------------------------------------------

void frmMain::BuildControls() {
  setObjectName("frmMain");
  mArea = new QWidget(this);
  mArea->setObjectName("MainArea");
  setCentralWidget(mArea);
  mArea->installEventFilter(this);

  tvTreeView = new NavigationTree(mArea);
  tvTreeView->setObjectName("tvTreeView");
  tvTreeView->setHeaderHidden(true);
  tvTreeView->setColumnCount(1);
  // Long node texts scroll rather than being cut.
  tvTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tvTreeView->header()->setStretchLastSection(false);
  connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* rItem, int) {
    if (rItem) tvTreeView_NodeClick(rItem->data(0, Qt::UserRole).toString());
  });
  connect(tvTreeView, &NavigationTree::NodeReachedByKeys, this, [this](QTreeWidgetItem* rItem) {
    tvTreeView_NodeReached(rItem->data(0, Qt::UserRole).toString());
  });
  tvTreeView->installEventFilter(this);  // Enter and Space act as a click on the current node

  for (int i = 0; i < 3; ++i) {
    MSFlexGrid1[i] = new FlexGrid(mArea);
    MSFlexGrid1[i]->setObjectName(QString("MSFlexGrid1_%1").arg(i));
  }
  MSFlexGrid1[0]->SetCols(kColumnFiller + 1);
  MSFlexGrid1[0]->SetRows(751);
  MSFlexGrid1[1]->SetCols(3);
  MSFlexGrid1[1]->SetRows(130);
  MSFlexGrid1[2]->SetCols(2);
  MSFlexGrid1[2]->SetRows(130);
  // The last column of the channel grid and of grid 1 takes whatever width the other columns
  // leave over, whichever list kind (and so column widths) and scroll bars are shown.
  // Its own width is one pixel, so that a narrow window lets it shrink to that.
  for (FlexGrid* grid : {MSFlexGrid1[0], MSFlexGrid1[1]}) {
    grid->SetColWidth(grid->Cols() - 1, int(PixelsToTwips(1)));
    grid->horizontalHeader()->setStretchLastSection(true);
  }
  // Grid 0 lies above the other two, so that it alone is seen while all three are visible.
  MSFlexGrid1[0]->raise();

  imgSplitter = new QWidget(mArea);
  imgSplitter->setObjectName("imgSplitter");
  imgSplitter->setCursor(Qt::SizeHorCursor);
  imgSplitter->installEventFilter(this);
  picSplitter = new QWidget(mArea);
  picSplitter->setObjectName("picSplitter");
  picSplitter->setAutoFillBackground(true);
  QPalette grey = picSplitter->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  picSplitter->setPalette(grey);
  picSplitter->hide();

  Frame1 = new QFrame(mArea);
  Frame1->setObjectName("Frame1");
  Frame1->setAutoFillBackground(true);
  PlaceTwips(Frame1, 3600, 4440, 8775, 4335);
  Frame1->hide();

  Text1 = new QLineEdit(mArea);
  Text1->setObjectName("Text1");
  Text1->hide();
  Text2 = new QLineEdit(mArea);
  Text2->setObjectName("Text2");
  Text2->hide();
  Combo1 = new QComboBox(mArea);
  Combo1->setObjectName("Combo1");
  Combo1->hide();
  ComboCTCSS = new QComboBox(mArea);
  ComboCTCSS->setObjectName("ComboCTCSS");
  ComboDCS = new QComboBox(mArea);
  ComboDCS->setObjectName("ComboDCS");

  BuildCellEditors();
  BuildMenus();
  BuildToolBar();
  BuildStatusBar();
  ConnectGridEvents();
}

void frmMain::BuildCellEditors() {
  auto text = [this](const char* rName, int rMaxLength) {
    auto* edit = new QLineEdit(mArea);
    edit->setObjectName(rName);
    edit->setMaxLength(rMaxLength);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->hide();
    return edit;
  };
  auto list = [this](const char* rName) {
    auto* combo = new QComboBox(mArea);
    combo->setObjectName(rName);
    combo->setMaxVisibleItems(12);
    combo->hide();
    return combo;
  };
  TextFreRx = text("TextFreRx", 9);
  TextFreTx = text("TextFreTx", 9);
  TextName = text("TextName", 7);
  ComboStep = list("ComboStep");
  ComboWN = list("ComboWN");
  ComboPower = list("ComboPower");
  ComboDe_CTC_Type = list("ComboDe_CTC_Type");
  ComboEn_CTC_Type = list("ComboEn_CTC_Type");
  ComboDe_CTCSS = list("ComboDe_CTCSS");
  ComboEn_CTCSS = list("ComboEn_CTCSS");
  ComboDe_CDCSS = list("ComboDe_CDCSS");
  ComboEn_CDCSS = list("ComboEn_CDCSS");
  ComboOptSig = list("ComboOptSig");
  ComboGroup = list("ComboGroup");
  // The lists' contents from the start: the tone types and signalling names other than
  // "off", which the list layout never rewrites.
  for (QComboBox* type : {ComboDe_CTC_Type, ComboEn_CTC_Type}) type->addItems({"", "CTCSS", "DCS"});
  ComboOptSig->addItems({"", "DTMF", "2Tone", "5Tone"});
  for (QComboBox* tones : {ComboDe_CTCSS, ComboEn_CTCSS})
    for (const char* tone : kCtcssToneTexts) tones->addItem(tone);
}

void frmMain::BuildStatusBar() {
  sbStatusBar = new QStatusBar(this);
  sbStatusBar->setObjectName("sbStatusBar");
  sbStatusBar->setSizeGripEnabled(false);
  setStatusBar(sbStatusBar);
  for (int i = 0; i < 3; ++i) {
    sbPanels[i] = new QLabel(sbStatusBar);
    sbPanels[i]->setObjectName(QString("sbPanel%1").arg(i + 1));
    sbPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    sbPanels[i]->setContentsMargins(4, 0, 4, 0);
  }
  sbPanels[0]->setText("Status");
  sbStatusBar->addWidget(sbPanels[0], 1);
  sbStatusBar->addPermanentWidget(sbPanels[1]);
  sbStatusBar->addPermanentWidget(sbPanels[2]);
  UpdateStatusClock();
  auto* clock = new QTimer(this);
  connect(clock, &QTimer::timeout, this, &frmMain::UpdateStatusClock);
  clock->start(1000);
}

void frmMain::UpdateStatusClock() {
  QDateTime now = QDateTime::currentDateTime();
  sbPanels[1]->setText(QLocale::system().toString(now.date(), QLocale::ShortFormat));
  sbPanels[2]->setText(QLocale::system().toString(now.time(), QLocale::ShortFormat));
}

// --- Load ---------------------------------------------------------------------------------

void frmMain::Form_Load() {
  // 1. Flags.
  WindowLoaded = 0;
  ListRefreshing = -1;
  ToneComboSetting = 0;

  // 2. Items that depend on the feature flags.
  mnuTestData->setVisible(gTestDataOn != 0);
  MnuHelpContent->setVisible(gHelpReady);
  MnuViewScan->setVisible(gScanMenuOn);
  MnuViewAlert->setVisible(gAlertMenuOn);

  // 3. Tree and splitter.
  tvTreeView->setVisible(true);
  picSplitter->hide();
  PlaceTwips(picSplitter, kTreeStartTwips, 0, 75, 0);
  PlaceTwips(imgSplitter, kTreeStartTwips, 0, 150, 0);
  SplitterMinimum = 30;
  picSplitter->raise();

  // 4. Captions, tips and font from the language file.
  ApplyLanguageToForm(this);

  // 5. Both bars shown.
  MnuViewToolBar->setChecked(true);
  MnuViewStatusBar->setChecked(true);

  // 6. The link's timers are off.
  if (CommandTimer) CommandTimer->SetEnabled(false);
  if (WaitTimer) WaitTimer->SetEnabled(false);

  // 7. Window position from the settings store.
  RestoreWindowPosition();

  // 8. The hidden look-up lists.
  ComboCTCSS->clear();
  for (const char* tone : kCtcssToneTexts) ComboCTCSS->addItem(tone);
  ComboDCS->clear();
  QStringList dcs;
  dcs.reserve(512);
  for (int i = 0; i < 512; ++i) dcs << QString::fromStdString(OctPad(i, 3)) + "N";
  ComboDCS->addItems(dcs);
  ComboCTCSS->hide();
  ComboDCS->hide();

  // 9. The fixed part of the grid layout.
  for (int g = 0; g < 3; ++g) {
    FlexGrid* grid = MSFlexGrid1[g];
    if (g == 0) grid->SetRowHeight(0, 500);
    grid->SetColWidth(0, 800);
    if (g == 0) {
      grid->SetColWidth(5, 1500);
      grid->SetColWidth(6, 0);
      grid->SetColWidth(7, 1200);
      grid->SetColWidth(8, 1400);
      grid->SetColWidth(9, 1400);
    }
  }

  // 10. The overlay boxes open no context menu.
  HookRightClick(Text1);
  HookRightClick(Text2);

  // 11, 12. Tree and the first list.
  LoadShowTree();
  FitTreeToTexts();
  ShowListByData();

  // 13.
  ListRefreshing = 0;
  WindowLoaded = -1;
}

void frmMain::Form_ReLoad() {
  ApplyLanguageToForm(this);
  LoadShowTree();
  FitTreeToTexts();  // the new language's texts are longer or shorter
  ShowListByData();
}

// The tree is as wide as its longest text in the current language and font, and never
// narrower than 2400.
void frmMain::FitTreeToTexts() {
  double width = std::max(double(kTreeStartTwips), TreeTextTwips());
  SizeControls(width);
}

// The stored left and top are those of the window's frame, the width and height those of its
// inside. At first start the whole window, frame included, fills the primary screen's
// available area; a stored place that lies off every screen (a screen unplugged or made
// smaller) is brought back onto one.
void frmMain::RestoreWindowPosition() {
  const QRect home = AvailableScreenAreas().first();
  const QMargins frame = WindowFrameExtents(this);
  const int left = StoredTwips("MainLeft", int(PixelsToTwips(home.left())));
  const int top = StoredTwips("MainTop", int(PixelsToTwips(home.top())));
  const int width = StoredTwips("MainWidth", int(PixelsToTwips(home.width() - frame.left() - frame.right())));
  const int height = StoredTwips("MainHeight", int(PixelsToTwips(home.height() - frame.top() - frame.bottom())));
  const QRect outer(TwipsToPixels(left), TwipsToPixels(top),
                    std::max(TwipsToPixels(width), 1) + frame.left() + frame.right(),
                    std::max(TwipsToPixels(height), 1) + frame.top() + frame.bottom());
  setGeometry(FitOnScreens(outer).marginsRemoved(frame));
  Form_Resize();
}

// Once shown, the window system's own frame is known; a window whose frame then reaches off
// the screens is brought onto them.
void frmMain::KeepFrameOnScreens() {
  if (isMinimized() || isMaximized() || isFullScreen()) return;
  const QMargins frame = WindowFrameExtents(this);
  const QRect outer = geometry().marginsAdded(frame);
  const QRect fitted = FitOnScreens(outer);
  if (fitted != outer) setGeometry(fitted.marginsRemoved(frame));
}

void frmMain::showEvent(QShowEvent* rEvent) {
  QMainWindow::showEvent(rEvent);
  if (mFrameChecked) return;
  mFrameChecked = true;
  // The frame comes with the window system's first answers after showing, some later.
  KeepFrameOnScreens();
  QTimer::singleShot(0, this, &frmMain::KeepFrameOnScreens);
  QTimer::singleShot(500, this, &frmMain::KeepFrameOnScreens);
}

void frmMain::StoreWindowPosition() {
  if (isMinimized()) return;
  SaveSetting(kStoreApp, kStoreSection, "MainLeft", std::to_string(int(PixelsToTwips(x()))));
  SaveSetting(kStoreApp, kStoreSection, "MainTop", std::to_string(int(PixelsToTwips(y()))));
  SaveSetting(kStoreApp, kStoreSection, "MainWidth", std::to_string(int(PixelsToTwips(width()))));
  SaveSetting(kStoreApp, kStoreSection, "MainHeight", std::to_string(int(PixelsToTwips(height()))));
}

// --- Layout -----------------------------------------------------------------------------

int frmMain::PixelsOfArea(bool rWidth) const {
  if (!mArea) return 0;
  return rWidth ? mArea->width() : mArea->height();
}

void frmMain::SizeControls(double& x) {
  double areaWidth = PixelsToTwips(PixelsOfArea(true));
  double areaHeight = PixelsToTwips(PixelsOfArea(false));

  // 1. Clamp the splitter position.
  if (x < SplitterMinimum) x = SplitterMinimum;
  if (x > areaWidth - SplitterMinimum) x = areaWidth - SplitterMinimum;

  // 2. Tree width and handle.
  double treeTop = 0;  // the area starts below the tool bar
  double treeHeight = areaHeight;  // and ends above the status bar
  PlaceTwips(tvTreeView, 0, treeTop, x, treeHeight);

  // 3. Grids.
  double gridLeft = x + SplitterMinimum;
  for (int g = 0; g < 3; ++g) {
    FlexGrid* grid = MSFlexGrid1[g];
    double gridWidth = areaWidth - gridLeft;
    if (gridWidth < kGridMinTwips[g]) gridWidth = kGridMinTwips[g];
    PlaceTwips(grid, gridLeft, treeTop, gridWidth, treeHeight - 30);
  }
  for (auto [edit, g] : {std::pair{Text1, 1}, std::pair{Text2, 2}}) {
    if (!edit->isVisible()) continue;
    FlexGrid* grid = MSFlexGrid1[g];
    QRect cell = grid->CellRect(grid->Row(), grid->Col());
    if (cell.isValid()) edit->setGeometry(cell.translated(grid->pos()));
  }

  // 7. Handle beside the tree.
  PlaceTwips(imgSplitter, x, treeTop, 150, treeHeight);
}

void frmMain::Form_Resize() {
  if (isMinimized()) return;
  if (PixelsToTwips(width()) < kWindowMinTwips) resize(TwipsToPixels(kWindowMinTwips), height());
  // Lays the bars and the area out now, also while the window is not shown yet.
  if (layout()) layout()->activate();
  double x = PixelsToTwips(imgSplitter->x());
  SizeControls(x);
}

void frmMain::resizeEvent(QResizeEvent* rEvent) {
  QMainWindow::resizeEvent(rEvent);
  Form_Resize();
}

void frmMain::imgSplitter_MouseDown(int, int) {
  picSplitter->setGeometry(imgSplitter->x(), imgSplitter->y(), imgSplitter->width() / 2,
                           std::max(imgSplitter->height() - TwipsToPixels(20), 0));
  picSplitter->show();
  SplitterMoving = -1;
  picSplitter->raise();
}

void frmMain::imgSplitter_MouseMove(int rX, int) {
  if (!SplitterMoving) return;
  double p = PixelsToTwips(imgSplitter->x()) + rX;
  double half = PixelsToTwips(PixelsOfArea(true)) / 2;
  double left = p < SplitterMinimum ? SplitterMinimum : (p <= half ? p : half);
  picSplitter->move(TwipsToPixels(left), picSplitter->y());
}

void frmMain::imgSplitter_MouseUp(int, int) {
  double x = PixelsToTwips(picSplitter->x());
  SizeControls(x);
  picSplitter->hide();
  SplitterMoving = 0;
}

bool frmMain::eventFilter(QObject* rWatched, QEvent* rEvent) {
  if (rWatched == imgSplitter) {
    if (rEvent->type() == QEvent::MouseButtonPress || rEvent->type() == QEvent::MouseMove ||
        rEvent->type() == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(rEvent);
      int x = int(PixelsToTwips(int(mouse->position().x())));
      int y = int(PixelsToTwips(int(mouse->position().y())));
      if (rEvent->type() == QEvent::MouseButtonPress) imgSplitter_MouseDown(x, y);
      else if (rEvent->type() == QEvent::MouseMove) imgSplitter_MouseMove(x, y);
      else imgSplitter_MouseUp(x, y);
      return true;
    }
  } else if (rWatched == tvTreeView && rEvent->type() == QEvent::KeyPress) {
    // Enter or Space on a node does what a click on it does.
    auto* key = static_cast<QKeyEvent*>(rEvent);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool act = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                     key->key() == Qt::Key_Space;
    if (act && mods == Qt::NoModifier) {
      if (QTreeWidgetItem* node = tvTreeView->currentItem())
        tvTreeView_NodeClick(node->data(0, Qt::UserRole).toString());
      return true;
    }
  } else if (rWatched == mArea && rEvent->type() == QEvent::Resize) {
    double x = PixelsToTwips(imgSplitter->x());
    SizeControls(x);
  } else if (rEvent->type() == QEvent::KeyPress && qobject_cast<QMenu*>(rWatched)) {
    // F1 on a highlighted menu item opens that item's help page.
    auto* key = static_cast<QKeyEvent*>(rEvent);
    QAction* item = static_cast<QMenu*>(rWatched)->activeAction();
    if (key->key() == Qt::Key_F1 && item && gHelpReady) {
      int context = item->property("HelpContextID").toInt();
      if (context > 0) ShowHelp(HelpFileOf(gLanguage), context);
      return true;
    }
  }
  return QMainWindow::eventFilter(rWatched, rEvent);
}

// --- Closing ------------------------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent* rEvent) {
  // Unsaved changes are offered for saving first; Cancel or a failed save keeps the window.
  if (!mUnloaded && !AskSaveChanges(LangPick(gMsgFileModified))) {
    rEvent->ignore();
    return;
  }
  Form_Unload();
  rEvent->accept();
}

void frmMain::Form_Unload() {
  if (mUnloaded) return;
  mUnloaded = true;
  // 1. The overlay boxes go back to their own context handling.
  UnhookRightClick(Text1);
  UnhookRightClick(Text2);
  // 2. Every other window closes, the most recent first.
  QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();
  // 3. The window position, unless minimized.
  StoreWindowPosition();
  // 4, 5. "\Setting.ini" and the user's decimal separator.
  ShutDown();
}

}  // namespace tq
