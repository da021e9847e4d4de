#include "core/ui/dialog_help.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {
constexpr const char* kHelpContextProperty = "HelpContextID";

// Sits on the dialog: a key that no control takes reaches the dialog, so F1 arrives here
// from whichever control has the focus.
class DialogHelpFilter : public QObject {
 public:
  explicit DialogHelpFilter(QWidget* rDialog) : QObject(rDialog), mDialog(rDialog) {}

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (rEvent->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(rEvent)->key() != Qt::Key_F1)
      return false;
    if (!gHelpReady) return true;
    const QWidget* focused = mDialog->focusWidget();
    int context = HelpContextOf(focused ? focused : mDialog);
    if (context > 0) ShowHelp(HelpFileOf(gLanguage), context);
    return true;
  }

 private:
  QWidget* mDialog;
};
}  // namespace

void SetHelpContext(QWidget* rWidget, int rContext) { rWidget->setProperty(kHelpContextProperty, rContext); }

void InstallDialogHelp(QWidget* rDialog, int rContext) {
  SetHelpContext(rDialog, rContext);
  rDialog->installEventFilter(new DialogHelpFilter(rDialog));
}

int HelpContextOf(const QWidget* rControl) {
  for (const QWidget* w = rControl; w; w = w->parentWidget()) {
    int context = w->property(kHelpContextProperty).toInt();
    if (context > 0) return context;
  }
  return 0;
}

}  // namespace tq
