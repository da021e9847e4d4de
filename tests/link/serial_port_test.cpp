// The Qt serial port against the radio emulator on a pseudo-terminal, and the settings text.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "link/radio_emulator.h"
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "platform/ui/serial_port_qt.h"

namespace tq::test {
namespace {

// Runs the event loop until rDone holds or rMs pass; returns rDone().
template <typename F>
bool WaitFor(F rDone, int rMs = 2000) {
  QElapsedTimer clock;
  clock.start();
  while (!rDone() && clock.elapsed() < rMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
  return rDone();
}

struct PtyPort : ::testing::Test {
  void SetUp() override {
    SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{7, "COM7", radio.DevicePath()}}));
    radio.Start();
    port.SetCommPort(7);
    port.SetOnComm([this](int rEvent) { events.push_back(rEvent); });
  }
  void TearDown() override { SetPortLister({}); }

  RadioEmulator radio;
  SerialPortQt port;
  std::vector<int> events;
};

TEST(PortSettings, ReadsTheSettingsText) {
  struct Case {
    const char* text;
    bool ok;
    int baud;
    char parity;
    int stopBits;
  } cases[] = {
      {"9600,N,8,1", true, 9600, 'N', 1}, {"19200,e,7,2", true, 19200, 'E', 2},
      {" 9600 , N , 8 , 1 ", true, 9600, 'N', 1}, {"9600,N,8", false, 0, 0, 0},
      {"9600,X,8,1", false, 0, 0, 0},      {"fast,N,8,1", false, 0, 0, 0},
      {"9600,N,9,1", false, 0, 0, 0},      {"9600,N,8,3", false, 0, 0, 0},
      {"", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto settings = ParsePortSettings(c.text);
    ASSERT_EQ(settings.has_value(), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(settings->baud, c.baud) << c.text;
    EXPECT_EQ(settings->parity, c.parity) << c.text;
    EXPECT_EQ(settings->stopBits, c.stopBits) << c.text;
  }
}

TEST_F(PtyPort, RaisesTheReceiveEventOnceTheThresholdIsBuffered) {
  std::string error;
  ASSERT_TRUE(port.Open(error)) << error;
  // The answer comes in two parts; the event waits for the whole echo and reply.
  {
    std::lock_guard<std::mutex> guard(radio.lock);
    radio.splitAfter = 1;
    radio.splitPauseMs = 50;
  }
  port.SetRThreshold(10);
  ASSERT_TRUE(port.Output({'P', 'R', 'O', 'G', 'R', 'A', 'M'}, error)) << error;
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  EXPECT_EQ(events[0], kCommEvReceive);
  std::vector<uint8_t> got = port.Input();
  EXPECT_EQ(got, (std::vector<uint8_t>{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'V', 'L', 6}));
  EXPECT_EQ(port.InBufferCount(), 0);
  port.Close();
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(PtyPort, ClearInputDropsWhatWasBuffered) {
  std::string error;
  ASSERT_TRUE(port.Open(error)) << error;
  port.SetRThreshold(100);
  ASSERT_TRUE(port.Output({'E', 'N', 'D'}, error));
  ASSERT_TRUE(WaitFor([&] { return port.InBufferCount() == 4; }));
  port.ClearInput();
  EXPECT_EQ(port.InBufferCount(), 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(PtyPort, AMissingPortOrBadSettingsFailToOpenWithAReason) {
  std::string error;
  port.SetCommPort(8);
  EXPECT_FALSE(port.Open(error));
  EXPECT_NE(error.find("COM8"), std::string::npos) << error;
  port.SetCommPort(7);
  port.SetSettings("9600,N,8");
  EXPECT_FALSE(port.Open(error));
  EXPECT_FALSE(port.IsOpen());
  std::string writeError;
  EXPECT_FALSE(port.Output({2}, writeError));
  EXPECT_FALSE(writeError.empty());
}

TEST_F(PtyPort, AVanishedDeviceClosesThePortAndReportsOnce) {
  std::string error;
  ASSERT_TRUE(port.Open(error)) << error;
  port.SetRThreshold(1);
  radio.Unplug();
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  WaitFor([] { return false; }, 200);  // a flood of errors would show here
  EXPECT_EQ(events, std::vector<int>{kCommEventDeviceLost});
  EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace tq::test
