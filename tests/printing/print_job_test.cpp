// The selection dialog and the print job: the nothing-ticked warning, the printer dialog's
// cancel and set-up variant, the page frame, sheet numbers across sections, and a job that
// fails part-way.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <stdexcept>

#include "core/file_messages.h"
#include "main_window/main_window_fixture.h"
#include "print_fixture.h"
#include "printing/ui/frm_print_list.h"
#include "printing/ui/print_radio_data.h"

namespace tq::test {
namespace {

// Adds nothing to PrintTest, whose SetUp gives each test English, a new data set named "new.dat",
// no ticked items, gPrintDone at 0 and a fixed date text.
class PrintJobTest : public PrintTest {};

TEST_F(PrintJobTest, OkWithNothingTickedWarnsAndOpensNoPrinterDialog) {
  for (int language : {1, 2}) {
    SetLanguage(language);
    FrmPrintList dialog;
    UiScript ui;
    // The message is expected before the click that raises it, in the words of the language just
    // set.
    ui.ExpectMessage(language == 1 ? "Please select printing items." : "请选择打印项目。");
    dialog.Command1->click();
    ASSERT_EQ(ui.MessageRequests().size(), 1u);
    EXPECT_EQ(ui.MessageRequests()[0].style, kMsgExclamation);
    // A fresh QDialog also reports Rejected, so this shows only that the warning did not let OK
    // accept the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  }
}

TEST_F(PrintJobTest, CaptionsFollowTheLanguageAndTheTitleStaysChinese) {
  struct Case { int language; const char* item0; const char* item7; const char* item9; const char* ok; };
  for (const Case& c : {Case{1, "Channel Infomation", "Communication Book", "Alert", "&OK"},
                        Case{2, "信道信息", "通信簿", "报警", "确定(&O)"}}) {
    SetLanguage(c.language);
    FrmPrintList dialog;
    // The window title stays the same Chinese text whatever the language.
    EXPECT_EQ(dialog.windowTitle().toStdString(), "打印列表");
    EXPECT_EQ(dialog.Check1[0]->text().toStdString(), c.item0);
    EXPECT_EQ(dialog.Check1[7]->text().toStdString(), c.item7);
    EXPECT_EQ(dialog.Check1[9]->text().toStdString(), c.item9);
    EXPECT_EQ(dialog.Command1->text().toStdString(), c.ok);
    // Boxes 1 and 2 exist but are hidden; isVisibleTo asks relative to the dialog, so it answers
    // even though the dialog is never shown.
    EXPECT_FALSE(dialog.Check1[1]->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.Check1[2]->isVisibleTo(&dialog));
    for (QCheckBox* box : dialog.Check1) EXPECT_FALSE(box->isChecked());
  }
}

TEST_F(PrintJobTest, CancelInThePrinterDialogPrintsNothingAndKeepsTheDialogAndTicks) {
  FrmPrintList dialog;
  dialog.Check1[7]->setChecked(true);
  UiScript ui;
  // A null printer answer stands for Cancel in the printer dialog.
  ui.ExpectPrinterDialog(nullptr);
  dialog.Command1->click();
  // gPrintDone stays 0 after a cancel and becomes -1 once a job has finished.
  EXPECT_EQ(gPrintDone, 0);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(dialog.Check1[7]->isChecked());
  // A second OK opens the printer dialog again and prints.
  auto recording = std::make_shared<PrintRecording>();
  ui.ExpectPrinterDialog(RecordInto(recording));
  dialog.Command1->click();
  EXPECT_EQ(gPrintDone, -1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // With default data, item 7 alone fills one sheet, and the recording is ended rather than
  // discarded.
  EXPECT_EQ(recording->sheets, 1);
  EXPECT_TRUE(recording->ended);
}

TEST_F(PrintJobTest, TheInvisibleItemsAloneOpenThePrinterDialogAndPrintNoPage) {
  FrmPrintList dialog;
  // Selecting all and then clearing every visible box leaves only the hidden items 1 and 2 ticked.
  dialog.CommandSelAll->click();
  for (int i : {0, 3, 4, 5, 6, 7, 8, 9}) dialog.Check1[size_t(i)]->setChecked(false);
  auto recording = std::make_shared<PrintRecording>();
  UiScript ui;
  ui.ExpectPrinterDialog(RecordInto(recording));
  dialog.Command1->click();
  EXPECT_EQ(gPrintDone, -1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(recording->sheets, 0);
  // gPrintItem holds the ticks by box index: hidden item 1 set, item 0 clear.
  EXPECT_EQ(gPrintItem[1], 1);
  EXPECT_EQ(gPrintItem[0], 0);
  dialog.CommandClrAll->click();
  for (QCheckBox* box : dialog.Check1) EXPECT_FALSE(box->isChecked());
}

TEST_F(PrintJobTest, AfterSetTheOkOpensTheSetupVariant) {
  FrmPrintList dialog;
  dialog.Check1[7]->setChecked(true);
  UiScript ui;
  // The second argument asks for the set-up variant of the printer dialog; cancelling it leaves
  // the ticks and the dialog as they were.
  ui.ExpectPrinterDialog(nullptr, true);  // Set, cancelled: nothing happens
  dialog.CommandSet->click();
  auto recording = std::make_shared<PrintRecording>();
  // Once Set has been pressed, even if it was cancelled, OK opens the set-up variant too.
  ui.ExpectPrinterDialog(RecordInto(recording), true);
  dialog.Command1->click();
  EXPECT_EQ(recording->sheets, 1);
}

TEST_F(PrintJobTest, TheHeaderAndFooterStandWhereTheLayoutPutsThem) {
  gDataFileName = "/home/user/radio.dat";
  auto recording = PrintItems({7});
  const double w = kA4PrintableWidth, h = kA4PrintableHeight;
  // Has its own empty recording and serves only to measure widths in the same face, for the
  // centred title and footer.
  RecordingPrinter metrics(std::make_shared<PrintRecording>());

  const PrintedText* title = FindText(*recording, "TQ_406N Radio Programming Information");
  ASSERT_NE(title, nullptr);
  // Positions are fractions of the printable area: the title at 2 % of its height, the footer at
  // 97 %, the date at 75 % of its width.
  EXPECT_NEAR(title->y, h * 0.02, 1);
  EXPECT_EQ(title->size, 25);
  EXPECT_TRUE(title->bold);
  metrics.SetFontSize(25);
  metrics.SetFontBold(true);
  EXPECT_NEAR(title->x, (w - metrics.TextWidth(title->text)) / 2, 1);

  const PrintedText* date = FindText(*recording, kFixedDateTime);
  ASSERT_NE(date, nullptr);
  EXPECT_NEAR(date->x, w * 0.75, 1);
  EXPECT_TRUE(date->bold);
  EXPECT_EQ(date->size, 10);

  const PrintedText* model = FindText(*recording, "Model Type");
  const PrintedText* product = FindText(*recording, "TQ_406N");
  const PrintedText* file = FindText(*recording, "/home/user/radio.dat");
  ASSERT_TRUE(model && product && file);
  EXPECT_NEAR(model->x, w * 0.08, 1);
  EXPECT_NEAR(product->x, w * 0.25, 1);
  EXPECT_EQ(model->y, product->y);  // one row
  EXPECT_TRUE(model->bold && product->bold && file->bold);
  EXPECT_GT(file->y, model->y);

  const PrintedText* footer = FindText(*recording, "- 1 -");
  ASSERT_NE(footer, nullptr);
  EXPECT_NEAR(footer->y, h * 0.97, 1);
  EXPECT_FALSE(footer->bold);
  metrics.SetFontSize(10);
  metrics.SetFontBold(false);
  EXPECT_NEAR(footer->x, (w - metrics.TextWidth("- 1 -")) / 2, 1);
}

TEST_F(PrintJobTest, AFailingJobIsAbandonedWholeWithAMessageAndTheDialogStaysOpen) {
  FillChannels(6);  // two sheets of channels: the second one fails
  FrmPrintList dialog;
  dialog.CommandSelAll->click();
  auto recording = std::make_shared<PrintRecording>();
  // The recording fails when the job reaches its second sheet, after the first one is done.
  recording->failOnSheet = 2;
  UiScript ui;
  ui.ExpectPrinterDialog(RecordInto(recording));
  // The message says why in the language file's words.
  const std::string expected =
      LangPick(gPrtTextFailed) + "\r\n" + FillMarks(LangFileText(LangPathOf(1), "MSG", "9507"), {"2"});
  ui.ExpectMessage(expected);
  dialog.Command1->click();
  // Exactly one message is shown for the whole failed job.
  EXPECT_EQ(ui.Messages(), std::vector<std::string>{expected});
  EXPECT_EQ(gPrintDone, 0);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  // Discarded and never ended, with only its first sheet, so nothing of the job is kept; the ticks
  // stay for another try.
  EXPECT_TRUE(recording->discarded);
  EXPECT_FALSE(recording->ended);
  EXPECT_EQ(recording->sheets, 1);
  EXPECT_TRUE(dialog.Check1[0]->isChecked());
  // No editor dialog that a section loaded hidden outlives the job.
  for (QWidget* widget : QApplication::allWidgets())
    EXPECT_TRUE(widget == &dialog || widget->window() == &dialog)
        << widget->metaObject()->className() << " " << widget->objectName().toStdString() << " left loaded";
}

// Every fault a printer reports is told in the chosen language, in the language file's words,
// with the file or sheet it names; an error that is no printer's keeps its own words.
TEST_F(PrintJobTest, EveryPrinterFaultIsToldInTheChosenLanguage) {
  // Each printer fault maps to one MSG line, 9500 to 9507, whose mark is filled with the path the
  // error carries.
  const std::pair<PrintFault, const char*> faults[] = {
      {PrintFault::kDocumentEnded, "9500"},   {PrintFault::kSheetNotStarted, "9501"},
      {PrintFault::kDocumentNotStarted, "9502"}, {PrintFault::kDocumentNotAccepted, "9503"},
      {PrintFault::kOutputRefusedNow, "9504"}, {PrintFault::kNotWrittenOldKept, "9505"},
      {PrintFault::kNotWritten, "9506"}, {PrintFault::kStoppedOnSheet, "9507"},
  };
  for (int language : {1, 2}) {
    SetLanguage(language);
    for (const auto& [fault, key] : faults)
      EXPECT_EQ(PrintFailureReason(PrintError(fault, "/x/out.pdf")),
                FillMarks(LangFileText(LangPathOf(language), "MSG", key), {"/x/out.pdf"}))
          << "language " << language << ", line " << key;
  }
  // A std::logic_error is no printer fault, so the reason is its own what() text.
  EXPECT_EQ(PrintFailureReason(std::logic_error("its own words")), "its own words");
}

TEST_F(PrintJobTest, SheetNumbersRunOnFromSectionToSection) {
  FillChannels(6);
  auto recording = PrintItems({0, 7, 8});
  // Six channels take two sheets, so items 0, 7 and 8 give four sheets: Communication Book on
  // sheet 3 and Embedded Message on sheet 4.
  EXPECT_EQ(recording->sheets, 4);
  // Footer numbers count through the whole job rather than restarting with each section.
  EXPECT_EQ(Footers(*recording), (std::vector<std::string>{"- 1 -", "- 2 -", "- 3 -", "- 4 -"}));
  EXPECT_NE(FindText(*recording, "Communication Book", 3), nullptr);
  EXPECT_NE(FindText(*recording, "Embedded Message", 4), nullptr);
  // Every sheet starts with the same header.
  for (int sheet = 1; sheet <= 4; ++sheet)
    EXPECT_NE(FindText(*recording, "TQ_406N Radio Programming Information", sheet), nullptr) << sheet;
}

TEST_F(PrintJobTest, F1OpensThePrintTopic) {
  FrmPrintList dialog;
  UiScript ui;
  // The help request names the product "TQ_406NE" and the print list's context.
  ui.ExpectHelp("TQ_406NE", kPrintListHelpContext);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &f1);
}

}  // namespace
}  // namespace tq::test
