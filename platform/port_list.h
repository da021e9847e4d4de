#pragma once
// The serial ports present on this system, each under a stable number "COMn".
// The number follows from the device name by a fixed rule, so a port keeps its number from
// run to run while the devices stay the same:
//   /dev/ttyS0..31 -> COM1..32, /dev/ttyUSB0..31 -> COM33..64, /dev/ttyACM0..31 -> COM65..96,
//   /dev/ttyAMA0..15 -> COM97..112, /dev/rfcomm0..15 -> COM113..128.
#include <optional>
#include <string>
#include <vector>

namespace tq {

struct SerialPortEntry {
  int number = 0;      // the n of "COMn"
  std::string name;    // "COMn"
  std::string device;  // "/dev/ttyUSB0"
};

// The present ports, in order of their numbers (a test override replaces the list).
std::vector<SerialPortEntry> ListSerialPorts();

// The port number of a device name such as "ttyUSB0" (0 when the name is none of ours).
int PortNumberOfDevice(const std::string& rDeviceName);

// The device of a port number ("" when that port is not present).
std::string DeviceOfPort(int rNumber);

// Tests: replace the system's list (nothing restores the real one).
void SetPortListForTests(std::optional<std::vector<SerialPortEntry>> rPorts);
// A list entry for a port number, with a made-up device path, for tests.
SerialPortEntry FakePort(int rNumber);

}  // namespace tq
