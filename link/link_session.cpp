#include "link/link_session.h"

#include <memory>
#include <string>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/factory_data.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "link/area_packing.h"
#include "link/comm_data.h"
#include "link/frames.h"
#include "link/identification.h"
#include "link/radio_image.h"
#include "link/reply_tests.h"
#include "link/transfer_plan.h"
#include "platform/serial_port.h"
#include "platform/timer.h"
#include "platform/ui_seam.h"

namespace tq {

int32_t gCommStartAddr = 0;
int32_t gCommEndAddr = 0;
int16_t gHandshakeRetries = 3;
int16_t gStep2Retries = 3;
int16_t gPassWordRetries = 3;
std::vector<int16_t> gBlockRetries;
int16_t gCommAbort = 0;
int16_t gPassWordEntered = 0;

namespace {

constexpr int kSendsPerStep = 3;
constexpr const char* kPortSettings = "9600,N,8,1";

LinkWindow gWindow;
FactoryLink gFactory;
SerialPort* gPort = nullptr;
Timer* gWaitTimer = nullptr;
std::unique_ptr<SerialPort> gOwnPort;
std::unique_ptr<Timer> gOwnTimer;

int gDialogDepth = 0;               // > 0 while the link waits for the user in a modal window
bool gAwaitingWriteAnswer = false;  // the last frame sent was a write frame
std::vector<uint8_t> gLastWriteFrame;
int gRetryAnswerRun = 0;            // 0A answers in a row to the current write frame
int32_t gResumeAddr = -1;           // block to ask for first after a Retry, -1 none
bool gEnding = false;

// Marks the time the link spends in a modal window: bytes that arrive meanwhile are dropped
// and ticks are ignored, so nothing is handled twice once the window closes.
struct DialogGuard {
  DialogGuard() { ++gDialogDepth; }
  ~DialogGuard() { --gDialogDepth; }
};

int LinkMessage(const std::string& rText, int rStyle = kMsgOkOnly) {
  DialogGuard guard;
  return MsgBox(rText, rStyle);
}

void SwitchWaitTimer(bool rOn) {
  if (gWaitTimer) gWaitTimer->SetEnabled(rOn);
}

void ClosePortIfOpen() {
  if (gPort && gPort->IsOpen()) gPort->Close();
}

// The factory test-data exchange takes part once the factory module has plugged in.
bool TestDataOn() { return gTestDataOn != 0 && bool(gFactory.startReadTestData); }

void EnsurePortAndTimer() {
  if (!gPort) {
    gOwnPort = MakeSerialPort();
    gPort = gOwnPort.get();
    if (gPort) gPort->SetOnComm([](int rEvent) { LinkOnComm(rEvent); });
  }
  if (!gWaitTimer) {
    gOwnTimer = MakeTimer();
    gWaitTimer = gOwnTimer.get();
    if (gWaitTimer) gWaitTimer->SetCallback([] { LinkWaitTimerTick(); });
  }
  if (gWaitTimer) gWaitTimer->SetInterval(kWaitTimerMs);
}

// Key 2002, with the port and the reason the system gave on a line of their own.
void ShowPortError(const std::string& rReason) {
  LinkMessage(GetLangText(2002) + "\r\nCOM" + std::to_string(gComPort) + ": " + rReason);
}

bool OpenLinkPort() {
  std::string error;
  if (gPort && gPort->Open(error)) return true;
  if (!gPort) error = "No serial port is available.";
  ShowPortError(error);
  return false;
}

void SetProgress(int rPercent) {
  if (gWindow.setProgressValue && (!gWindow.progressVisible || gWindow.progressVisible()))
    gWindow.setProgressValue(rPercent);
}

bool SendFrame(const std::optional<CommandFrame>& rFrame, bool rWriteFrame = false) {
  if (!rFrame) {
    EndComm(false);
    return false;
  }
  return SendLinkFrame(rFrame->bytes, rFrame->echoLen, rFrame->threshold, rWriteFrame);
}

// The block of gCommAddr as a read command or a write frame, by the mode.
void SendCurrentBlock() {
  if (gCommMode == 2)
    SendFrame(WriteBlockFrame(gCommAddr), true);
  else
    SendFrame(ReadBlockFrame(gCommAddr));
}

// The next block of the transfer, or after a Retry the block that failed, asked for again
// without being counted again.
void ContinueTransfer() {
  if (gResumeAddr >= 0 && (gCommMode == 1 || gCommMode == 2)) {
    gCommAddr = gResumeAddr;
    gResumeAddr = -1;
    gRetryAnswerRun = 0;
    SendCurrentBlock();
    return;
  }
  if (gCommMode == 2)
    WriteNextBlock();
  else
    ReadNextBlock();
}

// Retry/Cancel after the last send of a step went unanswered.
bool AskRetry() { return LinkMessage(GetLangText(2003), kMsgRetryCancel) == kAnswerRetry; }

void AnswerLost() {
  if (gCommMode == 3) {
    EndComm(false);
    return;
  }
  if (!AskRetry()) {
    EndComm(false);
    return;
  }
  if (gCommStep == 4 && gResumeAddr < 0) gResumeAddr = gCommAddr;
  ResetRetryCounters();
  RestartCommLink();
}

void HandlePassWordReply(ReplyBytes rReply) {
  if (IsPassWordOK(rReply)) {
    NextCommStep(-1);
    return;
  }
  SwitchWaitTimer(false);
  gPassWordEntered = 0;
  if (gWindow.showPassWord) {
    DialogGuard guard;
    gWindow.showPassWord();
  }
  if (gCommMode == 0) return;  // the exchange ended meanwhile
  if (gPassWordEntered == 0 || !IsPassWordOK(rReply)) {
    EndComm(false);
    return;
  }
  ResetRetryCounters();
  RestartCommLink();
}

void HandleRetryAnswer() {
  if (!gAwaitingWriteAnswer) return;  // only a write frame may be asked for again
  SwitchWaitTimer(false);
  if (gCommAbort) {
    gCommAbort = 0;
    EndComm(false);
    return;
  }
  if (++gRetryAnswerRun > kMaxRetryAnswers) {
    EndComm(false);
    return;
  }
  const std::vector<uint8_t> frame = gLastWriteFrame;
  SendLinkFrame(frame, int(frame.size()), int(frame.size()) + 1, true);
}

void HandleReply(const std::vector<uint8_t>& rBytes) {
  ReplyBytes reply(rBytes);
  if (IsAckReply(reply)) {
    gAwaitingWriteAnswer = false;
    gRetryAnswerRun = 0;
    NextCommStep(-1);
  } else if (IsRetryReply(reply)) {
    HandleRetryAnswer();
  } else if (IsLink(reply)) {
    NextCommStep(-1);
  } else if (GetRadioIdent(reply)) {
    SwitchWaitTimer(false);
    bool accepted;
    {
      DialogGuard guard;
      accepted = CheckRadioModel();
    }
    if (accepted)
      NextCommStep(-1);
    else
      EndComm(false);
  } else if (IsPassWordReply(reply)) {
    HandlePassWordReply(reply);
  } else if (gFactory.isTestDataReply && gCommMode != 3 && gFactory.isTestDataReply(reply)) {
    if (gCommMode == 1) {
      if (gFactory.storeTestDataReply) gFactory.storeTestDataReply(reply);
    } else if (gFactory.storeTestDataHead) {
      gFactory.storeTestDataHead(reply);
    }
    SwitchWaitTimer(false);
    if (gFactory.readTestDataBlock) gFactory.readTestDataBlock();
  } else if (IsReadReply(reply)) {
    StoreReadBlock(reply);
    NextCommStep(-1);
  }
  // Anything else is ignored: the reply timer runs on and its expiry asks again.
}

// Sets the mode and prepares the link with the port open; false, with the mode back at 0,
// when the port cannot be opened.
bool BeginExchange(int32_t rMode) {
  gCommMode = rMode;
  if (InitComm()) return true;
  gCommMode = 0;
  return false;
}

// Nothing was sent: the port closes and the link is idle again.
void GiveUpBeforeStart() {
  ClosePortIfOpen();
  gCommMode = 0;
}

// The question before a read or write; Cancel gives up before anything is sent.
bool Confirm(const LangTable& rPrompt) {
  if (LinkMessage(LangPick(rPrompt), kMsgOkCancel + kMsgQuestion) == kAnswerOk) return true;
  GiveUpBeforeStart();
  return false;
}

// The progress dialog, whose loading sends the first command; it returns when the exchange
// has ended.
void RunWithProgress() {
  if (gWindow.showProgress)
    gWindow.showProgress();
  else
    StartLinkFromProgress();
}

}  // namespace

LinkWindow SetLinkWindow(LinkWindow rWindow) {
  std::swap(gWindow, rWindow);
  return rWindow;
}

const LinkWindow& CurrentLinkWindow() { return gWindow; }

FactoryLink SetFactoryLink(FactoryLink rFactory) {
  std::swap(gFactory, rFactory);
  return rFactory;
}

void AttachLink(SerialPort* rPort, Timer* rWaitTimer) {
  gPort = rPort;
  gWaitTimer = rWaitTimer;
  gOwnPort.reset();
  gOwnTimer.reset();
  if (gWaitTimer) gWaitTimer->SetInterval(kWaitTimerMs);
}

bool IsLinkBusy() { return gCommMode != 0; }

// ---- Commands ----

void ProgramRead() {
  if (IsLinkBusy()) return;
  if (IsDataChanged()) {
    const int answer =
        MsgBox(GetLangSectionText("MSG", "9001"), kMsgYesNoCancel + kMsgExclamation);
    if (answer == kAnswerCancel) return;
    if (answer == kAnswerYes) {
      if (gWindow.saveDataFile) gWindow.saveDataFile();
      if (IsDataChanged()) return;  // not saved: reading now would lose the changes
    }
  }
  if (!BeginExchange(1) || !Confirm(gMsgReadPrompt)) return;
  InitCommData();
  InitReadSpeed(false);
  RunWithProgress();
}

void ProgramWrite() {
  if (IsLinkBusy() || !BeginExchange(2) || !Confirm(gMsgWritePrompt)) return;
  InitCommData();
  gWriteAllowed = true;
  {
    DialogGuard guard;  // a packer's message
    SetCommData();
  }
  InitWriteSpeed();
  if (!gWriteAllowed) {
    GiveUpBeforeStart();
    return;
  }
  RunWithProgress();
}

void ReadRMGDataFromRadio() {
  if (IsLinkBusy() || !BeginExchange(3)) return;
  InitCommData();
  WriteLink();
}

void StartLinkFromProgress() {
  if (gCommMode == 1 || (gCommMode == 2 && !TestDataOn()))
    WriteLink();
  else if (gCommMode == 2 && gFactory.sendFactoryRequest)
    gFactory.sendFactoryRequest();
}

void RequestLinkAbort() {
  if (gCommMode != 0) gCommAbort = -1;
}

// ---- Engine ----

bool InitComm() {
  switch (gCommMode) {
    case 1:
      gCommEndAddr = kLastBlockAddress;
      gCommStartAddr = 0x0020;
      break;
    case 2:
      gCommEndAddr = kLastBlockAddress;
      gCommStartAddr = 0x0100;
      break;
    case 3:
      gCommEndAddr = 0x00FF;
      gCommStartAddr = 0x0020;
      break;
    default:
      return false;
  }
  gCommAddr = gCommStartAddr - kBlockSize;
  gCommAbort = 0;
  EnsurePortAndTimer();
  SwitchWaitTimer(false);
  gCommStep = 0;
  gAwaitingWriteAnswer = false;
  gRetryAnswerRun = 0;
  gResumeAddr = -1;
  ClosePortIfOpen();
  if (gPort) {
    gPort->SetCommPort(gComPort);
    gPort->SetHandshaking(0);
    gPort->SetSettings(kPortSettings);
    gPort->SetRThreshold(1);
  }
  ResetRetryCounters();
  if (!OpenLinkPort()) return false;
  gCommPercent = 0;
  return true;
}

void ResetRetryCounters() {
  gHandshakeRetries = gStep2Retries = gPassWordRetries = kSendsPerStep;
  const int32_t start = gCommMode == 2 ? 0x0100 : 0x0020;
  gBlockRetries.assign(size_t((kLastBlockAddress - start) / kBlockSize + 1), kSendsPerStep);
}

void NextCommStep(int rStep) {
  SwitchWaitTimer(false);
  if (gCommAbort) {
    gCommAbort = 0;
    EndComm(false);
    return;
  }
  if (rStep > 0) gCommStep = int16_t(rStep);
  switch (gCommStep) {
    case 1:
      gCommStep = 2;
      if (gCommMode == 1 || gCommMode == 2) {
        // The bar starts again; the next counted block shows the true value.
        gCommPercent = 0;
        SetProgress(0);
      }
      SendIdentRequest();
      break;
    case 2:
      gCommStep = 3;
      ReadPassWordBlock();
      break;
    case 3:
      gCommStep = 4;
      if (gCommMode == 1) {
        if (TestDataOn() && gFactory.startReadTestData)
          gFactory.startReadTestData();
        else
          ContinueTransfer();
      } else if (gCommMode == 2) {
        if (TestDataOn() && gFactoryLink && gFactory.startReadTestData) {
          gCommStep = 31;
          gFactory.startReadTestData();
        } else {
          ContinueTransfer();
        }
      } else {
        ReadNextBlock();
      }
      break;
    case 4:
      if (gCommMode == 2 && gFactoryLink) {
        // The factory part is over; the normal write starts with the programming request.
        ResetRetryCounters();
        gCommStep = 1;
        WriteLink();
      } else {
        ContinueTransfer();
      }
      break;
    case 45:
      gCommStep = 1;
      WriteLink();
      break;
    case 31:
      gCommStep = 32;
      if (gFactory.startWriteTestData) gFactory.startWriteTestData();
      break;
    case 32:
      if (gFactory.testWriteDone && gFactory.testWriteDone()) {
        gCommStep = 4;
        NextCommStep(-1);
      } else if (gFactory.writeTestDataBlock) {
        gFactory.writeTestDataBlock();
      }
      break;
    case 69:
      EndComm(true);
      break;
    default:
      break;
  }
}

void ReadNextBlock() {
  gCommAddr += kBlockSize;
  gRetryAnswerRun = 0;
  if (gCommAddr == 0x08A0) InitReadSpeed(true);
  gCommAddr = GetNextCommAddress(gCommAddr);
  if (gCommAddr > gCommEndAddr) {
    EndCommLink();
    return;
  }
  if (gCommMode != 3) UpdateCommProgress();
  SendFrame(ReadBlockFrame(gCommAddr));
}

void WriteNextBlock() {
  gCommAddr = GetNextCommAddress(gCommAddr + kBlockSize);
  gRetryAnswerRun = 0;
  UpdateCommProgress();
  if (gCommAddr > kLastBlockAddress) {
    EndCommLink();
    return;
  }
  SendFrame(WriteBlockFrame(gCommAddr), true);
}

void EndCommLink() {
  gCommStep = 69;
  SendEndCommand();
}

void RestartCommLink() {
  gCommStep = 45;
  SendEndCommand();
}

void UpdateCommProgress() {
  ++gCommBlockCount;
  const int percent = int(RoundHalfEven(gCommBlockCount * 100.0 / (gCommBlockTotal + 1)));
  if (percent != gCommPercent) {
    gCommPercent = int16_t(percent);
    SetProgress(percent);
  }
}

void EndComm(bool rOk) {
  if (gEnding) return;
  gEnding = true;
  const int32_t mode = gCommMode;
  if (gWindow.closeProgress) gWindow.closeProgress();
  SwitchWaitTimer(false);
  ClosePortIfOpen();
  gAwaitingWriteAnswer = false;
  gResumeAddr = -1;
  gCommAbort = 0;
  if (rOk) {
    if (mode == 1) {
      const std::string text = GetLangText(2004);
      ApplyRadioBandType();
      GetCommData();
      gFileUntitled = true;
      gDataFileName = "new.dat";
      CopyDataToImage();
      ReShowListByData();
      LinkMessage(text);
    } else if (mode == 2) {
      LinkMessage(GetLangText(2005));
    } else if (mode == 3) {
      GetCommDataByEMG();
      if (gWindow.showEmbeddedInfo) {
        DialogGuard guard;
        gWindow.showEmbeddedInfo();
      } else {
        LinkMessage(GetLangText(2004));
      }
    }
  } else {
    const int key = mode == 1 ? 2006 : (mode == 2 ? 2007 : 2008);
    LinkMessage(GetLangText(key));
  }
  gCommStep = 0;
  gCommMode = 0;
  gEnding = false;
}

// ---- Senders ----

bool SendLinkFrame(const std::vector<uint8_t>& rBytes, int rEchoLen, int rThreshold,
                   bool rWriteFrame) {
  std::string error = "The port is not open.";
  bool sent = false;
  if (gPort && gPort->IsOpen()) {
    gPort->ClearOutput();
    gPort->ClearInput();
    gEchoLen = rEchoLen;
    gPort->SetRThreshold(rThreshold);
    sent = gPort->Output(rBytes, error);
  }
  if (!sent) {
    SwitchWaitTimer(false);
    gAwaitingWriteAnswer = false;
    if (gCommStep == 69) {
      EndComm(true);  // every block is through; only the end command could not go out
    } else {
      ShowPortError(error);
      EndComm(false);
    }
    return false;
  }
  gAwaitingWriteAnswer = rWriteFrame;
  if (rWriteFrame) gLastWriteFrame = rBytes;
  SwitchWaitTimer(true);
  return true;
}

void WriteLink() {
  if (gPort && !gPort->IsOpen() && !OpenLinkPort()) {
    EndComm(false);
    return;
  }
  gCommPercent = 0;
  gCommStep = 1;
  gFactoryLink = 0;
  SendFrame(LinkRequestFrame());
}

void SendIdentRequest() { SendFrame(IdentRequestFrame()); }

void ReadPassWordBlock() { SendFrame(PassWordBlockFrame()); }

void ResendReadBlock() {
  if (gCommAddr > kLastBlockAddress) {
    EndCommLink();
    return;
  }
  SendFrame(ReadBlockFrame(gCommAddr));
}

void ResendWriteBlock() {
  if (gCommAddr > kLastBlockAddress) {
    EndCommLink();
    return;
  }
  SendFrame(WriteBlockFrame(gCommAddr), true);
}

void SendEndCommand() { SendFrame(EndCommandFrame()); }

// ---- Event handlers ----

void LinkOnComm(int rCommEvent) {
  if (rCommEvent == kCommEventDeviceLost) {
    // The port has closed itself. Inside a dialog of the link, the next send reports it.
    if (gCommMode == 0 || gDialogDepth > 0 || gEnding) return;
    SwitchWaitTimer(false);
    ShowPortError("the device is gone.");
    EndComm(false);
    return;
  }
  if (rCommEvent != kCommEvReceive || !gPort) return;
  std::vector<uint8_t> bytes = gPort->Input();
  if (gCommMode == 0 || gDialogDepth > 0 || gEnding) return;  // nothing awaits these bytes
  HandleReply(bytes);
}

void LinkWaitTimerTick() {
  SwitchWaitTimer(false);
  if (gCommMode == 0 || gDialogDepth > 0 || gEnding) return;
  if (gCommAbort) {
    gCommAbort = 0;
    EndComm(false);
    return;
  }
  switch (gCommStep) {
    case 1:
      if (--gHandshakeRetries > 0)
        WriteLink();
      else
        AnswerLost();
      break;
    case 2:
      if (--gStep2Retries > 0)
        SendIdentRequest();
      else
        AnswerLost();
      break;
    case 3:
      if (--gPassWordRetries > 0)
        ReadPassWordBlock();
      else
        AnswerLost();
      break;
    case 4: {
      const int32_t offset = gCommAddr - gCommStartAddr;
      const int32_t index = offset < 0 ? -1 : offset / kBlockSize;
      if (index < 0 || index >= int32_t(gBlockRetries.size())) {
        EndComm(false);
      } else if (--gBlockRetries[size_t(index)] > 0) {
        if (gCommMode == 2) {
          ResendWriteBlock();
        } else {
          ResendReadBlock();
        }
      } else {
        AnswerLost();
      }
      break;
    }
    case 31:
    case 32:
      ClosePortIfOpen();
      if (!AskRetry()) {
        EndComm(false);
      } else if (!OpenLinkPort()) {
        EndComm(false);
      } else {
        ResetRetryCounters();
        RestartCommLink();
      }
      break;
    case 45:
      if (AskRetry())
        RestartCommLink();
      else
        EndComm(false);
      break;
    case 69:
      EndComm(true);
      break;
    default:
      break;
  }
}

}  // namespace tq
