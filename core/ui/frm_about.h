#pragma once
// The about dialog: title, version, two texts of the language file, and a button that starts
// the system's information viewer when one is installed.
#include <QDialog>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

namespace tq {

class frmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit frmAbout(QWidget* rParent = nullptr);

  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblDisclaimer = nullptr;
  QLabel* picIcon = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdSysInfo = nullptr;

  void cmdOK_Click();
  void cmdSysInfo_Click();
};

// The program version as "major.minor.revision".
std::string ProgramVersionText();

// Starts the system information viewer without waiting; shows "此时系统信息不可用" when
// there is none or it cannot be started.
void StartSysInfo();

// The system information viewer of this system: the first of a fixed list of known viewers
// found on the search path, or "" when none is installed.
std::string FindSysInfoViewer();

// Hooks in place of the viewer lookup and the starting of a program; empty ones use the
// system's (tests install their own).
void SetSysInfoHooks(std::function<std::string()> rFind, std::function<bool(const std::string&)> rStart);

}  // namespace tq
