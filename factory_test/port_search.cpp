#include "factory_test/port_search.h"

#include "core/app_globals.h"
#include "core/fixed_text.h"
#include "core/startup.h"
#include "link/frames.h"
#include "link/identification.h"
#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/reply_tests.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "platform/serial_port.h"
#include "platform/timer.h"

namespace tq {

std::array<int16_t, 256> gSearchPorts{};
int16_t gSearchPortCount = 0;
int16_t gSearchPos = 0;
int16_t gSearchPort = 0, gSearchHandshaking = 0, gSearchStopBit = 1;
int16_t gSearchFound = 0;
int16_t gFoundPort = 0, gFoundHandshaking = 0, gFoundStopBit = 1;
int32_t gSearchReturnMode = 0;
std::string gSearchReturnCaption;

namespace {

constexpr int kSendsPerTry = 3;

// Sends a command of the search. A port that fails to take it is not an error of its own:
// the reply timer runs all the same, and its time-outs move the search on.
void SendQuietly(const CommandFrame& rFrame) {
  SerialPort* port = LinkPort();
  if (port && port->IsOpen()) {
    port->ClearOutput();
    port->ClearInput();
    gEchoLen = rFrame.echoLen;
    port->SetRThreshold(rFrame.threshold);
    PortError ignored;
    port->Output(rFrame.bytes, ignored);
  }
  if (Timer* timer = LinkWaitTimer()) timer->SetEnabled(true);
}

void SwitchWaitTimerOff() {
  if (Timer* timer = LinkWaitTimer()) timer->SetEnabled(false);
}

// The search is over: the link goes back to the mode that asked for it.
void ReturnToLinkMode() {
  gCommMode = gSearchReturnMode;
  if (const auto& hook = CurrentLinkWindow().progressAfterSearch) hook(gSearchReturnCaption);
}

}  // namespace

void SendSearchHandshake() {
  if (gCommMode == kCommRead || gCommMode == kCommWrite || gCommMode == kCommEmbedded ||
      gCommMode == kCommPortSearch) {
    gCommStep = kStepLinkRequest;
  } else {
    gCommMode = kCommIdle;
    gCommStep = kStepNone;
  }
  SendQuietly(LinkRequestFrame());
}

void RetrySearchHandshake() {
  gHandshakeRetries = kSendsPerTry;
  gStep2Retries = kSendsPerTry;
  SendSearchHandshake();
}

bool OpenCommPort(int rPort, int rHandshaking, int rStopBit) {
  SerialPort* port = LinkPort();
  if (!port) return false;
  if (port->IsOpen()) port->Close();
  port->SetCommPort(rPort);
  port->SetHandshaking(rHandshaking);
  port->SetSettings("9600,N,8," + std::to_string(rStopBit));
  port->SetRThreshold(1);
  PortError error;
  return port->Open(error);  // an open error is never taken for an open port
}

void TryNextPort(bool rAdvance) {
  if (rAdvance && ++gSearchHandshaking > 3) {
    gSearchHandshaking = 0;
    if (++gSearchStopBit > 2) {
      gSearchStopBit = 1;
      if (++gSearchPos >= gSearchPortCount) {
        FinishPortSearch();
        return;
      }
      gSearchPort = gSearchPorts[size_t(gSearchPos)];
    }
  }
  if (gSearchPos < 0 || gSearchPos >= gSearchPortCount) {
    FinishPortSearch();
    return;
  }
  // A port that does not open is skipped with the rest of its combinations.
  while (!OpenCommPort(gSearchPort, gSearchHandshaking, gSearchStopBit)) {
    if (gSearchPos + 1 >= gSearchPortCount) {
      FinishPortSearch();
      return;
    }
    gSearchPort = gSearchPorts[size_t(++gSearchPos)];
    gSearchHandshaking = 0;
    gSearchStopBit = 1;
  }
  RetrySearchHandshake();
}

bool CheckSearchedModel() {
  SwitchWaitTimerOff();
  if (TrimNullStr(gProductName) == TrimNullStr(kPcModel)) return true;
  if (!gSearchFound) {
    gSearchFound = -1;
    gFoundPort = gSearchPort;
    gFoundHandshaking = gSearchHandshaking;
    gFoundStopBit = gSearchStopBit;
  }
  return false;
}

void PortSearchStep() {
  if (gCommStep == kStepLinkRequest) {
    gCommStep = kStepIdent;
    SendQuietly(IdentRequestFrame());
    return;
  }
  if (!CheckSearchedModel()) {
    TryNextPort(true);
    return;
  }
  gComPort = gSearchPort;
  gHandshaking = gSearchHandshaking;
  gStopBit = gSearchStopBit;
  SaveCommSetup();
  ReturnToLinkMode();
  gCommStep = kStepLinkRequest;
  NextCommStep(-1);  // identification, password and blocks on the port found
}

void FinishPortSearch() {
  SwitchWaitTimerOff();
  ReturnToLinkMode();
  // A radio of another model is tried once more, so the link's model check names it; its
  // port is neither taken into the settings nor stored, since it is not the radio sought.
  if (gSearchFound && OpenCommPort(gFoundPort, gFoundHandshaking, gFoundStopBit)) {
    gCommStep = kStepLinkRequest;
    WriteLink();
    return;
  }
  EndComm(false);
}

void SaveCommSetup() {
  const std::string file = ProgramFile(kSetupFile);
  WritePrivateProfileString("language", "comPort", std::to_string(gComPort), file);
  WritePrivateProfileString("language", "Handshaking", std::to_string(gHandshaking), file);
  WritePrivateProfileString("language", "StopBit", std::to_string(gStopBit), file);
}

void PortSearchReply(std::span<const uint8_t> rReply) {
  if (gCommStep == kStepLinkRequest && (IsLink(rReply) || GetRadioIdent(rReply)))
    PortSearchStep();
  else if (gCommStep == kStepIdent && GetRadioIdent(rReply))
    PortSearchStep();
}

void PortSearchTick() {
  SwitchWaitTimerOff();
  if (gCommAbort) {
    gCommAbort = 0;
    gCommMode = gSearchReturnMode;
    EndComm(false);
    return;
  }
  if (gCommStep == kStepLinkRequest) {
    if (--gHandshakeRetries > 0)
      SendSearchHandshake();
    else
      TryNextPort(true);
  } else if (gCommStep == kStepIdent) {
    if (--gStep2Retries > 0)
      SendQuietly(IdentRequestFrame());
    else
      TryNextPort(true);
  }
}

}  // namespace tq
