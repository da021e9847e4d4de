#include "printing/print_frame.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <string_view>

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
size_t LastCharBytes(std::string_view rText, size_t rEnd) {
  size_t start = rEnd - 1;
  while (start > 0 && (static_cast<unsigned char>(rText[start]) & 0xC0) == 0x80) --start;
  return rEnd - start;
}

// The byte length of the UTF-8 character that starts at rStart.
size_t FirstCharBytes(std::string_view rText, size_t rStart) {
  size_t end = rStart + 1;
  while (end < rText.size() && (static_cast<unsigned char>(rText[end]) & 0xC0) == 0x80) ++end;
  return end - rStart;
}

// The smallest size a text is drawn at to fit its space: this share of its own size, and
// never below kFitFloorPoints.
constexpr double kFitFloorShare = 0.6;
constexpr double kFitFloorPoints = 6;
// The space kept between the ink of a text and the ink of the next text of its line.
constexpr double kTextGap = 60;  // twips (3 points)

constexpr std::string_view kCutMark = "\xE2\x80\xA6";  // "…"

bool Fits(Printer& rPrinter, const std::string& rLine, const TextRoom& rRoom) {
  if (rPrinter.TextWidth(rLine) > rRoom.advance) return false;
  const double ink = rPrinter.InkRight(rLine);
  return ink <= 0 || ink <= rRoom.ink;  // blanks have no ink to keep apart
}

// rHead cut at its end (by one character at least), with "…" and rTail after it, as long as
// it fits the room; the blanks before the mark go too. Empty when not even "…" and rTail fit.
std::string CutBefore(Printer& rPrinter, std::string_view rHead, std::string_view rTail, const TextRoom& rRoom) {
  std::string_view kept = rHead;
  do {
    if (!kept.empty()) kept.remove_suffix(LastCharBytes(kept, kept.size()));
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    std::string candidate = std::string(kept).append(kCutMark).append(rTail);
    if (Fits(rPrinter, candidate, rRoom)) return candidate;
  } while (!kept.empty());
  return "";
}

// rPrefix, rStem with its middle replaced by "…", and rSuffix, as long as it fits the room:
// the stem loses characters from its middle out, each from the wider of its two sides (the
// start on a tie), so it keeps its start and its last characters about equally; the blanks
// beside the mark go too. Empty when not even rPrefix, "…" and rSuffix fit.
std::string CutMiddle(Printer& rPrinter, std::string_view rPrefix, std::string_view rStem, std::string_view rSuffix,
                      const TextRoom& rRoom) {
  size_t half = rStem.size() / 2;
  while (half > 0 && (static_cast<unsigned char>(rStem[half]) & 0xC0) == 0x80) --half;
  std::string_view head = rStem.substr(0, half);
  std::string_view tail = rStem.substr(half);
  while (!head.empty() || !tail.empty()) {
    const bool headGives = !head.empty() && (tail.empty() || rPrinter.TextWidth(std::string(head)) >=
                                                                 rPrinter.TextWidth(std::string(tail)));
    if (headGives) head.remove_suffix(LastCharBytes(head, head.size()));
    else tail.remove_prefix(FirstCharBytes(tail, 0));
    std::string_view start = head, end = tail;
    while (!start.empty() && start.back() == ' ') start.remove_suffix(1);
    while (!end.empty() && end.front() == ' ') end.remove_prefix(1);
    std::string candidate =
        std::string(rPrefix).append(start).append(kCutMark).append(end).append(rSuffix);
    if (Fits(rPrinter, candidate, rRoom)) return candidate;
  }
  return "";
}

// A file's path cut to the room. The end of its folder part goes first ("/home/us…/radio.dat");
// a folder that goes whole leaves "…/". A name too long even then loses its middle, so that
// its start, its last characters and its extension stay ("…/START_nn…n_the_END.dat"). Where
// not even "…/…" and the extension fit, "…" stands for all before the extension ("….dat"),
// and in a narrower room the name is cut at its end ("rad…").
std::string CutFileName(Printer& rPrinter, std::string_view rPath, const TextRoom& rRoom) {
  const size_t slash = rPath.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? rPath : rPath.substr(slash + 1);
  std::string folderMark;
  if (slash != std::string_view::npos) {
    std::string cut = CutBefore(rPrinter, rPath.substr(0, slash), "/" + std::string(name), rRoom);
    if (!cut.empty()) return cut;
    folderMark = std::string(kCutMark) + "/";
  }
  const size_t dot = name.rfind('.');
  const size_t stemEnd = dot == std::string_view::npos || dot == 0 ? name.size() : dot;
  const std::string_view extension = name.substr(stemEnd);
  std::string cut = CutMiddle(rPrinter, folderMark, name.substr(0, stemEnd), extension, rRoom);
  if (cut.empty()) cut = CutBefore(rPrinter, "", extension, rRoom);
  if (cut.empty()) cut = CutBefore(rPrinter, name, "", rRoom);
  return cut;
}

}  // namespace

double FitText(Printer& rPrinter, std::string& rLine, TextRoom rRoom, TextCut rCut) {
  const double size = rPrinter.FontSize();
  if (rLine.empty() || Fits(rPrinter, rLine, rRoom)) return size;
  if (rCut == TextCut::kFileName) {
    // A path keeps the size of its row: its folder and then the middle of its name give way,
    // so the file's own name keeps its start, its end and its extension.
    rLine = CutFileName(rPrinter, rLine, rRoom);
    return size;
  }
  const double floor = std::min(size, std::max(kFitFloorPoints, size * kFitFloorShare));
  // The width grows with the size: start from the size that would just fit, in half points.
  double share = rRoom.advance / rPrinter.TextWidth(rLine);
  if (const double ink = rPrinter.InkRight(rLine); ink > 0) share = std::min(share, rRoom.ink / ink);
  double fitted = std::clamp(std::floor(size * share * 2) / 2, floor, size);
  rPrinter.SetFontSize(fitted);
  while (fitted > floor && !Fits(rPrinter, rLine, rRoom)) {
    fitted = std::max(floor, fitted - 0.5);
    rPrinter.SetFontSize(fitted);
  }
  if (!Fits(rPrinter, rLine, rRoom)) rLine = CutBefore(rPrinter, rLine, "", rRoom);
  return fitted;
}

void PrintFitted(Printer& rPrinter, const std::string& rText, TextRoom rRight, TextCut rCut) {
  const double size = rPrinter.FontSize();
  const double left = std::max(0.0, rPrinter.CurrentX);
  size_t start = 0;
  for (double x = left;; x = 0) {
    const size_t end = rText.find("\r\n", start);
    std::string line = rText.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const double top = rPrinter.CurrentY;
    const double baseline = top + rPrinter.Ascent();
    FitText(rPrinter, line, {rRight.advance - x, rRight.ink - x}, rCut);
    rPrinter.CurrentX = x;
    rPrinter.CurrentY = baseline - rPrinter.Ascent();  // a smaller text stands on the same line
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
  PrintRow(rPrinter, {{8, LangPick(gPrtTextFileName)}, {25, gDataFileName + "\r\n", TextCut::kFileName}});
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
  // may run on over empty cells, but stays inside the sheet and its ink ends 3 points before
  // the ink of the next text of its line: one that would not is drawn smaller, down to a
  // floor, and then cut.
  const double width = rPrinter.ScaleWidth();
  gPrintRowY = std::lround(rPrinter.CurrentY);
  for (auto cell = rCells.begin(); cell != rCells.end(); ++cell) {
    TextRoom right(width);
    for (auto next = cell + 1; next != rCells.end(); ++next) {
      const std::string nextLine = next->text.substr(0, next->text.find("\r\n"));
      if (nextLine.empty()) continue;
      right.ink = width * next->percent / 100 + rPrinter.InkLeft(nextLine) - kTextGap;
      break;
    }
    rPrinter.CurrentY = double(gPrintRowY);
    rPrinter.CurrentX = width * cell->percent / 100;
    PrintFitted(rPrinter, cell->text, right, cell->cut);
  }
}

std::string SwitchText(int rValue) {
  if (rValue < -1 || rValue > 1) return std::to_string(rValue);
  return LangPick(gPrtTextOnOff[size_t(rValue + 1)]);
}

}  // namespace tq
