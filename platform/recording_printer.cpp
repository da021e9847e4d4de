#include "platform/recording_printer.h"

namespace tq {

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintRecording> rRecording)
    : mRecording(std::move(rRecording)) {}

RecordingPrinter::~RecordingPrinter() {
  if (!mRecording->ended) KillDoc();
}

double RecordingPrinter::TextWidth(const std::string& rText) {
  if (mRecording->measure) return mRecording->measure(rText, FontSize(), FontBold());
  double em = FontSize() * kTwipsPerPoint;
  double width = 0;
  for (unsigned char c : rText) {
    if (c < 0x80) width += em * (FontBold() ? 0.6 : 0.55);
    else if ((c & 0xC0) != 0x80) width += em;  // the first byte of a wide character
  }
  return width;
}

void RecordingPrinter::BeginSheet(bool) {
  if (mRecording->failOnSheet == mRecording->sheets + 1)
    throw PrintError("the printer stopped on sheet " + std::to_string(mRecording->sheets + 1));
  ++mRecording->sheets;
}

void RecordingPrinter::DrawText(double rX, double rY, const std::string& rText) {
  mRecording->texts.push_back({Page(), mRecording->sheets, rX, rY, FontSize(), FontBold(), rText, TextWidth(rText)});
}

void RecordingPrinter::FinishDocument() { mRecording->ended = true; }

void RecordingPrinter::DiscardDocument() noexcept {
  mRecording->discarded = true;
}

}  // namespace tq
