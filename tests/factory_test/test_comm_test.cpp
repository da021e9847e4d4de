// The factory test-data exchange inside Program Read and Program Write, against the radio
// emulator over a pseudo-terminal.
#include <gtest/gtest.h>

#include "core/data_file.h"
#include "core/factory_data.h"
#include "core/view_hooks.h"
#include "factory_test/test_comm.h"
#include "link/link_settings.h"
#include "link/pty_link.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

class FactoryLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gPassWord.clear();
    mViews = SetViewHooks({});
    mFactory = SetFactoryLink(FactoryLinkHooks());
    gTestDataOn = -1;
    NewRadioData();
    CopyDataToImage();
    std::lock_guard<std::mutex> guard(link.radio.lock);
    for (int i = 0; i < 32; ++i) link.radio.memory[size_t(i)] = uint8_t(0xA0 + i);
  }
  void TearDown() override {
    SetFactoryLink(mFactory);
    SetViewHooks(mViews);
    gTestDataOn = 0;
  }

  std::vector<std::string> Commands() {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    return link.radio.stats.commands;
  }
  // The commands up to the first one that reads or writes the normal memory.
  std::vector<std::string> Opening(size_t rCount) {
    std::vector<std::string> all = Commands();
    all.resize(std::min(all.size(), rCount));
    return all;
  }
  // The radio leaves out its first rCount answers of a kind (to blocks at rAddress, -1 any).
  void Drop(RadioEmulator::Kind rKind, int rCount, int rAddress = -1) {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    link.radio.dropCount = rCount;
    link.radio.dropKind = rKind;
    link.radio.dropAddress = rAddress;
  }
  void Read(bool rSucceeds) {
    gTedData = gTestData;  // unchanged data: no question before the read
    ui.ExpectMessage("Read data from radio.");
    ui.ExpectMessage(rSucceeds ? "read from the radio successfully" : "Reading from the radio failed");
    ProgramRead();
    ASSERT_EQ(gCommMode, 0);
  }

  PtyLink link;
  UiScript ui;

 private:
  ViewHooks mViews;
  FactoryLink mFactory;
};

TestBytes RadioTestBytes() {
  TestBytes bytes{};
  for (int i = 0; i < 32; ++i) bytes[size_t(i)] = uint8_t(0xA0 + i);
  return bytes;
}

TEST_F(FactoryLinkTest, ReadFetchesTheTestBytesBeforeTheNormalRead) {
  gTestData.fill(0x11);
  Read(true);
  EXPECT_EQ(Opening(6), (std::vector<std::string>{"PROGRAM", "IDENT", "R 0060", "R 0000", "R 0010", "R 0020"}));
  EXPECT_EQ(gTestData, RadioTestBytes());
  EXPECT_EQ(gTedData, gTestData);  // a successful read counts as saved
  EXPECT_FALSE(IsDataChanged());
}

TEST_F(FactoryLinkTest, WithoutTheMarkerNoTestBytesTravel) {
  gTestDataOn = 0;
  gTestData.fill(0x22);
  const TestBytes before = gTestData;
  Read(true);
  EXPECT_EQ(Opening(4), (std::vector<std::string>{"PROGRAM", "IDENT", "R 0060", "R 0020"}));
  EXPECT_EQ(gTestData, before);
}

TEST_F(FactoryLinkTest, TestRepliesOfOtherLengthsAndAddresses) {
  struct Case {
    const char* what;
    int length;   // N of the reply to address 0x0010
    int address;  // address the reply to 0x0010 names
    bool accepted;
    uint8_t sumError = 0;  // added to the checksum
  } cases[] = {
      {"a reply of 20 data bytes stores its first 16", 20, 0x10, true},
      {"a reply at 0x11 would reach byte 32", 16, 0x11, false},
      {"a reply of 15 data bytes is too short", 15, 0x10, false},
      {"a garbled reply fails its checksum", 16, 0x10, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gTestData.fill(0x11);
    {
      std::lock_guard<std::mutex> guard(link.radio.lock);
      link.radio.stats = {};
      link.radio.rewriteRead = [c](int rAddress, std::vector<uint8_t> rReply) {
        if (rAddress != 0x10) return rReply;
        std::vector<uint8_t> reply = {'W', uint8_t(c.address >> 8), uint8_t(c.address & 0xFF), uint8_t(c.length)};
        for (int i = 0; i < c.length; ++i) reply.push_back(uint8_t(0xB0 + i));
        reply.push_back(0);
        reply.push_back(0x06);
        unsigned sum = 0;
        for (size_t i = 1; i + 2 < reply.size(); ++i) sum += reply[i];
        reply[reply.size() - 2] = uint8_t(sum + c.sumError);
        return reply;
      };
    }
    Read(c.accepted);
    TestBytes expected = RadioTestBytes();
    if (c.accepted) {
      for (int i = 0; i < 16; ++i) expected[size_t(16 + i)] = uint8_t(0xB0 + i);
      EXPECT_EQ(gTestData, expected);
    } else {
      // Refused: the lost reply ends the read at once, and a failed read keeps the test bytes
      // as they were, also those the radio had sent before.
      expected.fill(0x11);
      EXPECT_EQ(gTestData, expected);
      EXPECT_EQ(Commands().back(), "R 0010");
    }
  }
}

TEST_F(FactoryLinkTest, ALostTestReplyEndsTheReadAtOnce) {
  Drop(RadioEmulator::kRead, 1, 0x0000);
  const RadioData before = gRadioData;
  Read(false);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"PROGRAM", "IDENT", "R 0060", "R 0000"}));
  EXPECT_EQ(gRadioData.ChannelCount, before.ChannelCount);
}

TEST_F(FactoryLinkTest, WriteSendsFactoryRequestTestFramesThenTheNormalWrite) {
  for (int i = 0; i < 32; ++i) gTestData[size_t(i)] = uint8_t(i + 1);
  {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    link.radio.nakCount = 1;  // the first test frame is asked for again
  }
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  ASSERT_EQ(gCommMode, 0);
  EXPECT_EQ(Opening(12),
            (std::vector<std::string>{"FACTORY", "IDENT", "R 0060", "R 0000", "R 0010", "W 0000", "W 0000",
                                      "W 0010", "PROGRAM", "IDENT", "R 0060", "W 0100"}));
  // Bytes 0 and 1 are the radio's own; the rest travel as edited.
  TestBytes expected{};
  for (int i = 0; i < 32; ++i) expected[size_t(i)] = uint8_t(i + 1);
  expected[0] = 0xA0;
  expected[1] = 0xA1;
  EXPECT_EQ(gTestData, expected);
  std::lock_guard<std::mutex> guard(link.radio.lock);
  const auto& frames = link.radio.stats.writeFrames;
  ASSERT_GE(frames.size(), 3u);
  EXPECT_EQ(frames[0], frames[1]) << "the frame asked for again is the same frame";
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), link.radio.memory.begin()));
  EXPECT_EQ(std::vector<uint8_t>(frames[2].begin(), frames[2].begin() + 4), (std::vector<uint8_t>{'W', 0, 0x10, 0x10}));
}

TEST_F(FactoryLinkTest, RetryAfterATimeOutInTheTestPhaseSendsTheFactoryRequestAgain) {
  gTestData.fill(0x33);
  Drop(RadioEmulator::kWrite, 1, 0x0010);
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("does not answer", kAnswerRetry);
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  ASSERT_EQ(gCommMode, 0);
  EXPECT_EQ(Opening(16),
            (std::vector<std::string>{"FACTORY", "IDENT", "R 0060", "R 0000", "R 0010", "W 0000", "W 0010",
                                      "END", "FACTORY", "IDENT", "R 0060", "R 0000", "R 0010", "W 0000",
                                      "W 0010", "PROGRAM"}));
  std::lock_guard<std::mutex> guard(link.radio.lock);
  EXPECT_EQ(link.radio.memory[31], 0x33) << "the test bytes reached the radio";
}

// An unanswered factory request is sent again as the factory request, and a Retry after the
// third stays with it, so the test bytes are never skipped.
TEST_F(FactoryLinkTest, AnUnansweredFactoryRequestIsRepeatedAsItself) {
  Drop(RadioEmulator::kFactory, 3);
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("does not answer", kAnswerRetry);
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  EXPECT_EQ(Opening(8), (std::vector<std::string>{"FACTORY", "FACTORY", "FACTORY", "END", "FACTORY", "IDENT",
                                                  "R 0060", "R 0000"}));
}

TEST_F(FactoryLinkTest, CancelAfterATimeOutInTheTestPhaseFailsTheWrite) {
  gTestData.fill(0x55);
  const TestBytes before = gTestData;
  Drop(RadioEmulator::kRead, 1, 0x0010);
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("does not answer", kAnswerCancel);
  ui.ExpectMessage("Writing to the radio failed");
  ProgramWrite();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"FACTORY", "IDENT", "R 0060", "R 0000", "R 0010"}));
  EXPECT_EQ(gTestData, before);  // the radio's bytes 0 and 1 are taken only by a write that ends well
}

TEST_F(FactoryLinkTest, TheEmbeddedInformationReadSendsNoTestRequest) {
  gTestData.fill(0x44);
  const TestBytes before = gTestData;
  ui.ExpectMessage("read from the radio successfully");  // no embedded-information window here
  ReadRMGDataFromRadio();
  RunLinkUntilIdle();
  EXPECT_EQ(Commands().at(3), "R 0020");
  EXPECT_EQ(gTestData, before);
}

}  // namespace
}  // namespace tq::test
