#pragma once
// The printer on Qt Print Support: the system's printers and PDF files. A PDF file is written
// under a temporary name beside its target and takes the target's name only when the
// document ends, so an abandoned job leaves no half-written file; a job for a printer is
// cancelled, so no partial sheets are sent. A PDF file's name that no printout may be written
// to (platform/print_output.h) is refused as the document begins, before anything is written.
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>

#include "platform/printer.h"

class QPrinter;

namespace tq {

// A4 portrait with 5 mm margins: the page the printout's layout is made for.
void SetPrintPage(QPrinter& rPrinter);

class QtPrinter : public Printer {
 public:
  explicit QtPrinter(std::shared_ptr<QPrinter> rPrinter);
  ~QtPrinter() override;

  double ScaleWidth() const override { return mWidth; }
  double ScaleHeight() const override { return mHeight; }
  double TextWidth(const std::string& rText) override;
  double Ascent() override;
  double InkLeft(const std::string& rText) override;
  double InkRight(const std::string& rText) override;

 protected:
  void BeginSheet(bool rFirst) override;
  void DrawText(double rX, double rY, const std::string& rText) override;
  void FinishDocument() override;
  void DiscardDocument() noexcept override;

 private:
  const QFont& CurrentFont();
  void RestoreTarget() noexcept;

  std::shared_ptr<QPrinter> mPrinter;
  QPainter mPainter;
  double mDevicePerTwip = 1;
  double mWidth = 0, mHeight = 0;
  QString mTarget;    // the PDF file asked for; empty for a printer
  QString mPartFile;  // the PDF file being written
  QFont mFont;
  double mFontSize = -1;
  bool mFontBold = false;
  bool mDone = false;
};

// A printer that writes a PDF file of A4 sheets.
std::unique_ptr<Printer> MakePdfPrinter(const std::string& rPath);

}  // namespace tq
