#pragma once
// A clean data model, the built-in print texts and a fixed date for each printing test, with
// helpers that read a recorded printout back as sheets of lines.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "platform/recording_printer.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"
#include "printing/ui/print_radio_data.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {

inline constexpr const char* kFixedDateTime = "12/12/2026    10:00:00";

// A printer-dialog answer that prints into the recording.
inline std::function<std::unique_ptr<Printer>()> RecordInto(std::shared_ptr<PrintRecording> rRecording) {
  return [rRecording] { return std::unique_ptr<Printer>(new RecordingPrinter(rRecording)); };
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mProgram = std::make_unique<TempProgramFolder>();
    ResetDataModelBasics();
    SetLanguage(1);
    gHelpReady = true;
    gProductName = "TQ_406N";
    gModelName = ModelNameOf(gProductName);
    NewRadioData();
    InitEmbeddedMessage();  // read-only information no data file holds: a test may have set it
    gDataFileName = "new.dat";
    InitPrintText();
    gPrintItem = {};
    gPrintDone = 0;
    gPrintDateTimeText = [] { return std::string(kFixedDateTime); };
  }
  void TearDown() override { gPrintDateTimeText = SystemDateTimeText; }

  // Runs the whole job for the given print items into a recording.
  static std::shared_ptr<PrintRecording> PrintItems(std::initializer_list<int> rItems) {
    auto recording = std::make_shared<PrintRecording>();
    gPrintItem = {};
    for (int item : rItems) gPrintItem[size_t(item)] = 1;
    UiScript ui;
    ui.ExpectPrinterDialog(RecordInto(recording));
    PrintRadioData({});
    EXPECT_EQ(gPrintDone, -1);
    return recording;
  }

  static void SetLanguage(int rLanguage) {
    gLanguage = rLanguage;
    gLangFile = LangFileOf(rLanguage);
    gLangPath = LangPathOf(rLanguage);
    InitMessages();
  }

 private:
  std::unique_ptr<TempProgramFolder> mProgram;
};

// The texts of one sheet, line by line: texts printed at the same top form one line.
inline std::vector<std::vector<std::string>> SheetLines(const PrintRecording& rRecording, int rSheet) {
  std::vector<std::vector<std::string>> lines;
  long lastY = -1;
  for (const PrintedText& t : rRecording.texts) {
    if (t.sheet != rSheet) continue;
    long y = std::lround(t.y);
    if (lines.empty() || y != lastY) lines.emplace_back();
    lines.back().push_back(t.text);
    lastY = y;
  }
  return lines;
}

// The first recorded text equal to rText, or null.
inline const PrintedText* FindText(const PrintRecording& rRecording, const std::string& rText, int rSheet = 0) {
  for (const PrintedText& t : rRecording.texts)
    if (t.text == rText && (rSheet == 0 || t.sheet == rSheet)) return &t;
  return nullptr;
}

// Every footer of the recording, in order.
inline std::vector<std::string> Footers(const PrintRecording& rRecording) {
  std::vector<std::string> footers;
  for (const PrintedText& t : rRecording.texts)
    if (t.text.rfind("- ", 0) == 0 && t.y > kA4PrintableHeight * 0.9) footers.push_back(t.text);
  return footers;
}

}  // namespace tq::test
