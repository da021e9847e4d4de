// The Qt serial port against the radio emulator on a pseudo-terminal, and the settings text.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "link/radio_emulator.h"
#include "platform/port_list.h"
#include "platform/serial_port.h"
#include "platform/ui/serial_port_qt.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// Runs the event loop until rDone holds; returns rDone(). Each wait is for something that must
// come: the bound only ends a run where it never does, and is far beyond a loaded machine's pace.
template <typename F>
bool WaitFor(F rDone, int rMs = 120000) {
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
  PortError error;
  ASSERT_TRUE(port.Open(error)) << error.systemText;
  // The answer comes in two parts; the event waits for the whole echo and reply.
  {
    std::lock_guard<std::mutex> guard(radio.lock);
    radio.splitAfter = 1;
    radio.splitPauseMs = 50;
  }
  port.SetRThreshold(10);
  ASSERT_TRUE(port.Output({'P', 'R', 'O', 'G', 'R', 'A', 'M'}, error)) << error.systemText;
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  EXPECT_EQ(events[0], kCommEvReceive);
  std::vector<uint8_t> got = port.Input();
  EXPECT_EQ(got, (std::vector<uint8_t>{'P', 'R', 'O', 'G', 'R', 'A', 'M', 'V', 'L', 6}));
  EXPECT_EQ(port.InBufferCount(), 0);
  port.Close();
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(PtyPort, ClearInputDropsWhatWasBuffered) {
  PortError error;
  ASSERT_TRUE(port.Open(error)) << error.systemText;
  port.SetRThreshold(100);
  ASSERT_TRUE(port.Output({'E', 'N', 'D'}, error));
  ASSERT_TRUE(WaitFor([&] { return port.InBufferCount() == 4; }));
  port.ClearInput();
  EXPECT_EQ(port.InBufferCount(), 0);
  EXPECT_TRUE(events.empty());
}

// Each way an open fails names its kind of fault, so the link can say why in the user's
// language; a fault of no common kind keeps the system's words.
TEST_F(PtyPort, AFailedOpenNamesItsKindOfFault) {
  TempDir dir;
  WriteBytes(dir.File("plain"), {1});  // a file where a terminal device should be
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{7, "COM7", radio.DevicePath()},
                                                           {9, "COM9", dir.File("plain")}}));
  SerialPortQt holder;  // another owner of COM7
  holder.SetCommPort(7);
  PortError held;
  ASSERT_TRUE(holder.Open(held)) << held.systemText;
  struct Case {
    const char* name;
    int port;
    const char* settings;
    PortFault fault;
    bool systemWords;
  } cases[] = {
      {"missing port", 8, "9600,N,8,1", PortFault::kNotPresent, false},
      {"port held by another owner", 7, "9600,N,8,1", PortFault::kInUse, true},
      {"not a terminal device", 9, "9600,N,8,1", PortFault::kSystem, true},
      {"malformed settings", 7, "9600,N,8", PortFault::kSystem, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PortError error;
    port.SetCommPort(c.port);
    port.SetSettings(c.settings);
    EXPECT_FALSE(port.Open(error));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(error.fault, c.fault);
    EXPECT_EQ(error.systemText.empty(), !c.systemWords) << error.systemText;
  }
  PortError writeError;
  EXPECT_FALSE(port.Output({2}, writeError));
  EXPECT_EQ(writeError.fault, PortFault::kNotOpen);
}

// Qt reports a port in use and a device the user may not open alike; the device's access
// rights tell them apart (the tests run with rights to every device, so this is a table).
TEST(PortFaults, APermissionErrorIsInUseOrAccessDeniedByTheDevicesRights) {
  EXPECT_EQ(FaultOfOpenError(QSerialPort::PermissionError, true), PortFault::kInUse);
  EXPECT_EQ(FaultOfOpenError(QSerialPort::PermissionError, false), PortFault::kAccessDenied);
  EXPECT_EQ(FaultOfOpenError(QSerialPort::DeviceNotFoundError, true), PortFault::kNotPresent);
  EXPECT_EQ(FaultOfOpenError(QSerialPort::ResourceError, true), PortFault::kSystem);
  EXPECT_EQ(FaultOfOpenError(QSerialPort::UnknownError, false), PortFault::kSystem);
}

TEST_F(PtyPort, AVanishedDeviceClosesThePortAndReportsOnce) {
  PortError error;
  ASSERT_TRUE(port.Open(error)) << error.systemText;
  port.SetRThreshold(1);
  radio.Unplug();
  ASSERT_TRUE(WaitFor([&] { return !events.empty(); }));
  // Once closed, the port has told all it will: whatever it had posted by then is handled here,
  // where a flood of errors would show.
  ASSERT_TRUE(WaitFor([&] { return !port.IsOpen(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(events, std::vector<int>{kCommEventDeviceLost});
  EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace tq::test
