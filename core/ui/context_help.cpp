#include "core/ui/context_help.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {

// Watches the form and every control in it: F1 on the control the key goes to opens its
// topic. Controls that take every key themselves (grids) see F1 here first.
class ContextHelpFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (rEvent->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(rEvent)->key() != Qt::Key_F1) return false;
    const int context = HelpContextOf(qobject_cast<QWidget*>(rWatched));
    if (context > 0) ShowHelp(HelpFileOf(gLanguage), context);
    return true;
  }
};

}  // namespace

void SetHelpContext(QWidget* rControl, int rContext) { rControl->setProperty(kHelpContextProperty, rContext); }

int HelpContextOf(const QWidget* rControl) {
  for (const QWidget* w = rControl; w; w = w->parentWidget()) {
    const int context = w->property(kHelpContextProperty).toInt();
    if (context > 0) return context;
  }
  return 0;
}

void InstallContextHelp(QWidget* rForm) {
  auto* filter = new ContextHelpFilter(rForm);
  rForm->installEventFilter(filter);
  for (QWidget* control : rForm->findChildren<QWidget*>()) control->installEventFilter(filter);
}

}  // namespace tq
