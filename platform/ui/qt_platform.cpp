#include "platform/ui/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/timer.h"
#include "platform/ui/program_file_dialog.h"
#include "platform/ui/program_print_dialog.h"
#include "platform/ui/qt_printer.h"
#include "platform/ui/screen_areas.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

QMessageBox::StandardButtons ButtonsOf(int rStyle) {
  switch (rStyle & 15) {
    case kMsgOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case kMsgAbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case kMsgYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case kMsgYesNo: return QMessageBox::Yes | QMessageBox::No;
    case kMsgRetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon IconOf(int rStyle) {
  switch (rStyle & 112) {
    case kMsgCritical: return QMessageBox::Critical;
    case kMsgQuestion: return QMessageBox::Question;
    case kMsgExclamation: return QMessageBox::Warning;
    case kMsgInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The first button of each set is the default, as Enter takes it on the original platform.
QMessageBox::StandardButton DefaultButtonOf(int rStyle) {
  switch (rStyle & 15) {
    case kMsgAbortRetryIgnore: return QMessageBox::Abort;
    case kMsgYesNoCancel:
    case kMsgYesNo: return QMessageBox::Yes;
    case kMsgRetryCancel: return QMessageBox::Retry;
    default: return QMessageBox::Ok;
  }
}

int AnswerOf(int rButton) {
  switch (rButton) {
    case QMessageBox::Ok: return kAnswerOk;
    case QMessageBox::Abort: return kAnswerAbort;
    case QMessageBox::Retry: return kAnswerRetry;
    case QMessageBox::Ignore: return kAnswerIgnore;
    case QMessageBox::Yes: return kAnswerYes;
    case QMessageBox::No: return kAnswerNo;
    default: return kAnswerCancel;
  }
}

// A message box is made as wide as its title needs. The window manager writes the title in
// the title bar between the window's icon and its buttons and cuts what does not fit ("T…N"),
// and a box with a short text is narrower than that. The title is measured in bold, as title
// bars write it, with room for the icon, three buttons and the gaps around them: together
// about seven times the bar's height on the common window managers.
void KeepTitleWhole(QMessageBox& rBox) {
  auto* grid = qobject_cast<QGridLayout*>(rBox.layout());
  if (!grid) return;
  QFont bold = rBox.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const QMargins frame = WindowFrameExtents(&rBox);
  const int barHeight = std::max(frame.top(), metrics.height() * 3 / 2);
  const int outer = metrics.horizontalAdvance(rBox.windowTitle()) + 7 * barHeight;
  const QMargins margins = grid->contentsMargins();
  const int inside = outer - frame.left() - frame.right() - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(std::max(inside, 0), 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(),
                0, 1, grid->columnCount());
}

class QtTimer : public Timer {
 public:
  QtTimer() {
    QObject::connect(&mTimer, &QTimer::timeout, [this] { Fire(); });
  }
  void SetInterval(int rMs) override { mTimer.setInterval(rMs); }
  int Interval() const override { return mTimer.interval(); }
  void SetEnabled(bool rEnabled) override {
    if (rEnabled) mTimer.start();
    else mTimer.stop();
  }
  bool Enabled() const override { return mTimer.isActive(); }

 private:
  QTimer mTimer;
};

// The printer and settings chosen in the printer dialogs, kept for the rest of the run.
std::shared_ptr<QPrinter> ChosenPrinter() {
  static std::shared_ptr<QPrinter> printer = [] {
    auto made = std::make_shared<QPrinter>(QPrinter::HighResolution);
    SetPrintPage(*made);
    return made;
  }();
  return printer;
}

// The message box of a request, its buttons with the captions Qt gives them now.
std::unique_ptr<QMessageBox> MessageBoxOf(const MessageRequest& rRequest, QWidget* rParent) {
  auto box = std::make_unique<QMessageBox>(IconOf(rRequest.style), QString::fromStdString(rRequest.title),
                                           QString::fromStdString(rRequest.text), ButtonsOf(rRequest.style),
                                           rParent);
  box->setDefaultButton(DefaultButtonOf(rRequest.style));
  return box;
}

}  // namespace

std::vector<std::string> MessageBoxButtonTexts(const MessageRequest& rRequest) {
  const std::unique_ptr<QMessageBox> box = MessageBoxOf(rRequest, nullptr);
  std::vector<std::string> texts;
  for (QAbstractButton* button : box->buttons()) texts.push_back(button->text().toStdString());
  return texts;
}

void InstallQtUiHandler() {
  UiHandler handler;
  handler.message = [](const MessageRequest& r) {
    const std::unique_ptr<QMessageBox> box = MessageBoxOf(r, QApplication::activeWindow());
    KeepTitleWhole(*box);
    return AnswerOf(box->exec());
  };
  handler.input = [](const InputRequest& r) -> std::optional<std::string> {
    bool ok = false;
    QString text = QInputDialog::getText(QApplication::activeWindow(),
                                         QString::fromStdString(r.title),
                                         QString::fromStdString(r.prompt), QLineEdit::Normal,
                                         QString::fromStdString(r.defaultText), &ok);
    if (!ok) return std::nullopt;
    return text.toStdString();
  };
  handler.fileDialog = [](const FileDialogRequest& r) -> std::optional<std::string> {
    ProgramFileDialog shown(QApplication::activeWindow(), r);
    QFileDialog& dialog = shown.Dialog();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
  };
  handler.printerDialog = [](const PrinterDialogRequest& r) -> std::unique_ptr<Printer> {
    std::shared_ptr<QPrinter> printer = ChosenPrinter();
    ProgramPrintDialog shown(printer.get(), QApplication::activeWindow(), r);
    if (shown.Dialog().exec() != QDialog::Accepted) return nullptr;
    return std::make_unique<QtPrinter>(printer);
  };
  // The help window is installed by the main window, which owns it.
  SetUiHandler(std::move(handler));
}

void InstallQtTimers() {
  SetTimerFactory([] { return std::unique_ptr<Timer>(new QtTimer()); });
}

}  // namespace tq
