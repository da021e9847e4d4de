/*
 * Parses port settings strings and holds the installed port factory; MakeSerialPort gives nullptr
 * until SetSerialPortFactory installs one.
 */
#include "platform/serial_port.h"

#include <cctype>
#include <sstream>

namespace tq {
namespace {
SerialPortFactory gPortFactory;

bool ReadWhole(const std::string& rText, int& rValue) {
  // At most seven digits, so stoi cannot overflow; signs, inner blanks and empty parts are
  // refused.
  if (rText.empty() || rText.size() > 7) return false;
  for (char c : rText)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  rValue = std::stoi(rText);
  return true;
}

std::string Trim(const std::string& rText) {
  // Only spaces are trimmed; a tab stays and then fails the digit or length checks.
  size_t first = rText.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = rText.find_last_not_of(' ');
  return rText.substr(first, last - first + 1);
}
}  // namespace

std::optional<PortSettings> ParsePortSettings(const std::string& rText) {
  std::vector<std::string> parts;
  std::stringstream stream(rText);
  std::string part;
  while (std::getline(stream, part, ',')) parts.push_back(Trim(part));
  // E.g. " 9600 , n , 8 , 1" gives four trimmed parts, and parity n becomes 'N' below.
  if (parts.size() != 4) return std::nullopt;
  PortSettings settings;
  // Baud 0 is refused here; ReadWhole already rules out negatives.
  if (!ReadWhole(parts[0], settings.baud) || settings.baud <= 0) return std::nullopt;
  if (parts[1].size() != 1) return std::nullopt;
  settings.parity = static_cast<char>(std::toupper(static_cast<unsigned char>(parts[1][0])));
  if (std::string("NEOMS").find(settings.parity) == std::string::npos) return std::nullopt;
  if (!ReadWhole(parts[2], settings.dataBits) || settings.dataBits < 5 || settings.dataBits > 8)
    return std::nullopt;
  if (!ReadWhole(parts[3], settings.stopBits) || (settings.stopBits != 1 && settings.stopBits != 2))
    return std::nullopt;
  return settings;
}

void SetSerialPortFactory(SerialPortFactory rFactory) { gPortFactory = std::move(rFactory); }

// Without an installed factory this gives nullptr.
std::unique_ptr<SerialPort> MakeSerialPort() { return gPortFactory ? gPortFactory() : nullptr; }

}  // namespace tq
