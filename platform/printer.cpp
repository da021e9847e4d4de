#include "platform/printer.h"

namespace tq {

// The words a user reads come from the language file (core/file_messages.h); these only tell the
// fault apart where no one words it.
PrintError::PrintError(PrintFault rFault, const std::string& rSubject, const std::string& rWhy)
    : std::runtime_error("print fault " + std::to_string(int(rFault)) + (rSubject.empty() ? "" : ": " + rSubject) +
                         (rWhy.empty() ? "" : "\r\n" + rWhy)),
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
