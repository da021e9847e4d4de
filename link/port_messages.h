#pragma once
// The link's own sentences beside its numbered messages: why a serial port failed, naming the
// port once, and the warning that a write which stopped part-way left the radio holding part
// of the new data. Both come from section MSG of the language file.
#include <string>

#include "platform/serial_port.h"

namespace tq {

// The reason port rPort failed, in the chosen language: "COM254 is not present." A fault
// without a sentence of its own gives the translated lead-in followed by the system's words.
std::string PortErrorText(int rPort, const PortError& rError);

// The sentence added to the failure message of a write that had sent blocks.
std::string PartialWriteText();

}  // namespace tq
