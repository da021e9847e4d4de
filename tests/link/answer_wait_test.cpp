// The reply timer of the tests over the pseudo-terminal (link/answer_wait.h) waits only while
// the radio still owes the port an answer. A flush of the port's input drops what the radio
// wrote and the port had not taken, which then never arrives: after it the port is owed
// nothing, and a time-out runs out as the link set it rather than waiting for the cap.
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

#include "link/answer_wait.h"
#include "link/radio_emulator.h"
#include "platform/port_list.h"

namespace tq::test {
namespace {

TEST(AnswerWait, ATimeOutAfterAFlushRunsOutWithNothingOwed) {
  RadioEmulator radio;
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{7, "COM7", radio.DevicePath()}}));
  radio.Start();
  CountingPort port{[&](int) { return radio.BytesWritten(); }};
  port.SetCommPort(7);
  PortError error;
  ASSERT_TRUE(port.Open(error)) << error.systemText;
  ASSERT_TRUE(port.Output({'E', 'N', 'D'}, error)) << error.systemText;

  // The radio finishes the command: its echo and answer lie in the line, and no event loop runs
  // to take them into the port. The bound only ends a run where the radio never answers.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (radio.Owes(1, std::numeric_limits<int64_t>::max()) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(radio.Owes(1, std::numeric_limits<int64_t>::max())) << "the radio did not finish the command";
  ASSERT_GT(radio.BytesWritten(), 0);

  port.ClearInput();
  EXPECT_FALSE(port.Owed(radio)) << "a flush left the port owed";

  bool fired = false;
  bool owedWhenFired = true;
  AnswerWaitTimer timer([&] { return port.Owed(radio); });
  timer.SetCallback([&] {
    fired = true;
    owedWhenFired = port.Owed(radio);
    timer.SetEnabled(false);
  });
  timer.SetInterval(300);
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired; }, 120000));
  EXPECT_FALSE(owedWhenFired) << "the time-out waited for an answer that a flush had dropped";
  port.Close();
  SetPortLister({});
}

}  // namespace
}  // namespace tq::test
