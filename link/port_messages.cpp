#include "link/port_messages.h"

#include "core/lang_texts.h"

namespace tq {
namespace {

// Keys of section MSG. The texts hold "%1" for the port's name and "%2" for the system's
// words.
const char* KeyOf(PortFault rFault) {
  switch (rFault) {
    case PortFault::kNotPresent: return "9300";
    case PortFault::kAccessDenied: return "9301";
    case PortFault::kInUse: return "9302";
    case PortFault::kNotOpen: return "9303";
    case PortFault::kDeviceLost: return "9304";
    default: return "9305";
  }
}

}  // namespace

std::string PortErrorText(int rPort, const PortError& rError) {
  const std::string port = "COM" + std::to_string(rPort);
  const std::string text = GetLangSectionText("MSG", KeyOf(rError.fault));
  if (text.empty())  // a language file without these texts: the port and the system's words
    return rError.systemText.empty() ? port : port + ": " + rError.systemText;
  return FillMarks(text, {port, rError.systemText});
}

std::string PartialWriteText() { return GetLangSectionText("MSG", "9310"); }

}  // namespace tq
