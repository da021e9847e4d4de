/*
 * Looks up serial port numbers in the list ListSerialPorts returns, asking for a fresh list each
 * call.
 */
#include "link/com_ports.h"

#include "platform/port_list.h"

namespace tq {

bool IsComPortPresent(int rPort) {
  for (const SerialPortEntry& port : ListSerialPorts())
    if (port.number == rPort) return true;
  return false;
}

int GetFirstComPort() {
  std::vector<SerialPortEntry> ports = ListSerialPorts();
  return ports.empty() ? 0 : ports.front().number;
}

}  // namespace tq
