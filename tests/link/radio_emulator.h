#pragma once
// Plays the radio's side of the programming protocol on a pseudo-terminal, in a thread of its
// own: every command comes back as an echo ahead of the answer; "PROGRAM" is answered
// "VL" 06 (and so is the factory request), 02 with the identification record, "R" with the block of its 32 KB memory, a write
// frame with 06 (or 0A), "END" with 06. Knobs drop, delay or split answers and report another
// model, band, version, password or lock state. With pacing on, every byte it sends takes
// the time it takes on the wire at 9600 baud (10 bits a byte).
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tq::test {

class RadioEmulator {
 public:
  // What a command is, for the knobs that pick answers by kind.
  enum Kind { kProgram, kIdent, kRead, kWrite, kEnd, kFactory, kAnyKind };

  RadioEmulator();
  ~RadioEmulator();

  // The device path the program opens (the pty's slave side).
  const std::string& DevicePath() const { return mSlavePath; }

  // Starts and stops answering (the destructor stops it too).
  void Start();
  void Stop();
  // Closes the radio's end of the line: the program's port sees the device vanish.
  void Unplug();

  // The radio's answer to one whole command, knobs applied (used by the thread, and by
  // tests that play the radio on a fake port): the echo goes out unless dropEcho is set,
  // the reply unless it is dropped.
  struct Response {
    std::vector<uint8_t> reply;
    bool dropped = false;
    Kind kind = kAnyKind;
    int address = -1;
  };
  Response Respond(const std::vector<uint8_t>& rCommand);

  // The radio's memory; addresses 0x006C-0x006F hold its password. Lock this while the
  // emulator runs.
  std::array<uint8_t, 32768> memory{};
  std::mutex lock;

  // Identification record.
  std::string model = "TQ-406N";
  uint8_t band = 0;
  std::string version = "V200";
  uint8_t featureBits = 0;
  bool killed = false;
  bool stunned = false;
  void SetPassWord(const std::string& rText);  // 4 bytes at 0x006C, FF-filled

  // Knobs, read under lock.
  bool pacing = false;             // 9600-baud timing of every byte sent
  int dropCount = 0;               // answers of kind dropKind to leave out, first ones first
  Kind dropKind = kAnyKind;
  int dropAddress = -1;            // only answers to blocks of this address (-1: any)
  int garbleCount = 0;             // answers of dropKind (and dropAddress) to corrupt:
                                   // a block reply's first data byte, another's last byte
  int nakCount = 0;                // write frames to answer with 0A before accepting
  int delayMs = 0;                 // pause before every answer
  int splitAfter = 0;              // send each answer in two parts, this many bytes first
  int splitPauseMs = 20;
  bool dropEcho = false;           // answer without echo
  // Replaces the answer to a read of the given address (called under lock), for replies the
  // radio's memory cannot give: other lengths, other addresses.
  std::function<std::vector<uint8_t>(int rAddress, std::vector<uint8_t> rReply)> rewriteRead;

  // What happened, read under lock.
  struct Stats {
    int program = 0, ident = 0, reads = 0, writes = 0, ends = 0, naks = 0, factory = 0;
    int64_t bytesSent = 0;      // echo and answers
    int64_t bytesReceived = 0;  // commands
    std::vector<int> writtenAddresses;
    std::vector<std::string> commands;  // "PROGRAM", "IDENT", "R 0020", "W 0100", "END", "FACTORY"
    std::vector<std::vector<uint8_t>> writeFrames;  // every write frame as it arrived
  } stats;

  // Whether the radio still owes a port that has sent it rCommands commands and received
  // rBytes bytes of what it wrote: a command it has not finished with (answered, or left
  // unanswered), or bytes it wrote that have not arrived. A radio that is not running owes
  // nothing. The counts run for the emulator's whole life; a reset of stats leaves them alone.
  bool Owes(int64_t rCommands, int64_t rBytes) const;
  // Every byte it has written to the line so far.
  int64_t BytesWritten() const { return mBytesWritten; }

 private:
  void Run();
  void Handle(std::vector<uint8_t>& rPending);
  void Answer(const std::vector<uint8_t>& rEcho, const Response& rResponse);
  void Send(const std::vector<uint8_t>& rBytes, bool rAfterPause);
  std::vector<uint8_t> IdentRecord();

  int mMaster = -1;
  int mSlaveKeep = -1;  // keeps the line alive while the program has it closed
  std::string mSlavePath;
  std::thread mThread;
  std::atomic<bool> mRunning{false};
  std::atomic<int64_t> mCommandsDone{0};  // commands answered or left unanswered
  std::atomic<int64_t> mBytesWritten{0};  // every byte written to the line
  std::chrono::steady_clock::time_point mLineFree;  // when the last paced byte has left
};

}  // namespace tq::test
