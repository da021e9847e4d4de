#include "core/ui/dialog_help.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {

void SetDialogHelp(QWidget* rDialog, int rContext) {
  rDialog->setProperty(kHelpContextProperty, rContext);
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), rDialog);
  f1->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(f1, &QShortcut::activated, rDialog, [rDialog] {
    const int context = HelpContextAt(rDialog, QApplication::focusWidget());
    if (context > 0 && gHelpReady) ShowHelp(HelpFileOf(gLanguage), context);
  });
}

int HelpContextAt(QWidget* rDialog, QWidget* rFocus) {
  for (QWidget* w = rFocus; w; w = w->parentWidget()) {
    const int context = w->property(kHelpContextProperty).toInt();
    if (context > 0) return context;
    if (w == rDialog) break;
  }
  return rDialog->property(kHelpContextProperty).toInt();
}

}  // namespace tq
