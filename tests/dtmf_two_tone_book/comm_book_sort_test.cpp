// The order of the communication book.
#include <gtest/gtest.h>

#include <string>

#include "core/records.h"
#include "dtmf_two_tone_book/comm_book_sort.h"

namespace tq {
namespace {

// The cases show how a key is made: each of the five places becomes one hex digit, a digit as
// itself, a blank as A, and a place past the ID's end (a NUL or a short ID) as B. So " 12" gives
// 0xA12BB and the empty ID gives 0xBBBBB. An ID with a non-digit such as "12G" gives 0x100000,
// above every five-place key.
TEST(CommBookSort, Keys) {
  const std::pair<std::string, int> cases[] = {
      {"12345", 0x12345}, {std::string("123\0 ", 5), 0x123BB}, {std::string("\0    ", 5), 0xBBBBB},
      {" 12", 0xA12BB},   {"", 0xBBBBB}, {"12G", 0x100000}};
  for (const auto& [id, key] : cases) EXPECT_EQ(CommBookSortKey(id), key) << id;
}

// Keys ascend from 0x12345 ("12345") through 0x123BB, 0x12BBB and 0xA7BBB to 0xBBBBB (empty).
// Names move with their IDs, and every No is rewritten to its new position, 0 to 99.
TEST(CommBookSort, SortsByIDAndRenumbers) {
  std::array<CommBookEntry, 100> book{};
  for (int i = 0; i < 100; ++i) {
    book[size_t(i)].No = int16_t(50 + i);  // numbers the sort does not rely on
    book[size_t(i)].ID.Set(std::string(1, '\0'));
    book[size_t(i)].Name.Set(std::string(1, '\0'));
  }
  book[3].ID.Set(std::string("12\0", 3));
  book[3].Name.Set("TWO");
  book[5].ID.Set(std::string("123\0", 4));
  book[9].ID.Set("12345");
  book[9].Name.Set("FIVE");
  book[40].ID.Set(" 7");
  SortCommBook(book);
  EXPECT_EQ(book[0].ID.Str(), "12345");
  EXPECT_EQ(book[0].Name.Str(), "FIVE");
  EXPECT_EQ(book[1].ID.Str(), "123");
  EXPECT_EQ(book[2].ID.Str(), "12");
  EXPECT_EQ(book[2].Name.Str(), "TWO");
  EXPECT_EQ(book[3].ID.Str(), " 7");  // a leading blank sorts after the digits
  EXPECT_EQ(book[4].ID.Str(), "");
  for (int i = 0; i < 100; ++i) EXPECT_EQ(book[size_t(i)].No, i);
}

}  // namespace
}  // namespace tq
