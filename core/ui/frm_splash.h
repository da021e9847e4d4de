#pragma once
// The splash window: the start picture of the current language, then the main window after
// 2000 ms or at once when the picture is clicked.
#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QTimer;

namespace tq {

class Timer;

class frmSplash : public QDialog {
  Q_OBJECT
 public:
  // rOpenMainWindow shows the main window; it runs once, on the timer or a click.
  explicit frmSplash(std::function<void()> rOpenMainWindow, QWidget* rParent = nullptr);
  ~frmSplash() override;

  QLabel* picLogo = nullptr;
  bool HasPicture() const { return mHasPicture; }
  bool TimerEnabled() const;

  void picLogo_Click();
  void Timer1_Timer();

  // "\StartE.jpg" for English, "\StartC.jpg" for Chinese.
  static std::string PicturePath(int rLanguage);

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override;
  void keyPressEvent(QKeyEvent* rEvent) override;

 private:
  void OpenMainWindow();

  std::function<void()> mOpenMainWindow;
  std::unique_ptr<Timer> mTimer1;   // from the installed timer factory
  QTimer* mFallbackTimer = nullptr; // when no factory is installed
  bool mHasPicture = false;
  bool mDone = false;
};

}  // namespace tq
