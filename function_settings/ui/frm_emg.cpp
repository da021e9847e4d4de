/*
 * Shows the embedded information read-only. It builds fourteen captions, twelve disabled
 * plain-text boxes and two disabled lists, then lays out nine plain rows, a row for the
 * maintenance reason and four dealer rows inside Frame1. Captions come from a two-language table
 * chosen by gLanguage instead of LangText. The constructor fills the band list before ShowByData,
 * which bounds the stored band by that list's count and copies every gEmbeddedInfo field into its
 * box. Nothing is ever written back.
 */
#include "function_settings/ui/frm_emg.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/dialog_help.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"

namespace tq {

namespace {

// The help topic installed for the dialog.
constexpr int kEmgHelp = 3800;
// The gap between a label's right edge and the boxes it labels.
constexpr int kLabelGapTwips = 50;

struct Caption {
  const char* english;
  const char* chinese;
};

// Captions of Label1(0) to Label1(13).
constexpr Caption kLabel1Captions[14] = {
    {"Manufacture Code", "生产批号"}, {"Radio Type", "机型"},         {"Frequency", "频段"},
    {"Serial Number", "序列号"},      {"Producted Date", "出厂日期"}, {"Maintained Date", "维修日期"},
    {"Maintained", "维修原因"},       {"Description", ""},            {"Version", "固件版本"},
    {"User Code", "客户代码"},        {"Dealer Code", "经销商代码"},  {"Stock Date", "入库时间"},
    {"Sell Date", "销售时间"},        {"Seller", "经手人"}};
constexpr Caption kLabel2Caption = {"Area Code", "销售区号"};
constexpr Caption kFrameCaption = {"Dealer Information", "经销商信息"};
constexpr Caption kFormCaption = {"Embedded Message", "嵌入信息"};

// Only gLanguage 1 picks English; any other value picks Chinese. In Chinese, Label1(7),
// Description, is therefore blank and Label1(6) alone captions the reason box.
QString Pick(const Caption& rCaption) {
  return QString::fromUtf8(gLanguage == 1 ? rCaption.english : rCaption.chinese);
}

// A disabled control shows its text in the normal colour: it is there to be read.
void KeepTextReadable(QWidget* rControl) {
  QPalette palette = rControl->palette();
  // Only the text colours are copied into the disabled group; the rest of the disabled look stays.
  palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, palette.color(QPalette::Active, QPalette::ButtonText));
  rControl->setPalette(palette);
}

// A read-only box of one line, or of rLines lines that wrap.
QPlainTextEdit* MakeBox(QWidget* rParent, int rIndex, int rLines) {
  auto* box = new QPlainTextEdit(rParent);
  box->setObjectName(QString("Text1_%1").arg(rIndex));
  // Disabled so the box cannot be edited; KeepTextReadable restores its text colour.
  box->setEnabled(false);
  // Only a box of several lines wraps; a one-line box keeps its text on one line.
  box->setLineWrapMode(rLines > 1 ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int line = QFontMetrics(box->font()).lineSpacing();
  // The height is the lines times the font's line spacing, plus the frame on both sides, plus 8
  // pixels. With a spacing of 16 and a frame of 1, three lines give 48 + 2 + 8 = 58.
  box->setFixedHeight(line * rLines + 2 * box->frameWidth() + 8);
  box->setMinimumWidth(TwipsToPixels(2700));
  KeepTextReadable(box);
  return box;
}

QLabel* MakeLabel(QWidget* rParent, const QString& rName) {
  auto* label = new QLabel(rParent);
  label->setObjectName(rName);
  // Right-aligned, so each caption ends against the gap before its box.
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

FrmEMG::FrmEMG(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmEMG");
  KeepReadingTabOrder(this);
  Label2 = MakeLabel(this, "Label2");
  for (int i = 0; i < 14; ++i) Label1[size_t(i)] = MakeLabel(this, QString("Label1_%1").arg(i));
  // Box 4, the maintenance reason, gets three wrapping lines; every other box gets one.
  for (int i = 0; i < 12; ++i) Text1[size_t(i)] = MakeBox(this, i, i == 4 ? 3 : 1);
  for (int i = 0; i < 2; ++i) {
    Combo1[size_t(i)] = new QComboBox(this);
    Combo1[size_t(i)]->setObjectName(QString("Combo1_%1").arg(i));
    // The lists are disabled like the boxes, and KeepTextReadable keeps their text in the normal
    // colour.
    Combo1[size_t(i)]->setEnabled(false);
    KeepTextReadable(Combo1[size_t(i)]);
  }
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  CommandClose = new QPushButton(this);
  CommandClose->setObjectName("CommandClose");
  // The default button, so Enter closes the dialog.
  CommandClose->setDefault(true);
  CommandHelp = new QPushButton(this);
  CommandHelp->setObjectName("CommandHelp");
  CommandHelp->hide();

  // Rows from top to bottom; each label's right edge stands a fixed gap left of its box.
  const int gap = TwipsToPixels(kLabelGapTwips);
  auto* rows = new QGridLayout;
  rows->setHorizontalSpacing(gap);
  // Each call appends at the grid's current row count, so the rows stack in call order, which is
  // not index order. Label1[0] pairs with Text1[6], the batch code.
  auto row = [rows](QLabel* rLabel, QWidget* rBox) {
    const int r = rows->rowCount();
    rows->addWidget(rLabel, r, 0);
    rows->addWidget(rBox, r, 1);
  };
  // The area-code row takes a grid row even though both of its widgets are hidden later.
  row(Label2, Text1[0]);
  row(Label1[0], Text1[6]);
  row(Label1[9], Text1[7]);
  row(Label1[1], Combo1[0]);
  row(Label1[2], Combo1[1]);
  row(Label1[3], Text1[1]);
  row(Label1[4], Text1[2]);
  row(Label1[5], Text1[3]);
  row(Label1[8], Text1[5]);
  // The two reason captions stack in the left cell, and the stretch keeps them at the top beside
  // the three-line box.
  auto* reasonLabels = new QVBoxLayout;
  reasonLabels->addWidget(Label1[6]);
  reasonLabels->addWidget(Label1[7]);
  reasonLabels->addStretch(1);
  const int reasonRow = rows->rowCount();
  rows->addLayout(reasonLabels, reasonRow, 0);
  rows->addWidget(Text1[4], reasonRow, 1);

  // Label1[10 + i] pairs with Text1[8 + i]. For i = 2, Label1[12], Sell Date, stands beside
  // Text1[10], which ShowByData fills with the sell date.
  auto* dealerRows = new QGridLayout(Frame1);
  dealerRows->setHorizontalSpacing(gap);
  for (int i = 0; i < 4; ++i) {
    dealerRows->addWidget(Label1[size_t(10 + i)], i, 0);
    dealerRows->addWidget(Text1[size_t(8 + i)], i, 1);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(CommandHelp);
  buttons->addWidget(CommandClose);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);

  // Hidden: never shown, filled all the same.
  for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Text1[0]),
                     static_cast<QWidget*>(Label1[2]), static_cast<QWidget*>(Combo1[1])})
    w->hide();

  connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
  InstallDialogHelp(this, kEmgHelp);

  // Added before ShowByData, which checks the stored band against this list's count.
  Combo1[1]->addItems({"Band 1", "Band 2"});
  InitEmgCaptions();
  ShowByData();
}

void FrmEMG::InitEmgCaptions() {
  setWindowTitle(Pick(kFormCaption));
  Label2->setText(Pick(kLabel2Caption));
  for (int i = 0; i < 14; ++i) Label1[size_t(i)]->setText(Pick(kLabel1Captions[i]));
  Frame1->setTitle(Pick(kFrameCaption));
  // The box is disabled, so the colour that shows is the Disabled Base entry; the Active entry is
  // set as well.
  QPalette version = Text1[5]->palette();  // the version box takes the dialog's background
  version.setColor(QPalette::Base, palette().color(QPalette::Window));
  version.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Window));
  Text1[5]->setPalette(version);
  SetCloseHelpCaptions(this);
}

void FrmEMG::ShowByData() {
  // Cleared first so that calling ShowByData again does not add a second model name.
  Combo1[0]->clear();
  Combo1[0]->addItem(QString::fromStdString(gModelName));
  Combo1[0]->setCurrentIndex(0);
  const int band = gEmbeddedInfo.BandIndex;
  // A band outside 0 to count-1 shows as index 0. A stored 5 shows Band 1.
  Combo1[1]->setCurrentIndex(band >= 0 && band < Combo1[1]->count() ? band : 0);

  const EmbeddedInfo& e = gEmbeddedInfo;
  // The array order is the Text1 order. The area code is trimmed with TrimNullStr, the version is
  // used as it stands, and every other field goes through Str().
  const std::string texts[12] = {TrimNullStr(e.AreaCode), e.SerialNo.Str(),  e.ProductionDate.Str(),
                                 e.MaintainDate.Str(),    e.MaintainReason.Str(), e.Version,
                                 e.BatchCode.Str(),       e.UserCode.Str(),  e.DealerCode.Str(),
                                 e.StockDate.Str(),       e.SellDate.Str(),  e.Seller.Str()};
  for (int i = 0; i < 12; ++i) Text1[size_t(i)]->setPlainText(QString::fromStdString(texts[i]));
}

// Nothing is stored; closing only ends the dialog.
void FrmEMG::CommandClose_Click() { accept(); }

}  // namespace tq
