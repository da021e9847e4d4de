#include "printing/print_frame.h"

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

void PrintPageHead(Printer& rPrinter) {
  const double width = rPrinter.ScaleWidth();
  rPrinter.SetFontSize(25);
  rPrinter.SetFontBold(true);
  rPrinter.CurrentY = rPrinter.ScaleHeight() * 2 / 100;
  const std::string& title = LangPick(gPrtTextTitle);
  rPrinter.CurrentX = (width - rPrinter.TextWidth(title)) / 2;
  rPrinter.Print(title + "\r\n");
  rPrinter.SetFontSize(10);
  rPrinter.CurrentX = width * 3 / 4;
  rPrinter.Print(gPrintDateTimeText() + "\r\n");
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
  rPrinter.Print(text);
}

void PrintRow(Printer& rPrinter, std::initializer_list<PrintCell> rCells) {
  // Every cell, the first included, starts at the row's top rounded to a whole twip.
  gPrintRowY = std::lround(rPrinter.CurrentY);
  for (const PrintCell& cell : rCells) {
    rPrinter.CurrentY = double(gPrintRowY);
    rPrinter.CurrentX = rPrinter.ScaleWidth() * cell.percent / 100;
    rPrinter.Print(cell.text);
  }
}

std::string SwitchText(int rValue) {
  if (rValue < -1 || rValue > 1) return std::to_string(rValue);
  return LangPick(gPrtTextOnOff[size_t(rValue + 1)]);
}

}  // namespace tq
