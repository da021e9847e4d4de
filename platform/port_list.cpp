#include "platform/port_list.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace tq {
namespace {

PortLister gLister;
PortFolders gFolders;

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
bool IsRealPort(const std::filesystem::path& rTtyClass, const std::filesystem::path& rDev,
                const std::string& rName) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path sys = rTtyClass / rName;
  if (!fs::exists(sys / "device", ec)) return false;
  if (rName.rfind("ttyS", 0) == 0) {
    std::string type = ReadLine(sys / "type");
    if (type.empty() || type == "0") return false;
  }
  return fs::exists(rDev / rName, ec);
}

// A terminal device a link may stand for: a pseudo-terminal (pts/N) or a tty node.
bool IsTerminalDevice(const std::filesystem::path& rTarget) {
  std::error_code ec;
  if (!std::filesystem::is_character_file(rTarget, ec)) return false;
  const std::string name = rTarget.filename().string();
  return rTarget.parent_path().filename() == "pts" || name.rfind("tty", 0) == 0 ||
         name.rfind("rfcomm", 0) == 0;
}

constexpr int kFirstVirtualPort = 129;
constexpr int kVirtualPorts = 127;  // COM129..COM255

// The place of a link's name among the virtual port numbers: the same name, the same place.
int VirtualPlaceOf(const std::string& rName) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (unsigned char c : rName) hash = (hash ^ c) * 16777619u;
  return int(hash % kVirtualPorts);
}

// The virtual ports in rDev: symbolic links there to terminal devices that rListed does not
// already name. Links through /proc (stdin, stdout, …) stand for this process, not a port.
void AddVirtualPorts(const std::filesystem::path& rDev, std::vector<SerialPortEntry>& rPorts) {
  namespace fs = std::filesystem;
  std::vector<std::string> known;
  std::error_code ec;
  for (const SerialPortEntry& port : rPorts) known.push_back(fs::weakly_canonical(port.device, ec).string());
  std::vector<fs::path> links;
  for (fs::directory_iterator it(rDev, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code linkError;
    if (!it->is_symlink(linkError)) continue;
    const fs::path hop = fs::read_symlink(it->path(), linkError);
    if (linkError || hop.string().rfind("/proc/", 0) == 0) continue;
    const fs::path target = fs::canonical(it->path(), linkError);
    if (linkError || !IsTerminalDevice(target)) continue;
    if (std::find(known.begin(), known.end(), target.string()) != known.end()) continue;
    links.push_back(it->path());
  }
  // In name order, so a clash always gives the same link the next place.
  std::sort(links.begin(), links.end());
  std::vector<bool> taken(kVirtualPorts, false);
  for (const fs::path& link : links) {
    int place = VirtualPlaceOf(link.filename().string());
    int tries = 0;
    while (taken[size_t(place)] && tries++ < kVirtualPorts) place = (place + 1) % kVirtualPorts;
    if (taken[size_t(place)]) break;  // every virtual number is in use
    taken[size_t(place)] = true;
    const int number = kFirstVirtualPort + place;
    rPorts.push_back({number, "COM" + std::to_string(number), link.string()});
  }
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

std::vector<SerialPortEntry> ScanSerialPorts(const std::string& rTtyClassFolder,
                                             const std::string& rDeviceFolder) {
  namespace fs = std::filesystem;
  const fs::path ttyClass(rTtyClassFolder), dev(rDeviceFolder);
  std::vector<SerialPortEntry> ports;
  std::error_code ec;
  for (fs::directory_iterator it(ttyClass, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    int number = PortNumberOfDevice(name);
    if (number == 0 || !IsRealPort(ttyClass, dev, name)) continue;
    ports.push_back({number, "COM" + std::to_string(number), (dev / name).string()});
  }
  AddVirtualPorts(dev, ports);
  std::sort(ports.begin(), ports.end(),
            [](const SerialPortEntry& a, const SerialPortEntry& b) { return a.number < b.number; });
  return ports;
}

std::vector<SerialPortEntry> ListSerialPorts() {
  return gLister ? gLister() : ScanSerialPorts(gFolders.ttyClass, gFolders.devices);
}

std::string DeviceOfPort(int rNumber) {
  for (const SerialPortEntry& port : ListSerialPorts())
    if (port.number == rNumber) return port.device;
  return "";
}

PortFolders SetPortFolders(PortFolders rFolders) { return std::exchange(gFolders, std::move(rFolders)); }

PortLister SetPortLister(PortLister rLister) { return std::exchange(gLister, std::move(rLister)); }

PortLister FixedPortList(std::vector<SerialPortEntry> rPorts) {
  return [ports = std::move(rPorts)] { return ports; };
}

SerialPortEntry FakePort(int rNumber) {
  return {rNumber, "COM" + std::to_string(rNumber), "/dev/fake-com" + std::to_string(rNumber)};
}

}  // namespace tq
