#include "core/ui/dialog_help.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

class DialogHelpFilter : public QObject {
 public:
  explicit DialogHelpFilter(QWidget* rDialog) : QObject(rDialog), mDialog(rDialog) {}

  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (rEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(rEvent)->key() == Qt::Key_F1) {
      ShowHelp(HelpFileOf(gLanguage), FocusedHelpContext(mDialog));
      return true;
    }
    return QObject::eventFilter(rWatched, rEvent);
  }

 private:
  QWidget* mDialog;
};

}  // namespace

void SetHelpContext(QWidget* rControl, int rContext) { rControl->setProperty(kHelpContextProperty, rContext); }

int HelpContextOf(const QWidget* rControl) { return rControl->property(kHelpContextProperty).toInt(); }

int FocusedHelpContext(const QWidget* rDialog) {
  const QWidget* focused = QApplication::focusWidget();
  for (const QWidget* w = focused; w; w = w->parentWidget()) {
    if (!rDialog->isAncestorOf(w) && w != rDialog) break;
    if (int context = HelpContextOf(w); context > 0) return context;
    if (w == rDialog) break;
  }
  return HelpContextOf(rDialog);
}

void InstallDialogHelp(QWidget* rDialog) { rDialog->installEventFilter(new DialogHelpFilter(rDialog)); }

}  // namespace tq
