#include "platform/port_list.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tq {
namespace {

std::optional<std::vector<SerialPortEntry>> gPortOverride;

struct DeviceFamily {
  const char* prefix;
  int firstNumber;
  int count;
};

// Device families and the block of port numbers each one gets.
constexpr DeviceFamily kFamilies[] = {
    {"ttyUSB", 33, 32}, {"ttyACM", 65, 32}, {"ttyAMA", 97, 16}, {"rfcomm", 113, 16},
    {"ttyS", 1, 32}};

std::string ReadLine(const std::filesystem::path& rPath) {
  std::ifstream in(rPath);
  std::string line;
  std::getline(in, line);
  return line;
}

// A device node that stands for real hardware: the kernel lists every possible ttyS port,
// and reports an unknown UART type (0) for the ones that have none behind them.
bool IsRealPort(const std::string& rName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path sys = fs::path("/sys/class/tty") / rName;
  if (!fs::exists(sys / "device", ec)) return false;
  if (rName.rfind("ttyS", 0) == 0) {
    std::string type = ReadLine(sys / "type");
    if (type.empty() || type == "0") return false;
  }
  return fs::exists(fs::path("/dev") / rName, ec);
}

}  // namespace

int PortNumberOfDevice(const std::string& rDeviceName) {
  for (const DeviceFamily& family : kFamilies) {
    std::string prefix = family.prefix;
    if (rDeviceName.size() <= prefix.size() || rDeviceName.compare(0, prefix.size(), prefix) != 0)
      continue;
    std::string digits = rDeviceName.substr(prefix.size());
    bool number = digits.size() <= 2 && !(digits.size() == 2 && digits[0] == '0') &&
                  std::all_of(digits.begin(), digits.end(),
                              [](unsigned char c) { return c >= '0' && c <= '9'; });
    if (!number) return 0;
    int index = std::stoi(digits);
    return index < family.count ? family.firstNumber + index : 0;
  }
  return 0;
}

std::vector<SerialPortEntry> ListSerialPorts() {
  if (gPortOverride) return *gPortOverride;
  namespace fs = std::filesystem;
  std::vector<SerialPortEntry> ports;
  std::error_code ec;
  for (fs::directory_iterator it("/sys/class/tty", ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    int number = PortNumberOfDevice(name);
    if (number == 0 || !IsRealPort(name)) continue;
    ports.push_back({number, "COM" + std::to_string(number), "/dev/" + name});
  }
  std::sort(ports.begin(), ports.end(),
            [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.number < b.number; });
  return ports;
}

std::string DeviceOfPort(int rNumber) {
  for (const SerialPortEntry& port : ListSerialPorts())
    if (port.number == rNumber) return port.device;
  return "";
}

void SetPortListForTests(std::optional<std::vector<SerialPortEntry>> rPorts) {
  gPortOverride = std::move(rPorts);
}

SerialPortEntry FakePort(int rNumber) {
  return {rNumber, "COM" + std::to_string(rNumber), "/dev/fake-com" + std::to_string(rNumber)};
}

}  // namespace tq
