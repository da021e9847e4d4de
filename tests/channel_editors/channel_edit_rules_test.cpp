// The plain rules of the single-channel editor: the channel numbers each list accepts at OK
// and the number the editor opens, and the squelch modes offered.
#include <gtest/gtest.h>

#include "channel_editors/channel_edit_rules.h"

namespace tq::test {

TEST(ChannelEditRules, NumbersAcceptedAndOpenedPerList) {
  struct Case {
    int listType, row;
    bool accepted;
    int opened;
  };
  const Case cases[] = {
      {0, 0, false, 1},  {0, -3, false, 1}, {0, 1, true, 1},   {0, 750, true, 750}, {0, 758, true, 758},
      {0, 759, false, 759}, {1, 10, true, 10}, {1, 11, false, 1}, {2, 12, true, 12}, {3, 13, false, 1},
      {3, 0, false, 1},  {4, 3, false, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEditRowInRange(c.listType, c.row), c.accepted) << c.listType << " " << c.row;
    EXPECT_EQ(EditRowOnLoad(c.listType, c.row), c.opened) << c.listType << " " << c.row;
  }
}

TEST(ChannelEditRules, SquelchModesFollowToneAndSignalling) {
  EXPECT_EQ(OfferedSqlModes(true, true), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(OfferedSqlModes(true, false), (std::vector<int>{0, 1}));
  EXPECT_EQ(OfferedSqlModes(false, true), (std::vector<int>{0, 2}));
  EXPECT_EQ(OfferedSqlModes(false, false), (std::vector<int>{0}));
}

}  // namespace tq::test
