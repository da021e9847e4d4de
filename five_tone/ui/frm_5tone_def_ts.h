#pragma once
// The user tone table: the sixteen digit frequencies of the user standard, typed in hertz
// and kept in gSignalEdit in 0.1 Hz. OK writes them into the edit copy; Cancel and the close
// box leave it as it was.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

class Frm5ToneDefTS : public QDialog {
  Q_OBJECT
 public:
  explicit Frm5ToneDefTS(QWidget* rParent = nullptr);

  void Text1_LostFocus(int rIndex);
  void CommandOK_Click();
  void CommandCancel_Click();

  std::array<QLineEdit*, 16> Text1{};  // digits 0..7 left column, 8..F right column
  std::array<QLabel*, 16> Label1{};
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 private:
  void SetDefToneCaption();
  void ShowDefTones();
};

}  // namespace tq
