#pragma once
// The link's reply timer over the radio emulator's pseudo-terminal, made steady at any speed.
// The link takes an answer for lost when its 300 ms timer runs out first; over a real line of
// real time a loaded machine may hold an answer the radio gave past that, and a test would see
// a time-out the radio never made. Here the timer runs as the link sets it, but its tick waits
// while the radio still owes the port something: a command it has not finished with, or bytes
// it wrote that the port has not received. An answer the radio leaves out, or one the link
// refuses, runs out as on the radio; one on its way always arrives first.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "link/radio_emulator.h"
#include "platform/timer.h"
#include "platform/ui/serial_port_qt.h"

namespace tq::test {

// The Qt serial port, counting the commands it sends and the bytes it receives (taken, still
// buffered or cleared), so a reply timer can tell what the radio still owes it.
class CountingPort : public SerialPortQt {
 public:
  // The bytes the radio on the port opened with a number has written to it so far.
  using WrittenTo = std::function<int64_t(int rPortNumber)>;
  explicit CountingPort(WrittenTo rWrittenTo) : mWrittenTo(std::move(rWrittenTo)) {}

  struct Counts {
    int64_t commands = 0;
    int64_t bytes = 0;
  };
  static constexpr int kAnyPort = -1;
  // What went over the line while the port was open with rPortNumber (kAnyPort: any).
  Counts Of(int rPortNumber) const {
    Counts counts;
    for (const auto& [number, line] : mLines)
      if (rPortNumber == kAnyPort || number == rPortNumber) {
        counts.commands += line.commands;
        counts.bytes += line.bytes;
      }
    if (IsOpen() && (rPortNumber == kAnyPort || CommPort() == rPortNumber)) counts.bytes += InBufferCount();
    return counts;
  }
  // Whether rRadio, on the port opened with rPortNumber, still owes the port an answer.
  bool Owed(const RadioEmulator& rRadio, int rPortNumber = kAnyPort) const {
    const Counts counts = Of(rPortNumber);
    return rRadio.Owes(counts.commands, counts.bytes);
  }

  bool Output(const std::vector<uint8_t>& rBytes, PortError& rError) override {
    if (!SerialPortQt::Output(rBytes, rError)) return false;
    ++Line().commands;
    return true;
  }
  std::vector<uint8_t> Input() override {
    std::vector<uint8_t> bytes = SerialPortQt::Input();
    Line().bytes += int64_t(bytes.size());
    return bytes;
  }
  // A flush drops what the radio wrote and the port has not taken, which then never arrives:
  // all the radio has written to the port so far counts as received, so it owes nothing of it.
  // (Read after the flush, so that a byte written in between is counted twice rather than owed
  // for good.)
  void ClearInput() override {
    SerialPortQt::ClearInput();
    Line().bytes = std::max(Line().bytes, mWrittenTo(CommPort()));
  }
  void Close() override {
    Line().bytes += InBufferCount();
    SerialPortQt::Close();
  }

 private:
  Counts& Line() {
    for (auto& [number, line] : mLines)
      if (number == CommPort()) return line;
    return mLines.emplace_back(CommPort(), Counts{}).second;
  }
  WrittenTo mWrittenTo;
  std::vector<std::pair<int, Counts>> mLines;
};

// The reply timer the link gets: a timer of the run's kind that expires at the interval the
// link sets, unless rAnswerOwed holds then; the tick then waits until it no longer holds, or
// for kLongestWait, which only ends a test that would otherwise hang.
class AnswerWaitTimer : public Timer {
 public:
  static constexpr auto kLongestWait = std::chrono::seconds(30);

  explicit AnswerWaitTimer(std::function<bool()> rAnswerOwed)
      : mAnswerOwed(std::move(rAnswerOwed)), mTimer(MakeTimer()), mLook(MakeTimer()) {
    mTimer->SetCallback([this] { Expired(); });
    mLook->SetInterval(5);
    mLook->SetCallback([this] { LookAgain(); });
  }
  void SetInterval(int rMilliseconds) override { mTimer->SetInterval(rMilliseconds); }
  int Interval() const override { return mTimer->Interval(); }
  void SetEnabled(bool rEnabled) override {
    mLook->SetEnabled(false);
    mTimer->SetEnabled(rEnabled);
  }
  bool Enabled() const override { return mTimer->Enabled() || mLook->Enabled(); }

 private:
  void Expired() {
    if (!mAnswerOwed()) {
      Fire();
      return;
    }
    mTimer->SetEnabled(false);
    mHeldSince = std::chrono::steady_clock::now();
    mLook->SetEnabled(true);
  }
  void LookAgain() {
    if (mAnswerOwed() && std::chrono::steady_clock::now() - mHeldSince < kLongestWait) return;
    mLook->SetEnabled(false);
    mTimer->SetEnabled(true);  // running on, as it would have without the wait
    Fire();
  }

  std::function<bool()> mAnswerOwed;
  std::unique_ptr<Timer> mTimer;
  std::unique_ptr<Timer> mLook;
  std::chrono::steady_clock::time_point mHeldSince;
};

}  // namespace tq::test
