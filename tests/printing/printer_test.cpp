// The printer layer: lines and CR LF, sheets begun only when drawn on, and a document that
// is abandoned leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/recording_printer.h"
#include "platform/ui/qt_printer.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

TEST(PrinterTest, PrintEndsTheLineAndEveryCrLfEndsOneMore) {
  auto recording = std::make_shared<PrintRecording>();
  RecordingPrinter printer(recording);
  printer.SetFontSize(10);
  const double line = printer.LineHeight();
  printer.CurrentX = 500;
  printer.CurrentY = 1000;
  printer.Print("title\r\n");  // one empty line behind it
  EXPECT_EQ(printer.CurrentX, 0);
  EXPECT_DOUBLE_EQ(printer.CurrentY, 1000 + 2 * line);
  printer.Print("a\r\nb\r\n\r\n");
  EXPECT_DOUBLE_EQ(printer.CurrentY, 1000 + 6 * line);
  ASSERT_EQ(recording->texts.size(), 3u);
  EXPECT_EQ(recording->texts[0].x, 500);
  EXPECT_EQ(recording->texts[1].x, 0);  // the second line starts at the left edge
  EXPECT_DOUBLE_EQ(recording->texts[2].y, 1000 + 3 * line);
}

TEST(PrinterTest, SheetsBeginOnlyWhenDrawnOn) {
  auto recording = std::make_shared<PrintRecording>();
  {
    RecordingPrinter printer(recording);
    printer.Print("one");
    printer.NewPage();
    printer.Print("");  // an empty line draws nothing
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 3);
    printer.EndDoc();
  }
  EXPECT_EQ(recording->sheets, 1);  // no empty sheet after the last new-sheet request
  EXPECT_TRUE(recording->ended);
  EXPECT_FALSE(recording->discarded);

  auto nothing = std::make_shared<PrintRecording>();
  RecordingPrinter empty(nothing);
  empty.EndDoc();
  EXPECT_EQ(nothing->sheets, 0);
  EXPECT_FALSE(nothing->ended);  // no page handed on
}

TEST(PrinterTest, PdfIsWrittenOnlyWhenTheDocumentEnds) {
  TempDir dir;
  const std::string path = dir.File("out.pdf");
  WriteBytes(path, {'o', 'l', 'd'});
  {
    std::unique_ptr<Printer> printer = MakePdfPrinter(path);
    printer->Print("first sheet");
    printer->NewPage();
    printer->Print("second sheet");
    printer->KillDoc();
  }
  // Abandoned: the old file is untouched and no part file is left beside it.
  EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

  std::unique_ptr<Printer> printer = MakePdfPrinter(path);
  EXPECT_NEAR(printer->ScaleWidth(), kA4PrintableWidth, 20);
  EXPECT_NEAR(printer->ScaleHeight(), kA4PrintableHeight, 20);
  printer->Print("only sheet");
  printer->NewPage();
  printer->EndDoc();
  std::vector<uint8_t> pdf = ReadBytes(path);
  ASSERT_GT(pdf.size(), 4u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 4), "%PDF");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(PrinterTest, PdfInAMissingFolderFailsWithAPrintError) {
  std::unique_ptr<Printer> printer = MakePdfPrinter("/nonexistent-folder/out.pdf");
  EXPECT_THROW(printer->Print("text"), PrintError);
  printer->KillDoc();
}

}  // namespace
}  // namespace tq::test
