#include "platform/printer.h"

namespace tq {
namespace {

std::string EnglishWords(PrintFault rFault, const std::string& rSubject) {
  switch (rFault) {
    case PrintFault::kDocumentEnded: return "the document has already ended";
    case PrintFault::kSheetNotStarted: return "the printer could not start a new sheet";
    case PrintFault::kDocumentNotStarted: return "the printer could not start the document";
    case PrintFault::kDocumentNotAccepted: return "the printer did not accept the document";
    case PrintFault::kOutputRefusedNow: return rSubject + " can no longer take the printout";
    case PrintFault::kPartFileNotMade: return "the printout could not be begun beside " + rSubject;
    case PrintFault::kNotNamed: return "the printout could not take the name " + rSubject;
    case PrintFault::kStoppedOnSheet: return "the printer stopped on sheet " + rSubject;
  }
  return "the printout failed";
}

}  // namespace

PrintError::PrintError(PrintFault rFault, const std::string& rSubject, const std::string& rWhy)
    : std::runtime_error(EnglishWords(rFault, rSubject) + (rWhy.empty() ? "" : "\r\n" + rWhy)),
      fault(rFault),
      subject(rSubject),
      why(rWhy) {}

void Printer::Print(const std::string& rText) {
  size_t start = 0;
  for (;;) {
    size_t end = rText.find("\r\n", start);
    DrawLine(rText.substr(start, end == std::string::npos ? std::string::npos : end - start));
    CurrentX = 0;
    CurrentY += LineHeight();
    if (end == std::string::npos) break;
    start = end + 2;
  }
}

void Printer::DrawLine(const std::string& rText) {
  if (rText.empty()) return;
  if (mClosed) throw PrintError(PrintFault::kDocumentEnded);
  if (!mSheetOpen) {
    BeginSheet(mSheetsBegun == 0);
    mSheetOpen = true;
    ++mSheetsBegun;
  }
  DrawText(CurrentX, CurrentY, rText);
}

void Printer::NewPage() {
  ++mPage;
  mSheetOpen = false;
  CurrentX = 0;
  CurrentY = 0;
}

void Printer::EndDoc() {
  if (mClosed) return;
  if (mSheetsBegun > 0) FinishDocument();  // a failure here leaves the document to KillDoc
  mClosed = true;
}

void Printer::KillDoc() {
  if (mClosed) return;
  mClosed = true;
  DiscardDocument();
}

}  // namespace tq
