/*
 * Builds the code composer and assembles its code from the owner dialog's controls: the separator
 * is the text of the owner's Combo1[5], and the own ID is the text of its Text3. While ANI is
 * chosen, the called ID from Text1 goes in front. OK writes the result into the owner's Text2 box
 * numbered by CurDTMFEditID, and Cancel writes nothing. The called-ID frame is shown only while
 * ANI is selected, so the box OK reads is visible exactly when it counts.
 */
#include "dtmf_two_tone_book/ui/frm_dtmf_special.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/lang_texts.h"
#include "core/ui/apply_language.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "dtmf_two_tone_book/dtmf_codes.h"
#include "dtmf_two_tone_book/ui/frm_dtmf.h"

namespace tq {
namespace {
// Index of "ANI" in the kind list filled below; "PTTID" is index 1.
constexpr int kAni = 0;
}

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF& rOwner) : QDialog(&rOwner), mOwner(rOwner) {
  setObjectName("FrmDTMFSpecial");
  KeepReadingTabOrder(this);
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  SetHelpContext(this, 3300);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Combo1[0] = new QComboBox(this);
  Combo1[0]->setObjectName("Combo1_0");
  Combo1[0]->setMinimumWidth(110);
  Frame1 = new QFrame(this);
  Frame1->setObjectName("Frame1");
  Label2 = new QLabel(Frame1);
  Label2->setObjectName("Label2");
  Text1 = new QLineEdit(Frame1);
  Text1->setObjectName("Text1");
  // The called ID is at most three characters; its text goes through PadOwnID on leaving the box
  // and again on OK.
  Text1->setMaxLength(3);
  // Same width as the kind list, so both right-aligned rows line up.
  Text1->setFixedWidth(Combo1[0]->minimumWidth());

  // The kind list at the top, the buttons below it, the called-ID box at the bottom; each
  // label stands right-aligned 100 twips before its control.
  auto* kind = new QHBoxLayout;
  kind->setSpacing(7);
  kind->addStretch(1);
  kind->addWidget(Label1);
  kind->addWidget(Combo1[0]);
  auto* called = new QHBoxLayout(Frame1);
  called->setSpacing(7);
  called->setContentsMargins(0, 0, 0, 0);
  called->addStretch(1);
  called->addWidget(Label2);
  called->addWidget(Text1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(kind);
  layout->addLayout(BuildOKCancelRow(this, CommandOK, CommandCancel));
  layout->addWidget(Frame1);

  InputRules calledID;
  calledID.accept = kDigitChars;
  calledID.lostFocus = [this] { Text1_LostFocus(); };
  InstallInputFilter(Text1, calledID);
  InstallInputFilter(Combo1[0], InputRules{});
  OnComboClick(Combo1[0], [this] { Combo1_Click(0); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  InstallDialogHelp(this);

  ApplyLanguageToForm(this);
  setWindowTitle("DTMF Special Call");
  Label1->setText(QString::fromStdString(GetLangSectionText("OPTION", "60064")));
  Label2->setText(QString::fromStdString(GetLangSectionText("OPTION", "60076")));
  Combo1[0]->addItems({"ANI", "PTTID"});
  SetText(Text1, "000");
  // ANI at the start matches the called-ID frame being visible from the outset.
  SetComboIndex(Combo1[0], kAni);
  SetOKCancelCaptions(this);
}

// Hiding the frame for PTTID is only cosmetic: OK ignores Text1 whenever the kind is not ANI.
void FrmDTMFSpecial::Combo1_Click(int rIndex) { Frame1->setVisible(Combo1[0]->currentIndex() == kAni); }

void FrmDTMFSpecial::Text1_LostFocus() { SetText(Text1, PadOwnID(TextOf(Text1))); }

// Example: separator "A", own ID "101" and padded called ID "202" give "202A101" for ANI and
// "A101" for PTTID.
void FrmDTMFSpecial::CommandOK_Click() {
  const std::string separator = mOwner.Combo1[5]->currentText().toStdString();
  const std::string ownID = TextOf(mOwner.Text3);
  std::string code = separator + ownID;
  if (Combo1[0]->currentIndex() == kAni) code = PadOwnID(TextOf(Text1)) + code;
  const int target = mOwner.CurDTMFEditID;
  // With a target outside 0..19 the code is dropped, yet the dialog still closes as accepted.
  if (target >= 0 && target < 20) SetText(mOwner.Text2[target], code);
  accept();
}

void FrmDTMFSpecial::CommandCancel_Click() { reject(); }

}  // namespace tq
