#include <gtest/gtest.h>

#include <vector>

#include "core/list_access.h"
#include "data_model_fixture.h"

namespace tq {
namespace {

using test::DataModelTest;
using test::TestChannel;

class ListAccessTest : public DataModelTest {};

struct KindCase {
  ListKind kind;
  int lastNo;       // the highest number with a place
  bool deletable;   // hyper channels are never deleted
};

// Every list: put, get, exists, for-each and delete agree, and numbers without a place
// store nothing.
TEST_F(ListAccessTest, EveryListStoresFindsVisitsAndDeletesByNumber) {
  const KindCase cases[] = {{ListKind::kNormal, 750, true},
                            {ListKind::kLimit, 10, true},
                            {ListKind::kHyper1, 12, false},
                            {ListKind::kHyper2, 12, false}};
  for (const KindCase& k : cases) {
    SCOPED_TRACE(int(k.kind));
    gRadioData = RadioData{};
    gChannels = ChannelList{};
    for (int no : {0, k.lastNo + 1}) {
      EXPECT_FALSE(PutListChannel(k.kind, no, TestChannel(no)));
      EXPECT_FALSE(ListChannelExists(k.kind, no));
    }
    EXPECT_TRUE(PutListChannel(k.kind, k.lastNo, TestChannel(99, "014600000")));
    EXPECT_TRUE(PutListChannel(k.kind, 1, TestChannel(1)));
    ChannelData got;
    ASSERT_TRUE(GetListChannel(k.kind, k.lastNo, got));
    EXPECT_EQ(got.No, k.lastNo);  // the number follows the place
    EXPECT_EQ(got.RxFre.Str(), "014600000");
    EXPECT_FALSE(ListChannelExists(k.kind, 2));

    std::vector<int> visited;
    ForEachUsedChannel(k.kind, [&](int rNo, const ChannelData&) { visited.push_back(rNo); });
    if (k.kind == ListKind::kNormal) EXPECT_EQ(visited, (std::vector<int>{k.lastNo, 1}));  // list order
    else EXPECT_EQ(visited, (std::vector<int>{1, k.lastNo}));

    EXPECT_EQ(DeleteListChannel(k.kind, 1), k.deletable);
    EXPECT_EQ(ListChannelExists(k.kind, 1), !k.deletable);
    EXPECT_TRUE(ListChannelExists(k.kind, k.lastNo));
  }
  // The last list, a hyper set, left the normal list alone.
  EXPECT_EQ(gRadioData.ChannelCount, 0);
}

TEST_F(ListAccessTest, NormalListAppendsReplacesAndClosesGaps) {
  for (int no : {5, 3, 7}) ASSERT_TRUE(PutListChannel(ListKind::kNormal, no, TestChannel(no)));
  EXPECT_TRUE(PutListChannel(ListKind::kNormal, 3, TestChannel(3, "014700000")));  // replaced
  EXPECT_EQ(gRadioData.ChannelCount, 3);
  EXPECT_EQ(gChannels[1].RxFre.Str(), "014700000");
  ChannelData unused = TestChannel(9);
  unused.Used = 0;
  EXPECT_FALSE(PutListChannel(ListKind::kNormal, 9, unused));  // never appended
  EXPECT_TRUE(DeleteListChannel(ListKind::kNormal, 5));
  EXPECT_EQ(gRadioData.ChannelCount, 2);
  EXPECT_EQ(gChannels[0].No, 3);
  EXPECT_EQ(gChannels[1].No, 7);

  // A full list takes nothing more but still replaces.
  gRadioData.ChannelCount = kMaxChannels;
  EXPECT_FALSE(PutListChannel(ListKind::kNormal, 700, TestChannel(700)));
  EXPECT_EQ(gRadioData.ChannelCount, kMaxChannels);
}

TEST_F(ListAccessTest, DamagedKindOrCountFindsNothingAndStoresNothing) {
  const ListKind damaged = ListKind(7);
  EXPECT_FALSE(PutListChannel(damaged, 1, TestChannel(1)));
  EXPECT_FALSE(ListChannelExists(damaged, 1));
  EXPECT_FALSE(DeleteListChannel(damaged, 1));
  int visits = 0;
  ForEachUsedChannel(damaged, [&](int, const ChannelData&) { ++visits; });
  gRadioData.ChannelCount = -4;  // a damaged count visits nothing and appends nothing
  ForEachUsedChannel(ListKind::kNormal, [&](int, const ChannelData&) { ++visits; });
  EXPECT_FALSE(PutListChannel(ListKind::kNormal, 1, TestChannel(1)));
  EXPECT_EQ(visits, 0);
}

}  // namespace
}  // namespace tq
