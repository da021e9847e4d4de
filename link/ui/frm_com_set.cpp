/*
 * Runs the serial-port dialog. The constructor fills the list from ListSerialPorts, selects
 * gComPort (or the first port) and starts a one-second timer; each tick rebuilds the list only
 * when the ports present differ from the items shown. PortID follows the selection through
 * SelectPort, Combo1_Click and the timer. OK reads the chosen item's number back into gComPort and
 * saves it to the ini file. Both done and the destructor stop the timer.
 */
#include "link/ui/frm_com_set.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "core/app_globals.h"
#include "core/ui/choice_dialog.h"
#include "core/ui/apply_language.h"
#include "core/ui/combo_helpers.h"
#include "core/ui/tab_order.h"
#include "core/ui/value_setters.h"
#include "link/link_settings.h"
#include "platform/ini_profile.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "platform/timer.h"

namespace tq {
namespace {
constexpr int kRefreshMs = 1000;

// Only the last segment of the device path is kept: "/dev/ttyUSB0" gives "ttyUSB0", and the item
// reads the name plus " (ttyUSB0)". A device without a slash stays whole.
QString ItemOf(const SerialPortEntry& rPort) {
  std::string device = rPort.device;
  const size_t slash = device.find_last_of('/');
  if (slash != std::string::npos) device = device.substr(slash + 1);
  return QString::fromStdString(rPort.name + " (" + device + ")");
}

QStringList ItemsOf(const std::vector<SerialPortEntry>& rPorts) {
  QStringList items;
  for (const SerialPortEntry& port : rPorts) items << ItemOf(port);
  return items;
}

QStringList ItemsShown(const QComboBox* rCombo) {
  QStringList items;
  for (int i = 0; i < rCombo->count(); ++i) items << rCombo->itemText(i);
  return items;
}
}  // namespace

int FillComPortList(QComboBox* rCombo) {
  // The blocker keeps the combo box from emitting signals while it is emptied and refilled, so no
  // selection handler runs on a half-built list.
  const QSignalBlocker quiet(rCombo);
  rCombo->clear();
  const std::vector<SerialPortEntry> ports = ListSerialPorts();
  rCombo->addItems(ItemsOf(ports));
  // This is the first port's number, not the selected one's. Callers only use it to tell an empty
  // list (below 1) from a filled one.
  return ports.empty() ? 0 : ports.front().number;
}

int PortNumberOfItem(const QString& rItem) {
  // For "COM33 (ttyUSB0)", mid(3) gives "33 (ttyUSB0)" and the first space-separated section gives
  // "33", which parses to 33. Text not starting with "COM", a non-number such as "COMx", or a
  // value of 0 or below gives 0.
  if (!rItem.startsWith("COM")) return 0;
  const QString digits = rItem.mid(3).section(' ', 0, 0);
  bool ok = false;
  const int number = digits.toInt(&ok);
  return ok && number > 0 ? number : 0;
}

FrmComSet::FrmComSet(QWidget* rParent) : QDialog(rParent) {
  setObjectName("FrmComSet");
  KeepReadingTabOrder(this);
  const ChoiceDialogControls controls = BuildChoiceDialog(this, 180);
  Label1 = controls.Label1;
  Combo1 = controls.Combo1;
  CommandOK = controls.CommandOK;
  CommandCancel = controls.CommandCancel;

  OnComboClick(Combo1, [this] { Combo1_Click(); });
  connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
  connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });
  ReShowComPortTimer = MakeTimer();
  if (ReShowComPortTimer) {
    ReShowComPortTimer->SetInterval(kRefreshMs);
    ReShowComPortTimer->SetCallback([this] { ReShowComPortTimer_Timer(); });
  }

  // Load: texts, the present ports, the configured one selected.
  ChangShowByLanguage();
  const int first = FillComPortList(Combo1);
  // With no port present, the selection is emptied and PortID is 0, so OK then stores 0 in
  // gComPort.
  if (first < 1) {
    PortID = 0;
    Combo1->setCurrentIndex(-1);
  } else {
    SelectPort(gComPort);
  }
  // The timer starts only after the first fill, so the first tick compares against a filled list.
  if (ReShowComPortTimer) ReShowComPortTimer->SetEnabled(true);
}

FrmComSet::~FrmComSet() {
  if (ReShowComPortTimer) ReShowComPortTimer->SetEnabled(false);
}

void FrmComSet::ChangShowByLanguage() {
  setWindowTitle(LangText(1401));
  Label1->setText(LangText(1402));
  SetOKCancelCaptions(this);
}

// Selects the item of rPort when the list holds it, else the first item.
void FrmComSet::SelectPort(int rPort) {
  // index stays 0 when no item matches, so an unknown port or port 0 selects the first item.
  // PortID is read back from the item shown, not copied from rPort.
  int index = 0;
  for (int i = 0; i < Combo1->count(); ++i)
    if (PortNumberOfItem(Combo1->itemText(i)) == rPort) {
      index = i;
      break;
    }
  SetComboIndex(Combo1, index);
  PortID = PortNumberOfItem(Combo1->currentText());
}

void FrmComSet::Combo1_Click() {
  PortID = Combo1->currentIndex() < 0 ? 0 : PortNumberOfItem(Combo1->currentText());
}

void FrmComSet::ReShowComPortTimer_Timer() {
  // The same ports as shown: the list stays as it is, so an open drop-down is not disturbed.
  if (Combo1->count() > 0 && ItemsOf(ListSerialPorts()) == ItemsShown(Combo1)) return;
  // PortID is saved before the refill, which empties the list. SelectPort then reselects that port
  // if it is still present, else the first one.
  const int keep = PortID;
  if (FillComPortList(Combo1) < 1) {
    PortID = 0;
    Combo1->setCurrentIndex(-1);
    return;
  }
  SelectPort(keep);
}

void FrmComSet::CommandOK_Click() {
  if (Combo1->currentIndex() < 0) {
    gComPort = 0;
  } else {
    const int number = PortNumberOfItem(Combo1->currentText());
    // An item whose number parses to 0 leaves both gComPort and the ini file unchanged.
    if (number > 0) {
      gComPort = number;
      WritePrivateProfileString("language", "comPort", std::to_string(number),
                                ProgramFile("\\language\\mysetup.ini"));
    }
  }
  accept();
}

void FrmComSet::CommandCancel_Click() { reject(); }

void FrmComSet::done(int rResult) {
  // Stopping here as well as in the destructor keeps a tick from refilling the list after OK or
  // Cancel while the dialog object still exists.
  if (ReShowComPortTimer) ReShowComPortTimer->SetEnabled(false);
  QDialog::done(rResult);
}

}  // namespace tq
