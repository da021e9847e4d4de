// The channel numbers each list accepts at OK of the single-channel editor, and the number
// the editor opens for a requested one.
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

}  // namespace tq::test
