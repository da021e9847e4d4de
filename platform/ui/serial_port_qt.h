#pragma once
// The serial port on QSerialPort. Port number n opens the device that the port list names
// for "COM" + n. Received bytes are gathered into the port's own input buffer; the receive
// event fires once RThreshold bytes are there. A device that fails or vanishes closes the
// port and raises the device-lost event once.
#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include "platform/serial_port.h"

namespace tq {

class SerialPortQt : public QObject, public SerialPort {
  Q_OBJECT
 public:
  SerialPortQt();
  ~SerialPortQt() override;

  bool Open(PortError& rError) override;
  void Close() override;
  bool IsOpen() const override;
  void SetRThreshold(int rBytes) override;
  int RThreshold() const override { return mThreshold; }
  void ClearInput() override;
  void ClearOutput() override;
  int InBufferCount() const override { return int(mInput.size()); }
  bool Output(const std::vector<uint8_t>& rBytes, PortError& rError) override;
  std::vector<uint8_t> Input() override;

 private:
  void OnReadyRead();
  void OnError(QSerialPort::SerialPortError rError);
  void CheckThreshold();

  QSerialPort mPort;
  QByteArray mInput;
  int mThreshold = 0;
  bool mLostReported = false;
};

// The kind of fault behind a failed open: Qt names a port held by another program and a
// device the user may not open both a permission error; whether the device itself may be
// read and written tells them apart.
PortFault FaultOfOpenError(QSerialPort::SerialPortError rError, bool rDeviceAccessible);

// Makes MakeSerialPort() give Qt serial ports.
void InstallQtSerialPorts();

}  // namespace tq
