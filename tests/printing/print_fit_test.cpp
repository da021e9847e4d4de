// Every printed text stays inside the printable area and clear of the next text of its line,
// measured with the face the real printer uses, for data whose texts are as wide as the
// fields allow, in both languages.
#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "main_window/main_window_fixture.h"
#include "platform/ui/qt_printer.h"
#include "print_fixture.h"
#include "printing/print_frame.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

class PrintFitTest : public PrintTest {
 protected:
  // The widest texts each section can get: full-length codes and names of wide letters.
  static void WidestData() {
    const std::string wide7 = "WWWWWWW";
    gDataFileName = "/home/user/" + std::string(60, 'W') + ".dat";
    for (int i = 0; i < 6; ++i) {
      ChannelData ch = MakeChannel(i + 1, "439.9875");
      ch.Name.Set(wide7);
      ch.OffsetFre.Set("009999000");
      ch.ShiftDir = 2;
      ch.En_CTC_Type = 2;
      ch.En_CDCSS = 511;
      ch.En_DCSInvert = 1;
      ch.De_CTC_Type = 1;
      ch.De_CTCSS = 51;
      ch.OptSig = 3;
      ch.FiveToneNo = 99;
      gChannels[size_t(i)] = ch;
    }
    gRadioData.ChannelCount = 6;
    gRadioData.Signal.Option.WelcomeText.Set(std::string(14, 'W'));
    for (DTMFCode& code : gRadioData.Signal.DTMF.Codes) {
      code.Code.Set(std::string(24, 'F'));
      code.Length = 24;
    }
    for (TwoToneCall& call : gRadioData.Signal.TwoTone.Calls.items) {
      call.Free = 0;
      call.Name.Set(wide7);
    }
    FiveToneData& five = gRadioData.Signal.FiveTone;
    five.OwnID.Set("12345 ");
    five.OwnIDLength = 5;
    std::string code40;
    while (code40.size() < 40) code40 += "D0";
    for (FiveToneCode& code : five.Codes.items) {
      code.Empty = 0;
      code.Code.Set(code40);
      code.CodeLength = 40;
      code.Name.Set(wide7);
    }
    for (FiveToneInfoCode& info : five.InfoCodes.items) {
      info.DecodeFunction = 2;
      info.Code.Set(std::string(12, 'D'));
      info.CodeLength = 12;
      info.Name.Set(wide7);
    }
    for (CommBookEntry& entry : gRadioData.CommBook) {
      entry.ID.Set("99999");
      entry.Name.Set(wide7);
    }
    EmbeddedInfo& e = gEmbeddedInfo;
    for (auto* field : {&e.SerialNo, &e.ProductionDate, &e.MaintainDate, &e.DealerCode, &e.StockDate,
                        &e.SellDate, &e.Seller})
      field->Set(std::string(16, 'W'));
    e.MaintainReason.Set(std::string(96, 'W'));
    e.BatchCode.Set(std::string(8, 'W'));
    e.UserCode.Set(std::string(4, 'W'));
    e.Version = std::string(16, 'W');
    e.AreaCode = std::string(16, 'W');
  }

  static void PrintAllInto(std::function<std::unique_ptr<Printer>()> rPrinter) {
    gPrintItem.fill(1);
    UiScript ui;
    ui.ExpectPrinterDialog(std::move(rPrinter));
    PrintRadioData({});
    EXPECT_EQ(gPrintDone, -1);
  }
};

TEST_F(PrintFitTest, WidestTextsStayInsideTheSheetAndNeverOverprint) {
  TempDir dir;
  // The real printer's face measures the recording, so widths are those of the printed PDF.
  std::shared_ptr<Printer> face = MakePdfPrinter(dir.File("measure.pdf"));
  ASSERT_NEAR(face->ScaleWidth(), kA4PrintableWidth, 20);  // A4 with 5 mm margins both
  ASSERT_NEAR(face->ScaleHeight(), kA4PrintableHeight, 20);
  const double width = kA4PrintableWidth, height = kA4PrintableHeight;
  WidestData();

  for (int language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "English" : "Chinese");
    SetLanguage(language);
    auto recording = std::make_shared<PrintRecording>();
    recording->measure = [face](const std::string& rText, double rPoints, bool rBold) {
      face->SetFontSize(rPoints);
      face->SetFontBold(rBold);
      return face->TextWidth(rText);
    };
    PrintAllInto(RecordInto(recording));
    ASSERT_GE(recording->sheets, 8);

    std::map<std::pair<int, long>, std::vector<const PrintedText*>> lines;
    for (const PrintedText& t : recording->texts) {
      EXPECT_GE(t.x, 0) << t.text;
      EXPECT_LE(t.x + t.width, width + 0.5) << t.text << " on sheet " << t.sheet;
      EXPECT_GE(t.y, 0) << t.text;
      EXPECT_LE(t.y + t.size * kTwipsPerPoint * kLineSpacing, height) << t.text;
      lines[{t.sheet, std::lround(t.y)}].push_back(&t);
    }
    for (auto& [where, texts] : lines) {
      std::sort(texts.begin(), texts.end(), [](const PrintedText* a, const PrintedText* b) { return a->x < b->x; });
      for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_LE(texts[i - 1]->x + texts[i - 1]->width, texts[i]->x)
            << "\"" << texts[i - 1]->text << "\" runs into \"" << texts[i]->text << "\" on sheet " << where.first;
    }

    // The title is centred, and drawn smaller only when it is wider than the sheet at 25 points.
    const PrintedText& title = recording->texts.front();
    EXPECT_EQ(title.text, LangPick(gPrtTextTitle));
    EXPECT_NEAR(title.x, (width - title.width) / 2, 1);
    EXPECT_EQ(title.size, recording->measure(title.text, 25, true) > width ? title.size : 25.0);
    EXPECT_LE(title.size, 25);
    EXPECT_GE(title.size, 15);
    // The 40-character codes print whole, smaller where they need to; no text is smaller than
    // the floor.
    int codes = 0;
    for (const PrintedText& t : recording->texts) {
      if (t.text.size() == 40 && t.text.rfind("D0D0", 0) == 0) ++codes;
      EXPECT_GE(t.size, 6) << t.text;
    }
    EXPECT_EQ(codes, 100);
  }

  // A PDF of the same job, for looking at; kept when TQ_SCREENSHOT_DIR names a folder.
  SetLanguage(1);
  const std::string pdf = PicturePath("widest_texts.pdf");
  PrintAllInto([pdf] { return MakePdfPrinter(pdf); });
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace tq::test
