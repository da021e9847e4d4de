#pragma once
// The embedded-information view: the factory and dealer information read from the radio,
// read-only. The link opens it at the end of the embedded-information read; the printout
// loads it without showing it and reads its labels and boxes by name and index.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tq {

class FrmEMG : public QDialog {
  Q_OBJECT
 public:
  explicit FrmEMG(QWidget* rParent = nullptr);

  // Fills every box and list from the embedded-information fields and the model name.
  void ShowByData();
  void CommandClose_Click();

  // Label2 with Text1[0] (area code), Label1[2] with Combo1[1] (band) and CommandHelp are
  // hidden but filled like the others. Label1[6] and Label1[7] together label Text1[4], the
  // multi-line maintenance reason. Every box is a plain-text box (toPlainText), disabled.
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 14> Label1{};
  std::array<QPlainTextEdit*, 12> Text1{};
  std::array<QComboBox*, 2> Combo1{};
  QGroupBox* Frame1 = nullptr;
  QPushButton* CommandClose = nullptr;
  QPushButton* CommandHelp = nullptr;

 private:
  void InitEmgCaptions();
};

}  // namespace tq
