/*
 * Edits the sixteen user-tone values in gSignalEdit.FiveTone. The constructor builds one label and
 * one box for each digit 0 to F, in two columns of eight, and fills the boxes from the edit copy
 * through UserToneText. Each box is normalised when it loses the focus. OK normalises the focused
 * box as well, then parses every box back into UserTones. Cancel writes nothing.
 */
#include "five_tone/ui/frm_5tone_def_ts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/radio_data.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "five_tone/tone_standards.h"
#include "five_tone/user_tones.h"

namespace tq {

namespace {
constexpr int kUserToneHelpContext = 3540;
// Six characters allow values such as "1234.5".
constexpr int kBoxChars = 6;
}  // namespace

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* rParent) : QDialog(rParent) {
  setObjectName("Frm5ToneDefTS");
  auto* boxes = new QGridLayout;
  for (int d = 0; d < 16; ++d) {
    Label1[size_t(d)] = new QLabel(QString(QChar("0123456789ABCDEF"[d])), this);
    Label1[size_t(d)]->setObjectName(QString("Label1_%1").arg(d));
    QLineEdit* box = Text1[size_t(d)] = new QLineEdit(this);
    box->setObjectName(QString("Text1_%1").arg(d));
    box->setMaxLength(kBoxChars);
    box->setMinimumWidth(90);
    InputRules rules;
    rules.accept = "0123456789.";
    rules.lostFocus = [this, d] { Text1_LostFocus(d); };
    InstallInputFilter(box, rules);
    // Digits 0 to 7 fill the left label and box columns, and digits 8 to F fill the right ones.
    // Each row is d % 8.
    const int column = d < 8 ? 0 : 2;
    boxes->addWidget(Label1[size_t(d)], d % 8, column, Qt::AlignRight);
    boxes->addWidget(box, d % 8, column + 1);
  }
  boxes->setColumnMinimumWidth(1, 100);
  boxes->setHorizontalSpacing(10);
  QHBoxLayout* buttons = BuildOKCancelRow(this, CommandOK, CommandCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // Tab order: the buttons first, then the boxes in digit order.
  QWidget* previous = CommandCancel;
  setTabOrder(CommandOK, CommandCancel);
  // The chain starts at CommandCancel, so the boxes follow OK and Cancel in digit order.
  for (QLineEdit* box : Text1) {
    setTabOrder(previous, box);
    previous = box;
  }
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  SetHelpContext(this, kUserToneHelpContext);
  InstallDialogHelp(this);

  SetDefToneCaption();
  ShowDefTones();
  CommandOK->setFocus();
}

void Frm5ToneDefTS::SetDefToneCaption() {
  setWindowTitle(LangText(3103));
  SetOKCancelCaptions(this);
}

void Frm5ToneDefTS::ShowDefTones() {
  for (int d = 0; d < 16; ++d)
    Text1[size_t(d)]->setText(QString::fromStdString(UserToneText(gSignalEdit.FiveTone.UserTones[size_t(d)])));
}

void Frm5ToneDefTS::Text1_LostFocus(int rIndex) {
  QLineEdit* box = Text1[size_t(rIndex)];
  box->setText(QString::fromStdString(NormaliseUserToneText(box->text().toStdString())));
}

void Frm5ToneDefTS::CommandOK_Click() {
  // OK may come while a box still has the focus (Enter, a shortcut): that box is left first.
  for (int d = 0; d < 16; ++d)
    if (focusWidget() == Text1[size_t(d)]) Text1_LostFocus(d);
  // Each box is parsed straight into its UserTones entry in the edit copy.
  for (int d = 0; d < 16; ++d) UserToneValueOf(Text1[size_t(d)]->text().toStdString(), gSignalEdit.FiveTone.UserTones[size_t(d)]);
  accept();
}

void Frm5ToneDefTS::CommandCancel_Click() { reject(); }

}  // namespace tq
