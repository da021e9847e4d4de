// The special-call dialog: its controls, the lists, the key rules of its boxes and the
// composition of the three special calls at OK.
#include "five_tone/ui/frm_special.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "core/encodings.h"
#include "core/radio_data.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/flex_grid.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "five_tone/code_rules.h"
#include "five_tone/ui/five_tone_layout.h"
#include "five_tone/ui/five_tone_texts.h"
#include "five_tone/ui/frm_5tone.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

constexpr int kControlHeight = 330;
constexpr int kCalledIDChars = 5;
constexpr const char* kSeparatorLetters = "ABCDEF";

// Each character's code as two upper-case hexadecimal digits ("HI" gives "4849").
std::string HexOfCharacters(const std::string& rText) {
  std::string hex;
  for (unsigned char ch : rText) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", ch);
    hex += pair;
  }
  return hex;
}

}  // namespace

FrmSpecial::FrmSpecial(Frm5Tone& rOwner) : QDialog(&rOwner), mOwner(rOwner) {
  setObjectName("FrmSpecial");
  KeepReadingTabOrder(this);
  setWindowFlag(Qt::Tool);
  BuildControls();
  SetHelpContext(this, 3528);
  InstallDialogHelp(this);
  ConnectHandlers();

  // The load: captions, labels placed left of their controls, the lists, the stored
  // separator, then the first call type, which shows its frame.
  setWindowTitle(OptionText(60062));
  Label1[0]->setText(OptionText(60063));
  Label1[1]->setText(OptionText(60064));
  for (int i = 0; i < 2; ++i) PlaceLabelLeftOf(Label1[size_t(i)], Combo1[size_t(i)]);
  Frame2->setTitle(OptionText(60073));
  Combo1[1]->addItems({OptionText(60073), "ANI", "PTTID"});
  CommandOK->setText(OptionText(60024));
  CommandCancel->setText(OptionText(60025));
  for (int i = 0; i < 2; ++i) {
    Label2[size_t(i)]->setText(OptionText(60076));
    PlaceLabelLeftOf(Label2[size_t(i)], Text1[size_t(i)]);
  }
  Label5->setText(OptionText(60313));
  PlaceLabelLeftOf(Label5, Combo3);
  Label3->setText(OptionText(60077));
  PlaceLabelLeftOf(Label3, Text2);
  if (gSpecialKind == 1 || gSpecialKind == 2) {
    // The label keeps the place of its first text; the hidden list leaves it room.
    Label1[0]->setText(OptionText(gSpecialKind == 1 ? 60302 : 60303));
    Label1[0]->adjustSize();
    Combo1[0]->hide();
    // A PTT ID box holds 24 tones: a message call for it carries at most 8 characters.
    Text2->setMaxLength(kPttMessageChars);
  }
  Combo3->clear();
  Combo3->addItem(OptionText(60318));
  for (const char* letter = kSeparatorLetters; *letter; ++letter) Combo3->addItem(QString(QLatin1Char(*letter)));
  InitSpecialLists();
  ShowSpecialSettings();
  SetComboIndex(Combo1[1], kMessageCall);
}

void FrmSpecial::BuildControls() {
  for (int i = 0; i < 2; ++i) {
    Label1[size_t(i)] = Make<QLabel>(this, Indexed("Label1", i));
    Combo1[size_t(i)] = Make<QComboBox>(this, Indexed("Combo1", i));
    Place(Combo1[size_t(i)], 2000, 150 + i * 450, 2000, kControlHeight);
  }
  Frame2 = Make<QGroupBox>(this, "Frame2");
  Frame4 = Make<QGroupBox>(this, "Frame4");
  for (QGroupBox* frame : {Frame2, Frame4}) Place(frame, 120, 1100, 4600, 1250);
  Label2[0] = Make<QLabel>(Frame2, Indexed("Label2", 0));
  Text1[0] = Make<QLineEdit>(Frame2, Indexed("Text1", 0));
  Label3 = Make<QLabel>(Frame2, "Label3");
  Text2 = Make<QLineEdit>(Frame2, "Text2");
  Label2[1] = Make<QLabel>(Frame4, Indexed("Label2", 1));
  Text1[1] = Make<QLineEdit>(Frame4, Indexed("Text1", 1));
  Label5 = Make<QLabel>(Frame4, "Label5");
  Combo3 = Make<QComboBox>(Frame4, "Combo3");
  for (QLineEdit* id : Text1) {
    Place(id, 1880, 330, 1200, kControlHeight);
    id->setMaxLength(kCalledIDChars);
  }
  Place(Text2, 1880, 780, 2550, kControlHeight);
  Text2->setMaxLength(kListMessageChars);
  Place(Combo3, 1880, 780, 1200, kControlHeight);
  CommandOK = Make<QPushButton>(this, "CommandOK");
  CommandCancel = Make<QPushButton>(this, "CommandCancel");
  Place(CommandOK, 1000, 2500, 1300, 375);
  Place(CommandCancel, 2600, 2500, 1300, 375);
  setFixedSize(TwipsToPixels(4840), TwipsToPixels(3050));
}

void FrmSpecial::ConnectHandlers() {
  OnComboClick(Combo1[1], [this] { Combo1_Click(1); });
  for (int i = 0; i < 2; ++i) {
    InputRules id;
    id.accept = "0123456789A";
    id.upperCase = true;  // "a" is taken as "A"; the other letters stay refused
    id.lostFocus = [this, i] { Text1_LostFocus(i); };
    InstallInputFilter(Text1[size_t(i)], id);
    HookRightClick(Text1[size_t(i)]);
  }
  InputRules message;
  message.accept = std::string(kDigitChars) + kLetterChars;
  message.upperCase = true;
  InstallInputFilter(Text2, message);
  HookRightClick(Text2);
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
}

void FrmSpecial::InitSpecialLists() {
  for (int n = 0; n <= 99; ++n) Combo1[0]->addItem(QString::number(n));
  const int row = mOwner.MSHFlexGrid1->Row();
  SetComboIndex(Combo1[0], row >= 1 ? row - 1 : 0);
}

// Hides both frames and shows the stored separator again, so a separator picked and not
// confirmed is dropped when the call type changes.
void FrmSpecial::ShowSpecialSettings() {
  Frame2->hide();
  Frame4->hide();
  const int separator = gSignalEdit.FiveTone.Separator;
  const std::string letter = separator >= 10 && separator <= 15 ? std::string(1, kSeparatorLetters[separator - 10]) : "";
  SelectComboText(Combo3, letter);
}

void FrmSpecial::Combo1_Click(int rIndex) {
  if (rIndex != 1) return;
  ShowSpecialSettings();
  switch (Combo1[1]->currentIndex()) {
    case kMessageCall:
      Frame2->show();
      break;
    case kAni:
      Frame4->setTitle(Combo1[1]->currentText());
      Frame4->show();
      break;
    default:
      break;  // a PTT ID needs no input
  }
}

// A short called ID is pointed out when the box is left; the focus moves on all the same.
// Going to Cancel closes without a word, and OK checks the ID itself.
void FrmSpecial::Text1_LostFocus(int rIndex) {
  if (!isVisible()) return;  // closing (Escape, the close box) says nothing either
  QWidget* next = focusWidget();
  if (next == CommandCancel || next == CommandOK) return;
  if (Text1[size_t(rIndex)]->text().size() < kCalledIDChars) MsgBox(MsgText("900C").toStdString());
}

void FrmSpecial::CommandOK_Click() {
  const int code = Combo1[0]->currentIndex() + 1;
  FiveToneData& f = gSignalEdit.FiveTone;
  const int separatorIndex = Combo3->currentIndex();
  f.Separator = int16_t(separatorIndex > 0 ? 9 + separatorIndex : 0);  // stored even when OK is refused

  const int type = Combo1[1]->currentIndex();
  const std::string own = TextOf(mOwner.Text2);
  const bool toList = gSpecialKind != 1 && gSpecialKind != 2;
  std::string box;  // the text for a PTT ID box
  if (type == kMessageCall || type == kAni) {
    const std::string id = TextOf(Text1[type == kMessageCall ? 0 : 1]);
    if (int(id.size()) < kCalledIDChars) {
      MsgBox(MsgText("900C").toStdString());
      return;
    }
    if (type == kMessageCall) {
      std::string message = TextOf(Text2);
      if (!toList) message = message.substr(0, kPttMessageChars);  // what the box's 24 tones hold
      const std::string hex = HexOfCharacters(message);
      const std::string head = "E1" + id + "E";
      if (toList) PutListCode(code, EncodeFiveToneDigits(head, "X") + hex, int(head.size() + hex.size()));
      box = head + hex;
    } else {
      const std::string separator = separatorIndex > 0 ? Combo3->currentText().toStdString() : "";
      const std::string composed = id + separator + "SelfID";
      if (toList) PutListCode(code, FormatFiveToneCode(composed, own), int(composed.size()));
      box = id + separator + own;
    }
  } else {
    const std::string composed = "E6SelfID";
    if (toList) PutListCode(code, FormatFiveToneCode(composed, own), int(composed.size()));
    box = "E6" + own;
  }
  if (!toList) SetText(mOwner.Text4[size_t(gSpecialKind - 1)], FormatFiveToneCode(box, own));
  accept();
}

void FrmSpecial::PutListCode(int rCode, const std::string& rStored, int rLength) {
  // A code editor still open on this row (hidden by a scroll) must not commit over the call.
  mOwner.ForgetOpenCodeCell(rCode);
  FiveToneCode& code = gSignalEdit.FiveTone.Codes[size_t(rCode)];
  code.Code.Set(rStored);
  code.CodeLength = uint8_t(rLength);
  code.Empty = 0;
  mOwner.ShowCodeColumns(rCode);
}

void FrmSpecial::CommandCancel_Click() { reject(); }

}  // namespace tq
