// Layout of the grids for the list kind in gEditType, and the item lists of the cell editors.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>

#include "core/app_globals.h"
#include "core/encodings.h"
#include "core/frequency_texts.h"
#include "core/grid_columns.h"
#include "core/list_access.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/flex_grid.h"
#include "main_window/ui/frm_main.h"
#include "main_window/window_texts.h"

namespace tq {

namespace {

const QColor kTitleColor(0, 0, 155);
const QColor kLabelColor(0, 0, 255);
const QColor kBandColor(250, 250, 240);

const char* const kStepTexts[] = {"2.5K", "5K", "6.25K", "10K", "12.5K",
                                  "15K",  "20K", "25K",  "30K", "50K"};

}  // namespace

void frmMain::InitShowListContent() {
  ListBuilding = -1;
  FlexGrid* channels = MSFlexGrid1[0];

  MSFlexGrid1[1]->ClearTexts();
  MSFlexGrid1[2]->ClearTexts();

  const ListKind kind = ShownListKind();
  const bool knownList = IsListKind(gEditType);
  if (knownList) {
    // Hyper rows have neither a name nor a group; their settings frame shows instead.
    const int width = IsHyperList(kind) ? 0 : 1200;
    channels->SetColWidth(kColumnGroup, width);
    channels->SetColWidth(kColumnName, width);
    channels->SetRows(ListPlaces(kind) + 1);
    Frame1->setVisible(IsHyperList(kind));
    Frame1->raise();
  }

  for (FlexGrid* grid : MSFlexGrid1) {
    grid->SetRedraw(false);
    for (int c = 0; c < grid->Cols(); ++c) grid->SetCellForeColor(0, c, kTitleColor);
    for (int r = 1; r < grid->Rows(); ++r) {
      grid->SetCellForeColor(r, 0, kLabelColor);
      if (r % 2 == 0)
        for (int c = 1; c < grid->Cols(); ++c) grid->SetCellBackColor(r, c, kBandColor);
    }
    grid->SetRedraw(true);
  }

  LoadShowList();

  channels->SetRedraw(false);
  for (int r = 1; r < channels->Rows(); ++r) channels->SetTextMatrix(r, kColumnEditor, ">>");
  if (knownList)
    for (int r = 1; r < channels->Rows(); ++r)
      channels->SetTextMatrix(r, kColumnLabel, QString::fromStdString(ListRowLabel(kind, r)));
  channels->SetRedraw(true);

  FlexGrid* tv = MSFlexGrid1[2];
  tv->SetRedraw(false);
  for (int r = 1; r <= 128; ++r) tv->SetTextMatrix(r, 0, QString::number(r));
  tv->SetTextMatrix(129, 0, "VFO");
  tv->SetRedraw(true);

  // Colouring the rows leaves the current cell in the last column of the last banded row,
  // where no editor opens.
  int lastEven = (channels->Rows() - 1) / 2 * 2;
  channels->SetCurrentCell(lastEven, channels->Cols() - 1);
  ListBuilding = 0;
}

void frmMain::LoadShowList() {
  FlexGrid* channels = MSFlexGrid1[0];
  // 1. Titles of the channel grid.
  for (const ColumnHeading& heading : ChannelColumnHeadings()) {
    QString title = LangText(heading.first);
    if (heading.second) title += "\r\n" + LangText(heading.second);
    channels->SetTextMatrix(0, heading.column, title);
  }

  // 2. The hidden step list.
  Combo1->clear();
  for (const char* step : kStepTexts) Combo1->addItem(step);

  // 3. Overlays hidden.
  Text1->hide();
  Text2->hide();
  Combo1->hide();

  // 4. Titles of the TV list.
  MSFlexGrid1[2]->SetTextMatrix(0, 0, "ID");
  MSFlexGrid1[2]->SetTextMatrix(0, 1, LangText(TvFrequencyHeading()));

  // 5. Step editor.
  ComboStep->clear();
  for (int i = 0; i < Combo1->count(); ++i) ComboStep->addItem(Combo1->itemText(i));

  // 6. Bandwidth, power, and "off" of the tone types.
  const CellWords& words = ChannelCellWords();
  SetComboItemAt(ComboWN, 0, LangText(words.narrow));
  SetComboItemAt(ComboWN, 1, LangText(words.wide));
  SetComboItemAt(ComboPower, 0, LangText(words.low));
  SetComboItemAt(ComboPower, 1, LangText(words.mid) + "1");
  SetComboItemAt(ComboPower, 2, LangText(words.mid) + "2");
  SetComboItemAt(ComboPower, 3, LangText(words.high));
  SetComboItemAt(ComboDe_CTC_Type, 0, LangText(words.off));
  SetComboItemAt(ComboEn_CTC_Type, 0, LangText(words.off));

  // 7. The custom tone item, once: it keeps the text it got first.
  int count = ComboDe_CTCSS->count();
  if (count == 0 || ReadsAsNumber(ComboDe_CTCSS->itemText(count - 1).toStdString())) {
    QString own = LangText(words.customTone);
    SetComboItemAt(ComboCTCSS, count, own);
    SetComboItemAt(ComboEn_CTCSS, count, own);
    SetComboItemAt(ComboDe_CTCSS, count, own);
  }

  // 8. DCS lists: normal codes, then inverted ones. The texts never change: lists that hold
  // them already are only set back to their first entry, as refilling them would.
  static const QStringList dcs = [] {
    QStringList texts;
    for (const std::string& text : DcsValueTexts()) texts << QString::fromStdString(text);
    return texts;
  }();
  auto holdsDcs = [](const QComboBox* rList) {
    return rList->count() == dcs.size() && rList->itemText(0) == dcs.front() &&
           rList->itemText(dcs.size() - 1) == dcs.back();
  };
  if (holdsDcs(ComboDe_CDCSS)) {
    ComboDe_CDCSS->setCurrentIndex(0);
  } else {
    ComboDe_CDCSS->clear();
    ComboDe_CDCSS->addItems(dcs);
  }
  if (!holdsDcs(ComboEn_CDCSS))
    for (int i = 0; i < dcs.size(); ++i) SetComboItemAt(ComboEn_CDCSS, i, dcs[i]);

  // 9, 10. Signalling "off" and the groups.
  SetComboItemAt(ComboOptSig, 0, LangText(words.off));
  SetComboItemAt(ComboGroup, 0, LangText(words.noGroup));
  for (int g = 1; g <= 10; ++g) SetComboItemAt(ComboGroup, g, QString(QChar('A' + g - 1)));

  // 11. The hyper settings frame.
  LoadHyperFrameCaptions();
}

}  // namespace tq
