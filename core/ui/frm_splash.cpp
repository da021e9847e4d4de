#include "core/ui/frm_splash.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>
#include <vector>

#include "core/app_globals.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/timer.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

constexpr int kSplashMilliseconds = 2000;
// Ours are some 15 KB; a file larger than this is no splash picture.
constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;

// The picture from a regular file of at most kMaxPictureBytes, read without ever waiting (a
// FIFO there would hold up the start); null for anything else.
QPixmap LoadPicture(const std::string& rPath) {
  std::vector<uint8_t> bytes;
  std::string error;
  QPixmap picture;
  if (ReadFileStart(rPath, kMaxPictureBytes + 1, bytes, error) && bytes.size() <= kMaxPictureBytes)
    picture.loadFromData(bytes.data(), uint(bytes.size()));
  return picture;
}

}  // namespace

std::string frmSplash::PicturePath(int rLanguage) {
  return ProgramFile(rLanguage == 2 ? "\\StartC.jpg" : "\\StartE.jpg");
}

frmSplash::frmSplash(std::function<void()> rOpenMainWindow, QWidget* rParent)
    : QDialog(rParent, Qt::SplashScreen | Qt::FramelessWindowHint),
      mOpenMainWindow(std::move(rOpenMainWindow)) {
  setObjectName("frmSplash");
  setWindowTitle(kAppTitle);
  setAttribute(Qt::WA_DeleteOnClose, false);
  picLogo = new QLabel(this);
  picLogo->setObjectName("picLogo");
  picLogo->setAlignment(Qt::AlignCenter);
  picLogo->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picLogo);

  // A missing or unreadable picture leaves a plain window with the title, not a failure.
  QPixmap picture = LoadPicture(PicturePath(gLanguage));
  mHasPicture = !picture.isNull();
  if (mHasPicture) {
    picLogo->setPixmap(picture);
    setFixedSize(picture.size());
  } else {
    picLogo->setText(kAppTitle);
    QFont font = picLogo->font();
    font.setPointSize(20);
    font.setBold(true);
    picLogo->setFont(font);
    picLogo->setStyleSheet("background: #1f3b5c; color: white;");
    setFixedSize(420, 240);
  }

  mTimer1 = MakeTimer();
  if (mTimer1) {
    mTimer1->SetCallback([this] { Timer1_Timer(); });
    mTimer1->SetInterval(kSplashMilliseconds);
    mTimer1->SetEnabled(true);
  } else {
    mFallbackTimer = new QTimer(this);
    mFallbackTimer->setInterval(kSplashMilliseconds);
    connect(mFallbackTimer, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    mFallbackTimer->start();
  }
}

frmSplash::~frmSplash() = default;

bool frmSplash::TimerEnabled() const {
  return mTimer1 ? mTimer1->Enabled() : mFallbackTimer->isActive();
}

bool frmSplash::eventFilter(QObject* rWatched, QEvent* rEvent) {
  if (rWatched == picLogo && rEvent->type() == QEvent::MouseButtonRelease) {
    picLogo_Click();
    return true;
  }
  return QDialog::eventFilter(rWatched, rEvent);
}

// The splash has nothing to cancel: Escape would close it before the main window opens and
// so end the program.
void frmSplash::keyPressEvent(QKeyEvent* rEvent) {
  if (rEvent->key() == Qt::Key_Escape) {
    rEvent->accept();
    return;
  }
  QDialog::keyPressEvent(rEvent);
}

void frmSplash::picLogo_Click() { OpenMainWindow(); }

void frmSplash::Timer1_Timer() { OpenMainWindow(); }

void frmSplash::OpenMainWindow() {
  if (mDone) return;  // the first of the two events wins
  mDone = true;
  if (mTimer1) mTimer1->SetEnabled(false);
  if (mFallbackTimer) mFallbackTimer->stop();
  // The main window is shown before the splash closes, so the program never has a moment
  // without a window (which would end it).
  if (mOpenMainWindow) mOpenMainWindow();
  close();
}

}  // namespace tq
