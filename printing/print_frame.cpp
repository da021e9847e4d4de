#include "printing/print_frame.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/app_globals.h"
#include "core/radio_data.h"
#include "printing/print_texts.h"

namespace tq {

std::array<int, 10> gPrintItem{};
int gPrintDone = 0;
long gPrintRowY = 0;
std::function<std::string()> gPrintDateTimeText = SystemDateTimeText;

std::string SystemDateTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[64] = "", time[64] = "";
  std::strftime(date, sizeof date, "%x", &local);
  std::strftime(time, sizeof time, "%X", &local);
  return std::string(date) + "    " + time;
}

namespace {

// The byte length of the UTF-8 character that ends at rEnd.
size_t LastCharBytes(const std::string& rText, size_t rEnd) {
  size_t start = rEnd - 1;
  while (start > 0 && (static_cast<unsigned char>(rText[start]) & 0xC0) == 0x80) --start;
  return rEnd - start;
}

// The smallest size a text is drawn at to fit its space: this share of its own size, and
// never below kFitFloorPoints.
constexpr double kFitFloorShare = 0.6;
constexpr double kFitFloorPoints = 6;
// The space kept between a text and the next text of its line.
constexpr double kTextGap = 60;  // twips (3 points)

}  // namespace

double FitText(Printer& rPrinter, std::string& rLine, double rSpace) {
  const double size = rPrinter.FontSize();
  if (rLine.empty() || rPrinter.TextWidth(rLine) <= rSpace) return size;
  const double floor = std::min(size, std::max(kFitFloorPoints, size * kFitFloorShare));
  // The width grows with the size: start from the size that would just fit, in half points.
  double fitted = std::floor(size * rSpace / rPrinter.TextWidth(rLine) * 2) / 2;
  fitted = std::clamp(fitted, floor, size);
  rPrinter.SetFontSize(fitted);
  while (fitted > floor && rPrinter.TextWidth(rLine) > rSpace) {
    fitted = std::max(floor, fitted - 0.5);
    rPrinter.SetFontSize(fitted);
  }
  while (!rLine.empty() && rPrinter.TextWidth(rLine) > rSpace) rLine.erase(rLine.size() - LastCharBytes(rLine, rLine.size()));
  return fitted;
}

void PrintFitted(Printer& rPrinter, const std::string& rText, double rRight) {
  const double size = rPrinter.FontSize();
  const double left = std::max(0.0, rPrinter.CurrentX);
  size_t start = 0;
  for (double x = left;; x = 0) {
    const size_t end = rText.find("\r\n", start);
    std::string line = rText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const double top = rPrinter.CurrentY;
    FitText(rPrinter, line, rRight - x);
    rPrinter.CurrentX = x;
    rPrinter.Print(line);
    // The line ends as one of the text's own size would, whatever size it was drawn at.
    rPrinter.SetFontSize(size);
    rPrinter.CurrentX = 0;
    rPrinter.CurrentY = top + rPrinter.LineHeight();
    if (end == std::string::npos) break;
    start = end + 2;
  }
}

void PrintPageHead(Printer& rPrinter) {
  const double width = rPrinter.ScaleWidth();
  rPrinter.SetFontSize(25);
  rPrinter.SetFontBold(true);
  rPrinter.CurrentY = rPrinter.ScaleHeight() * 2 / 100;
  const std::string& title = LangPick(gPrtTextTitle);
  // Centred; a title wider than the sheet is drawn smaller (or cut) to fit it.
  std::string fitted = title;
  FitText(rPrinter, fitted, width);
  rPrinter.CurrentX = (width - rPrinter.TextWidth(fitted)) / 2;
  rPrinter.SetFontSize(25);
  PrintFitted(rPrinter, title + "\r\n", width);
  rPrinter.SetFontSize(10);
  rPrinter.CurrentX = width * 3 / 4;
  PrintFitted(rPrinter, gPrintDateTimeText() + "\r\n", width);
  PrintRow(rPrinter, {{8, LangPick(gPrtTextModelType)}, {25, gProductName}});
  PrintRow(rPrinter, {{8, LangPick(gPrtTextFileName)}, {25, gDataFileName + "\r\n"}});
  rPrinter.SetFontBold(false);
}

void PrintPage(Printer& rPrinter) {
  std::string number = "- " + std::to_string(rPrinter.Page()) + " -";
  rPrinter.CurrentX = (rPrinter.ScaleWidth() - rPrinter.TextWidth(number)) / 2;
  rPrinter.CurrentY = rPrinter.ScaleHeight() - rPrinter.ScaleHeight() * 3 / 100;
  rPrinter.Print(number);
}

void PrintSectionTitle(Printer& rPrinter, const std::string& rTitle, int rEmptyLines) {
  std::string text = rTitle;
  for (int i = 0; i < rEmptyLines; ++i) text += "\r\n";
  rPrinter.CurrentX = rPrinter.ScaleWidth() * 5 / 100;
  PrintFitted(rPrinter, text, rPrinter.ScaleWidth());
}

void PrintRow(Printer& rPrinter, std::initializer_list<PrintCell> rCells) {
  // Every cell, the first included, starts at the row's top rounded to a whole twip. A text
  // may run on over empty cells, but ends before the next text of its line and inside the
  // sheet: one that would not is drawn smaller, down to a floor, and then cut.
  const double width = rPrinter.ScaleWidth();
  gPrintRowY = std::lround(rPrinter.CurrentY);
  for (auto cell = rCells.begin(); cell != rCells.end(); ++cell) {
    double right = width;
    for (auto next = cell + 1; next != rCells.end(); ++next) {
      if (next->text.empty() || next->text.rfind("\r\n", 0) == 0) continue;
      right = std::min(width, width * next->percent / 100 - kTextGap);
      break;
    }
    rPrinter.CurrentY = double(gPrintRowY);
    rPrinter.CurrentX = width * cell->percent / 100;
    PrintFitted(rPrinter, cell->text, right);
  }
}

std::string SwitchText(int rValue) {
  if (rValue < -1 || rValue > 1) return std::to_string(rValue);
  return LangPick(gPrtTextOnOff[size_t(rValue + 1)]);
}

}  // namespace tq
