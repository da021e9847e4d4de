#pragma once
// A printer that records what would be printed: every text with its sheet, position, font
// size and weight, and whether the document was ended or abandoned. The tests and the
// benchmark print through it; it can be told to fail on a given sheet.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/printer.h"

namespace tq {

struct PrintedText {
  int page = 0;      // sheet number as the printer counted it
  int sheet = 0;     // physical sheet, 1 for the first begun
  double x = 0, y = 0;
  double size = 0;
  bool bold = false;
  std::string text;
  double width = 0;     // as TextWidth measured it when it was drawn
  double baseline = 0;  // y + Ascent() when it was drawn
};

struct PrintRecording {
  std::vector<PrintedText> texts;
  int sheets = 0;          // sheets begun
  bool ended = false;      // the document was handed on
  bool discarded = false;  // the document was abandoned
  int failOnSheet = 0;     // starting this sheet fails (0: never)
  // Measures texts in place of the fixed face: the width in twips of a text at a size in
  // points, bold or not (e.g. the metrics of a real printer's face).
  std::function<double(const std::string& rText, double rPoints, bool rBold)> measure;
  // The ascent in twips of a face at a size in points, bold or not, in place of the fixed
  // face's.
  std::function<double(double rPoints, bool rBold)> ascent;
  // Where a text's ink begins and ends (twips from its left edge) at a size, bold or not, in
  // place of the fixed face's.
  std::function<std::pair<double, double>(const std::string& rText, double rPoints, bool rBold)> ink;
};

// A4 paper with 5 mm margins, the page the real printer is set to before its dialog.
inline constexpr double kA4PrintableWidth = 200.0 / 25.4 * 1440;
inline constexpr double kA4PrintableHeight = 287.0 / 25.4 * 1440;

class RecordingPrinter : public Printer {
 public:
  explicit RecordingPrinter(std::shared_ptr<PrintRecording> rRecording);
  ~RecordingPrinter() override;

  double ScaleWidth() const override { return kA4PrintableWidth; }
  double ScaleHeight() const override { return kA4PrintableHeight; }
  // A fixed face: Latin characters 0.55 em wide (0.6 in bold), any other character 1 em;
  // or the recording's own measure.
  double TextWidth(const std::string& rText) override;
  // The fixed face rises 0.9 em above its baseline; or the recording's own ascent.
  double Ascent() override;
  // The fixed face's glyphs have side bearings of 0.05 em, blanks no ink; or the recording's
  // own ink.
  double InkLeft(const std::string& rText) override;
  double InkRight(const std::string& rText) override;

 protected:
  void BeginSheet(bool rFirst) override;
  void DrawText(double rX, double rY, const std::string& rText) override;
  void FinishDocument() override;
  void DiscardDocument() noexcept override;

 private:
  std::shared_ptr<PrintRecording> mRecording;
};

}  // namespace tq
