// Every printed text stays inside the printable area and clear of the next text of its line,
// measured with the face the real printer uses, for data whose texts are as wide as the
// fields allow, in both languages. A text that fits keeps its size; one drawn smaller keeps
// its line's baseline; one cut ends with "…", and a file name keeps its end.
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

const std::string kCutMark = "\xE2\x80\xA6";  // "…"

// A data file whose own name is 148 characters long, its middle of wide letters.
const std::string kLongFileName = "START_" + std::string(130, 'W') + "_the_END.dat";

bool EndsWith(const std::string& rText, const std::string& rEnd) {
  return rText.size() >= rEnd.size() && rText.compare(rText.size() - rEnd.size(), rEnd.size(), rEnd) == 0;
}

class PrintFitTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    // The real printer's face measures the recordings, so widths are those of the printed PDF.
    mFace = MakePdfPrinter(mDir.File("measure.pdf"));
    ASSERT_NEAR(mFace->ScaleWidth(), kA4PrintableWidth, 20);  // A4 with 5 mm margins both
    ASSERT_NEAR(mFace->ScaleHeight(), kA4PrintableHeight, 20);
  }

  // The widest texts each section can get: full-length codes and names of wide letters.
  static void WidestData() {
    const std::string wide7 = "WWWWWWW";
    gDataFileName = "/home/user/" + kLongFileName;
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

  // Every section printed with the real face. With rRoomy, every text is measured as taking
  // no room: nothing is drawn smaller or cut, so the texts, sizes and baselines are those the
  // layout gives before any fitting.
  std::shared_ptr<PrintRecording> PrintAllMeasured(bool rRoomy = false) {
    auto recording = std::make_shared<PrintRecording>();
    std::shared_ptr<Printer> face = mFace;
    recording->measure = [face, rRoomy](const std::string& rText, double rPoints, bool rBold) {
      face->SetFontSize(rPoints);
      face->SetFontBold(rBold);
      return rRoomy ? 0.0 : face->TextWidth(rText);
    };
    recording->ascent = [face](double rPoints, bool rBold) {
      face->SetFontSize(rPoints);
      face->SetFontBold(rBold);
      return face->Ascent();
    };
    recording->ink = [face, rRoomy](const std::string& rText, double rPoints, bool rBold) {
      face->SetFontSize(rPoints);
      face->SetFontBold(rBold);
      return rRoomy ? std::pair(0.0, 0.0) : std::pair(face->InkLeft(rText), face->InkRight(rText));
    };
    PrintAllInto(RecordInto(recording));
    return recording;
  }

  // Runs rCheck in English, then in Chinese, on the job as printed and on the same job laid
  // out with room for everything: the same texts in the same order, one for one.
  void InBothLanguages(const std::function<void(const PrintRecording& rPrinted, const PrintRecording& rLaidOut)>& rCheck) {
    for (int language : {1, 2}) {
      SCOPED_TRACE(language == 1 ? "English" : "Chinese");
      SetLanguage(language);
      auto laidOut = PrintAllMeasured(true);
      auto printed = PrintAllMeasured();
      ASSERT_EQ(printed->texts.size(), laidOut->texts.size());
      rCheck(*printed, *laidOut);
    }
  }

  TempDir mDir;
  std::shared_ptr<Printer> mFace;
};

TEST_F(PrintFitTest, WidestTextsStayInsideTheSheetAndNeverOverprint) {
  const double width = kA4PrintableWidth, height = kA4PrintableHeight;
  WidestData();

  for (int language : {1, 2}) {
    SCOPED_TRACE(language == 1 ? "English" : "Chinese");
    SetLanguage(language);
    auto recording = PrintAllMeasured();
    ASSERT_GE(recording->sheets, 8);

    std::map<std::pair<int, long>, std::vector<const PrintedText*>> lines;
    for (const PrintedText& t : recording->texts) {
      EXPECT_GE(t.x, 0) << t.text;
      EXPECT_LE(t.x + t.width, width + 0.5) << t.text << " on sheet " << t.sheet;
      EXPECT_GE(t.y, 0) << t.text;
      EXPECT_LE(t.y + t.size * kTwipsPerPoint * kLineSpacing, height) << t.text;
      lines[{t.sheet, std::lround(t.baseline)}].push_back(&t);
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
}

// Against the same job laid out with room for everything: each text is either printed whole
// at its size or drawn smaller, whole or cut with "…" at its end; a smaller text stands on
// its line's baseline. The 148-character file name keeps its size; its folder gone is marked
// "…/", and its name keeps its start, its last characters and ".dat", with "…" in the middle.
TEST_F(PrintFitTest, ACutTextEndsWithTheMarkAndASmallerTextKeepsTheBaselineOfItsLine) {
  WidestData();
  InBothLanguages([](const PrintRecording& rPrinted, const PrintRecording& rLaidOut) {
    int smaller = 0, cut = 0, fileNames = 0;
    for (size_t i = 0; i < rPrinted.texts.size(); ++i) {
      const PrintedText& p = rPrinted.texts[i];
      const PrintedText& full = rLaidOut.texts[i];
      ASSERT_EQ(p.sheet, full.sheet);
      EXPECT_LE(p.size, full.size) << p.text;
      EXPECT_NEAR(p.baseline, full.baseline, 0.01) << p.text << " on sheet " << p.sheet;
      if (p.size < full.size) ++smaller;
      if (full.text == gDataFileName) {
        ++fileNames;
        EXPECT_EQ(p.text.rfind(kCutMark + "/START_WWW", 0), 0u) << p.text;
        EXPECT_TRUE(EndsWith(p.text, "WWW_the_END.dat")) << p.text;
        EXPECT_NE(p.text.find("W" + kCutMark + "W"), std::string::npos) << p.text;
        EXPECT_LT(p.text.size(), full.text.size()) << p.text;
        EXPECT_EQ(p.size, full.size) << p.text;  // a path is cut at its own size
      } else if (p.text != full.text) {
        ++cut;
        ASSERT_TRUE(EndsWith(p.text, kCutMark)) << p.text << " cut from " << full.text;
        const std::string kept = p.text.substr(0, p.text.size() - kCutMark.size());
        EXPECT_EQ(full.text.rfind(kept, 0), 0u) << p.text << " cut from " << full.text;
        EXPECT_LT(kept.size(), full.text.size());
      }
    }
    EXPECT_EQ(fileNames, rPrinted.sheets);  // one in each page header
    EXPECT_GT(smaller, 0);
    EXPECT_GT(cut, 0);
  });
}

// On default data every text fits as laid out: none is drawn smaller or cut, in either
// language. "Decode function" ends 2.9 points before the next cell of the 5-Tone sheet, but
// its ink leaves 4.6 points to the next text's ink. The one exception is a text wider than
// the whole sheet at its own size: the English title at 25 points bold in a wide face.
TEST_F(PrintFitTest, DefaultDataPrintsEveryTextAtItsOwnSize) {
  InBothLanguages([](const PrintRecording& rPrinted, const PrintRecording& rLaidOut) {
    ASSERT_GE(rPrinted.sheets, 8);
    for (size_t i = 0; i < rPrinted.texts.size(); ++i) {
      const PrintedText& p = rPrinted.texts[i];
      const PrintedText& full = rLaidOut.texts[i];
      EXPECT_EQ(p.text, full.text) << "on sheet " << p.sheet;
      if (full.text == LangPick(gPrtTextTitle) && rPrinted.measure(full.text, full.size, true) > kA4PrintableWidth)
        continue;
      EXPECT_EQ(p.size, full.size) << p.text << " on sheet " << p.sheet;
    }
  });
}

// The 3-point gap is kept between inks: a text whose width ends 2.9 points before the next
// text's cell keeps its size, as its ink and the next text's ink stand 3.9 points apart (the
// fixed face's glyphs have bearings of 0.5 points at 10 points); one whose inks would stand
// closer is drawn smaller.
TEST_F(PrintFitTest, TheGapIsKeptBetweenTheInkOfNeighbouringTexts) {
  const double width = kA4PrintableWidth;
  const double room = width * 0.25;  // from the cell at 10 % to the next at 35 %
  struct Case {
    double endsBefore;  // points between the text's width and the next cell
    double size;
  };
  for (const Case c : {Case{2.9, 10}, Case{3.5, 10}, Case{1.9, 9.5}}) {
    SCOPED_TRACE(c.endsBefore);
    auto recording = std::make_shared<PrintRecording>();
    recording->measure = [&](const std::string& rText, double rPoints, bool) {
      return rText == "Label" ? (room - c.endsBefore * kTwipsPerPoint) * rPoints / 10 : 110 * rPoints / 10 * rText.size();
    };
    RecordingPrinter printer(recording);
    printer.SetFontSize(10);
    PrintRow(printer, {{10, "Label"}, {35, "Next"}});
    ASSERT_EQ(recording->texts.size(), 2u);
    EXPECT_EQ(recording->texts[0].size, c.size);
  }
}

// The cuts themselves, on the fixed face of the recording printer at 6 points, the smallest
// size of a 6-point text (66 twips a Latin character, 120 a wide one and the mark "…"): the
// end of a text goes, blanks before the mark too; a path loses the end of its folder first,
// marks a folder gone whole with "…/", then loses the middle of the file's own name, which
// keeps its start, its last characters and its extension; a character of several bytes goes
// whole.
TEST_F(PrintFitTest, CutsEndWithTheMarkAndFileNamesKeepTheirEnd) {
  struct Case {
    std::string text;
    double room;  // twips
    TextCut cut;
    std::string printed;
  };
  const std::string m = kCutMark;
  const Case cases[] = {
      {"Decode function", 990, TextCut::kEnd, "Decode function"},  // fits: whole, no mark
      {"Decode function", 989, TextCut::kEnd, "Decode functi" + m},
      {"Decode function", 600, TextCut::kEnd, "Decode" + m},  // "Decode " loses its blank
      {"Decode function", 120, TextCut::kEnd, m},
      {"Decode function", 119, TextCut::kEnd, ""},
      {"\xE4\xBF\xA1\xE6\x81\xAF\xE7\xA0\x81", 300, TextCut::kEnd, "\xE4\xBF\xA1" + m},
      {"/home/user/radio.dat", 1320, TextCut::kFileName, "/home/user/radio.dat"},
      {"/home/user/radio.dat", 1319, TextCut::kFileName, "/home/us" + m + "/radio.dat"},
      {"/home/user/radio.dat", 780, TextCut::kFileName, m + "/radio.dat"},
      {"/home/user/radio.dat", 779, TextCut::kFileName, m + "/r" + m + "io.dat"},
      {"/home/user/radio.dat", 767, TextCut::kFileName, m + "/r" + m + "o.dat"},
      {"/home/user/radio.dat", 570, TextCut::kFileName, m + "/" + m + ".dat"},
      {"/home/user/radio.dat", 569, TextCut::kFileName, m + ".dat"},
      {"/home/user/radio.dat", 384, TextCut::kFileName, m + ".dat"},
      {"/home/user/radio.dat", 383, TextCut::kFileName, "rad" + m},
      {"/home/user/START_" + std::string(130, 'n') + "_the_END.dat", 3000, TextCut::kFileName,
       m + "/START_" + std::string(12, 'n') + m + std::string(10, 'n') + "_the_END.dat"},
      {"/" + std::string(60, 'W') + ".dat", 1980, TextCut::kFileName,
       m + "/" + std::string(10, 'W') + m + std::string(11, 'W') + ".dat"},
      {"/my radio data.dat", 1000, TextCut::kFileName, m + "/my" + m + "data.dat"},  // no blank by the mark
      {"/\xE6\x96\x87/\xE4\xBF\xA1\xE6\x81\xAF\xE7\xA0\x81.dat", 700, TextCut::kFileName,
       m + "/" + m + "\xE7\xA0\x81.dat"},
      {"radio", 264, TextCut::kFileName, "r" + m + "o"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.room));
    auto recording = std::make_shared<PrintRecording>();
    RecordingPrinter printer(recording);
    printer.SetFontSize(6);  // a 6-point text gets no smaller: the rule goes straight to the cut
    std::string line = c.text;
    FitText(printer, line, c.room, c.cut);
    EXPECT_EQ(line, c.printed);
    EXPECT_EQ(printer.FontSize(), 6);
  }
}

// A text that does not fit is first drawn smaller, in half points down to 60 % of its size;
// each such text stands on the baseline a text of its own size would have.
TEST_F(PrintFitTest, ASmallerTextStandsOnTheBaselineOfItsLine) {
  auto recording = std::make_shared<PrintRecording>();
  RecordingPrinter printer(recording);
  printer.SetFontSize(10);
  printer.CurrentY = 1000;
  PrintRow(printer, {{10, "Label"}, {30, std::string(60, 'x')}, {80, "Next"}});
  ASSERT_EQ(recording->texts.size(), 3u);
  const double baseline = 1000 + printer.Ascent();
  for (const PrintedText& t : recording->texts) EXPECT_DOUBLE_EQ(t.baseline, baseline) << t.text;
  const PrintedText& shrunk = recording->texts[1];
  EXPECT_LT(shrunk.size, 10);
  EXPECT_GE(shrunk.size, 6);
  EXPECT_EQ(std::fmod(shrunk.size * 2, 1.0), 0.0);
  EXPECT_GT(shrunk.y, 1000);  // its top lies lower, as its ascent is smaller
  EXPECT_DOUBLE_EQ(printer.CurrentY, 1000 + printer.LineHeight());
}

// PDF files of the widest-text job in both languages, for looking at; kept when
// TQ_SCREENSHOT_DIR names a folder.
TEST_F(PrintFitTest, WidestTextsPdfInBothLanguages) {
  WidestData();
  for (int language : {1, 2}) {
    SetLanguage(language);
    const std::string pdf = PicturePath(language == 1 ? "widest_texts.pdf" : "widest_texts_chinese.pdf");
    PrintAllInto([pdf] { return MakePdfPrinter(pdf); });
    EXPECT_TRUE(std::filesystem::exists(pdf));
  }
}

}  // namespace
}  // namespace tq::test
