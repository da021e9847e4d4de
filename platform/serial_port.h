#pragma once
// A serial port as the radio link drives it: a port number and a settings string
// ("9600,N,8,1"), handshaking, open and close, a receive threshold that raises the receive
// event once that many bytes are buffered, clearing of both buffers, writing, reading
// everything buffered, and an error event. The program makes it on the Qt serial port
// (platform/ui); tests make a fake one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tq {

// Events raised through the port's OnComm callback.
enum CommEventCode : int {
  kCommEvReceive = 2,         // RThreshold bytes (or more) are in the input buffer
  kCommEventDeviceLost = 1010, // the device failed or vanished; the port has been closed
};

struct PortSettings {
  int baud = 9600;
  char parity = 'N';  // N, E, O, M or S
  int dataBits = 8;
  int stopBits = 1;   // 1 or 2
};

// Why a port could not be opened or written. The port layer names the kind of fault; the
// link turns it into a sentence of the chosen language that names the port.
enum class PortFault {
  kNone,
  kNotPresent,    // no such port on this system
  kAccessDenied,  // the user may not use the device
  kInUse,         // another program holds the port
  kNotOpen,       // written while the port is closed
  kDeviceLost,    // the device failed or went away while the port was open
  kSystem,        // anything else: systemText holds the system's own words
};

struct PortError {
  PortFault fault = PortFault::kNone;
  std::string systemText;  // the system's description of the fault, when it gave one
};

// Reads a settings string such as "9600,N,8,1"; nothing when it is malformed.
std::optional<PortSettings> ParsePortSettings(const std::string& rText);

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  void SetCommPort(int rPort) { mCommPort = rPort; }
  int CommPort() const { return mCommPort; }
  void SetSettings(const std::string& rSettings) { mSettings = rSettings; }
  const std::string& Settings() const { return mSettings; }
  void SetHandshaking(int rMode) { mHandshaking = rMode; }  // 0 none, 1 XON/XOFF, 2 RTS/CTS
  int Handshaking() const { return mHandshaking; }

  // Opens port CommPort() with Settings(); on failure the port stays closed and rError
  // says why.
  virtual bool Open(PortError& rError) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // The receive event fires when at least this many bytes are buffered; 0 switches it off.
  virtual void SetRThreshold(int rBytes) = 0;
  virtual int RThreshold() const = 0;

  virtual void ClearInput() = 0;
  virtual void ClearOutput() = 0;
  virtual int InBufferCount() const = 0;

  // Writes the bytes; false (with rError) when the port is closed or the write fails.
  virtual bool Output(const std::vector<uint8_t>& rBytes, PortError& rError) = 0;
  // Takes every byte in the input buffer.
  virtual std::vector<uint8_t> Input() = 0;

  void SetOnComm(std::function<void(int rEvent)> rHandler) { mOnComm = std::move(rHandler); }
  int CommEvent() const { return mCommEvent; }

 protected:
  void RaiseEvent(int rEvent) {
    mCommEvent = rEvent;
    if (mOnComm) mOnComm(rEvent);
  }

 private:
  int mCommPort = 1;
  std::string mSettings = "9600,N,8,1";
  int mHandshaking = 0;
  int mCommEvent = 0;
  std::function<void(int)> mOnComm;
};

// Makes serial ports of the kind installed for this run (the Qt serial port in the program).
using SerialPortFactory = std::function<std::unique_ptr<SerialPort>()>;
void SetSerialPortFactory(SerialPortFactory rFactory);
std::unique_ptr<SerialPort> MakeSerialPort();

}  // namespace tq
