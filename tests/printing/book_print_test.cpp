// The communication-book section.
#include "print_fixture.h"
#include "printing/book_print.h"

namespace tq::test {
namespace {

// Entry 0 is given a number field of 42, yet its row still prints 0.
class BookPrintTest : public PrintTest {};

TEST_F(BookPrintTest, EveryEntryPrintsByIndexInTwoGroupsBesideAnEmptyThird) {
  CommBookEntry& alice = gRadioData.CommBook[0];
  alice.No = 42;  // the index prints, not the number field
  // The ID holds "123", then a NUL and a blank; its cell below shows only "123".
  alice.ID.c = {'1', '2', '3', '\0', ' '};
  alice.Name.Set("ALICE");
  gRadioData.CommBook[99].ID.Set("99999");
  for (int language : {1, 2}) {
    SetLanguage(language);
    auto recording = PrintItems({7});
    EXPECT_EQ(recording->sheets, 1);
    auto lines = SheetLines(*recording, 1);
    // The lines above the section, its title, the column headings, 50 rows of entries and the
    // footer.
    ASSERT_EQ(lines.size(), 4u + 1u + 1u + 50u + 1u);
    EXPECT_EQ(lines[4][0], language == 1 ? "Communication Book" : "通信簿");
    const std::string no = GetLangText(3007);
    using Row = std::vector<std::string>;
    EXPECT_EQ(lines[5], (Row{no, "Call ID", "Name", no, "Call ID", "Name", no, "Call ID", "Name"}));
    // Row r holds entry r and entry r + 50. Empty cells draw nothing, so entry 50 shows only its
    // index and the third group stays blank.
    EXPECT_EQ(lines[6], (Row{"0", "123", "ALICE", "50"}));
    EXPECT_EQ(lines[7], (Row{"1", "51"}));
    // lines[55] is row 49: the empty entry 49 beside entry 99.
    EXPECT_EQ(lines[55], (Row{"49", "99", "99999"}));
    EXPECT_EQ(lines[56], Row{"- 1 -"});
  }
}

}  // namespace
}  // namespace tq::test
