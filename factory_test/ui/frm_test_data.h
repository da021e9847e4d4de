#pragma once
// The test-data dialog of the factory mode: the 32 test bytes, each in a box of two
// hexadecimal digits with its label, Load and Save of test-data files (".ted"), OK and
// Cancel. It edits a copy of gTestData; OK copies it back.
#include <QDialog>

#include <array>

#include "core/factory_data.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

// Help topic of the dialog (F1).
inline constexpr int kTestDataHelpContext = 900;

class FrmTestData : public QDialog {
  Q_OBJECT
 public:
  explicit FrmTestData(QWidget* rParent = nullptr);

  void Command1_Click(int rIndex);  // 0 Load, 1 Save
  void CommandOK_Click();
  void CommandCancel_Click();

  std::array<QLineEdit*, kTestDataSize> Text1{};
  std::array<QLabel*, kTestDataSize> Label1{};
  QGroupBox* Frame1 = nullptr;
  std::array<QPushButton*, 2> Command1{};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

  // The dialog's copy of the test bytes.
  const TestBytes& Copy() const { return mCopy; }

 private:
  void InitTestDataCaptions();
  void ShowTestData();
  // Reads the boxes into the copy in order; stops at a box without a digit, focuses it and
  // gives false.
  bool ReadTestDataBoxes();

  TestBytes mCopy{};
};

}  // namespace tq
