#pragma once
// The progress dialog of a Program Read or Write. Loading it starts the link; it shows the
// percentage the link reports; its Cancel asks the link to stop, and the link closes it when
// the exchange ends. It has no close box: the user leaves it through Cancel or the end; a
// close box a window manager adds all the same works as Cancel.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tq {

class FrmProgress : public QDialog {
  Q_OBJECT
 public:
  // rStartLink false builds the dialog without sending anything (pictures, tests).
  explicit FrmProgress(QWidget* rParent = nullptr, bool rStartLink = true);
  ~FrmProgress() override;

  // The dialog open at the moment, if any.
  static FrmProgress* Current();

  void SetProgressValue(int rValue);
  void Command1_Click();
  // The link's end of the exchange; a dialog closed before it was shown is never shown.
  void CloseByLink();
  bool ClosedByLink() const { return mClosed; }
  void reject() override;  // Esc: the same as Cancel; the dialog stays open

  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* rEvent) override;

 private:
  void ChangShowByLanguage();
  bool mClosed = false;
};

}  // namespace tq
