/*
 * Builds the band-variant dialog in code: two label-and-list rows and a read-only box for the band
 * plan. It then fills the lists and selects the current gBandType. The model list holds one fixed,
 * disabled entry. Choosing in the second list shows that variant's plan from BandPlanText. OK
 * compares the choice with gBandType. Only after the user confirms the warning does it set
 * gBandType and the band texts and rebuild the data through NewFileAndShow.
 */
#include "link/ui/frm_model.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "link/identification.h"
#include "platform/ui_seam.h"

namespace tq {

FrmModel::FrmModel(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmModel");
  KeepReadingTabOrder(this);
  auto* grid = new QGridLayout;
  for (int i = 0; i < 2; ++i) {
    Label1[i] = new QLabel(this);
    Label1[i]->setObjectName(QString("Label1_%1").arg(i));
    Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1[i] = new QComboBox(this);
    Combo1[i]->setObjectName(QString("Combo1_%1").arg(i));
    Combo1[i]->setMinimumWidth(200);
    grid->addWidget(Label1[i], i, 0);
    grid->addWidget(Combo1[i], i, 1);
  }
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Room for the four lines of the widest band plan.
  const QFontMetrics metrics = Text1->fontMetrics();
  // The width is the sample line plus 40 for frame and padding. The height is four line spacings,
  // the document margin above and below, and 8 more, so the plan fits with both scroll bars off.
  Text1->setFixedSize(
      metrics.horizontalAdvance("Rx(400 - 523 MHz) Tx(400 - 490 MHz)") + 40,
      metrics.lineSpacing() * 4 + 2 * int(Text1->document()->documentMargin()) + 8);
  grid->addWidget(Text1, 2, 1);
  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // Only the second list gets a click handler, because the first is disabled and holds a single
  // entry.
  OnComboClick(Combo1[1], [this] { Combo1_Click(1); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  ChangShowByLanguage();
  InitModelList();
  ShowModelType();
}

void FrmModel::ChangShowByLanguage() {
  setWindowTitle(LangText(2300));
  Label1[0]->setText(LangText(2301));
  Label1[1]->setText(LangText(2302));
  SetOKCancelCaptions(this);
}

void FrmModel::InitModelList() {
  Combo1[0]->clear();
  Combo1[0]->addItem(QString::fromStdString(ModelNameOf(kPcModel)));
  Combo1[0]->setCurrentIndex(0);
  Combo1[0]->setEnabled(false);
  Combo1[1]->clear();
  // The entries sit at indexes 0 and 1, which are used directly as gBandType values by
  // ShowModelType and CommandOK_Click.
  Combo1[1]->addItem("Band 1");
  Combo1[1]->addItem("Band 2");
}

void FrmModel::ShowModelType() {
  // A variant outside the list (another radio's, or a file's) selects nothing.
  if (gBandType == 0 || gBandType == 1) {
    SetComboIndex(Combo1[1], gBandType);
  } else {
    Combo1[1]->setCurrentIndex(-1);
    Text1->clear();
  }
}

void FrmModel::Combo1_Click(int rIndex) {
  if (rIndex != 1) return;
  const int variant = Combo1[1]->currentIndex();
  // A cleared selection (index -1) leaves the plan box as it was.
  if (variant < 0) return;
  QString plan = QString::fromStdString(BandPlanText(variant));
  // CRLF line ends become single newlines before the text goes into the plain-text box.
  plan.replace("\r\n", "\n");
  Text1->setPlainText(plan);
}

void FrmModel::CommandOK_Click() {
  const int variant = Combo1[1]->currentIndex();
  // With no selection, or the variant already set, no warning appears. Cancel in the warning keeps
  // the old variant. In every case the dialog then closes with accept.
  if (variant >= 0 && variant != gBandType) {
    if (MsgBox(LangPick(gMsgFreqCleared), kMsgOkCancel + kMsgExclamation,
               LangPick(gMsgWarning)) == kAnswerOk) {
      gBandType = variant;
      SetBandTexts(variant);
      // The data are rebuilt only after the variant and band texts have changed, so the new data
      // follow the new band plan.
      NewFileAndShow();
    }
  }
  accept();
}

void FrmModel::CommandCancel_Click() { reject(); }

}  // namespace tq
