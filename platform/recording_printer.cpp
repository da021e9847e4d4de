/*
 * Each metric query uses the recording's own callback when one is set, else a fixed face derived
 * from the font size. Sheet, text, end and discard calls write into the shared recording that the
 * test keeps reading after the printer is gone.
 */
#include "platform/recording_printer.h"

namespace tq {

namespace {
constexpr double kFixedBearing = 0.05;  // em, on each side of the fixed face's glyphs
}  // namespace

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintRecording> rRecording)
    : mRecording(std::move(rRecording)) {}

RecordingPrinter::~RecordingPrinter() {
  // A printer destroyed before its document ended abandons it through KillDoc.
  if (!mRecording->ended) KillDoc();
}

double RecordingPrinter::TextWidth(const std::string& rText) {
  if (mRecording->measure) return mRecording->measure(rText, FontSize(), FontBold());
  double em = FontSize() * kTwipsPerPoint;
  double width = 0;
  for (unsigned char c : rText) {
    // ASCII bytes add 0.55 em (0.6 bold), and of a multibyte UTF-8 character only the lead byte
    // adds 1 em. E.g. at 10 pt, "Aé" gives 110 + 200 = 310 twips.
    if (c < 0x80) width += em * (FontBold() ? 0.6 : 0.55);
    else if ((c & 0xC0) != 0x80) width += em;  // the first byte of a wide character
  }
  return width;
}

double RecordingPrinter::Ascent() {
  if (mRecording->ascent) return mRecording->ascent(FontSize(), FontBold());
  return FontSize() * kTwipsPerPoint * 0.9;
}

double RecordingPrinter::InkLeft(const std::string& rText) {
  if (mRecording->ink) return mRecording->ink(rText, FontSize(), FontBold()).first;
  const size_t first = rText.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  // Ink starts after the leading blanks plus one bearing: at 10 pt, "  x" gives 2 × 110 + 10 = 230
  // twips.
  return TextWidth(rText.substr(0, first)) + FontSize() * kTwipsPerPoint * kFixedBearing;
}

double RecordingPrinter::InkRight(const std::string& rText) {
  if (mRecording->ink) return mRecording->ink(rText, FontSize(), FontBold()).second;
  const size_t last = rText.find_last_not_of(' ');
  if (last == std::string::npos) return 0;
  return TextWidth(rText.substr(0, last + 1)) - FontSize() * kTwipsPerPoint * kFixedBearing;
}

void RecordingPrinter::BeginSheet(bool) {
  // Throws before counting, so the recording keeps only the sheets that did begin; with
  // failOnSheet 0 this never matches.
  if (mRecording->failOnSheet == mRecording->sheets + 1)
    throw PrintError(PrintFault::kStoppedOnSheet, std::to_string(mRecording->sheets + 1));
  ++mRecording->sheets;
}

void RecordingPrinter::DrawText(double rX, double rY, const std::string& rText) {
  mRecording->texts.push_back(
      {Page(), mRecording->sheets, rX, rY, FontSize(), FontBold(), rText, TextWidth(rText), rY + Ascent()});
}

void RecordingPrinter::FinishDocument() { mRecording->ended = true; }

void RecordingPrinter::DiscardDocument() noexcept {
  mRecording->discarded = true;
}

}  // namespace tq
