#include "link/link_session.h"

#include <memory>
#include <string>
#include <string_view>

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
#include "link/link_settings.h"
#include "link/port_messages.h"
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

// The session's own bookkeeping beside the named link state.
struct SessionState {
  int dialogDepth = 0;               // > 0 while the link waits for the user in a modal window
  bool awaitingWriteAnswer = false;  // the last frame sent was a write frame
  std::vector<uint8_t> lastWriteFrame;
  int retryAnswerRun = 0;            // 0A answers in a row to the current write frame
  int32_t resumeAddr = -1;           // block to ask for first after a Retry, -1 none
  bool ending = false;               // EndComm is running; nothing else may end the exchange
  bool testDataPending = false;      // a factory write has not yet written the test bytes
  bool blocksWritten = false;        // a write frame went out: the radio's memory may have changed
};
SessionState gSession;

// Marks the time the link spends in a modal window: bytes that arrive meanwhile are dropped
// and ticks are ignored, so nothing is handled twice once the window closes.
struct DialogGuard {
  DialogGuard() { ++gSession.dialogDepth; }
  ~DialogGuard() { --gSession.dialogDepth; }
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

// Key 2002, with the reason, naming the port, on a line of its own.
void ShowPortError(const PortError& rError) {
  LinkMessage(GetLangText(2002) + "\r\n" + PortErrorText(gComPort, rError));
}

bool OpenLinkPort() {
  PortError error;
  if (gPort && gPort->Open(error)) return true;
  if (!gPort) error = {PortFault::kNotPresent, ""};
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

// Opens the link with a request word ("PROGRAM", or the factory request with
// rFactoryLink -1), opening the port first when it is closed.
void OpenLinkWith(std::string_view rWord, int16_t rFactoryLink) {
  if (gPort && !gPort->IsOpen() && !OpenLinkPort()) {
    EndComm(false);
    return;
  }
  gCommPercent = 0;
  gCommStep = kStepLinkRequest;
  gFactoryLink = rFactoryLink;
  SendFrame(LinkRequestFrame(rWord));
}

// The block of gCommAddr as a read command or a write frame, by the mode.
void SendCurrentBlock() {
  if (gCommMode == kCommWrite)
    SendFrame(WriteBlockFrame(gCommAddr), true);
  else
    SendFrame(ReadBlockFrame(gCommAddr));
}

// The next block of the transfer, or after a Retry the block that failed, asked for again
// without being counted again.
void ContinueTransfer() {
  if (gSession.resumeAddr >= 0 && (gCommMode == kCommRead || gCommMode == kCommWrite)) {
    gCommAddr = gSession.resumeAddr;
    gSession.resumeAddr = -1;
    gSession.retryAnswerRun = 0;
    SendCurrentBlock();
    return;
  }
  if (gCommMode == kCommWrite)
    WriteNextBlock();
  else
    ReadNextBlock();
}

// Sends the request that opens the link once more: the factory request while a factory write
// has not written its test bytes yet (so a Retry never skips them), else "PROGRAM".
void OpenLinkAgain() {
  if (gSession.testDataPending && gFactory.sendFactoryRequest)
    gFactory.sendFactoryRequest();
  else
    WriteLink();
}

// Retry/Cancel after the last send of a step went unanswered.
bool AskRetry() { return LinkMessage(GetLangText(2003), kMsgRetryCancel) == kAnswerRetry; }

void AnswerLost() {
  if (gCommMode == kCommEmbedded) {
    EndComm(false);
    return;
  }
  if (!AskRetry()) {
    EndComm(false);
    return;
  }
  if (gCommStep == kStepTransfer && gSession.resumeAddr < 0) gSession.resumeAddr = gCommAddr;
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
  if (gCommMode == kCommIdle) return;  // the exchange ended meanwhile
  if (gPassWordEntered == 0 || !IsPassWordOK(rReply)) {
    EndComm(false);
    return;
  }
  ResetRetryCounters();
  RestartCommLink();
}

void HandleRetryAnswer() {
  if (!gSession.awaitingWriteAnswer) return;  // only a write frame may be asked for again
  SwitchWaitTimer(false);
  if (gCommAbort) {
    gCommAbort = 0;
    EndComm(false);
    return;
  }
  if (++gSession.retryAnswerRun > kMaxRetryAnswers) {
    EndComm(false);
    return;
  }
  const std::vector<uint8_t> frame = gSession.lastWriteFrame;
  SendLinkFrame(frame, int(frame.size()), int(frame.size()) + 1, true);
}

void HandleReply(const std::vector<uint8_t>& rBytes) {
  ReplyBytes reply(rBytes);
  if (IsAckReply(reply)) {
    gSession.awaitingWriteAnswer = false;
    gSession.retryAnswerRun = 0;
    NextCommStep(-1);
  } else if (IsRetryReply(reply)) {
    HandleRetryAnswer();
  } else if (IsLink(reply) && gCommStep == 1) {
    // Only the step that sent the programming request waits for this answer; anywhere else
    // (a write block waiting for its acknowledgement, say) it is a bad reply and is asked for
    // again when the reply timer runs out.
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
  } else if (gFactory.isTestDataReply && gCommMode != kCommEmbedded && gFactory.isTestDataReply(reply)) {
    if (gCommMode == kCommRead) {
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
bool BeginExchange(CommMode rMode) {
  gCommMode = rMode;
  if (InitComm()) return true;
  gCommMode = kCommIdle;
  return false;
}

// Nothing was sent: the port closes and the link is idle again.
void GiveUpBeforeStart() {
  ClosePortIfOpen();
  gCommMode = kCommIdle;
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

SerialPort* LinkPort() {
  EnsurePortAndTimer();
  return gPort;
}

Timer* LinkWaitTimer() {
  EnsurePortAndTimer();
  return gWaitTimer;
}

bool IsLinkBusy() { return gCommMode != kCommIdle; }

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
  if (!BeginExchange(kCommRead) || !Confirm(gMsgReadPrompt)) return;
  InitCommData();
  InitReadSpeed(false);
  RunWithProgress();
}

void ProgramWrite() {
  if (IsLinkBusy() || !BeginExchange(kCommWrite) || !Confirm(gMsgWritePrompt)) return;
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
  if (IsLinkBusy() || !BeginExchange(kCommEmbedded)) return;
  InitCommData();
  WriteLink();
}

void StartLinkFromProgress() {
  gSession.testDataPending = gCommMode == kCommWrite && TestDataOn() && bool(gFactory.sendFactoryRequest);
  if (gSession.testDataPending)
    gFactory.sendFactoryRequest();
  else if (gCommMode == kCommRead || gCommMode == kCommWrite)
    WriteLink();
}

void RequestLinkAbort() {
  if (gCommMode != kCommIdle) gCommAbort = -1;
}

// ---- Engine ----

bool InitComm() {
  switch (gCommMode) {
    case kCommRead:
      gCommEndAddr = kLastBlockAddress;
      gCommStartAddr = kReadStart;
      break;
    case kCommWrite:
      gCommEndAddr = kLastBlockAddress;
      gCommStartAddr = kWriteStart;
      break;
    case kCommEmbedded:
      gCommEndAddr = kEmbeddedEnd;
      gCommStartAddr = kReadStart;
      break;
    default:
      return false;
  }
  gCommAddr = gCommStartAddr - kBlockSize;
  gCommAbort = 0;
  EnsurePortAndTimer();
  SwitchWaitTimer(false);
  gCommStep = kStepNone;
  gSession.awaitingWriteAnswer = false;
  gSession.retryAnswerRun = 0;
  gSession.resumeAddr = -1;
  gSession.blocksWritten = false;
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
  const int32_t start = gCommMode == kCommWrite ? kWriteStart : kReadStart;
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
    case kStepLinkRequest:
      gCommStep = kStepIdent;
      if (gCommMode == kCommRead || gCommMode == kCommWrite) {
        // The bar starts again; the next counted block shows the true value.
        gCommPercent = 0;
        SetProgress(0);
      }
      SendIdentRequest();
      break;
    case kStepIdent:
      gCommStep = kStepPassWord;
      ReadPassWordBlock();
      break;
    case kStepPassWord:
      gCommStep = kStepTransfer;
      if (gCommMode == kCommRead) {
        if (TestDataOn() && gFactory.startReadTestData)
          gFactory.startReadTestData();
        else
          ContinueTransfer();
      } else if (gCommMode == kCommWrite) {
        if (TestDataOn() && gFactoryLink && gFactory.startReadTestData) {
          gCommStep = kStepTestRead;
          gFactory.startReadTestData();
        } else {
          ContinueTransfer();
        }
      } else {
        ReadNextBlock();
      }
      break;
    case kStepTransfer:
      if (gCommMode == kCommWrite && gFactoryLink) {
        // The factory part is over; the normal write starts with the programming request.
        ResetRetryCounters();
        gCommStep = kStepLinkRequest;
        WriteLink();
      } else {
        ContinueTransfer();
      }
      break;
    case kStepRestart:
      gCommStep = kStepLinkRequest;
      OpenLinkAgain();
      break;
    case kStepTestRead:
      gCommStep = kStepTestWrite;
      if (gFactory.startWriteTestData) gFactory.startWriteTestData();
      break;
    case kStepTestWrite:
      if (gFactory.testWriteDone && gFactory.testWriteDone()) {
        gSession.testDataPending = false;
        gCommStep = kStepTransfer;
        NextCommStep(-1);
      } else if (gFactory.writeTestDataBlock) {
        gFactory.writeTestDataBlock();
      }
      break;
    case kStepEnd:
      EndComm(true);
      break;
    default:
      break;
  }
}

void ReadNextBlock() {
  gCommAddr += kBlockSize;
  gSession.retryAnswerRun = 0;
  if (gCommAddr == kReadSecondPhase) InitReadSpeed(true);
  gCommAddr = GetNextCommAddress(gCommAddr);
  if (gCommAddr > gCommEndAddr) {
    EndCommLink();
    return;
  }
  if (gCommMode != kCommEmbedded) UpdateCommProgress();
  SendFrame(ReadBlockFrame(gCommAddr));
}

void WriteNextBlock() {
  gCommAddr = GetNextCommAddress(gCommAddr + kBlockSize);
  gSession.retryAnswerRun = 0;
  UpdateCommProgress();
  if (gCommAddr > kLastBlockAddress) {
    EndCommLink();
    return;
  }
  SendFrame(WriteBlockFrame(gCommAddr), true);
}

void EndCommLink() {
  gCommStep = kStepEnd;
  SendEndCommand();
}

void RestartCommLink() {
  gCommStep = kStepRestart;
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
  if (gSession.ending) return;
  gSession.ending = true;
  const int32_t mode = gCommMode;
  if (gWindow.closeProgress) gWindow.closeProgress();
  SwitchWaitTimer(false);
  ClosePortIfOpen();
  gSession.awaitingWriteAnswer = false;
  gSession.resumeAddr = -1;
  gSession.testDataPending = false;
  gCommAbort = 0;
  if (rOk) {
    if ((mode == kCommRead || mode == kCommWrite) && TestDataOn() && gFactory.commitTestData)
      gFactory.commitTestData();
    if (mode == kCommRead) {
      const std::string text = GetLangText(2004);
      ApplyRadioBandType();
      GetCommData();
      gFileUntitled = true;
      gDataFileName = "new.dat";
      CopyDataToImage();
      ReShowListByData();
      LinkMessage(text);
    } else if (mode == kCommWrite) {
      LinkMessage(GetLangText(2005));
    } else if (mode == kCommEmbedded) {
      GetCommDataByEMG();
      if (gWindow.showEmbeddedInfo) {
        DialogGuard guard;
        gWindow.showEmbeddedInfo();
      } else {
        LinkMessage(GetLangText(2004));
      }
    }
  } else {
    const int key = mode == kCommRead ? 2006 : (mode == kCommWrite ? 2007 : 2008);
    std::string text = GetLangText(key);
    // Blocks already written stay in the radio: it may now hold part of the new data.
    if (mode == kCommWrite && gSession.blocksWritten) text += "\r\n" + PartialWriteText();
    LinkMessage(text);
  }
  gSession.blocksWritten = false;
  gCommStep = kStepNone;
  gCommMode = kCommIdle;
  gSession.ending = false;
}

// ---- Senders ----

bool SendLinkFrame(const std::vector<uint8_t>& rBytes, int rEchoLen, int rThreshold,
                   bool rWriteFrame) {
  PortError error{PortFault::kNotOpen, ""};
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
    gSession.awaitingWriteAnswer = false;
    if (gCommStep == kStepEnd) {
      EndComm(true);  // every block is through; only the end command could not go out
    } else {
      ShowPortError(error);
      EndComm(false);
    }
    return false;
  }
  gSession.awaitingWriteAnswer = rWriteFrame;
  if (rWriteFrame) {
    gSession.lastWriteFrame = rBytes;
    gSession.blocksWritten = true;
  }
  SwitchWaitTimer(true);
  return true;
}

void WriteLink() { OpenLinkWith("PROGRAM", 0); }

void WriteFactoryLink() { OpenLinkWith(kFactoryRequestWord, -1); }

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
    // The port has closed itself. Inside a dialog of the link, the next send reports it; the
    // port search runs into its time-outs and moves on.
    if (gCommMode == kCommIdle || gCommMode == kCommPortSearch || gSession.dialogDepth > 0 ||
        gSession.ending)
      return;
    SwitchWaitTimer(false);
    ShowPortError({PortFault::kDeviceLost, ""});
    EndComm(false);
    return;
  }
  if (rCommEvent != kCommEvReceive || !gPort) return;
  std::vector<uint8_t> bytes = gPort->Input();
  if (gCommMode == kCommIdle || gSession.dialogDepth > 0 || gSession.ending) return;  // nothing awaits these bytes
  if (gCommMode == kCommPortSearch) {
    if (gFactory.searchReply) gFactory.searchReply(bytes);
    return;
  }
  HandleReply(bytes);
}

void LinkWaitTimerTick() {
  SwitchWaitTimer(false);
  if (gCommMode == kCommIdle || gSession.dialogDepth > 0 || gSession.ending) return;
  if (gCommMode == kCommPortSearch) {
    if (gFactory.searchTick) gFactory.searchTick();
    return;
  }
  if (gCommAbort) {
    gCommAbort = 0;
    EndComm(false);
    return;
  }
  switch (gCommStep) {
    case kStepLinkRequest:
      if (--gHandshakeRetries > 0)
        OpenLinkAgain();
      else
        AnswerLost();
      break;
    case kStepIdent:
      if (--gStep2Retries > 0)
        SendIdentRequest();
      else
        AnswerLost();
      break;
    case kStepPassWord:
      if (--gPassWordRetries > 0)
        ReadPassWordBlock();
      else
        AnswerLost();
      break;
    case kStepTransfer: {
      const int32_t offset = gCommAddr - gCommStartAddr;
      const int32_t index = offset < 0 ? -1 : offset / kBlockSize;
      if (index < 0 || index >= int32_t(gBlockRetries.size())) {
        EndComm(false);
      } else if (--gBlockRetries[size_t(index)] > 0) {
        if (gCommMode == kCommWrite) {
          ResendWriteBlock();
        } else {
          ResendReadBlock();
        }
      } else {
        AnswerLost();
      }
      break;
    }
    case kStepTestRead:
    case kStepTestWrite:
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
    case kStepRestart:
      if (AskRetry())
        RestartCommLink();
      else
        EndComm(false);
      break;
    case kStepEnd:
      EndComm(true);
      break;
    default:
      break;
  }
}

}  // namespace tq
