#pragma once
// The link session: one exchange with the radio at a time (Program Read, Program Write or
// the embedded-information read), a state machine driven by the serial port's receive event,
// the 300 ms reply timer and the progress dialog's Cancel button, all on the one UI thread.
//
// The owner of the reply timer (the main window's WaitTimer) hands it over with AttachLink
// and routes its tick to LinkWaitTimerTick; a serial port may be handed over the same way,
// with its events routed to LinkOnComm. Whatever is not handed over, the link makes on
// first use (MakeSerialPort, MakeTimer) and routes itself.
// The dialogs of the exchange are reached through LinkWindow hooks, which the dialogs
// (link/ui) install in the program and tests replace.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "link/link_state.h"

namespace tq {

class SerialPort;
class Timer;

// Link state owned by the session (the rest lives in link/link_state.h).
extern int32_t gCommStartAddr;     // first block address of the transfer
extern int32_t gCommEndAddr;       // last address the transfer may ask for
extern int16_t gHandshakeRetries;  // sends left for the programming request
extern int16_t gStep2Retries;      // sends left for the identification request
extern int16_t gPassWordRetries;   // sends left for the password block
extern std::vector<int16_t> gBlockRetries;  // sends left per block of the transfer
extern int16_t gCommAbort;         // -1 after the progress dialog's Cancel
extern int16_t gPassWordEntered;   // 0 when the password dialog opens, -1 after its OK

// Reply timer interval.
inline constexpr int kWaitTimerMs = 300;
// 0A answers in a row to one write frame after which the exchange ends as failed.
inline constexpr int kMaxRetryAnswers = 10;

// What the link needs of windows. Every hook may be empty.
struct LinkWindow {
  std::function<void()> showProgress;        // FrmProgress, modal; returns when it is closed
  std::function<void()> closeProgress;       // closes FrmProgress
  std::function<bool()> progressVisible;
  std::function<void(int rPercent)> setProgressValue;
  std::function<void()> showPassWord;        // FrmPassWord, modal
  std::function<void()> showEmbeddedInfo;    // FrmEMG, modal
  std::function<void()> saveDataFile;        // the main window's File Save
  // The port search hands the link back: FrmProgress takes the caption and hides its Cancel.
  std::function<void(const std::string& rCaption)> progressAfterSearch;
};
// Installs the hooks; returns the ones they replace.
LinkWindow SetLinkWindow(LinkWindow rWindow);
const LinkWindow& CurrentLinkWindow();

// The factory test-data exchange plugs in here; it takes part while gTestDataOn is set.
struct FactoryLink {
  std::function<void()> sendFactoryRequest;
  std::function<bool(std::span<const uint8_t>)> isTestDataReply;
  std::function<void(std::span<const uint8_t>)> storeTestDataReply;  // in a read
  std::function<void(std::span<const uint8_t>)> storeTestDataHead;   // in a factory write
  std::function<void()> startReadTestData;
  std::function<void()> readTestDataBlock;
  std::function<void()> startWriteTestData;
  std::function<void()> writeTestDataBlock;
  std::function<bool()> testWriteDone;                       // gTestWriteDone set
  // At the successful end of a factory read or write: the test bytes of the exchange become
  // the live ones (a failed exchange changes nothing).
  std::function<void()> commitTestData;
  // The serial port search (gCommMode kCommPortSearch) gets every received frame and tick.
  std::function<void(std::span<const uint8_t>)> searchReply;
  std::function<void()> searchTick;
};
FactoryLink SetFactoryLink(FactoryLink rFactory);

// The main window's serial control and reply timer. The link sets the timer's interval and
// switches it; the owner routes the port's receive event to LinkOnComm and the timer's tick
// to LinkWaitTimerTick.
void AttachLink(SerialPort* rPort, Timer* rWaitTimer);
// The link's port and reply timer (made on first use when none was handed over), for the
// port search, which drives them itself.
SerialPort* LinkPort();
Timer* LinkWaitTimer();

// The three commands that start an exchange. Each refuses to start while one runs.
void ProgramRead();           // Program Read
void ProgramWrite();          // Program Write
void ReadRMGDataFromRadio();  // embedded-information read
bool IsLinkBusy();

// Event handlers.
void LinkOnComm(int rCommEvent);  // the serial port's event
void LinkWaitTimerTick();         // the reply timer's tick
void RequestLinkAbort();          // the progress dialog's Cancel
void StartLinkFromProgress();     // the progress dialog's loading sends the first command

// Engine operations.
bool InitComm();
void ResetRetryCounters();
void NextCommStep(int rStep);
void ReadNextBlock();
void WriteNextBlock();
void EndCommLink();
void RestartCommLink();
void UpdateCommProgress();
void EndComm(bool rOk);

// Senders: each clears both buffers, sets gEchoLen and the receive threshold, writes its
// frame and switches the reply timer on.
void WriteLink();
// The factory request in place of "PROGRAM": the link opens for the test-data exchange
// (gFactoryLink set).
void WriteFactoryLink();
void SendIdentRequest();
void ReadPassWordBlock();
void ResendReadBlock();
void ResendWriteBlock();
void SendEndCommand();
// Sends any frame the same way (the factory test-data exchange uses it); rWriteFrame marks
// a frame whose 0A answer asks for it again. False when the port failed; the exchange has
// then been ended.
bool SendLinkFrame(const std::vector<uint8_t>& rBytes, int rEchoLen, int rThreshold,
                   bool rWriteFrame = false);

}  // namespace tq
