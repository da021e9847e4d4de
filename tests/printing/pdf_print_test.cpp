// End to end through the real printer back end: a PDF file holds the same sheets and texts
// as the recording of the same job, in English and in Chinese, and gets the permissions of
// any new file.
#include <QCheckBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <sys/stat.h>

#include "core/data_file.h"
#include "platform/file_io.h"
#include "platform/disk_calls.h"
#include "platform/ui/qt_printer.h"
#include "print_fixture.h"
#include "printing/ui/frm_print_list.h"
#include "printing/ui/print_radio_data.h"
#include "support/fifo_watch.h"
#include "support/open_watch.h"
#include "support/other_user.h"
#include "support/umask_scope.h"

namespace tq::test {
namespace {

std::string RunTool(const std::string& rCommand) {
  std::string output;
  FILE* pipe = popen(rCommand.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// The text without blanks, and with the ligatures the PDF text may hold spelled out.
std::string WithoutBlanks(const std::string& rText) {
  std::string result;
  for (char c : rText)
    if (!std::isspace(static_cast<unsigned char>(c))) result += c;
  for (auto [ligature, letters] : {std::pair{"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"},
                                   {"\uFB03", "ffi"}, {"\uFB04", "ffl"}}) {
    for (size_t at; (at = result.find(ligature)) != std::string::npos;)
      result.replace(at, std::string(ligature).size(), letters);
  }
  return result;
}

// The PDF file has the recording's sheets, each with the recording's texts.
void ExpectPdfHoldsTheRecording(const std::string& rPdf, const PrintRecording& rRecording) {
  std::smatch pages;
  std::string info = RunTool("pdfinfo '" + rPdf + "' 2>&1");
  ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_EQ(std::stoi(pages[1]), rRecording.sheets);
  for (int sheet = 1; sheet <= rRecording.sheets; ++sheet) {
    std::string expected;
    for (const PrintedText& t : rRecording.texts)
      if (t.sheet == sheet) expected += t.text;
    std::string page = RunTool("pdftotext -raw -enc UTF-8 -f " + std::to_string(sheet) + " -l " +
                               std::to_string(sheet) + " '" + rPdf + "' -");
    EXPECT_EQ(WithoutBlanks(page), WithoutBlanks(expected)) << "sheet " << sheet;
  }
}

class PdfPrintTest : public PrintTest {
 protected:
  // Runs the job once into a recording and once into the PDF file.
  std::shared_ptr<PrintRecording> PrintBoth(const std::string& rPdf) {
    auto recording = std::make_shared<PrintRecording>();
    UiScript ui;
    ui.ExpectPrinterDialog(RecordInto(recording));
    PrintRadioData({});
    ui.ExpectPrinterDialog([rPdf] { return MakePdfPrinter(rPdf); });
    PrintRadioData({});
    EXPECT_EQ(gPrintDone, -1);
    return recording;
  }
};

TEST_F(PdfPrintTest, ThePdfHoldsTheRecordedSheetsAndTextsInBothLanguages) {
  for (int n = 0; n < 6; ++n) {
    ChannelData& ch = gChannels[size_t(n)];
    ch = ChannelData{};
    ch.No = int16_t(6 - n);
    ch.Used = 1;
    ch.RxFre.Set(FreTextToStored("145.125"));
    ch.OffsetFre.Set("000060000");
    ch.Name.Set("CH" + std::to_string(6 - n));
    ch.De_CTC_Type = int16_t(n % 3);
  }
  gRadioData.ChannelCount = 6;
  gRadioData.CommBook[0].ID.Set("123");
  gRadioData.CommBook[0].Name.Set("ALICE");
  gPrintItem = {};
  gPrintItem[0] = gPrintItem[7] = gPrintItem[8] = 1;
  TempDir dir;
  for (int language : {1, 2}) {
    SetLanguage(language);
    const std::string pdf = dir.File("print" + std::to_string(language) + ".pdf");
    auto recording = PrintBoth(pdf);
    EXPECT_EQ(recording->sheets, 4);  // two sheets of channels, the book, the embedded message
    SCOPED_TRACE("language " + std::to_string(language));
    ExpectPdfHoldsTheRecording(pdf, *recording);
  }
}

// Every section on default data with one channel: eight sheets, in English and in Chinese.
TEST_F(PdfPrintTest, SelectAllPrintsEightSheetsIntoThePdf) {
  gRadioData.ChannelCount = 1;
  gPrintItem.fill(1);
  TempDir dir;
  for (int language : {1, 2}) {
    SetLanguage(language);
    const std::string pdf = dir.File("all" + std::to_string(language) + ".pdf");
    auto recording = PrintBoth(pdf);
    ASSERT_EQ(recording->sheets, 8);
    SCOPED_TRACE("language " + std::to_string(language));
    ExpectPdfHoldsTheRecording(pdf, *recording);
  }
}

TEST_F(PdfPrintTest, APdfThatCannotBeWrittenEndsTheJobWithAMessage) {
  gPrintItem = {};
  gPrintItem[7] = 1;
  UiScript ui;
  ui.ExpectPrinterDialog([] { return MakePdfPrinter("/nonexistent-folder/print.pdf"); });
  ui.ExpectMessage("Printing failed");
  PrintRadioData({});
  EXPECT_EQ(gPrintDone, 0);
}

// The PDF file's name is looked at again as the job begins: what stands there may have changed
// since the printer dialog took it. A FIFO, a link to one or a folder put there meanwhile ends
// the job with the message of a failed printout that gives the language file's words for a name
// that can no longer take it (no dialog is open to choose another in); nothing in the folder is
// opened, and it is left as it stands (no PDF takes its place).
TEST_F(PdfPrintTest, ANameThatBecameNoFileSinceTheDialogEndsTheJobWithWordsThatFit) {
  namespace fs = std::filesystem;
  gPrintItem = {};
  gPrintItem[7] = 1;
  struct Case {
    const char* what;
    fs::file_type kind;
  };
  for (const Case& c : {Case{"a FIFO", fs::file_type::fifo}, Case{"a link to a FIFO", fs::file_type::symlink},
                        Case{"a folder", fs::file_type::directory}})
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + (language == 2 ? ", Chinese" : ", English"));
      SetLanguage(language);
      TempDir dir;
      const std::string pdf = dir.File("print.pdf");
      switch (c.kind) {
        case fs::file_type::fifo: ASSERT_TRUE(MakeFifo(pdf)); break;
        case fs::file_type::symlink:
          ASSERT_TRUE(MakeFifo(dir.File("pipe")));
          fs::create_symlink("pipe", pdf);
          break;
        default: fs::create_directory(pdf);
      }
      OpenWatch opens(dir.Path());
      const std::string refusal = FillMarks(LangFileText(LangPathOf(language), "MSG", "9504"), {pdf});
      {
        UiScript ui;
        ui.ExpectPrinterDialog([pdf] { return MakePdfPrinter(pdf); });
        ui.ExpectMessage(refusal);
        PrintRadioData({});
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{LangPick(gPrtTextFailed) + "\r\n" + refusal});
      }
      EXPECT_EQ(gPrintDone, 0);
      EXPECT_EQ(opens.Opened(), std::set<std::string>{});
      EXPECT_EQ(fs::symlink_status(pdf).type(), c.kind) << "replaced";
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()),
                c.kind == fs::file_type::symlink ? 2 : 1)
          << "a part file was left";
    }
}

// A line of the language file of rLanguage, its "%1" replaced by rMark.
std::string MsgLine(int rLanguage, const char* rKey, const std::string& rMark) {
  return FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", rKey), {rMark});
}

// Where the file system takes a name, the printout is written to it, however long the name: the
// file it is written into first, beside it, fits the folder too. Nothing else is left there.
TEST_F(PdfPrintTest, ANameTheFolderTakesIsPrintedTo) {
  namespace fs = std::filesystem;
  gPrintItem = {};
  gPrintItem[7] = 1;
  std::string chinese;
  while (chinese.size() + 3 + 4 <= 255) chinese += "频";  // three bytes each in UTF-8
  for (const std::string& name : {std::string(246, 'p') + ".pdf", std::string(251, 'p') + ".pdf", chinese + ".pdf"}) {
    SCOPED_TRACE(std::to_string(name.size()) + " bytes");
    TempDir dir;
    const std::string pdf = dir.File(name);
    UiScript ui;
    ui.ExpectPrinterDialog([pdf] { return MakePdfPrinter(pdf); });
    PrintRadioData({});
    EXPECT_EQ(gPrintDone, -1);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.Path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{name});
    const std::vector<uint8_t> bytes = ReadBytes(pdf);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(4, bytes.size())), "%PDF");
  }
}

// Where a printout's file truly cannot be written, the job ends with a message in the chosen
// language that says what could not be done, naming the file, and why, in the language file's
// words: the folder may not take a new file (with a file at the name, or a new name), the name
// may not be replaced, the name cannot be looked at, or it is longer than the folder takes. The
// message says a file there is as it was only where one stood. What stood at the name stays as
// it was, and no file the job made is left.
TEST_F(PdfPrintTest, AJobThatCannotWriteItsFileSaysWhyInTheChosenLanguage) {
  namespace fs = std::filesystem;
  gPrintItem = {};
  gPrintItem[7] = 1;
  const struct {
    const char* what;
    DiskCall call;  // the call that fails, with error
    int error;
    bool tooLong;           // the name is longer than the folder takes
    const char* key;        // what could not be done
    const char* reasonKey;  // why
    bool reasonNamesFolder;
    bool fileThere = true;  // a file stands at the name
  } cases[] = {
      {"the folder may not take a new file", DiskCall::kCreate, EACCES, false, "9505", "9221", true},
      {"the folder may not take a new file, a new name", DiskCall::kCreate, EACCES, false, "9506", "9221", true, false},
      {"the name may not be replaced", DiskCall::kRename, EACCES, false, "9505", "9221", false},
      {"the name cannot be looked at", DiskCall::kLook, EIO, false, "9504", "9224", false},
      {"the name is longer than the folder takes", DiskCall::kLook, 0, true, "9504", "9230", false, false},
  };
  for (const auto& c : cases)
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::string(c.what) + (language == 2 ? ", Chinese" : ", English"));
      SetLanguage(language);
      TempDir dir;
      const std::string pdf = dir.File(c.tooLong ? std::string(252, 'p') + ".pdf" : "print.pdf");
      if (c.fileThere) WriteBytes(pdf, {'o', 'l', 'd'});
      const std::string expected = LangPick(gPrtTextFailed) + "\r\n" + MsgLine(language, c.key, pdf) + "\r\n" +
                                   MsgLine(language, c.reasonKey, c.reasonNamesFolder ? dir.Path() : pdf);
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return rCall == c.call && (c.call != DiskCall::kLook || rPath == pdf) ? c.error : 0;
      });
      {
        UiScript ui;
        ui.ExpectPrinterDialog([pdf] { return MakePdfPrinter(pdf); });
        ui.ExpectMessage(expected);
        PrintRadioData({});
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{expected});
      }
      SetDiskCallHook(previous);
      EXPECT_EQ(gPrintDone, 0);
      std::vector<std::string> left;
      for (const auto& entry : fs::directory_iterator(dir.Path())) left.push_back(entry.path().string());
      EXPECT_EQ(left, c.fileThere ? std::vector<std::string>{pdf} : std::vector<std::string>{}) << "a file of the job was left";
      if (c.fileThere) {
        EXPECT_EQ(ReadBytes(pdf), (std::vector<uint8_t>{'o', 'l', 'd'}));
      }
    }
}

mode_t ModeOf(const std::string& rPath) {
  struct stat st {};
  EXPECT_EQ(::stat(rPath.c_str(), &st), 0) << rPath;
  return st.st_mode & 07777;
}

// A printout is a new file as a saved data file is: under any umask it gets the permissions
// a new data file gets (those of any new file), given once its bytes are written, so that a
// umask without the owner's write bit does not keep it from being written; over an earlier
// printout it keeps that one's permissions.
TEST_F(PdfPrintTest, APrintoutGetsThePermissionsOfANewDataFile) {
  gPrintItem = {};
  gPrintItem[7] = 1;
  auto printTo = [](const std::string& rPdf) {
    UiScript ui;
    ui.ExpectPrinterDialog([rPdf] { return MakePdfPrinter(rPdf); });
    PrintRadioData({});
    EXPECT_EQ(gPrintDone, -1);
  };
  for (mode_t mask : {mode_t(022), mode_t(002), mode_t(027), mode_t(077), mode_t(0), mode_t(0222), mode_t(0277)}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    TempDir dir;
    {
      UmaskScope umask(mask);
      ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
      printTo(dir.File("print.pdf"));
    }
    EXPECT_EQ(ModeOf(dir.File("print.pdf")), ModeOf(dir.File("radio.dat")));
    EXPECT_EQ(ModeOf(dir.File("print.pdf")), 0666 & ~mask);
  }
  TempDir dir;
  printTo(dir.File("print.pdf"));
  ASSERT_EQ(::chmod(dir.File("print.pdf").c_str(), 0640), 0);
  printTo(dir.File("print.pdf"));
  EXPECT_EQ(ModeOf(dir.File("print.pdf")), mode_t(0640));
}

// As an ordinary user under a umask without the owner's write bit, a printout to a new name in a
// folder the user may write goes through, as a new file of the shell's would: its file gets the
// permissions of any new file under that umask once its bytes are written.
TEST_F(PdfPrintTest, AUmaskWithoutTheOwnersWriteBitStillPrintsToANewName) {
  if (const std::string why = OtherUser::CanTake(); !why.empty()) GTEST_SKIP() << why;
  gPrintItem = {};
  gPrintItem[7] = 1;
  for (mode_t mask : {mode_t(0222), mode_t(0277)}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    TempDir dir;
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);
    const std::string pdf = dir.File("print.pdf");
    UiScript ui;
    ui.ExpectPrinterDialog([pdf] { return MakePdfPrinter(pdf); });
    {
      UmaskScope umask(mask);
      OtherUser user;
      ASSERT_TRUE(user.Held()) << user.Why();
      PrintRadioData({});
    }
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{});
    EXPECT_EQ(gPrintDone, -1);
    EXPECT_EQ(ModeOf(pdf), 0666 & ~mask);
    const std::vector<uint8_t> bytes = ReadBytes(pdf);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + std::min<size_t>(5, bytes.size())), "%PDF-");
  }
}

// A printout's page is the one the printer holds, as its dialog may set it: another paper size,
// landscape, other margins. The PDF file's pages have that size and orientation, and the text
// begins at that left margin.
TEST_F(PdfPrintTest, ThePdfTakesThePaperOrientationAndMarginsOfThePrinter) {
  const struct {
    const char* what;
    QPageSize::PageSizeId paper;
    QPageLayout::Orientation orientation;
    double leftMargin;     // millimetres
    double width, height;  // the page, in points
  } cases[] = {
      {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, 5, 595.3, 841.9},
      {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape, 20, 792, 612},
      {"A5 landscape", QPageSize::A5, QPageLayout::Landscape, 12, 595.3, 419.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string pdf = dir.File("page.pdf");
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf));
    printer->setPageLayout(QPageLayout(QPageSize(c.paper), c.orientation, QMarginsF(c.leftMargin, 7, 5, 5),
                                       QPageLayout::Millimeter));
    QtPrinter out(printer);
    out.Print("Margin");
    out.EndDoc();
    const std::string info = RunTool("pdfinfo '" + pdf + "' 2>&1");
    std::smatch size;
    ASSERT_TRUE(std::regex_search(info, size, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) << info;
    EXPECT_NEAR(std::stod(size[1]), c.width, 1.0) << info;
    EXPECT_NEAR(std::stod(size[2]), c.height, 1.0) << info;
    // The first word's box: its left edge lies at the margin (give or take its side bearing).
    std::smatch box;
    const std::string words = RunTool("pdftotext -bbox '" + pdf + "' - 2>&1");
    ASSERT_TRUE(std::regex_search(words, box, std::regex("<word xMin=\"([0-9.]+)\""))) << words;
    const double marginPoints = c.leftMargin * 72 / 25.4;
    EXPECT_NEAR(std::stod(box[1]), marginPoints, 2.0) << words;
  }
}

// A printout whose file took its name, chosen in the print list and printed with OK: where its
// folder then cannot be flushed (a failing disk), it counts as printed and the list closes as
// after any printout, with one message saying the file was written but its folder not flushed,
// the folder and the reason; where the folder is one the user may write and enter but not read
// (mode 0300, the user's own), which no program of the user's can flush, the list closes without
// a word. The printout stands whole at its name, and nothing is left beside it.
TEST_F(PdfPrintTest, APrintoutThatTookItsNameCountsAsPrintedAndTheListCloses) {
  namespace fs = std::filesystem;
  if (const std::string why = OtherUser::CanTake(); !why.empty()) GTEST_SKIP() << why;
  for (int language : {1, 2})
    for (bool unreadable : {false, true}) {
      SCOPED_TRACE(std::string(unreadable ? "a folder that may not be read" : "a folder flush that fails") +
                   (language == 2 ? ", Chinese" : ", English"));
      SetLanguage(language);
      TempDir dir;
      const std::string pdf = dir.File("print.pdf");
      WriteBytes(pdf, {'o', 'l', 'd'});
      if (unreadable) {
        ASSERT_EQ(::chown(pdf.c_str(), kNobody, kNobodyGroup), 0);
        ASSERT_EQ(::chown(dir.Path().c_str(), kNobody, kNobodyGroup), 0);
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0300), 0);
      }
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return !unreadable && rCall == DiskCall::kSyncFolder && rPath == dir.Path() ? EIO : 0;
      });
      FrmPrintList list;
      list.Check1[7]->setChecked(true);
      std::vector<std::string> shown;
      {
        UiScript ui;
        ui.ExpectPrinterDialog([pdf] { return MakePdfPrinter(pdf); });
        const std::string notice = MsgLine(language, "9282", pdf) + "\r\n" + MsgLine(language, "9224", dir.Path());
        if (!unreadable) ui.ExpectMessage(notice);
        std::optional<OtherUser> user;
        if (unreadable) user.emplace();
        list.Command1->click();
        user.reset();
        shown = ui.Messages();
        EXPECT_EQ(shown, unreadable ? std::vector<std::string>{} : std::vector<std::string>{notice});
      }
      SetDiskCallHook(previous);
      EXPECT_EQ(gPrintDone, -1);
      EXPECT_EQ(list.result(), QDialog::Accepted) << "the print list stayed open";
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
      EXPECT_EQ(names, std::vector<std::string>{"print.pdf"});
      const std::vector<uint8_t> printed = ReadBytes(pdf);
      EXPECT_EQ(std::string(printed.begin(), printed.begin() + std::min<size_t>(5, printed.size())), "%PDF-");
    }
}

}  // namespace
}  // namespace tq::test
