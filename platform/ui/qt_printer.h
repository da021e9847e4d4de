#pragma once
// The printer on Qt Print Support: the system's printers and PDF files. A PDF file is painted by
// Qt's PDF writer into memory the printer holds, never onto the disk: Qt's engine lets a write
// that fails pass unseen. When the document ends, its bytes replace the file through the
// program's own checked write (platform/file_io.h), the one the data files' writes use: written
// beside it and flushed, then renamed over it, its folder flushed, every failure told. So an
// abandoned job, or one whose write fails, leaves what stood at the name as it was; a job whose
// file took the name but whose folder could not then be flushed is printed, and that is told
// by the write. A job for a printer is cancelled, so no partial sheets are sent. A PDF file's name is followed to the file it means
// as the document begins, and refused there where no printout may be written to it
// (platform/print_output.h), before anything is written.
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>

#include "platform/printer.h"

class QPagedPaintDevice;
class QPdfWriter;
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
  // What is painted and measured on: the PDF writer for a file, else the printer.
  QPagedPaintDevice* Surface() const;

  std::shared_ptr<QPrinter> mPrinter;
  std::string mTarget;  // the PDF file's name as asked for; empty for a printer
  std::string mFile;    // the file that name means, found as the document begins
  QByteArray mBytes;    // the PDF file's bytes as Qt's writer paints them
  QBuffer mBuffer{&mBytes};
  std::unique_ptr<QPdfWriter> mPdf;
  QPainter mPainter;  // ended before the writer it paints on
  double mDevicePerTwip = 1;
  double mWidth = 0, mHeight = 0;
  QFont mFont;
  double mFontSize = -1;
  bool mFontBold = false;
  bool mDone = false;
};

// A printer that writes a PDF file of A4 sheets.
std::unique_ptr<Printer> MakePdfPrinter(const std::string& rPath);

}  // namespace tq
