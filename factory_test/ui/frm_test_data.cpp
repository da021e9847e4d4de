/*
 * Edits the 32 test bytes as two-digit hex boxes over a copy, mCopy, taken from gTestData when the
 * dialog is built. Load reads a ".ted" file into the copy and shows it again. Save first parses
 * the boxes into the copy, then writes the copy out. OK parses the boxes and only then writes the
 * copy to gTestData, while Cancel leaves gTestData as it was. Boxes 0 and 1 are filled and parsed
 * like the rest but lie below the dialog's fixed client area.
 */
#include "factory_test/ui/frm_test_data.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app_globals.h"
#include "core/encodings.h"
#include "core/file_dialog_start.h"
#include "core/lang_texts.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/dialog_help.h"
#include "core/ui/input_filter.h"
#include "core/ui/tab_order.h"
#include "core/ui/twips.h"
#include "core/ui/value_setters.h"
#include "factory_test/test_data_file.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

// Labels of the bytes, English and Chinese; byte 0 keeps its design caption "Freq".
const std::array<LangTable, kTestDataSize> kByteLabels = {{
    {"", "Freq", "Freq"},
    {"", "Power On", "功率开启"},
    {"", "VHF Frequency Adjust", "VHF频率调整"},
    {"", "VHF Higher Power", "VHF大高功率"},
    {"", "VHF High Power", "VHF小高功率"},
    {"", "VHF Middle Power", "VHF中功率"},
    {"", "VHF Low Power", "VHF低功率"},
    {"", "VHF Offset frequency of 25K", "VHF25K频偏"},
    {"", "VHF Offset frequency of 20K", "VHF20K频偏"},
    {"", "VHF Offset frequency of 12.5K", "VHF12.5K频偏"},
    {"", "VHF Microphone Sensitivity", "VHF麦克风灵敏度"},
    {"", "VHF CTCSS of 62Hz", "VHF 62Hz CTCSS"},
    {"", "VHF CTCSS of 131Hz", "VHF 131Hz CTCSS"},
    {"", "VHF CTCSS of 192Hz", "VHF 192Hz CTCSS"},
    {"", "VHF CTCSS of 254Hz", "VHF 254Hz CTCSS"},
    {"", "VHF SQL", "VHF 静噪"},
    {"", "UHF Frequency Adjust", "UHF频率调整"},
    {"", "UHF Higher Power", "UHF大高功率"},
    {"", "UHF High Power", "UHF小高功率"},
    {"", "UHF Middle Power", "UHF中功率"},
    {"", "UHF Low Power", "UHF低功率"},
    {"", "UHF Offset frequency of 25K", "UHF25K频偏"},
    {"", "UHF Offset frequency of 20K", "UHF20K频偏"},
    {"", "UHF Offset frequency of 12.5K", "UHF12.5K频偏"},
    {"", "UHF Microphone Sensitivity", "UHF麦克风灵敏度"},
    {"", "UHF CTCSS of 62Hz", "UHF 62Hz CTCSS"},
    {"", "UHF CTCSS of 131Hz", "UHF 131Hz CTCSS"},
    {"", "UHF CTCSS of 254Hz", "UHF 254Hz CTCSS"},
    {"", "UHF SQL", "UHF SQL"},
    {"", "UHF AGC", "UHF AGC"},
    {"", "VHF 1846 SQL Low", "VHF 1846 低噪"},
    {"", "UHF 1846 SQL Low", "UHF 1846 低噪"},
}};
const LangTable kCaption = {"", "Test Data", "测试数据"};
const LangTable kLoadCaption = {"", "&Load", "加载(&L)"};
const LangTable kSaveCaption = {"", "&Save", "保存(&S)"};
const LangTable kFileType = {"", "Test Data File", "测试数据文件"};

// Picks the entry of a language table for the current language and converts it for Qt.
QString Pick(const LangTable& rTable) { return QString::fromStdString(LangPick(rTable)); }

// Each coordinate is converted on its own, so pixel rounding can differ slightly between
// neighbouring controls.
void PlaceTwips(QWidget* rWidget, int rLeft, int rTop, int rWidth, int rHeight) {
  rWidget->setGeometry(TwipsToPixels(rLeft), TwipsToPixels(rTop), TwipsToPixels(rWidth), TwipsToPixels(rHeight));
}

// Box positions in twips, in the frame for bytes 2 to 31; bytes 0 and 1 lie below the
// client area, filled and read like the others but never seen.
struct BoxPlace {
  int left, top;
  bool inFrame;
};
// Example: byte 5 sits at left 2640, top 240 + 360 × 3 = 1320; byte 29 at 6120, top 4920. Bytes 30
// and 31 take the row at 5280, the fifteenth row of each column.
BoxPlace PlaceOfByte(int i) {
  if (i == 0) return {1920, 7320, false};
  if (i == 1) return {1920, 6840, false};
  if (i == 30) return {2640, 5280, true};
  if (i == 31) return {6120, 5280, true};
  if (i < 16) return {2640, 240 + 360 * (i - 2), true};
  return {6120, 240 + 360 * (i - 16), true};
}

// Box size and the gap between a label's right end and its box, all in twips.
constexpr int kBoxWidth = 735, kBoxHeight = 330, kLabelGap = 50;

}  // namespace

FrmTestData::FrmTestData(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmTestData");
  KeepReadingTabOrder(this);
  // The client area is 6660 twips high, so bytes 0 and 1 at tops 6840 and 7320 are out of view.
  setFixedSize(TwipsToPixels(8790), TwipsToPixels(6660));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  PlaceTwips(Frame1, 120, 120, 8535, 5775);
  for (int i = 0; i < int(kTestDataSize); ++i) {
    const BoxPlace place = PlaceOfByte(i);
    QWidget* parent = place.inFrame ? static_cast<QWidget*>(Frame1) : this;
    // The caption "Freq" stays only on byte 0, since the captions are set from byte 1 onwards.
    Label1[size_t(i)] = new QLabel("Freq", parent);
    Label1[size_t(i)]->setObjectName(QString("Label1_%1").arg(i));
    Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1[size_t(i)] = new QLineEdit(parent);
    Text1[size_t(i)]->setObjectName(QString("Text1_%1").arg(i));
    // Two hex digits per byte, with letters turned to upper case by the filter.
    Text1[size_t(i)]->setMaxLength(2);
    PlaceTwips(Text1[size_t(i)], place.left, place.top, kBoxWidth, kBoxHeight);
    InputRules rules;
    rules.accept = kHexDigitChars;
    rules.upperCase = true;
    InstallInputFilter(Text1[size_t(i)], rules);
    // Bytes 0 and 1 lie outside the client area: the focus never goes where it cannot be seen.
    if (!place.inFrame) Text1[size_t(i)]->setFocusPolicy(Qt::NoFocus);
  }
  // Command1[0] is Load and Command1[1] is Save, stacked at the frame's right.
  for (int i = 0; i < 2; ++i) {
    Command1[size_t(i)] = new QPushButton(Frame1);
    Command1[size_t(i)]->setObjectName(QString("Command1_%1").arg(i));
    PlaceTwips(Command1[size_t(i)], 7320, i == 0 ? 720 : 1320, 855, 375);
  }
  CommandOK = new QPushButton(this);
  CommandOK->setObjectName("CommandOK");
  PlaceTwips(CommandOK, 3000, 6120, 1215, 375);
  // Enter runs OK, which validates the boxes.
  CommandOK->setDefault(true);
  CommandCancel = new QPushButton(this);
  CommandCancel->setObjectName("CommandCancel");
  PlaceTwips(CommandCancel, 4320, 6120, 1215, 375);

  for (int i = 0; i < 2; ++i)
    connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

  InstallDialogHelp(this, kTestDataHelpContext);

  // Load: captions, the copy of the test bytes, the boxes.
  InitTestDataCaptions();
  // Only this copy is edited; gTestData changes nowhere but in OK.
  mCopy = gTestData;
  ShowTestData();
}

void FrmTestData::InitTestDataCaptions() {
  setWindowTitle(Pick(kCaption));
  Command1[0]->setText(Pick(kLoadCaption));
  Command1[1]->setText(Pick(kSaveCaption));
  for (int i = 1; i < int(kTestDataSize); ++i) Label1[size_t(i)]->setText(Pick(kByteLabels[size_t(i)]));
  // Each label ends kLabelGap twips before its box. A text wider than the room between its
  // box and what lies left of it (the frame's edge, or the left column's boxes) is set in a
  // smaller font, so no label is cut or covers a box.
  const int leftColumnEnd = Text1[2]->geometry().right() + 1;
  for (int i = 0; i < int(kTestDataSize); ++i) {
    QLabel* label = Label1[size_t(i)];
    const QRect box = Text1[size_t(i)]->geometry();
    const bool rightColumn = PlaceOfByte(i).left > PlaceOfByte(2).left;
    // Roughly, in twips: a left-column label gets 2640 − 100 = 2540, and a right-column one 6120 −
    // 100 − (2640 + 735) = 2645, before pixel rounding.
    const int room = box.left() - TwipsToPixels(kLabelGap) - TwipsToPixels(kLabelGap) -
                     (rightColumn ? leftColumnEnd : 0);
    // Starting from the default font each time means a repeated call does not shrink a label that
    // was already made smaller.
    label->setFont(QFont());
    // Shrinks in half-point steps until the label fits or the size reaches 6 pt; a label still too
    // wide at that point keeps its smallest size.
    for (QFont font = label->font(); label->sizeHint().width() > room && font.pointSizeF() > 6;) {
      font.setPointSizeF(font.pointSizeF() - 0.5);
      label->setFont(font);
    }
    const int width = label->sizeHint().width();
    // Right-aligned so it ends kLabelGap before its box, with the box's top and height.
    label->setGeometry(box.left() - TwipsToPixels(kLabelGap) - width, box.top(), width, box.height());
  }
  SetOKCancelCaptions(this);
}

void FrmTestData::ShowTestData() {
  for (int i = 0; i < int(kTestDataSize); ++i) SetText(Text1[size_t(i)], ByteToHex2(mCopy[size_t(i)]));
}

// Parses every box as base 16. An empty or non-hex box, or a value above 0xFF, stops at that box
// with the focus on it; boxes before it have already gone into mCopy.
bool FrmTestData::ReadTestDataBoxes() {
  for (int i = 0; i < int(kTestDataSize); ++i) {
    bool ok = false;
    const uint value = Text1[size_t(i)]->text().toUInt(&ok, 16);
    if (!ok || value > 0xFF) {
      Text1[size_t(i)]->setFocus();
      return false;
    }
    mCopy[size_t(i)] = uint8_t(value);
  }
  return true;
}

void FrmTestData::Command1_Click(int rIndex) {
  FileDialogRequest request;
  request.filter = LangPick(kFileType) + " (*.ted)";
  if (rIndex == 0) {
    request.initialPath = DialogStartPath("", gTedFileName);
    const std::optional<std::string> path = AskFileName(request);
    // A cancelled dialog or an empty path reads nothing, and a failed read leaves mCopy unchanged.
    if (path && !path->empty()) LoadTestDataFile(*path, mCopy);
    ShowTestData();  // the boxes show the copy again, read or not
  } else {
    // The file gets what the boxes show; any bad box stops the save before the file dialog opens.
    if (!ReadTestDataBoxes()) return;
    request.save = true;
    request.initialPath = DialogStartPath(gTedFileName);
    const std::optional<std::string> path = AskFileName(request);
    // Saving writes only the file; gTestData stays as it was until OK.
    if (path && !path->empty()) SaveTestDataFile(*path, mCopy);
  }
}

void FrmTestData::CommandOK_Click() {
  if (!ReadTestDataBoxes()) return;  // a box without a digit: the dialog stays open on it
  // Commits the whole copy, including anything loaded from a file.
  gTestData = mCopy;
  accept();
}

// Anything loaded or edited since the dialog opened is discarded with the copy.
void FrmTestData::CommandCancel_Click() { reject(); }

}  // namespace tq
