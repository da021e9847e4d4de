/*
 * QtPrinter draws text on pages measured in twips, 1440 to the inch, turning them into device
 * pixels through mDevicePerTwip. When the printer outputs PDF, drawing goes instead to a
 * QPdfWriter over mBuffer, and the file is written whole only in FinishDocument, after BeginSheet
 * has checked the target name again. Calls run BeginSheet(true), then drawing and measuring,
 * BeginSheet(false) for each later sheet, then FinishDocument or DiscardDocument; the destructor
 * discards any document left unfinished.
 */
#include "platform/ui/qt_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <vector>

#include "platform/file_io.h"
#include "platform/print_output.h"

namespace tq {

// A4 portrait with 5 mm margins; MakePdfPrinter starts every printer it makes from this layout.
void SetPrintPage(QPrinter& rPrinter) {
  rPrinter.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
}

QtPrinter::QtPrinter(std::shared_ptr<QPrinter> rPrinter) : mPrinter(std::move(rPrinter)) {
  // At 1200 dpi this is 1200 / 1440, about 0.833 pixels per twip, so one inch (1440 twips) maps to
  // 1200 pixels.
  mDevicePerTwip = mPrinter->resolution() / 1440.0;
  QRectF area = mPrinter->pageLayout().paintRectPixels(mPrinter->resolution());
  // mWidth and mHeight give the printable area inside the margins, in twips.
  mWidth = area.width() / mDevicePerTwip;
  mHeight = area.height() / mDevicePerTwip;
  if (mPrinter->outputFormat() != QPrinter::PdfFormat) return;
  // The PDF file gets the page layout (paper, orientation, margins) and the resolution the
  // printer holds, which its dialog may have changed, and the printer's PDF version, title and
  // creator.
  mTarget = QFile::encodeName(mPrinter->outputFileName()).toStdString();
  mBuffer.open(QIODevice::WriteOnly);
  mPdf = std::make_unique<QPdfWriter>(&mBuffer);
  mPdf->setPdfVersion(mPrinter->pdfVersion());
  mPdf->setResolution(mPrinter->resolution());
  mPdf->setPageLayout(mPrinter->pageLayout());
  mPdf->setTitle(mPrinter->docName());
  mPdf->setCreator(mPrinter->creator());
}

QtPrinter::~QtPrinter() {
  if (!mDone) DiscardDocument();
}

QPagedPaintDevice* QtPrinter::Surface() const {
  if (mPdf) return mPdf.get();
  return mPrinter.get();
}

const QFont& QtPrinter::CurrentFont() {
  // The font is rebuilt only when size or boldness has changed since the last call, and it is
  // handed to the painter only while the painter is active.
  if (FontSize() != mFontSize || FontBold() != mFontBold) {
    mFontSize = FontSize();
    mFontBold = FontBold();
    mFont = QFont();
    mFont.setPointSizeF(mFontSize);
    mFont.setBold(mFontBold);
    if (mPainter.isActive()) mPainter.setFont(mFont);
  }
  return mFont;
}

double QtPrinter::TextWidth(const std::string& rText) {
  QFontMetricsF metrics(CurrentFont(), Surface());
  return metrics.horizontalAdvance(QString::fromStdString(rText)) / mDevicePerTwip;
}

double QtPrinter::Ascent() { return QFontMetricsF(CurrentFont(), Surface()).ascent() / mDevicePerTwip; }

double QtPrinter::InkLeft(const std::string& rText) {
  QFontMetricsF metrics(CurrentFont(), Surface());
  return metrics.tightBoundingRect(QString::fromStdString(rText)).left() / mDevicePerTwip;
}

double QtPrinter::InkRight(const std::string& rText) {
  QFontMetricsF metrics(CurrentFont(), Surface());
  return metrics.tightBoundingRect(QString::fromStdString(rText)).right() / mDevicePerTwip;
}

void QtPrinter::BeginSheet(bool rFirst) {
  if (!rFirst) {
    // Later sheets only add a page; the painter stays open from the first sheet.
    if (!Surface()->newPage()) throw PrintError(PrintFault::kSheetNotStarted);
    return;
  }
  if (mPdf) {
    // The name is looked at again now: what stands there may have changed since the dialog.
    if (std::string why; !MayTakePrintOutput(mTarget, &why, &mFile))
      throw PrintError(PrintFault::kOutputRefusedNow, PrintOutputPath(mTarget), why);
  }
  if (!mPainter.begin(Surface())) throw PrintError(PrintFault::kDocumentNotStarted);
  // With the cached size invalidated, CurrentFont rebuilds the font, so the freshly begun painter
  // gets it.
  mFontSize = -1;
  mPainter.setFont(CurrentFont());
}

void QtPrinter::DrawText(double rX, double rY, const std::string& rText) {
  // rY is the top of the text, but Qt draws at the baseline, so the ascent is added.
  const double baseline = rY + Ascent();  // also puts the current font on the painter
  mPainter.drawText(QPointF(rX * mDevicePerTwip, baseline * mDevicePerTwip), QString::fromStdString(rText));
}

void QtPrinter::FinishDocument() {
  if (!mPainter.end()) throw PrintError(PrintFault::kDocumentNotAccepted);
  if (mPdf) {
    const std::vector<uint8_t> bytes(mBytes.begin(), mBytes.end());
    // A write that fails leaves what stood at the name as it was: a file, or nothing.
    if (std::string why; !WriteWholeFile(mFile, bytes, why))
      throw PrintError(FileExists(mFile) ? PrintFault::kNotWrittenOldKept : PrintFault::kNotWritten, mFile, why);
  }
  mDone = true;
}

void QtPrinter::DiscardDocument() noexcept {
  mDone = true;
  if (mPainter.isActive()) {
    // Only a real printer's job is aborted; a PDF has nothing on disk yet, since its bytes are
    // written only in FinishDocument.
    if (!mPdf) mPrinter->abort();
    mPainter.end();
  }
}

std::unique_ptr<Printer> MakePdfPrinter(const std::string& rPath) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(rPath));
  SetPrintPage(*printer);
  return std::make_unique<QtPrinter>(printer);
}

}  // namespace tq
