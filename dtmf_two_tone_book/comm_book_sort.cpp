#include "dtmf_two_tone_book/comm_book_sort.h"

#include <string>
#include <utility>

#include "core/encodings.h"
#include "core/fixed_text.h"
#include "core/radio_data.h"

namespace tq {

int32_t CommBookSortKey(std::string_view rID) {
  std::string text(rID);
  for (char& c : text)
    if (c == ' ') c = 'A';
  text = TrimNullStr(text);
  if (text.size() > 5) text.resize(5);
  while (text.size() < 5) text += 'B';
  int32_t key = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return 0x100000;  // no hexadecimal value: after every other entry
    key = key * 16 + digit;
  }
  return key;
}

void SortCommBook(std::array<CommBookEntry, 100>& rBook) {
  std::array<std::pair<int32_t, CommBookEntry>, 100> work;
  for (size_t i = 0; i < rBook.size(); ++i) work[i] = {CommBookSortKey(rBook[i].ID.Raw()), rBook[i]};
  // Exchange sort: entry i is swapped with every later entry whose key is smaller, which
  // decides the order of entries with equal keys.
  for (size_t i = 0; i + 1 < work.size(); ++i)
    for (size_t j = i + 1; j < work.size(); ++j)
      if (work[j].first < work[i].first) std::swap(work[i], work[j]);
  for (size_t k = 0; k < rBook.size(); ++k) {
    rBook[k] = work[k].second;
    rBook[k].No = int16_t(k);
  }
}

void SortCommBook() { SortCommBook(gRadioData.CommBook); }

}  // namespace tq
