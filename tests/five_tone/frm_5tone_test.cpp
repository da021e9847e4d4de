// The 5-Tone dialog: loading hidden, the settings lists, the own ID and PTT-ID boxes, the
// info-code frame, OK and Cancel.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/record_io.h"
#include "core/ui/flex_grid.h"
#include "five_tone/five_tone_fixture.h"
#include "link/image_areas.h"
#include "link/radio_image.h"
#include "link/signal_packing.h"
#include "platform/recording_printer.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"
#include "printing/ui/print_radio_data.h"

namespace tq::test {
namespace {

std::string FirstLine(const QPlainTextEdit* rBox) { return rBox->toPlainText().split('\n').first().toStdString(); }

TEST_F(FiveToneTest, LoadsHiddenOnDefaultDataWithEveryPrintedControlFilled) {
  UiScript ui;  // no message box may come
  Frm5Tone w;
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
  const char* shown[] = {"", "ZVEI1", "None", "70", "200", "0.0", "200", "10", "200", "200", "None", "20", "200"};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(Text(w.Combo1[size_t(k)]), shown[k]) << "Combo1(" << k << ")";
  EXPECT_FALSE(w.Combo1[9]->isEnabled());
  EXPECT_EQ(w.Check1->checkState(), Qt::Unchecked);
  EXPECT_EQ(w.Text2->text(), "");

  // What the printout reads.
  EXPECT_EQ(w.windowTitle(), "5-Tone");
  EXPECT_EQ(w.Label1[0]->text(), "Own ID");
  EXPECT_EQ(w.Label1[1]->text(), "Standard");
  for (int k = 2; k <= 12; ++k) EXPECT_FALSE(w.Label1[size_t(k)]->text().isEmpty()) << k;
  EXPECT_EQ(w.Check1->text(), "Side tone");
  EXPECT_EQ(w.Label3->text(), "Info code");
  for (QLabel* label : w.Label4) EXPECT_FALSE(label->text().isEmpty());
  ASSERT_EQ(w.Combo7[0]->count(), 8);
  EXPECT_EQ(w.Combo7[0]->itemText(3), "Kill");
  EXPECT_EQ(w.Combo7[0]->itemText(4), "Stun");
  EXPECT_EQ(w.Combo7[0]->itemText(5), "Wake");
  EXPECT_EQ(w.Combo7[1]->count(), 3);
  const char* headers[] = {"No.", "Special", "Code", "Standard", "Tone time", "Name"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(0, c).toStdString(), headers[c]);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(100, 0), "99");
  EXPECT_EQ(w.Frame1[0]->title(), "PTT ID begin");
  EXPECT_EQ(w.Frame1[1]->title(), "PTT ID end");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(w.Text4[size_t(i)]->text(), "");
    EXPECT_EQ(Text(w.Combo4[size_t(i)]), "ZVEI1");
    EXPECT_EQ(Text(w.Combo5[size_t(i)]), "70");  // tone time 0 of new data shows 70
  }
  ASSERT_EQ(w.Combo2->count(), 16);
  EXPECT_EQ(w.Combo2->itemText(15), "User");
  EXPECT_EQ(w.Frame3->title(), "Info code #1");
  EXPECT_EQ(FirstLine(w.Text1), "ZVEI1");
  EXPECT_EQ(gSignalEdit, gRadioData.Signal);
}

TEST_F(FiveToneTest, ChoosingAStandardSetsItsToneTimeAndTable) {
  Frm5Tone w;
  const std::pair<const char*, const char*> cases[] = {
      {"EIA", "33"}, {"EEA", "40"}, {"MODAT", "40"}, {"CCIR1", "100"}, {"CCIR2", "70"}, {"User", "70"}};
  for (const auto& [standard, toneTime] : cases) {
    ChooseText(w.Combo1[1], standard);
    EXPECT_EQ(Text(w.Combo1[3]), toneTime) << standard;
    EXPECT_EQ(FirstLine(w.Text1), standard);
  }
  // The pause digit enables the pause time; off disables it again keeping what it shows.
  ChooseText(w.Combo1[10], "B");
  EXPECT_TRUE(w.Combo1[9]->isEnabled());
  ChooseText(w.Combo1[9], "500");
  Choose(w.Combo1[10], 0);
  EXPECT_FALSE(w.Combo1[9]->isEnabled());
  EXPECT_EQ(Text(w.Combo1[9]), "500");
}

TEST_F(FiveToneTest, StoredToneTimeWinsOverTheStandardsDefault) {
  Live().Standard = 9;  // EEA
  Live().ToneTime = 50;
  Live().Timing4 = 3;
  Live().PauseDigit = 13;
  Frm5Tone w;
  EXPECT_EQ(Text(w.Combo1[1]), "EEA");
  EXPECT_EQ(Text(w.Combo1[3]), "50");
  EXPECT_EQ(Text(w.Combo1[7]), "None");
  EXPECT_EQ(Edit().Timing4, 0);
  EXPECT_EQ(Text(w.Combo1[10]), "D");
  EXPECT_TRUE(w.Combo1[9]->isEnabled());
}

TEST_F(FiveToneTest, OutOfRangeStoredValuesLoadAndAreKeptUntilEdited) {
  SetOwnID("12345");
  Live().Standard = 20;
  Live().DecodeResponse = 5;
  Live().SideTone = 3;
  Live().ToneTime = 150;
  Live().PttIdBegin.Standard = 16;
  Live().PttIdBegin.ToneTime = 5;
  UseCode(1, "123");
  Live().Codes[1].Standard = 18;
  Live().Codes[1].ToneTime = 20;
  Live().InfoCodes[1].DecodeFunction = 9;
  Live().InfoCodes[1].DecodeResponse = 7;
  const FiveToneData before = Live();

  UiScript ui;
  Frm5Tone w;
  EXPECT_EQ(Text(w.Combo1[1]), "ZVEI1");
  EXPECT_EQ(Text(w.Combo1[2]), "None");
  EXPECT_EQ(Text(w.Combo1[3]), "70");
  EXPECT_EQ(w.Check1->checkState(), Qt::Unchecked);
  EXPECT_EQ(Text(w.Combo4[0]), "ZVEI1");
  EXPECT_EQ(Text(w.Combo5[0]), "70");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, Frm5Tone::kColStandard), "ZVEI1");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, Frm5Tone::kColToneTime), "70");
  EXPECT_EQ(Text(w.Combo7[0]), "None");

  w.CommandOK_Click();
  const FiveToneData& after = Live();
  EXPECT_EQ(after.Standard, 20);
  EXPECT_EQ(after.DecodeResponse, 5);
  EXPECT_EQ(after.SideTone, 3);
  EXPECT_EQ(after.ToneTime, 150);
  EXPECT_EQ(after.PttIdBegin.Standard, 16);
  EXPECT_EQ(after.PttIdBegin.ToneTime, 5);
  EXPECT_EQ(after.Codes[1].Standard, 18);
  EXPECT_EQ(after.Codes[1].ToneTime, 20);
  EXPECT_EQ(after.InfoCodes[1].DecodeFunction, 9);
  EXPECT_EQ(after.InfoCodes[1].DecodeResponse, 7);

  // Picking an entry replaces the kept value; a standard picked also sets its tone time.
  Frm5Tone again;
  ChooseText(again.Combo1[1], "EIA");
  Choose(again.Combo1[2], 1);
  again.Check1->click();
  again.Check1->click();
  Choose(again.Combo7[0], 2);
  again.CommandOK_Click();
  EXPECT_EQ(Live().Standard, 14);
  EXPECT_EQ(Live().ToneTime, 33);
  EXPECT_EQ(Live().DecodeResponse, 1);
  EXPECT_EQ(Live().SideTone, 0);
  EXPECT_EQ(Live().InfoCodes[1].DecodeFunction, 2);
  EXPECT_EQ(Live().InfoCodes[1].DecodeResponse, 0);
  EXPECT_EQ(Live().PttIdBegin.Standard, 16) << "lists not touched keep their values";
  (void)before;
}

TEST_F(FiveToneTest, OkWithAFourDigitOwnIDIsRefusedAndChangesNothing) {
  Frm5Tone w;
  const RadioData before = gRadioData;
  ChooseText(w.Combo1[11], "150");
  SetText(w.Text2, "1234");
  UiScript ui;
  ui.ExpectMessage("The own ID must have 5 digits.");
  w.CommandOK_Click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(gRadioData.Signal, before.Signal);
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, before.FiveToneDecodeTime);
}

TEST_F(FiveToneTest, CancelAndARefusedOkLeaveTheLiveDataAndDecodeTimeAsTheyWere) {
  SetOwnID("12345");
  const RadioData before = gRadioData;
  Frm5Tone w;
  ChooseText(w.Combo1[1], "CCIR1");
  ChooseText(w.Combo1[11], "150");
  w.Check1->click();
  SetText(w.Text4[0], "777");
  Choose(w.Combo7[0], 4);  // a stun code without a wake code
  SetText(w.Text5, "99");

  UiScript ui;
  ui.ExpectMessage("A kill or stun code needs a wake code.");
  w.CommandOK_Click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(Edit().InfoCodes[1].DecodeFunction, 4) << "the controls are stored in the edit copy";
  EXPECT_EQ(gRadioData.Signal, before.Signal);
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, before.FiveToneDecodeTime);
  w.CommandCancel_Click();
  EXPECT_EQ(gRadioData.Signal, before.Signal);
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, before.FiveToneDecodeTime);

  // A new opening starts from the live data again; this time OK takes the decode time.
  Frm5Tone again;
  EXPECT_EQ(Text(again.Combo1[1]), "ZVEI1");
  ChooseText(again.Combo1[11], "150");
  again.CommandOK_Click();
  EXPECT_EQ(again.result(), QDialog::Accepted);
  EXPECT_EQ(gRadioData.FiveToneDecodeTime, 15);
}

TEST_F(FiveToneTest, OkAfterEmptyingAReferencedCodePointsTheChannelAtTheFirstUsedCode) {
  SetOwnID("12345");
  UseCode(3, "333");
  UseCode(5, "5E5", "FIVE");
  ChannelData& ch = gChannels[0];
  ch.OptSig = 3;
  ch.FiveToneNo = 4;  // code 5
  gRadioData.Signal.Alert.IdType = 2;
  gRadioData.Signal.Alert.IdCode = 4;
  Window();
  ReShowListByData();
  EXPECT_EQ(Cell(1, 10), "5tone 4");

  Frm5Tone w;
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(5, Frm5Tone::kColCode), "5E5");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(5, Frm5Tone::kColName), "FIVE");
  Edit().Codes[5].Empty = 1;  // as the code list's editor empties it
  w.ShowCodeRow(5);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(5, Frm5Tone::kColCode), "");
  w.CommandOK_Click();
  EXPECT_EQ(gChannels[0].FiveToneNo, 2);
  EXPECT_EQ(Cell(1, 10), "5tone 2");
  EXPECT_EQ(gRadioData.Signal.Alert.IdCode, 2);
}

TEST_F(FiveToneTest, LeavingTheOwnIDBoxRewritesTheCodesAndNeverTrapsTheUser) {
  SetOwnID("12345");
  UseCode(1, "E612345");
  UseCode(2, "1E2E3A12345");
  UseCode(3, "9876012345");
  Frm5Tone w;
  ShowActive(&w);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, Frm5Tone::kColKind), "PTTID");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, Frm5Tone::kColKind), "ANI");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, Frm5Tone::kColCode), "11223A");

  UiScript ui;
  w.Text2->setFocus();
  SetText(w.Text2, "54321");
  w.Combo1[1]->setFocus();
  EXPECT_EQ(Edit().Codes[1].Code.Str(), "E654321");
  EXPECT_EQ(Edit().Codes[2].Code.Str(), "11223A54321");
  EXPECT_EQ(Edit().Codes[3].Code.Str(), "9876054321");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(3, Frm5Tone::kColCode), "98760");
  EXPECT_EQ(gRadioData.Signal.FiveTone.OwnID.Str(), "12345") << "the live data wait for OK";

  // A short own ID: the message, and the focus goes back to the box.
  w.Text2->setFocus();
  SetText(w.Text2, "543");
  ui.ExpectMessage("The own ID must have 5 digits.");
  w.Combo1[2]->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), w.Text2);
  EXPECT_EQ(Edit().OwnID.Str(), "54321");
  // Cancel is always reachable, without a message.
  w.CommandCancel->setFocus();
  w.CommandCancel->click();
  EXPECT_EQ(w.result(), QDialog::Rejected);
  EXPECT_EQ(gRadioData.Signal.FiveTone.OwnID.Str(), "12345");

  // The close box too, with a short own ID in the box that has the focus.
  Frm5Tone other;
  ShowActive(&other);
  other.Text2->setFocus();
  SetText(other.Text2, "1");
  other.close();
  EXPECT_FALSE(other.isVisible());
  EXPECT_EQ(gRadioData.Signal.FiveTone.OwnID.Str(), "12345");
}

// File New data, fewer than five digits in the own ID box, then a click on a Code cell: the
// message comes, and after it the own ID box has the focus; the click opened no cell editor,
// neither behind the message nor after it, and typed digits go into the own ID box.
TEST_F(FiveToneTest, AClickOnACodeCellWithAShortOwnIDKeepsTheFocusInTheOwnIDBox) {
  Frm5Tone w;
  ShowActive(&w);
  FlexGrid& grid = *w.MSHFlexGrid1;
  auto openEditors = [&w] {
    std::string open;
    for (QWidget* editor : std::initializer_list<QWidget*>{w.Text3, w.Combo2, w.Combo3, w.Text6})
      if (!editor->isHidden()) open += editor->objectName().toStdString() + " ";
    return open;
  };
  w.Text2->setFocus();
  TypeText(w.Text2, "1234");

  UiScript ui;
  ui.ExpectMessage("The own ID must have 5 digits.");
  const UiHandler scripted = SetUiHandler({});
  std::string behindMessage = "no message";
  UiHandler watching = scripted;
  watching.message = [&](const MessageRequest& rRequest) {
    behindMessage = openEditors();
    return scripted.message(rRequest);
  };
  SetUiHandler(watching);
  const GridCell current(grid.Row(), grid.Col());
  const std::vector<GridCell> highlighted = HighlightedCells(grid);
  MouseClickCell(grid, 3, Frm5Tone::kColCode);
  SetUiHandler(scripted);

  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(behindMessage, "");
  EXPECT_EQ(openEditors(), "");
  EXPECT_EQ(GridCell(grid.Row(), grid.Col()), current) << "the click moved nothing";
  EXPECT_EQ(HighlightedCells(grid), highlighted);
  ASSERT_EQ(QApplication::focusWidget(), w.Text2);
  TypeText(QApplication::focusWidget(), "777");
  EXPECT_EQ(w.Text2->text(), "777");
  EXPECT_EQ(openEditors(), "");
  EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST_F(FiveToneTest, PttIdBoxesHoldWhatTheirSlotsCarry) {
  SetOwnID("12345");
  Live().PttIdEnd.Code.Set(std::string(30, '7'));
  Live().PttIdEnd.CodeLength = 30;
  Live().PttIdBegin.Code.Set("123");
  Live().PttIdBegin.CodeLength = 5;
  Frm5Tone w;
  EXPECT_EQ(w.Text4[0]->text(), "123EE");
  EXPECT_EQ(w.Text4[1]->text().size(), 24) << "a longer stored code is cut to the slot";
  ShowActive(&w);
  w.Text4[0]->setFocus();
  w.Text4[0]->clear();
  TypeText(w.Text4[0], "11x23abcdef" + QString(20, '9'));
  EXPECT_EQ(w.Text4[0]->text(), "1123ABCDEF" + QString(14, '9'));
  SetText(w.Text4[0], "1123");
  w.Combo1[1]->setFocus();
  EXPECT_EQ(w.Text4[0]->text(), "1E23");
  ChooseText(w.Combo5[0], "100");
  w.CommandOK_Click();
  EXPECT_EQ(Live().PttIdBegin.Code.Str(), "1E23");
  EXPECT_EQ(Live().PttIdBegin.CodeLength, 4);
  EXPECT_EQ(Live().PttIdBegin.ToneTime, 100);
  EXPECT_EQ(Live().PttIdEnd.CodeLength, 24);
}

TEST_F(FiveToneTest, InfoCodeFrameStoresTheShownCodeAndFollowsTheFunction) {
  Frm5Tone w;
  ShowActive(&w);
  Choose(w.Combo6, 1);  // info code 2
  Choose(w.Combo7[0], 7);
  w.Text5->setFocus();
  TypeText(w.Text5, "a1b-x");
  SetText(w.Text7, "Status");
  Choose(w.Combo6, 4);  // info code 5: code 2 is stored first
  EXPECT_EQ(w.Frame3->title(), "Info code #5");
  EXPECT_EQ(w.CurInfoCodeID, 5);
  const FiveToneInfoCode& two = Edit().InfoCodes[2];
  EXPECT_EQ(two.DecodeFunction, 7);
  EXPECT_EQ(two.Code.Raw(), "A1B         ");
  EXPECT_EQ(two.CodeLength, 3);
  EXPECT_EQ(two.Name.Str(), "Status");

  // Function 1 offers two responses; function 0 afterwards three, keeping the one chosen.
  Choose(w.Combo7[0], 0);
  Choose(w.Combo7[1], 1);
  Choose(w.Combo7[0], 1);
  EXPECT_EQ(w.Combo7[1]->count(), 2);
  EXPECT_EQ(w.Combo7[1]->currentIndex(), 0);
  Choose(w.Combo7[1], 1);
  Choose(w.Combo7[0], 0);
  EXPECT_EQ(w.Combo7[1]->count(), 3);
  EXPECT_EQ(w.Combo7[1]->currentIndex(), 1);
  EXPECT_TRUE(w.Combo7[1]->isEnabled());
  for (int function : {3, 4, 5}) {
    Choose(w.Combo7[0], function);
    EXPECT_EQ(w.Combo7[1]->currentIndex(), 2) << function;
    EXPECT_FALSE(w.Combo7[1]->isEnabled()) << function;
  }
  for (int function : {2, 6, 7}) {
    Choose(w.Combo7[0], function);
    EXPECT_EQ(w.Combo7[1]->currentIndex(), 0) << function;
  }
  // Functions without a name empty the name box.
  SetText(w.Text7, "X");
  Choose(w.Combo7[0], 6);
  EXPECT_FALSE(w.Text7->isEnabled());
  EXPECT_EQ(w.Text7->text(), "");
  // The info code box takes no paste.
  QApplication::clipboard()->setText("zz12");
  w.Text5->setFocus();
  w.Text5->clear();
  PressKey(w.Text5, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
  EXPECT_EQ(w.Text5->text(), "");
}

TEST_F(FiveToneTest, KillCodeEqualToTheOwnIDGivesOnlyItsMessage) {
  SetOwnID("12345");
  Live().InfoCodes[1].DecodeFunction = 3;
  Live().InfoCodes[1].Code.Set("12345       ");
  Live().InfoCodes[1].CodeLength = 5;
  Frm5Tone w;
  UiScript ui;
  ui.ExpectMessage("must differ from the own ID");
  w.CommandOK_Click();
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

// An empty code read from the radio (or cleared in the grid) is a zero character followed by
// blanks. OK must leave every empty code's length 0, as new data have it, in the data, the
// saved file and the radio image, and the printout (which lists codes of length 1 to 40) must
// list only the used codes.
TEST_F(FiveToneTest, OkKeepsEmptyCodesAtLengthZeroInTheFileTheImageAndThePrintout) {
  InitPrintText();
  gPrintDateTimeText = [] { return std::string("12/12/2026    10:00:00"); };
  for (const bool readFromRadio : {false, true}) {
    SCOPED_TRACE(readFromRadio ? "new data read back from the radio" : "new data");
    NewRadioData();
    SetOwnID("12345");
    UseCode(8, "123", "USED");
    if (readFromRadio) {
      InitCommData();
      ASSERT_TRUE(SetCommDataBy5Tone());
      GetCommDataBy5Tone();
      ASSERT_EQ(Live().Codes[1].Code.Raw()[0], '\0');
    }
    {
      Frm5Tone w;
      QTimer::singleShot(0, &w, [&w] { w.CommandOK_Click(); });
      w.exec();
      ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(Live().Codes[size_t(k)].CodeLength, k == 8 ? 3 : 0) << "code " << k;

    // The byte of each CodeLength in the saved file, found by changing it in a copy.
    TempDir dir;
    ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
    const std::vector<uint8_t> file = ReadBytes(dir.File("radio.dat"));
    RadioData image = gRadioData;
    image.BandType = int16_t(gBandType);
    const std::vector<uint8_t> stored = StoreRecord(image);
    ASSERT_EQ(file, stored);
    for (int k = 1; k <= 100; ++k) {
      RadioData marked = image;
      marked.Signal.FiveTone.Codes[size_t(k)].CodeLength = 0xA5;
      const std::vector<uint8_t> markedBytes = StoreRecord(marked);
      size_t at = 0;
      while (at < stored.size() && stored[at] == markedBytes[at]) ++at;
      ASSERT_LT(at, file.size());
      EXPECT_EQ(file[at], k == 8 ? 3 : 0) << "code " << k;
    }

    // The packed radio image: the length byte of every list code's slot.
    InitCommData();
    ASSERT_TRUE(SetCommDataBy5Tone());
    for (int k = 1; k <= 100; ++k)
      EXPECT_EQ(gRadioImage[size_t(kListCodes + kListCodeSize * (k - 1) + 2)], k == 8 ? 3 : 0) << "code " << k;

    // Select All prints one code line (its standard at 55 %): the used code.
    auto recording = std::make_shared<PrintRecording>();
    gPrintItem.fill(1);
    {
      UiScript ui;
      ui.ExpectPrinterDialog([recording] { return std::unique_ptr<Printer>(new RecordingPrinter(recording)); });
      PrintRadioData({});
    }
    EXPECT_EQ(gPrintDone, -1);
    int codeLines = 0;
    for (const PrintedText& t : recording->texts)
      if (t.text == "ZVEI1" && std::abs(t.x - kA4PrintableWidth * 0.55) < 1) ++codeLines;
    EXPECT_EQ(codeLines, 1);
  }
  gPrintDateTimeText = SystemDateTimeText;
}

TEST_F(FiveToneTest, F1OpensTheHelpTopicOfTheFocusedControl) {
  SetOwnID("12345");
  Frm5Tone w;
  ShowActive(&w);
  UiScript ui;
  ui.ExpectHelp("TQ_406NE", 3504);
  ui.ExpectHelp("TQ_406NE", 3500);  // OK has none of its own: the dialog's
  w.Combo1[3]->setFocus();
  PressKey(w.Combo1[3], Qt::Key_F1);
  w.CommandOK->setFocus();
  PressKey(w.CommandOK, Qt::Key_F1);
}

}  // namespace
}  // namespace tq::test
