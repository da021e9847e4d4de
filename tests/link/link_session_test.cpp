// The link session's state machine on a fake port and a manual clock.
#include <algorithm>
#include <cctype>
#include <set>

#include <QApplication>
#include <QMessageBox>

#include "core/lang_texts.h"
#include "link/frames.h"
#include "link/link_fixture.h"
#include "link/link_settings.h"
#include "link/radio_image.h"
#include "link/transfer_plan.h"
#include "support/language_scope.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

std::string Hex4(int rValue) {
  char text[8];
  snprintf(text, sizeof text, "%04X", rValue);
  return text;
}

// Read commands for every block from rFirst to rLast, both included, less the ranges.
void AddReads(std::vector<std::string>& rOut, int rFirst, int rLast,
              const std::vector<std::pair<int, int>>& rSkipped = {}) {
  for (int a = rFirst; a <= rLast; a += 16) {
    bool skipped = false;
    for (auto [from, to] : rSkipped) skipped |= a >= from && a <= to;
    if (!skipped) rOut.push_back("R " + Hex4(a));
  }
}

std::vector<std::string> Handshake() { return {"PROGRAM", "IDENT", "R 0060"}; }

// The blocks a write sends: every block from 0x0100 not in the skip list.
std::vector<std::string> WriteBlocks() {
  std::vector<std::string> out;
  for (int a = 0x0100; a <= 0x7FF0; a += 16) {
    bool skipped = false;
    for (int k = 0; k < gSkipCount; ++k)
      skipped |= a >= gSkipList[k] && a <= gSkipList[kMaxSkipRanges + k];
    if (!skipped) out.push_back("W " + Hex4(a));
  }
  return out;
}

size_t Occurrences(const std::string& rText, const std::string& rPart) {
  size_t n = 0;
  for (size_t at = rText.find(rPart); at != std::string::npos; at = rText.find(rPart, at + rPart.size())) ++n;
  return n;
}

// The text less every occurrence of rPart.
std::string Without(std::string rText, const std::string& rPart) {
  if (rPart.empty()) return rText;
  for (size_t at = rText.find(rPart); at != std::string::npos; at = rText.find(rPart)) rText.erase(at, rPart.size());
  return rText;
}

bool HasLatinLetter(const std::string& rText) {
  return std::any_of(rText.begin(), rText.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

using LinkRead = LinkSessionTest;
using LinkWrite = LinkSessionTest;
using LinkGuards = LinkSessionTest;

TEST_F(LinkRead, AnEmptyRadioIsReadWithTheEmptyRecordsSkipped) {
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  Exchange();

  std::vector<std::string> expected = Handshake();
  AddReads(expected, 0x0020, 0x0890);
  AddReads(expected, 0x08A0, 0x7FF0, {{0x0B00, 0x0C7F}, {0x0D00, 0x197F}, {0x2000, 0x7EFF}});
  expected.push_back("END");
  EXPECT_EQ(Commands(), expected);
  EXPECT_EQ(expected.size(), 3u + 136 + 166 + 1);
  EXPECT_EQ(gCommMode, 0);
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(progressShown, 1);
  EXPECT_EQ(progressClosed, 1);
  EXPECT_EQ(port.Settings(), "9600,N,8,1");
  EXPECT_EQ(port.Handshaking(), 0);
  // The image holds what the radio sent.
  EXPECT_EQ(gRadioImage[0x7FF0], 0xFF);
  EXPECT_EQ(gDataFileName, "new.dat");
  EXPECT_TRUE(gFileUntitled);
  EXPECT_FALSE(IsDataChanged());
}

TEST_F(LinkWrite, DefaultDataAreWrittenBlockByBlock) {
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  const std::vector<std::string> blocks = WriteBlocks();
  Exchange();

  std::vector<std::string> expected = Handshake();
  expected.insert(expected.end(), blocks.begin(), blocks.end());
  expected.push_back("END");
  EXPECT_EQ(Commands(), expected);
  // Every block written holds the packed image.
  for (int a : radio.stats.writtenAddresses)
    ASSERT_TRUE(std::equal(gRadioImage.begin() + a, gRadioImage.begin() + a + 16,
                           radio.memory.begin() + a))
        << Hex4(a);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(LinkGuards, ASilentRadioIsAskedThreeTimesThenTheUserDecides) {
  struct Case {
    bool write;
    const char* prompt;
    const char* failure;
  } cases[] = {{false, "Read data from radio.", "Reading from the radio failed"},
               {true, "Write data to radio.", "Writing to the radio failed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    ForgetPlay();
    radio.dropCount = 3;
    radio.dropKind = RadioEmulator::kProgram;
    const int64_t start = clock.Now();
    ui.ExpectMessage(c.prompt);
    ui.ExpectMessage("does not answer", kAnswerCancel);
    ui.ExpectMessage(c.failure);
    c.write ? ProgramWrite() : ProgramRead();
    Exchange();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"PROGRAM", "PROGRAM", "PROGRAM"}));
    EXPECT_EQ(sentAt, (std::vector<int64_t>{start, start + 300, start + 600}));
    EXPECT_EQ(gCommMode, 0);
    EXPECT_FALSE(port.IsOpen());
  }
}

TEST_F(LinkRead, ABlockLostThreeTimesResumesThereAfterRetry) {
  radio.dropCount = 3;
  radio.dropKind = RadioEmulator::kRead;
  radio.dropAddress = 0x0100;
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("does not answer", kAnswerRetry);
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  Exchange();

  std::vector<std::string> expected = Handshake();
  AddReads(expected, 0x0020, 0x0100);
  expected.insert(expected.end(), {"R 0100", "R 0100", "END"});
  for (const std::string& s : Handshake()) expected.push_back(s);
  AddReads(expected, 0x0100, 0x0890);
  AddReads(expected, 0x08A0, 0x7FF0, {{0x0B00, 0x0C7F}, {0x0D00, 0x197F}, {0x2000, 0x7EFF}});
  expected.push_back("END");
  EXPECT_EQ(Commands(), expected);
  // The block asked for again is not counted twice: the second phase ends where it would.
  EXPECT_EQ(gCommBlockCount, gCommBlockTotal);
  // The bar went back to 0 at the restart and climbed again without jumps.
  auto zero = std::find(progress.begin() + 1, progress.end(), 0);
  ASSERT_NE(zero, progress.end());
  EXPECT_EQ(*(zero + 1), 12);  // 0x0110 is the 16th block of 136: 16 * 100 / 137
}

TEST_F(LinkWrite, ABlockLostThreeTimesResumesThereAfterRetry) {
  radio.dropCount = 3;
  radio.dropKind = RadioEmulator::kWrite;
  radio.dropAddress = 0x0200;
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("does not answer", kAnswerRetry);
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  const std::vector<std::string> blocks = WriteBlocks();
  const int counted = gCommBlockTotal;
  Exchange();

  std::vector<std::string> expected = Handshake();
  auto at = std::find(blocks.begin(), blocks.end(), "W 0200");
  expected.insert(expected.end(), blocks.begin(), at + 1);
  expected.insert(expected.end(), {"W 0200", "W 0200", "END"});
  for (const std::string& s : Handshake()) expected.push_back(s);
  expected.insert(expected.end(), at, blocks.end());
  expected.push_back("END");
  EXPECT_EQ(Commands(), expected);
  EXPECT_EQ(gCommBlockCount, counted + 1);  // the final call that shows 100
  EXPECT_EQ(progress.back(), 100);
}

TEST_F(LinkWrite, RetryAnswersRepeatTheFrameWithoutTouchingItsCounter) {
  radio.nakCount = 3;
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  Exchange();
  std::vector<std::string> commands = Commands();
  ASSERT_GT(commands.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(commands.begin() + 3, commands.begin() + 8),
            (std::vector<std::string>{"W 0100", "W 0100", "W 0100", "W 0100", "W 0110"}));
  EXPECT_EQ(gBlockRetries[0], 3);
}

TEST_F(LinkWrite, MoreThanTenRetryAnswersInARowFailTheWrite) {
  radio.nakCount = 11;
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("Writing to the radio failed");
  ProgramWrite();
  Exchange();
  std::vector<std::string> commands = Commands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "W 0100"), 11);
  EXPECT_EQ(commands.back(), "W 0100");
  EXPECT_EQ(gCommMode, 0);
}

TEST_F(LinkWrite, TheProgressCancelIsHonouredOnTheRetryAnswerPath) {
  radio.nakCount = 100;
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("Writing to the radio failed");
  ProgramWrite();
  Exchange(6);  // handshake and the first frame with two 0A answers
  RequestLinkAbort();
  RequestLinkAbort();  // twice: the exchange still ends once
  Exchange();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_LT(radio.stats.naks, 6);
}

// "VL" 06 answers only the programming request: given to a write frame, it acknowledges
// nothing, and the frame goes again when the reply timer runs out.
TEST_F(LinkWrite, ALinkAnswerToAWriteFrameIsABadReply) {
  auto isFirstBlockFrame = [](const std::vector<uint8_t>& rFrame) {
    return rFrame.size() == 22 && rFrame[0] == 'W' && rFrame[1] == 0x01 && rFrame[2] == 0x00;
  };
  ui.ExpectMessage("Write data to radio.");
  ProgramWrite();
  Exchange(100000, [&] { return port.sent.size() > answered && isFirstBlockFrame(port.sent.back()); });
  ASSERT_TRUE(isFirstBlockFrame(port.sent.back()));
  ++answered;  // the radio never takes this frame: it answers "VL" 06 instead
  port.Deliver({'V', 'L', 0x06});
  ui.ExpectMessage("written to the radio successfully");
  Exchange();
  // The same frame went again before any other block, and this time the radio took it.
  const size_t first = size_t(std::find_if(port.sent.begin(), port.sent.end(), isFirstBlockFrame) - port.sent.begin());
  ASSERT_LT(first + 1, port.sent.size());
  EXPECT_EQ(port.sent[first + 1], port.sent[first]);
  for (int a : radio.stats.writtenAddresses)
    ASSERT_TRUE(std::equal(gRadioImage.begin() + a, gRadioImage.begin() + a + 16, radio.memory.begin() + a))
        << Hex4(a);
  EXPECT_EQ(radio.stats.writtenAddresses.front(), 0x0100);
}

// The identification has no checksum: a band byte that is no band variant is a spoiled
// reply, asked for again, and never taken over.
TEST_F(LinkGuards, AnIdentificationWithASpoiledBandByteIsAskedForAgain) {
  struct Case {
    int spoiled;
    bool succeeds;
  } cases[] = {{1, true}, {3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spoiled);
    NewRadioData();
    CopyDataToImage();
    ForgetPlay();
    const RadioData before = gRadioData;
    const int bandBefore = gBandType;
    radio.band = 0xE6;
    int spoiledLeft = c.spoiled;
    ui.ExpectMessage("Read data from radio.");
    if (!c.succeeds) {
      ui.ExpectMessage("does not answer", kAnswerCancel);
      ui.ExpectMessage("Reading from the radio failed");
    } else {
      ui.ExpectMessage("read from the radio successfully");
    }
    ProgramRead();
    Exchange(100000, [&] {
      // The spoiled identifications run out: the radio then reports its true band.
      std::vector<std::string> commands = Commands();
      int idents = int(std::count(commands.begin(), commands.end(), "IDENT"));
      if (idents >= spoiledLeft) radio.band = 0;
      return false;
    });
    std::vector<std::string> commands = Commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "IDENT"), c.succeeds ? 2 : 3);
    EXPECT_EQ(gCommMode, 0);
    EXPECT_TRUE(ui.Empty());
    if (!c.succeeds) {
      EXPECT_TRUE(gRadioData == before);
      EXPECT_EQ(gBandType, bandBefore);
    }
    EXPECT_NE(gRadioBandType, 0xE6);
  }
}

TEST_F(LinkGuards, ARetryAnswerOutsideAWriteFrameIsIgnored) {
  ui.ExpectMessage("Read data from radio.");
  ProgramRead();
  Exchange(10);  // into the block transfer
  const size_t sent = port.sent.size();
  port.Deliver({0x0A}, true);                         // wrong length for a block reply
  port.SetRThreshold(port.sent.back().size() + 1);    // as if it were awaited
  port.Deliver({0x0A}, true);
  EXPECT_EQ(port.sent.size(), sent);                 // nothing sent for it
  ui.ExpectMessage("read from the radio successfully");
  Exchange();
  EXPECT_EQ(gCommMode, 0);

  // Nor does one that answers the end command of a write.
  ForgetPlay();
  radio.dropCount = 1;
  radio.dropKind = RadioEmulator::kEnd;
  ui.ExpectMessage("Write data to radio.");
  ProgramWrite();
  Exchange(100000, [] { return gCommStep == 69; });
  ASSERT_EQ(Commands().back(), "END");
  ASSERT_EQ(gCommStep, 69);
  const size_t sentBefore = port.sent.size();
  port.Deliver({0x0A}, true);
  EXPECT_EQ(port.sent.size(), sentBefore);
  ui.ExpectMessage("written to the radio successfully");
  clock.Advance(kWaitTimerMs);  // the end stays unanswered: success
  EXPECT_EQ(gCommMode, 0);
}

TEST_F(LinkRead, GarbledAnswersAreAskedForAgainAndNeverTaken) {
  struct Case {
    const char* name;
    RadioEmulator::Kind kind;
    int address, count;
    bool succeeds;
  } cases[] = {
      {"block reply twice", RadioEmulator::kRead, 0x0300, 2, true},
      {"programming answer twice", RadioEmulator::kProgram, -1, 2, true},
      {"identification three times", RadioEmulator::kIdent, -1, 3, false},
      {"block reply three times", RadioEmulator::kRead, 0x0300, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRadioData();
    CopyDataToImage();
    ForgetPlay();
    {
      std::lock_guard<std::mutex> guard(radio.lock);
      radio.memory.fill(0xFF);
      radio.memory[0x0300] = 0x42;  // the byte a garbled reply carries wrong
      radio.garbleCount = c.count;
      radio.dropKind = c.kind;
      radio.dropAddress = c.address;
    }
    const RadioData before = gRadioData;
    ui.ExpectMessage("Read data from radio.");
    if (c.succeeds) {
      ui.ExpectMessage("read from the radio successfully");
    } else {
      ui.ExpectMessage("does not answer", kAnswerCancel);
      ui.ExpectMessage("Reading from the radio failed");
    }
    ProgramRead();
    Exchange();
    EXPECT_EQ(gCommMode, 0);
    EXPECT_TRUE(ui.Empty());
    if (c.succeeds) {
      EXPECT_EQ(gRadioImage[0x0300], 0x42);
    } else {
      EXPECT_TRUE(gRadioData == before);  // the data model is untouched
      EXPECT_TRUE(IsDataSaved());
    }
  }
}

TEST_F(LinkRead, AnUnansweredFinalEndStillSucceeds) {
  radio.dropCount = 1;
  radio.dropKind = RadioEmulator::kEnd;
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  Exchange();
  const std::vector<std::string> commands = Commands();
  EXPECT_EQ(commands.back(), "END");
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "END"), 1);
}

TEST_F(LinkRead, APassWordMismatchAsksForThePassWord) {
  radio.SetPassWord("Ab1");
  gPassWord = "ab1";
  // Cancel in the password dialog fails the read.
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("Reading from the radio failed");
  ProgramRead();
  Exchange();
  EXPECT_EQ(passWordShown, 1);
  EXPECT_EQ(Commands(), Handshake());
  EXPECT_EQ(gPassWord, "ab1");

  // The right entry restarts the handshake and the transfer starts at its first block.
  ForgetPlay();
  passWordAnswer = "Ab1";
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  Exchange();
  EXPECT_EQ(passWordShown, 2);
  std::vector<std::string> commands = Commands();
  std::vector<std::string> start = Handshake();
  start.push_back("END");
  for (const std::string& s : Handshake()) start.push_back(s);
  start.push_back("R 0020");
  ASSERT_GT(commands.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(commands.begin(), commands.begin() + long(start.size())),
            start);
}

TEST_F(LinkGuards, ARadioOfAnotherModelOrBandOrALockedRadioIsRefused) {
  struct Case {
    const char* name;
    bool write;
    std::string model;
    uint8_t band;
    bool killed, stunned;
    std::vector<const char*> messages;
  } cases[] = {
      {"band on write", true, "TQ-406N", 1, false, false,
       {"Frequencys is wrong!", "Writing to the radio failed"}},
      {"model on write", true, "TQ-999", 0, false, false,
       {"Model type is wrong.", "Writing to the radio failed"}},
      {"model on read", false, "TQ-999", 0, false, false,
       {"Model type is wrong.", "Reading from the radio failed"}},
      {"killed on write", true, "TQ-406N", 0, true, true,
       {"Radio is killed", "Writing to the radio failed"}},
      {"stunned on write", true, "TQ-406N", 0, false, true,
       {"Radio is fainted", "Writing to the radio failed"}},
      {"killed on read", false, "TQ-406N", 1, true, false,
       {"read from the radio successfully"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRadioData();
    CopyDataToImage();
    ForgetPlay();
    radio.model = c.model;
    radio.band = c.band;
    radio.killed = c.killed;
    radio.stunned = c.stunned;
    ui.ExpectMessage(c.write ? "Write data to radio." : "Read data from radio.");
    for (const char* m : c.messages) ui.ExpectMessage(m);
    c.write ? ProgramWrite() : ProgramRead();
    Exchange();
    EXPECT_EQ(gCommMode, 0);
    EXPECT_TRUE(ui.Empty());
    if (c.write) {
      EXPECT_TRUE(radio.stats.writtenAddresses.empty());
    }
  }
  EXPECT_EQ(gBandType, 1);  // the read took over the radio's band variant
}

TEST_F(LinkRead, ProgressClimbsToNinetyNineThenStartsTheSecondPhase) {
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  Exchange();
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0);
  auto top = std::find(progress.begin(), progress.end(), 99);
  ASSERT_NE(top, progress.end());
  EXPECT_TRUE(std::is_sorted(progress.begin(), top + 1));
  EXPECT_LT(*(top + 1), 5);  // the second phase starts near 0
  EXPECT_TRUE(std::is_sorted(top + 1, progress.end()));
  EXPECT_EQ(progress.back(), 99);  // 166 blocks of a total below 199
}

TEST_F(LinkGuards, TheSaveQuestionBeforeAReadSavesGoesOnOrCancels) {
  struct Case {
    const char* name;
    int answer;
    bool saveWorks;
    int saves, opens;  // File Save runs, port opened (the read goes on to its question)
  } cases[] = {
      {"Cancel cancels the read", kAnswerCancel, true, 0, 0},
      {"No reads without saving", kAnswerNo, true, 0, 1},
      {"Yes saves, then reads", kAnswerYes, true, 1, 1},
      {"Yes with a failed save keeps the changes", kAnswerYes, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRadioData();
    CopyDataToImage();
    gRadioData.Signal.Option.TOT = int16_t(gRadioData.Signal.Option.TOT + 1);
    ASSERT_TRUE(IsDataChanged());
    port.opens = 0;
    int saves = 0;
    LinkWindow window = CurrentLinkWindow();
    window.saveDataFile = [&] {
      ++saves;
      if (c.saveWorks) CopyDataToImage();
    };
    SetLinkWindow(window);
    ui.ExpectMessage("changed", c.answer);
    if (c.opens) ui.ExpectMessage("Read data from radio.", kAnswerCancel);
    ProgramRead();
    EXPECT_EQ(saves, c.saves);
    EXPECT_EQ(port.opens, c.opens);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(port.sent.empty());
    EXPECT_EQ(gCommMode, 0);
    EXPECT_TRUE(ui.Empty());
  }
  // The save question warns; the read's own question asks.
  const auto& asked = ui.MessageRequests();
  ASSERT_GE(asked.size(), 3u);
  EXPECT_EQ(asked[0].style, kMsgYesNoCancel + kMsgExclamation);
  EXPECT_EQ(asked[2].style, kMsgOkCancel + kMsgQuestion);
}

TEST_F(LinkGuards, APortThatFailsEndsTheExchangeWithItsMessage) {
  port.failOpen = true;
  ui.ExpectMessage("cannot be opened");
  ProgramRead();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_EQ(progressShown, 0);

  // Writing fails once the exchange runs: the progress closes and the read fails.
  port.failOpen = false;
  port.failWrite = true;
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("cannot be opened");
  ui.ExpectMessage("Reading from the radio failed");
  ProgramRead();
  EXPECT_EQ(progressShown, 1);
  EXPECT_EQ(progressClosed, 1);
  EXPECT_EQ(gCommMode, 0);
  EXPECT_FALSE(wait->Enabled());

  // The device vanishes in the middle of a write.
  port.failWrite = false;
  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("cannot be opened");
  ui.ExpectMessage("Writing to the radio failed");
  ProgramWrite();
  Exchange(8);
  port.LoseDevice();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_FALSE(wait->Enabled());
}

TEST_F(LinkGuards, NoOtherCommandStartsWhileAnExchangeRuns) {
  radio.dropCount = 100;  // the embedded-information read waits for its answers
  ReadRMGDataFromRadio();
  ASSERT_EQ(gCommMode, 3);
  ProgramRead();
  ProgramWrite();
  ReadRMGDataFromRadio();
  EXPECT_EQ(port.opens, 1);
  EXPECT_EQ(port.sent.size(), 1u);
  // Three lost answers end it without a question.
  ui.ExpectMessage("embedded information failed");
  Exchange();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"PROGRAM", "PROGRAM", "PROGRAM"}));
  EXPECT_EQ(gCommMode, 0);
}

TEST_F(LinkGuards, BytesArrivingWhileTheLinkAsksAreNotHandledTwice) {
  radio.dropCount = 3;
  radio.dropKind = RadioEmulator::kRead;
  radio.dropAddress = 0x0040;
  // The late answer to the lost block arrives while the question is open.
  UiHandler handler;
  std::vector<std::string> shown;
  handler.message = [&](const MessageRequest& r) {
    shown.push_back(r.text);
    if (r.style == kMsgRetryCancel) {
      port.SetRThreshold(1);
      std::vector<uint8_t> late = {'W', 0x00, 0x40, 0x10};
      late.insert(late.end(), 16, 0xFF);
      late.push_back(0);
      late.push_back(0x06);
      SetChecksum(late, 1);
      port.Deliver(late);
      return int(kAnswerRetry);
    }
    return int(kAnswerOk);
  };
  UiHandler previous = SetUiHandler(handler);
  ProgramRead();
  Exchange();
  SetUiHandler(previous);
  std::vector<std::string> commands = Commands();
  // After the restart the block is asked for once more, and the transfer goes on from it.
  auto restart = std::find(commands.begin(), commands.end(), "END");
  ASSERT_NE(restart, commands.end());
  EXPECT_EQ(*(restart + 4), "R 0040");
  EXPECT_EQ(*(restart + 5), "R 0050");
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(gCommMode, 0);
}

// A port that cannot be opened says why in the user's language under the message that it
// cannot be opened, naming the port once; the Chinese holds no English word, except the
// system's own words after the lead-in of a fault with no sentence of its own.
TEST_F(LinkGuards, APortThatCannotBeOpenedSaysWhyInTheUsersLanguage) {
  struct Case {
    PortError error;
    const char* english;
    const char* chinese;
  } cases[] = {
      {{PortFault::kNotPresent, ""}, "COM254 is not present.", "串口 COM254 不存在。"},
      {{PortFault::kAccessDenied, "Permission denied"}, "Access to COM254 is denied.", "没有使用串口 COM254 的权限。"},
      {{PortFault::kInUse, "Permission error while locking the device"}, "COM254 is in use by another program.",
       "串口 COM254 正被其他程序占用。"},
      {{PortFault::kNotOpen, ""}, "COM254 is not open.", "串口 COM254 未打开。"},
      {{PortFault::kDeviceLost, ""}, "COM254 has gone away: the cable was unplugged or the device failed.",
       "串口 COM254 已断开：连接线被拔出或设备出现故障。"},
      {{PortFault::kSystem, "Input/output error"}, "COM254 reported an error: Input/output error",
       "串口 COM254 出错：Input/output error"},
  };
  gComPort = 254;
  port.failOpen = true;
  LanguageScope scope(1);
  for (int language : {1, 2}) {
    LanguageScope::Use(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.english);
      port.openFault = c.error;
      ui.ExpectMessage("COM254");
      ProgramRead();
      ASSERT_FALSE(ui.MessageRequests().empty());
      const std::string text = ui.MessageRequests().back().text;
      const std::string reason = language == 2 ? c.chinese : c.english;
      EXPECT_EQ(text, GetLangText(2002) + "\r\n" + reason);
      EXPECT_EQ(Occurrences(text, "COM254"), 1u);
      if (language == 2) {
        const std::string rest = Without(text, "COM254");
        EXPECT_FALSE(HasLatinLetter(c.error.fault == PortFault::kSystem ? Without(rest, c.error.systemText) : rest))
            << text;
      }
      EXPECT_EQ(gCommMode, 0);
    }
  }

  // The message box as the user sees it.
  LanguageScope::Use(2);
  port.openFault = {PortFault::kNotPresent, ""};
  ui.ExpectMessage("COM254");
  ProgramRead();
  const MessageRequest& shown = ui.MessageRequests().back();
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(shown.title), QString::fromStdString(shown.text),
                  QMessageBox::Ok);
  box.show();
  QApplication::processEvents();
  ShotAsShown(&box, "port_error_chinese");
  box.close();
}

// A write that stops after blocks went out says under its failure that the radio may hold
// part of the new data, whether the port failed, the user cancelled or the radio stopped
// answering; one that stops before any block says only that it failed.
TEST_F(LinkWrite, AWriteStoppedAfterBlocksWentOutWarnsOfPartOfTheData) {
  enum Stop { kPortFails, kUserCancels, kRadioSilent, kRadioRefused, kDeviceGone };
  struct Case {
    const char* name;
    Stop stop;
    size_t blocksFirst;  // write frames answered before the stop
    bool warns;
  } cases[] = {
      {"port fails after blocks", kPortFails, 3, true},
      {"user cancels after blocks", kUserCancels, 3, true},
      {"block unanswered after blocks", kRadioSilent, 0, true},
      {"device gone after blocks", kDeviceGone, 3, true},
      {"user cancels in the handshake", kUserCancels, 0, false},
      {"no answer to the handshake", kRadioSilent, 0, false},
      {"radio of another model", kRadioRefused, 0, false},
  };
  auto writeFrames = [this] {
    const std::vector<std::string> commands = Commands();
    return size_t(std::count_if(commands.begin(), commands.end(), [](const std::string& rCommand) { return rCommand[0] == 'W'; }));
  };
  LanguageScope scope(1);
  for (int language : {1, 2}) {
    LanguageScope::Use(language);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (language == 2 ? " (Chinese)" : ""));
      ForgetPlay();
      port.failWrite = false;
      radio.model = c.stop == kRadioRefused ? "TQ-999" : "TQ-406N";
      radio.dropCount = c.stop == kRadioSilent ? 3 : 0;
      radio.dropKind = c.warns ? RadioEmulator::kWrite : RadioEmulator::kProgram;
      radio.dropAddress = c.warns ? 0x0200 : -1;
      UiHandler handler;
      std::vector<std::string> shown;
      handler.message = [&](const MessageRequest& r) {
        shown.push_back(r.text);
        return int(r.style == kMsgRetryCancel ? kAnswerCancel : kAnswerOk);
      };
      UiHandler previous = SetUiHandler(handler);
      ProgramWrite();
      if (c.stop != kRadioSilent && c.stop != kRadioRefused) {
        if (c.blocksFirst > 0)
          Exchange(100000, [&] { return writeFrames() >= c.blocksFirst; });
        else
          Exchange(2);  // the programming request and the identification
        if (c.stop == kPortFails) port.failWrite = true;
        if (c.stop == kUserCancels) RequestLinkAbort();
        if (c.stop == kDeviceGone) port.LoseDevice();
      }
      Exchange();
      SetUiHandler(previous);
      EXPECT_EQ(gCommMode, 0);
      EXPECT_EQ(writeFrames() > 0, c.warns);
      ASSERT_FALSE(shown.empty());
      const std::string failed = GetLangText(2007);
      const std::string partial = language == 2 ? "对讲机中现在可能只有部分新数据，请重新写入后再使用。"
                                                : "The radio may now hold only part of the new data; write it "
                                                  "again before using the radio.";
      EXPECT_EQ(shown.back(), c.warns ? failed + "\r\n" + partial : failed);
    }
  }
}

}  // namespace
}  // namespace tq::test
