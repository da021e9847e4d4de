#pragma once
// The printer as the printout sees it: a page of known printable size in twips (1/1440 inch,
// measured from the top left corner of the printable area), a current position, a font of a
// size in points and a weight, texts printed line by line, sheets and the document.
//
// Sheets are begun lazily: a sheet is started only when something is drawn on it, so a new
// sheet requested just before the end of the document leaves no empty sheet, and a run that
// draws nothing produces no page. Back ends report failures by throwing PrintError; a document
// that is abandoned is discarded whole, never handed on half printed.
#include <stdexcept>
#include <string>

namespace tq {

// Why a printout failed. The print job tells each fault in the chosen language, with the file or
// sheet it names and, where the system refused, the system's reason; what() only numbers it.
enum class PrintFault {
  kDocumentEnded,        // something was drawn after the document had ended
  kSheetNotStarted,      // the printer could not start a new sheet
  kDocumentNotStarted,   // the printer could not start the document
  kDocumentNotAccepted,  // the printer did not accept the document
  kOutputRefusedNow,     // the file named may no longer take the printout (platform/print_output.h)
  kNotWrittenOldKept,    // the printout could not be written to its file, which is left as it was
  kNotWritten,           // the printout could not be written to its new name, where nothing stands
  kStoppedOnSheet,       // the printer stopped on the numbered sheet
};

class PrintError : public std::runtime_error {
 public:
  // rSubject: the file or the sheet's number the fault names; rWhy: "<name>: <system's
  // reason>" where the system refused, else empty.
  explicit PrintError(PrintFault rFault, const std::string& rSubject = "", const std::string& rWhy = "");
  PrintFault fault;
  std::string subject;
  std::string why;
};

// Twips per point.
inline constexpr double kTwipsPerPoint = 20.0;
// Lines are set this many times the font size apart, whatever the face's own leading, so
// five channel blocks, the header and the footer fit an A4 sheet with any face.
inline constexpr double kLineSpacing = 1.12;

class Printer {
 public:
  virtual ~Printer() = default;

  // Where the next text starts: its left edge and its top, in twips.
  double CurrentX = 0;
  double CurrentY = 0;

  void SetFontSize(double rPoints) { mFontSize = rPoints; }
  double FontSize() const { return mFontSize; }
  void SetFontBold(bool rBold) { mBold = rBold; }
  bool FontBold() const { return mBold; }

  // The printable area of a sheet, in twips.
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // The width the text would take in the current font, in twips.
  virtual double TextWidth(const std::string& rText) = 0;
  // The height of the current font above its baseline, in twips: a text drawn at y has its
  // baseline at y + Ascent().
  virtual double Ascent() = 0;
  // Where the ink of the text begins and ends in the current font, in twips from its left
  // edge: the side bearings of its first and last glyphs lie outside it, so the ink may end
  // short of the width. Both are 0 for a text without ink.
  virtual double InkLeft(const std::string& rText) = 0;
  virtual double InkRight(const std::string& rText) = 0;
  // The height of one line in the current font, in twips.
  double LineHeight() const { return mFontSize * kTwipsPerPoint * kLineSpacing; }

  // Draws the text at the current position and ends the line: x returns to 0 and y moves
  // down one line. A CR LF pair inside the text ends a line in the same way.
  void Print(const std::string& rText);

  // The number of the current sheet, 1 for the first.
  int Page() const { return mPage; }
  // Ends the current sheet; the next output goes to a new one with the next number.
  void NewPage();
  // Ends the document and hands it on. A document without a drawn sheet hands nothing on.
  void EndDoc();
  // Abandons the document: nothing of it is handed on. Never throws.
  void KillDoc();
  // Sheets begun so far.
  int SheetsBegun() const { return mSheetsBegun; }

 protected:
  // Starts the first (rFirst) or the next sheet.
  virtual void BeginSheet(bool rFirst) = 0;
  // Draws one line of text with its top left corner at (rX, rY) in the current font.
  virtual void DrawText(double rX, double rY, const std::string& rText) = 0;
  virtual void FinishDocument() = 0;
  virtual void DiscardDocument() noexcept = 0;

 private:
  void DrawLine(const std::string& rText);

  double mFontSize = 10;
  bool mBold = false;
  int mPage = 1;
  bool mSheetOpen = false;  // something has been drawn on the current sheet
  int mSheetsBegun = 0;
  bool mClosed = false;
};

}  // namespace tq
