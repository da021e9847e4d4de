#pragma once
// The serial ports present on this system, each under a stable number "COMn".
// The number follows from the device name by a fixed rule, so a port keeps its number from
// run to run while the devices stay the same:
//   /dev/ttyS0..31 -> COM1..32, /dev/ttyUSB0..31 -> COM33..64, /dev/ttyACM0..31 -> COM65..96,
//   /dev/ttyAMA0..15 -> COM97..112, /dev/rfcomm0..15 -> COM113..128.
// Virtual ports, the symbolic links in /dev that socat, ser2net or udev rules make to a
// pseudo-terminal or a serial device, get COM129..255 by their link's name (see
// ScanSerialPorts).
#include <functional>
#include <string>
#include <vector>

namespace tq {

struct SerialPortEntry {
  int number = 0;      // the n of "COMn"
  std::string name;    // "COMn"
  std::string device;  // "/dev/ttyUSB0"
};

// The present ports, in order of their numbers, as the installed lister gives them; without
// one, as ScanSerialPorts finds them in the port folders.
std::vector<SerialPortEntry> ListSerialPorts();

// The ports found under a tty class folder (normally /sys/class/tty) and a device folder
// (normally /dev). A link directly in the device folder whose target is a terminal device
// (a pseudo-terminal or a tty) that no other entry names is a virtual port: its number is
// 129 + a fixed hash of the link's name over 127 places, the next free place on a clash.
std::vector<SerialPortEntry> ScanSerialPorts(const std::string& rTtyClassFolder,
                                             const std::string& rDeviceFolder);

// The folders ListSerialPorts scans when no lister is installed: the system's own unless
// replaced. Returns the folders it replaces (tests scan folders of their own, never /dev).
struct PortFolders {
  std::string ttyClass = "/sys/class/tty";
  std::string devices = "/dev";
};
PortFolders SetPortFolders(PortFolders rFolders);

// Where ListSerialPorts takes the list from; empty means a scan of the port folders. Returns
// the lister it replaces (tests install their own and put the earlier one back).
using PortLister = std::function<std::vector<SerialPortEntry>()>;
PortLister SetPortLister(PortLister rLister);
// A lister that always gives rPorts.
PortLister FixedPortList(std::vector<SerialPortEntry> rPorts);

// The port number of a device name such as "ttyUSB0" (0 when the name is none of ours).
int PortNumberOfDevice(const std::string& rDeviceName);

// The device of a port number ("" when that port is not present).
std::string DeviceOfPort(int rNumber);

// A list entry for a port number, with a made-up device path, for tests.
SerialPortEntry FakePort(int rNumber);

}  // namespace tq
