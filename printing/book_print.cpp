/*
 * Prints the communication book and the embedded-message sheet, each as one sheet: the page head
 * and section title first, then rows, then PrintPage and NewPage so the next section starts on a
 * fresh sheet.
 */
#include "printing/book_print.h"

#include "core/fixed_text.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "printing/print_frame.h"
#include "printing/print_texts.h"

namespace tq {

void Prt_CommBook(Printer& rPrinter) {
  PrintPageHead(rPrinter);
  PrintSectionTitle(rPrinter, LangPick(gPrtTextItem7));
  const std::string number = GetLangText(3007);
  PrintRow(rPrinter, {{10, number}, {18, "Call ID"}, {28, "Name"},
                      {38, number}, {46, "Call ID"}, {56, "Name"},
                      {66, number}, {74, "Call ID"}, {84, "Name"}});
  // The book has 100 entries, so the third group (entries 100 to 149) has no rows.
  const auto& book = gRadioData.CommBook;
  constexpr int kRows = 50;
  for (int r = 0; r < kRows; ++r) {
    // Row r pairs entry r with entry r + 50, so 50 rows cover entries 0 to 99.
    const CommBookEntry& first = book[size_t(r)];
    const CommBookEntry& second = book[size_t(r + kRows)];
    PrintRow(rPrinter, {{10, std::to_string(r)}, {18, RecordTextUtf8(first.ID.Str())},
                        {28, RecordTextUtf8(first.Name.Str())}, {38, std::to_string(r + kRows)},
                        {46, RecordTextUtf8(second.ID.Str())}, {56, RecordTextUtf8(second.Name.Str())}});
  }
  // The page is finished before the new one starts; reversing them would put this sheet's frame on
  // the next.
  PrintPage(rPrinter);
  rPrinter.NewPage();
}

void PrintEmgSheet(Printer& rPrinter, const std::array<EmgLine, kEmgLines>& rLines) {
  PrintPageHead(rPrinter);
  PrintSectionTitle(rPrinter, LangPick(gPrtTextItem8));
  // Every one of the kEmgLines lines gets a row, empty ones too.
  for (const EmgLine& line : rLines) PrintRow(rPrinter, {{10, line.label}, {35, line.value}});
  PrintPage(rPrinter);
  rPrinter.NewPage();
}

}  // namespace tq
