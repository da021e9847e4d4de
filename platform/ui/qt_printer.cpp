#include "platform/ui/qt_printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk_calls.h"
#include "platform/print_output.h"

namespace tq {
namespace {

// The template of the file a printout to rTarget is written into before it takes that name:
// ".NAME.XXXXXX" in the target's folder. The name is cut short where the template would be
// longer than a name the folder takes, so that any name the folder takes can be printed to.
std::string PartFileTemplate(const std::string& rTarget) {
  const std::string folder = disk::FolderOf(rTarget);
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const size_t room = size_t(longest > 0 ? longest : NAME_MAX) - std::strlen("..XXXXXX");
  std::string name = disk::NameOf(rTarget);
  if (name.size() > room) {
    // A character of UTF-8 is never cut in two: the cut moves back to its first byte.
    size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  return folder + "/." + name + ".XXXXXX";
}

}  // namespace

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
    if (!mPrinter->newPage()) throw PrintError(PrintFault::kSheetNotStarted);
    return;
  }
  if (!mTarget.isEmpty()) {
    const std::string target = QFile::encodeName(mTarget).toStdString();
    // The name is looked at again now: what stands there may have changed since the dialog.
    if (std::string why; !MayTakePrintOutput(target, &why)) throw PrintError(PrintFault::kOutputRefusedNow, target, why);
    // Reserve a unique name beside the target for the file being written.
    std::string part = PartFileTemplate(target);
    const int fd = disk::Allow(DiskCall::kCreate, part) ? ::mkostemp(part.data(), O_CLOEXEC) : -1;
    if (fd < 0) throw PrintError(PrintFault::kPartFileNotMade, target, disk::CreateReason(part));
    // The reserved name is private to its maker; the printout gets the permissions of the file
    // it replaces, or those of any new file, as a saved data file does. A disk that gives every
    // file one mode refuses the change, and the printout keeps that mode; so it does when the
    // file it replaces cannot be looked at.
    if (const auto mode = disk::ModeInPlaceOf(target)) (void)::fchmod(fd, *mode);
    ::close(fd);
    mPartFile = QFile::decodeName(part.c_str());
    mPrinter->setOutputFileName(mPartFile);
  }
  if (!mPainter.begin(mPrinter.get())) {
    RestoreTarget();
    throw PrintError(PrintFault::kDocumentNotStarted);
  }
  mFontSize = -1;
  mPainter.setFont(CurrentFont());
}

void QtPrinter::DrawText(double rX, double rY, const std::string& rText) {
  const double baseline = rY + Ascent();  // also puts the current font on the painter
  mPainter.drawText(QPointF(rX * mDevicePerTwip, baseline * mDevicePerTwip), QString::fromStdString(rText));
}

void QtPrinter::FinishDocument() {
  if (!mPainter.end()) throw PrintError(PrintFault::kDocumentNotAccepted);
  if (!mPartFile.isEmpty()) {
    // rename(2) replaces an existing target in one step.
    const std::string target = QFile::encodeName(mTarget).toStdString();
    if (!disk::Rename(QFile::encodeName(mPartFile).toStdString(), target))
      throw PrintError(PrintFault::kNotNamed, target, disk::Reason(target));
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
