#include "core/ui/context_help.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {

void SetHelpContext(QWidget* rControl, int rContext) { rControl->setProperty(kHelpContextProperty, rContext); }

int HelpContextOf(const QWidget* rControl) {
  for (const QWidget* w = rControl; w; w = w->parentWidget()) {
    const int context = w->property(kHelpContextProperty).toInt();
    if (context > 0) return context;
  }
  return 0;
}

void InstallContextHelp(QWidget* rForm) {
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), rForm);
  f1->setContext(Qt::WindowShortcut);
  QObject::connect(f1, &QShortcut::activated, rForm, [rForm] {
    QWidget* focused = QApplication::focusWidget();
    const int context = HelpContextOf(focused && rForm->isAncestorOf(focused) ? focused : rForm);
    if (context > 0) ShowHelp(HelpFileOf(gLanguage), context);
  });
}

}  // namespace tq
