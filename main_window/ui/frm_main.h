#pragma once
// frmMain: the one working window of the program. The splash window shows it once start-up
// is done; closing it ends the program. It holds the navigation tree, the menus, the tool
// bar and status bar, the three grids of MSFlexGrid1 (channel list, an unused page, TV list)
// with the hidden look-up lists the printout reads, and the file commands.
//
// The files of this window:
//   frm_main.cpp            construction, load, language reload, layout, splitter, closing
//   frm_main_menus.cpp      menus, tool bar, status bar, navigation tree, command handlers
//   navigation_tree.cpp     the tree widget that tells the keys' moves apart and measures its nodes
//   file_commands.cpp       New, Init, Open, Save, Save As, Exit
//   channel_grid.cpp        grid layout per list kind and the cell editors' item lists
//   channel_rows.cpp        channel rows, full and single-row redraw, caption, pages
//   frm_main_cell_editing.cpp  grid events and the commit point of the cell editors
//   cell_editors.cpp        the overlay editors of the cells: opening, keys, commits
//   hyper_frame.cpp         the hyper settings frame
//   frm_main_link.cpp       the radio link's place in the window (timers, Program Read/Write)
#include <QMainWindow>
#include <array>
#include <memory>

#include "core/records.h"
#include "main_window/ui/navigation_tree.h"
#include "platform/timer.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;
class QStatusBar;

namespace tq {

class FlexGrid;

class frmMain : public QMainWindow {
  Q_OBJECT
 public:
  // Construction runs the window's load (Form_Load); the window is shown by the caller.
  explicit frmMain(QWidget* rParent = nullptr);
  ~frmMain() override;

  // --- Public operations ------------------------------------------------------------------
  Q_INVOKABLE void Form_ReLoad();
  void SizeControls(double& x);
  void LoadShowTree();
  void InitShowListContent();
  void LoadShowList();
  void ShowCHInfoByList(int rIDIndex);
  void ReShowListByData();
  // The window caption: model and current data file (ReShowListByData and Save As set it).
  void ShowCaption();
  void ShowListByData();
  void ReShowGrid(int rIndex, int rRow, int rCol);
  // Commits the open cell editor of the channel grid, if any, and hides it.
  void SaveOldData();

  // --- Command handlers (the tree, the tool bar and other code call some of them) ---------
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuFileExit_Click();
  void MnuModelInfo_Click();
  void mnuEditCH_Normal_Click();
  void mnuEditCH_Limit_Click();
  void mnuEditCH_Hyper1_Click();
  void mnuEditCH_Hyper2_Click();
  void MnuViewRadio_Click();
  void MnuViewSetMode_Click();
  void MnuViewDTMF_Click();
  void MnuView2Tone_Click();
  void MnuView5Tone_Click();
  void MnuViewScan_Click();
  void MnuViewAlert_Click();
  void MnuCommBook_Click();
  void MnuViewNote_Click();
  void MnuEMg_Click();
  void mnuTestData_Click();
  void MnuCHBatch_Click();
  void MnuSetCom_Click();
  void MnuSetLanguage_Click();
  void MnuSetInit_Click();
  void mnuProRead_Click();
  void MnuProWrite_Click();
  void MnuProPassWord_Click();
  void MnuViewToolBar_Click();
  void MnuViewStatusBar_Click();
  void MnuHelpContent_Click();
  void MnuHelpAbout_Click();
  void tvTreeView_NodeClick(const QString& rKey);
  // A node the keys moved to: a list node shows its list and "CH" the channel grid, as a click
  // on it does (a list shown anew leaves the grid's current cell where no editor opens, so the
  // keys stay in the tree); a node whose click opens a dialog or starts a command does nothing
  // until Enter.
  void tvTreeView_NodeReached(const QString& rKey);
  void tbToolBar_ButtonClick(const QString& rKey);

  // The file commands with their outcome: true when the data were saved.
  bool FileSave();
  bool FileSaveAs();

  // --- Grid events (the cell editing builds on them) --------------------------------------
  void MSFlexGrid1_Click(int rIndex);
  void MSFlexGrid1_DblClick(int rIndex);
  void MSFlexGrid1_EnterCell(int rIndex);
  void MSFlexGrid1_KeyPress(int rIndex, int rKeyAscii);
  void MSFlexGrid1_KeyDown(int rIndex, int rKeyCode, int rShift);

  // --- Cell editors (cell_editors.cpp) ------------------------------------------------------
  // Commits the TV list's box into the entry it belongs to (acts for grid index 2 only).
  void SaveOldGridData(int rIndex);
  void ShowDecodeToneList();
  void ShowEncodeToneList();
  // Closes every cell editor without writing it (the list shown or the data were replaced).
  void DropCellEditors();

  // --- Hyper settings frame (hyper_frame.cpp) -----------------------------------------------
  void Check1_Click(int rIndex);
  void Combo2_Click(int rIndex);

  // --- The radio link's place: its receive handler and timers live in this window ---------
  void WaitTimer_Timer();
  void CommandTimer_Timer();
  void ReadyTimer_Timer();

  // --- Controls, by the names the other windows, the printout and the tests use ------------
  QToolBar* tbToolBar = nullptr;
  NavigationTree* tvTreeView = nullptr;
  QWidget* imgSplitter = nullptr;
  QWidget* picSplitter = nullptr;
  std::array<FlexGrid*, 3> MSFlexGrid1{};
  QStatusBar* sbStatusBar = nullptr;
  std::array<QLabel*, 3> sbPanels{};  // "Status", date, time
  QComboBox* ComboCTCSS = nullptr;    // hidden look-up lists the printout reads by index
  QComboBox* ComboDCS = nullptr;
  QFrame* Frame1 = nullptr;           // hyper settings frame
  std::array<QLabel*, 10> Label1{};   // its row captions
  std::array<QLabel*, 2> Label2{};    // "Left", "Right"
  QLabel* Label3 = nullptr;           // caption of Combo2(4)
  std::array<QComboBox*, 18> Combo2{};
  std::array<QCheckBox*, 19> Check1{};
  QLineEdit* Text1 = nullptr;         // overlay of grid 1
  QLineEdit* Text2 = nullptr;         // overlay of grid 2 (TV list)
  QComboBox* Combo1 = nullptr;        // hidden list of the step texts
  // Overlay editors of the channel grid's cells.
  QLineEdit* TextFreRx = nullptr;
  QLineEdit* TextFreTx = nullptr;
  QLineEdit* TextName = nullptr;
  QComboBox* ComboStep = nullptr;
  QComboBox* ComboWN = nullptr;
  QComboBox* ComboPower = nullptr;
  QComboBox* ComboDe_CTC_Type = nullptr;
  QComboBox* ComboEn_CTC_Type = nullptr;
  QComboBox* ComboDe_CTCSS = nullptr;
  QComboBox* ComboEn_CTCSS = nullptr;
  QComboBox* ComboDe_CDCSS = nullptr;
  QComboBox* ComboEn_CDCSS = nullptr;
  QComboBox* ComboOptSig = nullptr;
  QComboBox* ComboGroup = nullptr;

  // Menus and their items.
  QMenu* mnuFile = nullptr;
  QMenu* MnuModel = nullptr;
  QMenu* mnuEdit = nullptr;
  QMenu* mnuEditCH = nullptr;
  QMenu* MnuSet = nullptr;
  QMenu* mnuPro = nullptr;
  QMenu* MnuView = nullptr;
  QMenu* MnuHelp = nullptr;
  QAction* mnuFileNew = nullptr;
  QAction* mnuFileOpen = nullptr;
  QAction* mnuFileSave = nullptr;
  QAction* mnuFileSaveAs = nullptr;
  QAction* mnuFileBar0 = nullptr;
  QAction* mnuFilePrint = nullptr;
  QAction* mnuFileBar1 = nullptr;
  QAction* mnuFileExit = nullptr;
  QAction* MnuModelInfo = nullptr;
  QAction* mnuEditCH_Normal = nullptr;
  QAction* mnuEditCH_Limit = nullptr;
  QAction* mnuEditCH_Hyper1 = nullptr;
  QAction* mnuEditCH_Hyper2 = nullptr;
  QAction* MnuViewRadio = nullptr;
  QAction* MnuViewSetMode = nullptr;
  QAction* MnuViewDTMF = nullptr;
  QAction* MnuView2Tone = nullptr;
  QAction* MnuView5Tone = nullptr;
  QAction* MnuViewScan = nullptr;
  QAction* MnuViewAlert = nullptr;
  QAction* MnuCommBook = nullptr;
  QAction* MnuViewNote = nullptr;
  QAction* MnuEMg = nullptr;
  QAction* mnuTestData = nullptr;
  QAction* mnuEditBar0 = nullptr;
  QAction* MnuCHBatch = nullptr;
  QAction* MnuSetCom = nullptr;
  QAction* MnuSetLanguage = nullptr;
  QAction* MnuSetInit = nullptr;
  QAction* mnuProRead = nullptr;
  QAction* MnuProWrite = nullptr;
  QAction* MnuProPassWord = nullptr;
  QAction* MnuViewToolBar = nullptr;
  QAction* MnuViewStatusBar = nullptr;
  QAction* MnuHelpContent = nullptr;
  QAction* MnuHelpAbout = nullptr;

  // The radio link's timers (300 ms WaitTimer; the other two are never switched on).
  std::unique_ptr<Timer> CommandTimer;
  std::unique_ptr<Timer> WaitTimer;
  std::unique_ptr<Timer> ReadyTimer;

  // The window's state, readable for the cell editing and the tests.
  int WindowLoaded = 0;
  int ListRefreshing = 0;
  int ListBuilding = 0;
  int ToneComboSetting = 0;
  int SplitterMoving = 0;
  long SplitterMinimum = 30;
  ChannelData CurShowChannel;

  // The filter of the file dialogs ("Data File (*.dat)|*.dat") set by LoadShowTree.
  QString FileDialogFilter() const { return mFileFilter; }

  // The tool bar buttons by key (for the tests).
  QAction* ToolButton(const QString& rKey) const;

 protected:
  void closeEvent(QCloseEvent* rEvent) override;
  void resizeEvent(QResizeEvent* rEvent) override;
  void showEvent(QShowEvent* rEvent) override;
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override;

 private:
  void Form_Load();
  void Form_Resize();
  void Form_Unload();
  void BuildControls();
  void BuildMenus();
  void BuildToolBar();
  void BuildStatusBar();
  void BuildCellEditors();
  void ConnectGridEvents();
  void ListCommand(int rEditType);
  void ToggleBar(QAction* rItem, QWidget* rBar);
  void ShowGridPage(int rPage);
  void ClearGridRow(int rRow);
  void ClearRowCells(int rRow, int rLastCol);
  void FillHyperFrame(HyperBlock& rCopy, int rBlock);
  void LoadHyperFrameCaptions();
  void FitHyperColumns();
  void BuildHyperFrame();
  void FillBankCombo(QComboBox* rCombo, int rTxOnly);
  void FillBankChannelCombo(QComboBox* rCombo, int rBank, int rChannelNo, int rTxOnly, int& rResult);
  // Cell editing: opening, placing, the editors' own events.
  void ConnectCellEditors();
  void OpenCellEditor(int rRow, int rCol);
  bool ChannelRowExists(int rRow);
  void ShowToneList(QComboBox* rType, QComboBox* rCtcss, QComboBox* rDcs, const char* rCtcssKey,
                    const char* rDcsKey);
  void PlaceOverCell(QWidget* rEditor, int rGrid, int rRow, int rCol, bool rOwnHeight);
  QWidget* OpenCellEditorWidget() const;
  void FollowGrid(int rGrid);
  void CellList_Click(QComboBox* rList);
  void CellEditor_Enter(QWidget* rEditor);
  // Escape in an editor closes it unwritten and puts the edited channel back as it was when
  // the editor opened; the grid takes the keys.
  void CellEditor_Escape();
  // Keeps the channel that the editor opening over row gEditRow may write into.
  void KeepChannelBeforeEdit();
  void TVGrid_EnterCell();
  void Text2_Enter();
  void RestoreWindowPosition();
  void StoreWindowPosition();
  void KeepFrameOnScreens();
  void FitTreeToTexts();
  void UpdateStatusClock();
  bool AskSaveChanges(const std::string& rQuestion);
  QAction* AddMenuItem(QMenu* rMenu, const char* rName, int rHelpContext,
                       void (frmMain::*rHandler)());
  int PixelsOfArea(bool rWidth) const;
  double TreeTextTwips() const;
  void LoadRowTexts();
  QString ToneText(int rType, int rCtcss, int rDcs, int rInvert) const;
  void ReportDamagedValues();
  void imgSplitter_MouseDown(int rX, int rY);
  void imgSplitter_MouseMove(int rX, int rY);
  void imgSplitter_MouseUp(int rX, int rY);

  QWidget* mArea = nullptr;  // the area between the tool bar and the status bar
  struct RowTexts {
    QString narrow, wide, low, high, off, mid, noGroup, damaged;
  } mRowTexts;
  bool mInFullRedraw = false;
  int mEditListType = 0;       // the list kind shown when the open cell editor opened
  // The record of channel gEditRow of that list as it was when the open editor opened: a
  // list writes each choice at once, and Escape puts this back.
  ChannelData mChannelBeforeEdit;
  bool mHyperFilling = false;  // the hyper frame shows a set: its events store nothing
  int mDamagedValues = 0;  // damaged stored values met in the current redraw
  QString mFileFilter;
  std::string mLastDialogPath;  // name last chosen in the open or save dialog
  bool mUnloaded = false;
  bool mFrameChecked = false;  // the frame was checked against the screens after showing
  QList<QAction*> mToolButtons;
};

// The main window of this run (null before it is made and after it is gone).
frmMain* MainWindow();

}  // namespace tq
