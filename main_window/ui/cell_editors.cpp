// The overlay editors of the main window's cells: a text box or a list laid exactly over the
// cell of the channel grid, and the TV list's box. Opening, placing, the lists' choices, the
// editors' keys and the TV box's commit live here; the grid events and SaveOldData, the
// commit point of the channel grid, are in frm_main_cell_editing.cpp.
#include "main_window/ui/cell_editors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <tuple>

#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/grid_columns.h"
#include "core/list_access.h"
#include "core/radio_data.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/input_filter.h"
#include "core/ui/value_setters.h"
#include "core/view_hooks.h"
#include "main_window/cell_commit.h"
#include "main_window/grid_state.h"
#include "main_window/row_clipboard.h"
#include "main_window/tv_list.h"
#include "core/ui/flex_grid.h"
#include "main_window/ui/frm_main.h"

namespace tq {

namespace {

std::function<void()> gChannelEditorOpener;

constexpr const char* kFrequencyChars = "0123456789.";

// An arrow key on a closed tone list opens its drop-down part and moves the highlight there
// in the same press (Left as Up, Right as Down); the choice is made as in any open list.
class ArrowOpensList : public QObject {
 public:
  explicit ArrowOpensList(QComboBox* rList) : QObject(rList), mList(rList) {}

 protected:
  bool eventFilter(QObject*, QEvent* rEvent) override {
    if (rEvent->type() != QEvent::KeyPress) return false;
    int key = static_cast<QKeyEvent*>(rEvent)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down) return false;
    if (mList->view()->isVisible()) return false;
    mList->showPopup();
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    QKeyEvent move(QEvent::KeyPress, back ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(mList->view(), &move);
    return true;
  }

 private:
  QComboBox* mList;
};

// An open editor moves with its cell when the grid is scrolled or laid out anew.
class GridFollower : public QObject {
 public:
  GridFollower(QObject* rParent, std::function<void()> rFollow) : QObject(rParent), mFollow(std::move(rFollow)) {}

 protected:
  bool eventFilter(QObject*, QEvent* rEvent) override {
    if (rEvent->type() == QEvent::Resize || rEvent->type() == QEvent::Move) mFollow();
    return false;
  }

 private:
  std::function<void()> mFollow;
};

}  // namespace

std::function<void()> SetChannelEditorOpener(std::function<void()> rOpener) {
  std::swap(gChannelEditorOpener, rOpener);
  return rOpener;
}

void OpenChannelEditor() {
  if (gChannelEditorOpener) gChannelEditorOpener();
}

// --- Connections --------------------------------------------------------------------------

void frmMain::ConnectCellEditors() {
  // Each editor's key rules; Enter is dropped and handed to rOnEnter, Escape (where rOnEscape
  // is given) to rOnEscape.
  auto keyRules = [](QWidget* rEditor, const char* rAccept, const char* rRefuse, std::function<void()> rOnEnter,
                     std::function<void()> rOnEscape) {
    InputRules rules;
    rules.accept = rAccept;
    rules.refuse = rRefuse;
    rules.enter = EnterKey::kToHandler;
    rules.keyPress = [rOnEnter, rOnEscape](int& rKeyAscii) {
      if (rKeyAscii == kKeyAsciiEnter) {
        rOnEnter();
        rKeyAscii = 0;
      } else if (rKeyAscii == kKeyAsciiEscape && rOnEscape) {
        rOnEscape();
        rKeyAscii = 0;
      }
    };
    InstallInputFilter(rEditor, rules);
  };
  auto escape = [this] { CellEditor_Escape(); };
  for (auto [box, accept, refuse] : {std::tuple{TextFreRx, kFrequencyChars, ""},
                                     std::tuple{TextFreTx, kFrequencyChars, ""},
                                     std::tuple{TextName, "", kNameRefusedChars}})
    keyRules(box, accept, refuse, [this, box = box] { CellEditor_Enter(box); }, escape);

  for (QComboBox* list : {ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS,
                          ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig, ComboGroup}) {
    OnComboClick(list, [this, list] { CellList_Click(list); });
    keyRules(list, "", "", [this, list] { CellEditor_Enter(list); }, escape);
  }
  for (QComboBox* list : {ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS, ComboEn_CTC_Type, ComboEn_CTCSS,
                          ComboEn_CDCSS})
    list->installEventFilter(new ArrowOpensList(list));

  // The TV list's box: frequency characters only; Enter commits and moves down one row.
  keyRules(Text2, kFrequencyChars, "", [this] { Text2_Enter(); }, nullptr);

  for (int g : {0, 2}) {
    FlexGrid* grid = MSFlexGrid1[size_t(g)];
    auto follow = [this, g] { FollowGrid(g); };
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    grid->installEventFilter(new GridFollower(grid, follow));
  }
}

// --- Opening ------------------------------------------------------------------------------

QWidget* frmMain::OpenCellEditorWidget() const {
  for (QWidget* editor : std::initializer_list<QWidget*>{
           TextFreRx, TextFreTx, TextName, ComboStep, ComboWN, ComboPower, ComboDe_CTC_Type, ComboDe_CTCSS,
           ComboDe_CDCSS, ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig, ComboGroup})
    if (editor->isVisibleTo(this)) return editor;
  return nullptr;
}

void frmMain::PlaceOverCell(QWidget* rEditor, int rGrid, int rRow, int rCol, bool rOwnHeight) {
  FlexGrid* grid = MSFlexGrid1[size_t(rGrid)];
  QRect cell = grid->CellRect(rRow, rCol);
  if (!cell.isValid()) return;
  cell.translate(grid->pos());
  if (rOwnHeight) cell.setHeight(rEditor->sizeHint().height());
  rEditor->setGeometry(cell);
}

// Opens the editor of cell (rRow, rCol) of the channel grid; gEditRow and gEditCol are set.
void frmMain::OpenCellEditor(int rRow, int rCol) {
  if (rCol == kColumnEditor) {
    OpenChannelEditor();
    return;
  }
  if (rCol < kColumnRxFre || rCol == kColumnUnused || rCol > kColumnEditor) return;
  if (rCol != kColumnRxFre && !ChannelRowExists(rRow)) return;

  mEditListType = gEditType;
  KeepChannelBeforeEdit();
  FlexGrid* grid = MSFlexGrid1[0];
  const QString cellText = grid->TextMatrix(rRow, rCol);
  if (rCol <= kColumnName) {
    QLineEdit* box = rCol == kColumnRxFre ? TextFreRx : rCol == kColumnTxFre ? TextFreTx : TextName;
    PlaceOverCell(box, 0, rRow, rCol, false);
    box->setText(cellText);
    box->show();
    box->raise();
    box->setFocus();
    if (!box->text().isEmpty()) box->selectAll();
    return;
  }

  QComboBox* list = nullptr;
  int index = 0;
  switch (rCol) {
    case kColumnStep: list = ComboStep; break;
    case kColumnWN: list = ComboWN; break;
    case kColumnPower: list = ComboPower; break;
    case kColumnGroup: list = ComboGroup; break;
    case kColumnOptSig: {
      list = ComboOptSig;
      ChannelData c;
      if (GetShownChannel(gEditRow, c)) index = c.OptSig;
      break;
    }
    case kColumnDecodeTone:
      list = ComboDe_CTC_Type;
      index = GetShownChannelTone(gEditRow, "De_CTC_Type");
      break;
    case kColumnEncodeTone:
      list = ComboEn_CTC_Type;
      index = GetShownChannelTone(gEditRow, "En_CTC_Type");
      break;
    default: return;
  }
  if (rCol == kColumnStep || rCol == kColumnWN || rCol == kColumnPower || rCol == kColumnGroup)
    index = ComboIndexOf(list, cellText.toStdString(), 0);
  PlaceOverCell(list, 0, rRow, rCol, true);
  list->show();
  list->raise();
  ToneComboSetting = -1;
  SetComboIndex(list, index);  // an index outside the list shows entry 0
  ToneComboSetting = 0;
  list->setFocus();
}

// False, after opening the receive-frequency box of the row instead, when the row shows no
// receive frequency.
bool frmMain::ChannelRowExists(int rRow) {
  FlexGrid* grid = MSFlexGrid1[0];
  if (!grid->TextMatrix(rRow, kColumnRxFre).isEmpty()) return true;
  grid->SetCurrentCell(rRow, kColumnRxFre);
  MSFlexGrid1_DblClick(0);
  return false;
}

void frmMain::ShowDecodeToneList() {
  ShowToneList(ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS, "De_CTCSS", "De_CDCSS");
}

void frmMain::ShowEncodeToneList() {
  ShowToneList(ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, "En_CTCSS", "En_CDCSS");
}

// The CTCSS or DCS list that the tone type calls for replaces the type list over the cell.
void frmMain::ShowToneList(QComboBox* rType, QComboBox* rCtcss, QComboBox* rDcs, const char* rCtcssKey,
                           const char* rDcsKey) {
  const int type = rType->currentIndex();
  if (type != 1 && type != 2) return;
  QComboBox* list = type == 1 ? rCtcss : rDcs;
  rType->hide();
  list->setGeometry(rType->x(), rType->y(), rType->width(), list->sizeHint().height());
  list->show();
  list->raise();
  ToneComboSetting = -1;
  SetComboIndex(list, GetShownChannelTone(gEditRow, type == 1 ? rCtcssKey : rDcsKey));
  ToneComboSetting = 0;
  list->setFocus();
}

// --- Choices and keys ---------------------------------------------------------------------

void frmMain::CellList_Click(QComboBox* rList) {
  if (ToneComboSetting) return;
  if (mEditListType != gEditType) return;  // never written into another list
  struct Target {
    QComboBox* list;
    int column, part;
  };
  const Target targets[] = {
      {ComboStep, kColumnStep, 0},             {ComboWN, kColumnWN, 0},
      {ComboPower, kColumnPower, 0},           {ComboDe_CTC_Type, kColumnDecodeTone, 0},
      {ComboDe_CTCSS, kColumnDecodeTone, 1},   {ComboDe_CDCSS, kColumnDecodeTone, 2},
      {ComboEn_CTC_Type, kColumnEncodeTone, 0}, {ComboEn_CTCSS, kColumnEncodeTone, 1},
      {ComboEn_CDCSS, kColumnEncodeTone, 2},   {ComboOptSig, kColumnOptSig, 0},
      {ComboGroup, kColumnGroup, 0}};
  for (const Target& t : targets) {
    if (t.list != rList) continue;
    if (rList->currentIndex() < 0) return;
    std::string value = std::to_string(rList->currentIndex());
    CommitChannelColumn(gEditRow, value, t.column, t.part);
    // A tone type picked in the closed list opens its tone list at once.
    if (rList == ComboDe_CTC_Type && !rList->view()->isVisible()) ShowDecodeToneList();
    if (rList == ComboEn_CTC_Type && !rList->view()->isVisible()) ShowEncodeToneList();
    ReShowGrid(0, gEditRow, 0);
    return;
  }
}

// Enter in an editor commits it; the focus goes back to the grid. Enter on a tone type opens
// its tone list, an editor of its own: Escape there keeps the type that Enter committed.
void frmMain::CellEditor_Enter(QWidget* rEditor) {
  SaveOldData();
  MSFlexGrid1[0]->setFocus();
  if (rEditor != ComboDe_CTC_Type && rEditor != ComboEn_CTC_Type) return;
  KeepChannelBeforeEdit();
  if (rEditor == ComboDe_CTC_Type) ShowDecodeToneList();
  else ShowEncodeToneList();
}

// Escape in an editor closes it unwritten: the cell and its channel are as they were when the
// editor opened. A tone list that a type picked with the mouse opened belongs to the type's
// editor, so Escape there puts back the type as well.
void frmMain::CellEditor_Escape() {
  QWidget* open = OpenCellEditorWidget();
  if (!open) return;
  // The grid takes the focus first: an editor hidden with the focus would hand it on to the
  // next control.
  MSFlexGrid1[0]->setFocus();
  open->hide();
  // A text box wrote nothing yet; a list wrote each choice into the channel.
  if (!qobject_cast<QComboBox*>(open) || mEditListType != gEditType) return;
  const ListKind kind = ShownListKind();
  if (ListRecord(kind, gEditRow) == mChannelBeforeEdit) return;
  PutListChannel(kind, gEditRow, mChannelBeforeEdit);
  ReShowGrid(0, gEditRow, 0);
}

void frmMain::KeepChannelBeforeEdit() { mChannelBeforeEdit = ListRecord(ShownListKind(), gEditRow); }

// --- Following the grid -------------------------------------------------------------------

// An editor whose cell is scrolled out of sight is committed (the TV box too), one whose cell
// is in sight moves with it.
void frmMain::FollowGrid(int rGrid) {
  FlexGrid* grid = MSFlexGrid1[size_t(rGrid)];
  QWidget* editor = rGrid == 0 ? OpenCellEditorWidget() : (Text2->isVisibleTo(this) ? Text2 : nullptr);
  if (!editor) return;
  const int row = rGrid == 0 ? gEditRow : gTVEditRow;
  const int col = rGrid == 0 ? gEditCol : gTVEditCol;
  QRect cell = grid->CellRect(row, col);
  if (!cell.isValid() || !grid->viewport()->geometry().intersects(cell)) {
    if (rGrid == 0) {
      SaveOldData();
    } else {
      SaveOldGridData(2);
      Text2->hide();
      gTVEditRow = gTVEditCol = 0;
    }
    return;
  }
  PlaceOverCell(editor, rGrid, row, col, qobject_cast<QComboBox*>(editor) != nullptr);
}

void frmMain::DropCellEditors() {
  if (QWidget* open = OpenCellEditorWidget()) open->hide();
  // The TV box's text belonged to the data shown before.
  Text2->hide();
  Text2->clear();
  gTVEditRow = gTVEditCol = 0;
}

// --- TV list ------------------------------------------------------------------------------

void frmMain::SaveOldGridData(int rIndex) {
  if (rIndex != 2 || gTVEditRow <= 0 || gTVEditCol <= 0) return;
  std::string cellText;
  if (CommitTVText(gTVEditRow, TextOf(Text2), cellText))
    MSFlexGrid1[2]->SetTextMatrix(gTVEditRow, gTVEditCol, QString::fromStdString(cellText));
}

void frmMain::TVGrid_EnterCell() {
  FlexGrid* grid = MSFlexGrid1[2];
  const int row = grid->Row();
  const int col = grid->Col();
  if (row < 1 || col < 1) return;
  gTVRow = row;
  gTVCol = col;
  if (gTVRow == gTVEditRow && gTVCol == gTVEditCol) return;
  SaveOldGridData(2);
  gTVEditRow = gTVRow;
  gTVEditCol = gTVCol;
  PlaceOverCell(Text2, 2, row, col, false);
  Text2->setText(grid->TextMatrix(row, col));
  Text2->show();
  Text2->raise();
  Text2->setFocus();
}

// Enter in the TV box: the next row (the first after the VFO row) becomes current, which
// commits the box and moves it there.
void frmMain::Text2_Enter() {
  FlexGrid* grid = MSFlexGrid1[2];
  grid->SetCurrentCell(NextTVRow(gTVRow, grid->Rows()), grid->Col());
  MSFlexGrid1_EnterCell(2);
}

}  // namespace tq
