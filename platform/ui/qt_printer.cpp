#include "platform/ui/qt_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>
#include <cstdio>
#include <sys/stat.h>

#include "platform/disk_calls.h"
#include "platform/print_output.h"

namespace tq {

void SetPrintPage(QPrinter& rPrinter) {
  rPrinter.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
}

QtPrinter::QtPrinter(std::shared_ptr<QPrinter> rPrinter) : mPrinter(std::move(rPrinter)) {
  mDevicePerTwip = mPrinter->resolution() / 1440.0;
  QRectF area = mPrinter->pageLayout().paintRectPixels(mPrinter->resolution());
  mWidth = area.width() / mDevicePerTwip;
  mHeight = area.height() / mDevicePerTwip;
  if (mPrinter->outputFormat() == QPrinter::PdfFormat) mTarget = mPrinter->outputFileName();
}

QtPrinter::~QtPrinter() {
  if (!mDone) DiscardDocument();
}

const QFont& QtPrinter::CurrentFont() {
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
  QFontMetricsF metrics(CurrentFont(), mPrinter.get());
  return metrics.horizontalAdvance(QString::fromStdString(rText)) / mDevicePerTwip;
}

double QtPrinter::Ascent() {
  return QFontMetricsF(CurrentFont(), mPrinter.get()).ascent() / mDevicePerTwip;
}

double QtPrinter::InkLeft(const std::string& rText) {
  QFontMetricsF metrics(CurrentFont(), mPrinter.get());
  return metrics.tightBoundingRect(QString::fromStdString(rText)).left() / mDevicePerTwip;
}

double QtPrinter::InkRight(const std::string& rText) {
  QFontMetricsF metrics(CurrentFont(), mPrinter.get());
  return metrics.tightBoundingRect(QString::fromStdString(rText)).right() / mDevicePerTwip;
}

void QtPrinter::BeginSheet(bool rFirst) {
  if (!rFirst) {
    if (!mPrinter->newPage()) throw PrintError("the printer could not start a new sheet");
    return;
  }
  if (!mTarget.isEmpty()) {
    // The name is looked at again now: what stands there may have changed since the dialog.
    if (!MayTakePrintOutput(QFile::encodeName(mTarget).toStdString()))
      throw PrintError(PrintOutputRefusal(mTarget.toStdString()));
    // Reserve a unique name beside the target for the file being written.
    QFileInfo target(mTarget);
    QTemporaryFile part(target.absoluteDir().filePath("." + target.fileName() + ".XXXXXX"));
    part.setAutoRemove(false);
    if (!part.open()) throw PrintError("cannot write in " + target.absolutePath().toStdString());
    // The reserved name is private to its maker; the printout gets the permissions of the file
    // it replaces, or those of any new file, as a saved data file does. A disk that gives every
    // file one mode refuses the change, and the printout keeps that mode; so it does when the
    // file it replaces cannot be looked at.
    if (const auto mode = disk::ModeInPlaceOf(QFile::encodeName(mTarget).toStdString()))
      (void)::fchmod(part.handle(), *mode);
    mPartFile = part.fileName();
    part.close();
    mPrinter->setOutputFileName(mPartFile);
  }
  if (!mPainter.begin(mPrinter.get())) {
    RestoreTarget();
    throw PrintError("the printer could not start the document");
  }
  mFontSize = -1;
  mPainter.setFont(CurrentFont());
}

void QtPrinter::DrawText(double rX, double rY, const std::string& rText) {
  const double baseline = rY + Ascent();  // also puts the current font on the painter
  mPainter.drawText(QPointF(rX * mDevicePerTwip, baseline * mDevicePerTwip), QString::fromStdString(rText));
}

void QtPrinter::FinishDocument() {
  if (!mPainter.end()) throw PrintError("the printer did not accept the document");
  if (!mPartFile.isEmpty()) {
    // rename(2) replaces an existing target in one step.
    if (std::rename(QFile::encodeName(mPartFile).constData(), QFile::encodeName(mTarget).constData()) != 0)
      throw PrintError("cannot write " + mTarget.toStdString());
    mPartFile.clear();
  }
  RestoreTarget();
  mDone = true;
}

void QtPrinter::DiscardDocument() noexcept {
  mDone = true;
  if (mPainter.isActive()) {
    if (mTarget.isEmpty()) mPrinter->abort();
    mPainter.end();
  }
  if (!mPartFile.isEmpty()) QFile::remove(mPartFile);
  mPartFile.clear();
  RestoreTarget();
}

void QtPrinter::RestoreTarget() noexcept {
  if (!mTarget.isEmpty()) mPrinter->setOutputFileName(mTarget);
}

std::unique_ptr<Printer> MakePdfPrinter(const std::string& rPath) {
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(rPath));
  SetPrintPage(*printer);
  return std::make_unique<QtPrinter>(printer);
}

}  // namespace tq
