/*
 * Builds the print selection dialog in code: ten check boxes matching gPrintItem's ten elements,
 * and buttons to tick all, clear all, pick printer settings, print and cancel. Captions come from
 * the print text tables, and positions are given in twips. OK copies the ticks into gPrintItem and
 * runs PrintRadioData with whether Set was pressed. The dialog closes only when gPrintDone shows
 * the run printed, so a cancelled or failed run leaves it open.
 */
#include "printing/ui/frm_print_list.h"

#include <QCheckBox>
#include <QPushButton>

#include "core/lang_texts.h"
#include "core/ui/dialog_help.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "platform/ui_seam.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"
#include "printing/ui/print_radio_data.h"

namespace tq {

namespace {

QString Qs(const std::string& rText) { return QString::fromStdString(rText); }

// Places a control at a position and size in twips, never smaller than its contents need.
void PlaceTwips(QWidget* rControl, int rLeft, int rTop, int rWidth, int rHeight) {
  // The size hint wins over a smaller twip size, so a longer caption in the other language is not
  // clipped.
  QSize hint = rControl->sizeHint();
  rControl->setGeometry(TwipsToPixels(rLeft), TwipsToPixels(rTop),
                        std::max(TwipsToPixels(rWidth), hint.width()),
                        std::max(TwipsToPixels(rHeight), hint.height()));
}

}  // namespace

void SetPrintButtonCaption(QDialog* rDialog) {
  // Found by object name, so any dialog naming its buttons Command1 and Command2 gets the
  // captions; a missing button is skipped.
  if (auto* ok = rDialog->findChild<QPushButton*>("Command1")) ok->setText(Qs(LangPick(gPrtTextOK)));
  if (auto* cancel = rDialog->findChild<QPushButton*>("Command2"))
    cancel->setText(Qs(LangPick(gPrtTextCancel)));
}

FrmPrintList::FrmPrintList(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmPrintList");
  KeepReadingTabOrder(this);
  setWindowTitle(QStringLiteral("打印列表"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  for (size_t i = 0; i < Check1.size(); ++i) {
    Check1[i] = new QCheckBox(this);
    Check1[i]->setObjectName(QString("Check1_%1").arg(i));
  }
  auto button = [this](const char* rName) {
    auto* b = new QPushButton(this);
    b->setObjectName(rName);
    return b;
  };
  CommandSelAll = button("CommandSelAll");
  CommandClrAll = button("CommandClrAll");
  CommandSet = button("CommandSet");
  Command1 = button("Command1");
  Command2 = button("Command2");
  // Enter presses OK.
  Command1->setDefault(true);

  SetPrintListCaptions();

  PlaceTwips(Check1[0], 480, 480, 3975, 225);
  // Boxes 3 to 8 form a column 360 twips apart: box 8 lands at 840 + 5 × 360 = 2640.
  for (int i = 3; i <= 8; ++i) PlaceTwips(Check1[size_t(i)], 480, 840 + (i - 3) * 360, 1935, 225);
  PlaceTwips(Check1[9], 480, 3000, 3255, 225);
  PlaceTwips(Check1[1], 480, 3720, 1935, 225);
  PlaceTwips(Check1[2], 480, 4080, 1935, 225);
  // Hidden boxes still take part in SetAll, SavePrintSelection and the OK check, so Select All
  // sets gPrintItem[1] and gPrintItem[2] to 1.
  Check1[1]->setVisible(false);
  Check1[2]->setVisible(false);
  PlaceTwips(CommandSelAll, 4800, 960, 1575, 345);
  PlaceTwips(CommandClrAll, 4800, 1320, 1575, 345);
  PlaceTwips(CommandSet, 4800, 1680, 1575, 345);
  PlaceTwips(Command1, 4080, 2640, 1095, 375);
  PlaceTwips(Command2, 5400, 2640, 975, 375);
  setFixedSize(TwipsToPixels(6795), TwipsToPixels(3705));

  connect(CommandSelAll, &QPushButton::clicked, this, [this] { CommandSelAll_Click(); });
  connect(CommandClrAll, &QPushButton::clicked, this, [this] { CommandClrAll_Click(); });
  connect(CommandSet, &QPushButton::clicked, this, [this] { CommandSet_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  InstallDialogHelp(this, kPrintListHelpContext);
}

void FrmPrintList::SetPrintListCaptions() {
  CommandSelAll->setText(Qs(LangPick(gPrtTextSelectAll)));
  CommandClrAll->setText(Qs(LangPick(gPrtTextClearAll)));
  CommandSet->setText(Qs(LangPick(gPrtTextSet)));
  const std::array<const LangTable*, 9> items = {
      &gPrtTextItem0, &gPrtTextItem1, &gPrtTextItem2, &gPrtTextItem3, &gPrtTextItem4,
      &gPrtTextItem5, &gPrtTextItem6, &gPrtTextItem7, &gPrtTextItem8};
  for (size_t i = 0; i < items.size(); ++i) Check1[i]->setText(Qs(LangPick(*items[i])));
  // The tenth caption comes from the language file, not from a print table.
  Check1[9]->setText(Qs(GetLangText(2600)));
  SetPrintButtonCaption(this);
}

void FrmPrintList::SavePrintSelection() {
  for (size_t i = 0; i < Check1.size(); ++i) gPrintItem[i] = Check1[i]->isChecked() ? 1 : 0;
}

void FrmPrintList::SetAll(bool rTicked) {
  for (QCheckBox* box : Check1) box->setChecked(rTicked);
}

void FrmPrintList::CommandSelAll_Click() { SetAll(true); }
void FrmPrintList::CommandClrAll_Click() { SetAll(false); }

void FrmPrintList::CommandSet_Click() {
  // The flag stays set for the dialog's life and goes to every later print run from it.
  mSetupVariant = true;
  // Only the choice of printer and settings counts here; nothing is printed.
  ShowPrinterDialog(PrinterDialogRequest{true});
}

void FrmPrintList::Command1_Click() {
  bool anyTicked = false;
  for (QCheckBox* box : Check1) anyTicked = anyTicked || box->isChecked();
  if (!anyTicked) {
    MsgBox(LangPick(gPrtTextSelectPrompt), kMsgExclamation);
    return;
  }
  SavePrintSelection();
  PrintRadioData(PrinterDialogRequest{mSetupVariant});
  if (gPrintDone != 0) accept();
}

// Cancel leaves gPrintItem at the last confirmed selection.
void FrmPrintList::Command2_Click() { reject(); }

}  // namespace tq
