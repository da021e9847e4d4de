// Channel rows of the channel grid: the cell texts of a channel record, the full and the
// single-row redraw, the window caption and the visible page.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include "core/app_globals.h"
#include "core/channel_list.h"
#include "core/grid_columns.h"
#include "core/list_access.h"
#include "core/fixed_text.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/flex_grid.h"
#include "core/ui/value_setters.h"
#include "main_window/ui/frm_main.h"
#include "main_window/window_texts.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// IsDamagedStored treats these strings as empty markers: nine characters for channel frequencies,
// eight for TV frequencies.
constexpr const char* kEmptyFre = "FFFFFFFFF";
constexpr const char* kEmptyTVFre = "FFFFFFFF";

// A stored frequency that is neither empty nor a number: damaged data.
bool IsDamagedStored(const std::string& rRaw, const char* rEmpty) {
  // Trailing nulls are removed first, so a padded empty marker still matches.
  std::string stored = TrimNullStr(rRaw);
  return !stored.empty() && stored != rEmpty && !ReadsAsStoredNumber(stored);
}

}  // namespace

// The language texts of the cells, read once per redraw.
void frmMain::LoadRowTexts() {
  // Caching the texts here spares a full redraw from looking them up once per row.
  const CellWords& words = ChannelCellWords();
  mRowTexts.narrow = LangText(words.narrow);
  mRowTexts.wide = LangText(words.wide);
  mRowTexts.low = LangText(words.low);
  mRowTexts.high = LangText(words.high);
  mRowTexts.off = LangText(words.off);
  mRowTexts.mid = LangText(words.mid);
  mRowTexts.noGroup = LangText(words.noGroup);
  // Without a language entry, damaged values show as "?".
  mRowTexts.damaged = QString::fromStdString(GetLangSectionText("MSG", "9101"));
  if (mRowTexts.damaged.isEmpty()) mRowTexts.damaged = "?";
}

QString frmMain::ToneText(int rType, int rCtcss, int rDcs, int rInvert) const {
  if (rType == 1) {
    // A CTCSS index outside 0 to 51 shows entry 0 of ComboCTCSS.
    int index = rCtcss < 0 || rCtcss > 51 ? 0 : rCtcss;
    return ComboCTCSS->itemText(index);
  }
  if (rType == 2) {
    // A DCS code outside 0 to 511 shows entry 0; with rInvert of 1 or more, the text's last
    // character becomes 'I'.
    int code = rDcs < 0 || rDcs > 511 ? 0 : rDcs;
    QString text = "D" + ComboDCS->itemText(code);
    if (rInvert >= 1) text[text.size() - 1] = 'I';
    return text;
  }
  // Any other type, including 0, shows the "off" text.
  return mRowTexts.off;
}

void frmMain::ShowCHInfoByList(int rIDIndex) {
  FlexGrid* grid = MSFlexGrid1[0];
  // Row 0 holds the titles: a channel numbered 0 (or beyond the rows) is shown nowhere.
  if (rIDIndex < 1 || rIDIndex >= grid->Rows()) return;
  // During a full redraw, ReShowListByData has already loaded the texts and reports damage itself;
  // a single-row draw does both on its own.
  if (!mInFullRedraw) LoadRowTexts();
  const ChannelData ch = CurShowChannel;  // clamping below never touches the buffer
  const int r = rIDIndex;

  // Receive and transmit frequencies.
  QString rx;
  QString tx;
  // A damaged receive value fills both frequency cells with the damaged text and counts once.
  if (IsDamagedStored(ch.RxFre.Raw(), kEmptyFre)) {
    rx = tx = mRowTexts.damaged;
    ++mDamagedValues;
  } else {
    rx = QString::fromStdString(StoredToFreText(ch.RxFre.Raw()));
    double rxValue = 0;
    // The transmit cell stays empty unless the receive text is a number within InRxBand0Or3.
    if (ReadsAsNumber(rx.toStdString(), rxValue) && InRxBand0Or3(rxValue)) {
      if (IsDamagedStored(ch.OffsetFre.Raw(), kEmptyFre)) {
        tx = mRowTexts.damaged;
        ++mDamagedValues;
      } else {
        std::string offset = StoredToOffsetText(ch.OffsetFre.Raw());
        double offsetValue = 0;
        // ShiftDir 1 subtracts and 2 adds; with receive 145.0 and offset 0.6 these give
        // "144.40000" and "145.60000". An empty or unreadable offset, or any other direction,
        // copies the receive text.
        if (offset.empty() || !ReadsAsNumber(offset, offsetValue)) tx = rx;
        else if (ch.ShiftDir == 1) tx = QString::fromStdString(FormatNumber(rxValue - offsetValue, "#.00000"));
        else if (ch.ShiftDir == 2) tx = QString::fromStdString(FormatNumber(rxValue + offsetValue, "#.00000"));
        else tx = rx;
      }
    }
  }
  grid->SetTextMatrix(r, kColumnRxFre, rx);
  grid->SetTextMatrix(r, kColumnTxFre, tx);
  grid->SetTextMatrix(r, kColumnName, RecordText(ch.Name.Str()));
  // A step index outside Combo1's items shows entry 0.
  int step = ch.StepIndex < 0 || ch.StepIndex >= Combo1->count() ? 0 : ch.StepIndex;
  grid->SetTextMatrix(r, kColumnStep, Combo1->itemText(step));
  // Any WN other than 0 shows as wide.
  grid->SetTextMatrix(r, kColumnWN, ch.WN == 0 ? mRowTexts.narrow : mRowTexts.wide);
  // A power outside 0 to 3 shows as low.
  int power = ch.Power < 0 || ch.Power > 3 ? 0 : ch.Power;
  const QString powers[] = {mRowTexts.low, mRowTexts.mid + "1", mRowTexts.mid + "2", mRowTexts.high};
  grid->SetTextMatrix(r, kColumnPower, powers[power]);
  grid->SetTextMatrix(r, kColumnDecodeTone, ToneText(ch.De_CTC_Type, ch.De_CTCSS, ch.De_CDCSS, ch.De_DCSInvert));
  grid->SetTextMatrix(r, kColumnEncodeTone, ToneText(ch.En_CTC_Type, ch.En_CTCSS, ch.En_CDCSS, ch.En_DCSInvert));
  QString signalling;
  switch (ch.OptSig) {
    // The DTMF code shows one higher, so DTMFCodeNo 0 reads "DTMF M1".
    case 1: signalling = "DTMF M" + QString::number(ch.DTMFCodeNo + 1); break;
    case 2: signalling = "2tone " + QString::number(ch.TwoToneNo); break;
    case 3: signalling = "5tone " + QString::number(ch.FiveToneNo); break;
    default: signalling = mRowTexts.off; break;
  }
  grid->SetTextMatrix(r, kColumnOptSig, signalling);
  // Groups 1 to 10 show as letters A to J, so 3 is "C"; any other value shows the no-group text.
  grid->SetTextMatrix(r, kColumnGroup, ch.Group >= 1 && ch.Group <= 10 ? QString(QChar('A' + ch.Group - 1))
                                                             : mRowTexts.noGroup);
  if (!mInFullRedraw) ReportDamagedValues();
}

// Damaged stored values found while drawing are reported once per redraw.
void frmMain::ReportDamagedValues() {
  if (mDamagedValues == 0) return;
  // The counter is reset before the message box, so each batch is reported only once.
  mDamagedValues = 0;
  std::string text = GetLangSectionText("MSG", "9102");
  if (text.empty()) text = "Some stored values are damaged.";
  MsgBox(text, kMsgOkOnly | kMsgExclamation);
}

void frmMain::ClearRowCells(int rRow, int rLastCol) {
  FlexGrid* grid = MSFlexGrid1[0];
  // Row 0 holds the titles; it and rows past the grid are left alone.
  if (rRow < 1 || rRow >= grid->Rows()) return;
  for (int c = kColumnRxFre; c <= rLastCol; ++c) grid->SetTextMatrix(rRow, c, QString());
}

void frmMain::ClearGridRow(int rRow) { ClearRowCells(rRow, kColumnGroup); }

// The caption names the model and the file that Save writes.
void frmMain::ShowCaption() {
  setWindowTitle(QString::fromStdString("TQ_406N[" + gModelName + "][" + GetLangText(CaptionFileWord()) + ":" +
                                        gDataFileName + "]"));
}

void frmMain::ReShowListByData() {
  // An editor still open belongs to the data or list shown before: it is closed unwritten.
  DropCellEditors();
  ShowCaption();
  FlexGrid* grid = MSFlexGrid1[0];
  LoadRowTexts();
  // The flag stops each row from reloading texts and reporting on its own; the counter is reset so
  // the report covers only this redraw.
  mInFullRedraw = true;
  mDamagedValues = 0;
  grid->SetRedraw(false);
  const int lastDataCol = kColumnGroup;

  const ListKind kind = ShownListKind();
  // Only rows that exist in the grid are marked as drawn.
  std::vector<bool> shown(size_t(grid->Rows()), false);
  ForEachUsedChannel(kind, [&](int rNo, const ChannelData& rChannel) {
    CurShowChannel = rChannel;
    ShowCHInfoByList(rNo);
    if (rNo >= 1 && rNo < grid->Rows()) shown[size_t(rNo)] = true;
  });
  // Rows without a channel keep no text of an earlier list.
  for (int j = 1; j < grid->Rows(); ++j) {
    if (shown[size_t(j)]) continue;
    for (int c = kColumnRxFre; c <= lastDataCol; ++c) {
      // Only rows that still hold text are cleared, once each, at their first non-empty cell.
      if (!grid->TextMatrix(j, c).isEmpty()) {
        ClearRowCells(j, lastDataCol);
        break;
      }
    }
  }
  if (IsHyperList(kind)) {
    const int b = HyperSetOf(kind);
    // FillHyperFrame works on a copy, which is then written back into gRadioData.
    HyperBlock copy = gRadioData.HyperBlocks[size_t(b)];
    FillHyperFrame(copy, b);
    gRadioData.HyperBlocks[size_t(b)] = copy;
  }
  grid->SetRedraw(true);

  // The TV list, whichever grid is shown.
  FlexGrid* tv = MSFlexGrid1[2];
  tv->SetRedraw(false);
  // Entries 0 to 128 fill rows 1 to 129; an entry whose Used is not 1 shows blank.
  for (int k = 0; k <= 128; ++k) {
    const TVChannelData& entry = gRadioData.TVChannels[size_t(k)];
    QString text;
    if (entry.Used == 1) {
      if (IsDamagedStored(entry.Fre.Raw(), kEmptyTVFre)) {
        text = mRowTexts.damaged;
        ++mDamagedValues;
      } else {
        text = QString::fromStdString(TVStoredToFreText(entry.Fre.Raw()));
      }
    }
    tv->SetTextMatrix(k + 1, 1, text);
  }
  tv->SetRedraw(true);
  // The flag is cleared first, so the one report covers both the channel rows and the TV list.
  mInFullRedraw = false;
  ReportDamagedValues();
}

void frmMain::ShowListByData() {
  ListRefreshing = -1;
  InitShowListContent();
  ReShowListByData();
  ListRefreshing = 0;
}

void frmMain::ReShowGrid(int rIndex, int rRow, int rCol) {
  if (rIndex != 0) return;
  if (rRow < 1 || rRow >= MSFlexGrid1[0]->Rows()) return;
  // GetShownChannel fills CurShowChannel, which ShowCHInfoByList draws from; a row without a used
  // channel is cleared.
  if (GetShownChannel(rRow, CurShowChannel)) ShowCHInfoByList(rRow);
  else ClearGridRow(rRow);
}

void frmMain::ShowGridPage(int rPage) {
  Text1->hide();
  Text2->hide();
  Combo1->hide();
  // Page 0 shows the channel grid and page 2 the TV list; any other page only hides the overlays.
  if (rPage == 0) {
    Frame1->setVisible(IsHyperList(ShownListKind()));
    MSFlexGrid1[0]->show();
    MSFlexGrid1[1]->hide();
    MSFlexGrid1[2]->hide();
  } else if (rPage == 2) {
    Frame1->hide();
    MSFlexGrid1[0]->hide();
    MSFlexGrid1[1]->hide();
    MSFlexGrid1[2]->show();
  }
}

}  // namespace tq
