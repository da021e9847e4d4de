/*
 * Drives a serial port through QSerialPort for the program's SerialPort interface. Open reads the
 * port settings and device name, configures the port and maps open failures to PortFault kinds.
 * Incoming bytes are moved from Qt into mInput on each readyRead, where Input and InBufferCount
 * see them and CheckThreshold raises the receive event. Fatal device errors close the port and
 * raise the device-lost event once per open.
 */
#include "platform/ui/serial_port_qt.h"

#include <unistd.h>

#include "platform/port_list.h"

namespace tq {
namespace {

QSerialPort::Parity ParityOf(char rParity) {
  switch (rParity) {
    // Any other letter, such as 'N', gives no parity.
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
  }
}

QSerialPort::FlowControl FlowOf(int rHandshaking) {
  switch (rHandshaking) {
    case 1: return QSerialPort::SoftwareControl;
    // Handshaking 2 and 3 both map to hardware flow control; 0 and unknown values give none.
    case 2:
    case 3: return QSerialPort::HardwareControl;
    default: return QSerialPort::NoFlowControl;
  }
}

}  // namespace

PortFault FaultOfOpenError(QSerialPort::SerialPortError rError, bool rDeviceAccessible) {
  switch (rError) {
    case QSerialPort::DeviceNotFoundError: return PortFault::kNotPresent;
    case QSerialPort::PermissionError: return rDeviceAccessible ? PortFault::kInUse : PortFault::kAccessDenied;
    default: return PortFault::kSystem;
  }
}

SerialPortQt::SerialPortQt() {
  // These connections feed mInput and device-loss handling; they are the only way bytes arrive
  // between calls to Input.
  connect(&mPort, &QSerialPort::readyRead, this, [this] { OnReadyRead(); });
  connect(&mPort, &QSerialPort::errorOccurred, this,
          [this](QSerialPort::SerialPortError rError) { OnError(rError); });
}

SerialPortQt::~SerialPortQt() {
  // Disconnected first so that no signal from the port reaches this object's handlers while it is
  // being destroyed.
  mPort.disconnect(this);
  if (mPort.isOpen()) mPort.close();
}

bool SerialPortQt::Open(PortError& rError) {
  if (mPort.isOpen()) {
    rError = {PortFault::kSystem, "The port is already open."};
    return false;
  }
  std::optional<PortSettings> settings = ParsePortSettings(Settings());
  if (!settings) {
    rError = {PortFault::kSystem, "Invalid port settings \"" + Settings() + "\"."};
    return false;
  }
  std::string device = DeviceOfPort(CommPort());
  if (device.empty()) {
    // An empty device name means the port list names no device for this port number.
    rError = {PortFault::kNotPresent, ""};
    return false;
  }
  mPort.setPortName(QString::fromStdString(device));
  mPort.setBaudRate(settings->baud);
  mPort.setParity(ParityOf(settings->parity));
  mPort.setDataBits(static_cast<QSerialPort::DataBits>(settings->dataBits));
  mPort.setStopBits(settings->stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  mPort.setFlowControl(FlowOf(Handshaking()));
  // Bytes left from an earlier session must not appear in the new one.
  mInput.clear();
  if (!mPort.open(QIODevice::ReadWrite)) {
    // Qt reports a port another program holds and a device the user may not open alike;
    // the device's own access rights tell them apart.
    const bool accessible = ::access(device.c_str(), R_OK | W_OK) == 0;
    rError = {FaultOfOpenError(mPort.error(), accessible), mPort.errorString().toStdString()};
    // Cleared so a later error check does not see this stale open failure.
    mPort.clearError();
    return false;
  }
  // Reset on each successful open, so a device lost again after reopening is reported again.
  mLostReported = false;
  return true;
}

void SerialPortQt::Close() {
  if (mPort.isOpen()) mPort.close();
  mInput.clear();
}

bool SerialPortQt::IsOpen() const { return mPort.isOpen(); }

// A negative count becomes 0, and 0 turns the receive event off in CheckThreshold.
void SerialPortQt::SetRThreshold(int rBytes) { mThreshold = rBytes < 0 ? 0 : rBytes; }

void SerialPortQt::ClearInput() {
  if (mPort.isOpen()) {
    mPort.clear(QSerialPort::Input);
    mPort.readAll();  // bytes Qt had already taken from the device
  }
  mInput.clear();
}

void SerialPortQt::ClearOutput() {
  if (mPort.isOpen()) mPort.clear(QSerialPort::Output);
}

bool SerialPortQt::Output(const std::vector<uint8_t>& rBytes, PortError& rError) {
  if (!mPort.isOpen()) {
    rError = {PortFault::kNotOpen, ""};
    return false;
  }
  QByteArray data(reinterpret_cast<const char*>(rBytes.data()), qsizetype(rBytes.size()));
  // A partial write counts as a failure, as does -1.
  if (mPort.write(data) != data.size()) {
    rError = {PortFault::kSystem, mPort.errorString().toStdString()};
    return false;
  }
  mPort.flush();  // hand the bytes to the device now rather than at the next event-loop turn
  return true;
}

std::vector<uint8_t> SerialPortQt::Input() {
  // Bytes Qt holds whose readyRead has not yet been handled are taken too, so nothing received is
  // left behind.
  if (mPort.isOpen()) mInput.append(mPort.readAll());
  std::vector<uint8_t> bytes(mInput.begin(), mInput.end());
  mInput.clear();
  return bytes;
}

void SerialPortQt::OnReadyRead() {
  mInput.append(mPort.readAll());
  CheckThreshold();
}

void SerialPortQt::CheckThreshold() {
  // Fires on every readyRead while the buffer holds at least the threshold, until Input drains it.
  if (mThreshold > 0 && mInput.size() >= mThreshold) RaiseEvent(kCommEvReceive);
}

void SerialPortQt::OnError(QSerialPort::SerialPortError rError) {
  switch (rError) {
    case QSerialPort::NoError:
    case QSerialPort::TimeoutError:
    case QSerialPort::NotOpenError:
    case QSerialPort::OpenError:
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::UnsupportedOperationError:
      return;  // reported by the call that caused it, or harmless
    default:
      break;
  }
  // An error on a port already closed, e.g. a second error from the same loss, is ignored.
  if (!mPort.isOpen()) return;
  // The device failed or went away: stop listening to it so that it cannot flood us with
  // errors, and tell the owner once.
  mPort.close();
  mInput.clear();
  if (mLostReported) return;
  mLostReported = true;
  RaiseEvent(kCommEventDeviceLost);
}

void InstallQtSerialPorts() {
  SetSerialPortFactory([] { return std::make_unique<SerialPortQt>(); });
}

}  // namespace tq
