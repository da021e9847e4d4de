#pragma once
// A serial port for state-machine tests: it records every write and lets the test deliver
// bytes, raising the receive event as the real port does once RThreshold bytes are buffered.
#include <string>
#include <vector>

#include "platform/serial_port.h"

namespace tq::test {

class FakePort : public SerialPort {
 public:
  bool Open(PortError& rError) override {
    if (failOpen) {
      rError = openFault;
      return false;
    }
    ++opens;
    mOpen = true;
    return true;
  }
  void Close() override {
    if (mOpen) ++closes;
    mOpen = false;
    mInput.clear();
  }
  bool IsOpen() const override { return mOpen; }
  void SetRThreshold(int rBytes) override { mThreshold = rBytes; }
  int RThreshold() const override { return mThreshold; }
  void ClearInput() override { mInput.clear(); }
  void ClearOutput() override {}
  int InBufferCount() const override { return int(mInput.size()); }
  bool Output(const std::vector<uint8_t>& rBytes, PortError& rError) override {
    if (!mOpen) {
      rError = {PortFault::kNotOpen, ""};
      return false;
    }
    if (failWrite) {
      rError = {PortFault::kSystem, "write failed"};
      return false;
    }
    sent.push_back(rBytes);
    return true;
  }
  std::vector<uint8_t> Input() override {
    std::vector<uint8_t> bytes;
    bytes.swap(mInput);
    return bytes;
  }

  // The radio's side: bytes arrive (echo of the last command first when rEcho is set).
  void Deliver(const std::vector<uint8_t>& rBytes, bool rEcho = true) {
    if (!mOpen) return;
    if (rEcho && !sent.empty()) mInput.insert(mInput.end(), sent.back().begin(), sent.back().end());
    mInput.insert(mInput.end(), rBytes.begin(), rBytes.end());
    if (mThreshold > 0 && int(mInput.size()) >= mThreshold) RaiseEvent(kCommEvReceive);
  }
  void LoseDevice() {
    mOpen = false;
    mInput.clear();
    RaiseEvent(kCommEventDeviceLost);
  }

  std::vector<std::vector<uint8_t>> sent;
  bool failOpen = false;
  PortError openFault{PortFault::kInUse, "busy"};  // why an open fails while failOpen is set
  bool failWrite = false;
  int opens = 0;
  int closes = 0;

 private:
  bool mOpen = false;
  int mThreshold = 0;
  std::vector<uint8_t> mInput;
};

}  // namespace tq::test
