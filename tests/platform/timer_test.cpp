#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/timer.h"

namespace tq {
namespace {

TEST(ManualClock, TimersFireOnlyWhenTheClockMoves) {
  ManualClock clock;
  std::vector<std::string> log;
  auto wait = clock.MakeTimer();
  auto splash = clock.MakeTimer();
  wait->SetInterval(300);
  splash->SetInterval(2000);
  wait->SetCallback([&] { log.push_back("wait@" + std::to_string(clock.Now())); });
  splash->SetCallback([&] { log.push_back("splash@" + std::to_string(clock.Now())); });

  clock.Advance(1000);
  EXPECT_TRUE(log.empty());  // nothing is enabled yet

  wait->SetEnabled(true);
  splash->SetEnabled(true);
  clock.Advance(299);
  EXPECT_TRUE(log.empty());
  clock.Advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"wait@1300"}));
  log.clear();
  clock.Advance(1700);  // to 3000: wait at 1600 .. 2800, splash at 3000, in time order
  EXPECT_EQ(log, (std::vector<std::string>{"wait@1600", "wait@1900", "wait@2200", "wait@2500",
                                           "wait@2800", "splash@3000"}));
}

TEST(ManualClock, EnablingAgainRestartsAndHandlersMaySwitchTimers) {
  ManualClock clock;
  auto timer = clock.MakeTimer();
  int ticks = 0;
  timer->SetInterval(300);
  timer->SetCallback([&] {
    ++ticks;
    timer->SetEnabled(false);  // a handler switches its own timer off, as the link does
  });
  timer->SetEnabled(true);
  clock.Advance(200);
  timer->SetEnabled(true);  // restarts a full interval from now
  clock.Advance(200);
  EXPECT_EQ(ticks, 0);
  clock.Advance(100);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer->Enabled());
  clock.Advance(5000);
  EXPECT_EQ(ticks, 1);

  timer->SetInterval(0);
  timer->SetEnabled(true);
  clock.Advance(1000);  // a zero interval never fires
  EXPECT_EQ(ticks, 1);

  auto orphan = clock.MakeTimer();
  orphan.reset();  // a timer may go before its clock
  clock.Advance(10);
}

TEST(ManualClock, TimerMayBeDestroyedByItsOwnTick) {
  // A window that closes itself from its timer (the splash window) destroys the timer
  // while its tick runs; what the handler holds must outlive that.
  ManualClock clock;
  std::unique_ptr<Timer> timer = clock.MakeTimer();
  std::string seen;
  const std::string label(64, 'x');
  timer->SetInterval(2000);
  timer->SetCallback([&timer, &seen, label] {
    timer.reset();
    seen = label;  // uses the handler's own copy after its timer is gone
  });
  timer->SetEnabled(true);
  clock.Advance(5000);
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(seen, label);
}

}  // namespace
}  // namespace tq
