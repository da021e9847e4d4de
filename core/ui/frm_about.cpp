/*
 * Builds the about dialog and the system information helpers behind its second button.
 * FindSysInfoViewer returns the path of the first name in kViewers that QStandardPaths finds on
 * the search path, and StartSysInfo starts it without waiting, showing a message when none was
 * found or it would not start. Both consult the hooks set by SetSysInfoHooks before the system.
 * The constructor creates the controls, lays them out, runs the shared language pass, then writes
 * the version, title and language texts and connects the buttons.
 */
#include "core/ui/frm_about.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "core/app_globals.h"
#include "core/ui/apply_language.h"
#include "core/ui/tab_order.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

// While set, these replace the search and the starting of a program; an empty function falls back
// to the system's.
std::function<std::string()> gFindOverride;
std::function<bool(const std::string&)> gStartOverride;

// Desktop system-information viewers, in order of preference.
constexpr const char* kViewers[] = {"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk",
                                    "gnome-system-monitor"};

// The program icon: a small hand-held radio.
QPixmap ProgramIcon() {
  // The icon is drawn in code on a transparent 48 x 48 pixmap, so it needs no picture file.
  QPixmap pixmap(48, 48);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(30, 4, 30, 14);                        // antenna
  p.setBrush(QColor(31, 59, 92));
  p.drawRoundedRect(14, 12, 22, 34, 4, 4);          // body
  p.setBrush(QColor(170, 220, 170));
  p.drawRect(18, 17, 14, 9);                        // display
  p.setBrush(QColor(200, 200, 200));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) p.drawEllipse(18 + col * 5, 30 + row * 5, 3, 3);
  return pixmap;
}

}  // namespace

std::string ProgramVersionText() {
  // e.g. major 1, minor 4, patch 2 give "1.4.2".
  return std::to_string(TQ_VERSION_MAJOR) + "." + std::to_string(TQ_VERSION_MINOR) + "." +
         std::to_string(TQ_VERSION_PATCH);
}

std::string FindSysInfoViewer() {
  if (gFindOverride) return gFindOverride();
  // The order of kViewers decides which installed viewer wins.
  for (const char* viewer : kViewers) {
    QString path = QStandardPaths::findExecutable(viewer);
    if (!path.isEmpty()) return path.toStdString();
  }
  // The empty string means no viewer; StartSysInfo then goes straight to the message.
  return "";
}

void SetSysInfoHooks(std::function<std::string()> rFind, std::function<bool(const std::string&)> rStart) {
  // Passing empty functions restores the system lookup and start.
  gFindOverride = std::move(rFind);
  gStartOverride = std::move(rStart);
}

void StartSysInfo() {
  std::string viewer = FindSysInfoViewer();
  bool started = false;
  // An empty path skips the start, so started stays false and the message is shown.
  if (!viewer.empty())
    started = gStartOverride ? gStartOverride(viewer)
                             : QProcess::startDetached(QString::fromStdString(viewer), {});
  if (!started) MsgBox("此时系统信息不可用", kMsgOkOnly);
}

frmAbout::frmAbout(QWidget* rParent) : QDialog(rParent) {
  setObjectName("frmAbout");
  KeepReadingTabOrder(this);
  SetLanguageFont(this);  // before the controls exist, so none is given a font twice
  // "About" and the model this program serves, in both languages.
  setWindowTitle(QStringLiteral("关于 ") + QString::fromStdString(gModelName));
  picIcon = new QLabel(this);
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(ProgramIcon());
  picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
  lblTitle = new QLabel(this);
  lblTitle->setObjectName("lblTitle");
  lblVersion = new QLabel(this);
  lblVersion->setObjectName("lblVersion");
  lblDescription = new QLabel(this);
  lblDescription->setObjectName("lblDescription");
  lblDescription->setWordWrap(true);
  lblDisclaimer = new QLabel(this);
  lblDisclaimer->setObjectName("lblDisclaimer");
  lblDisclaimer->setWordWrap(true);
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setProperty(kTagProperty, "101");
  cmdOK->setDefault(true);
  cmdSysInfo = new QPushButton(this);
  cmdSysInfo->setObjectName("cmdSysInfo");
  cmdSysInfo->setProperty(kTagProperty, "1036");

  auto* texts = new QVBoxLayout;
  texts->addWidget(lblTitle);
  texts->addWidget(lblVersion);
  texts->addSpacing(6);
  texts->addWidget(lblDescription);
  auto* top = new QHBoxLayout;
  top->addWidget(picIcon);
  top->addLayout(texts, 1);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblDisclaimer, 1);
  bottom->addLayout(buttons);
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addLayout(bottom);
  setMinimumWidth(460);

  // Load: the shared translation pass, then the texts built here.
  ApplyLanguageToForm(this);
  // These texts are written after ApplyLanguageToForm, so they are the last values written to
  // these labels.
  lblVersion->setText(LangText(2200) + " " + QString::fromStdString(ProgramVersionText()));
  lblTitle->setText(kAppTitle);
  QFont titleFont = lblTitle->font();
  // The title is four points larger than the label's font, and bold.
  titleFont.setPointSize(titleFont.pointSize() + 4);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblDisclaimer->setText(LangText(2100));
  lblDescription->setText(LangText(2101));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

}  // namespace tq
