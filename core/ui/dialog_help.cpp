#include "core/ui/dialog_help.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

// Watches the dialog and every control in it (key presses go to the focused control first).
class DialogHelpFilter : public QObject {
 public:
  explicit DialogHelpFilter(QWidget* rDialog) : QObject(rDialog), mDialog(rDialog) {}

  bool eventFilter(QObject* rWatched, QEvent* rEvent) override {
    if (rWatched == mDialog && rEvent->type() == QEvent::Show) ShowAsWindowOfTheProgram();
    if (rEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(rEvent)->key() == Qt::Key_F1) {
      // The key goes to the focused control; its topic, else the nearest one around it.
      const auto* target = qobject_cast<const QWidget*>(rWatched);
      int context = target ? HelpContextOf(target) : 0;
      if (context <= 0) context = HelpContextOf(mDialog);
      if (context > 0 && gHelpReady) ShowHelp(HelpFileOf(gLanguage), context);
      return true;
    }
    return QObject::eventFilter(rWatched, rEvent);
  }

 private:
  // The help is a window of the dialog (transient for it), which the window manager keeps above
  // it. A modal dialog that is itself a window of the window under it is raised, by some window
  // managers, by raising that window with all its windows, the modal ones on top: the help
  // would go under the dialog at a click. So the dialog is a window of the program as a whole
  // (for the window system: transient for the program's window group), which the window
  // manager keeps above the main window all the same and raises as itself, the help above it.
  // Qt tells the window system when the window is mapped, which follows the show event.
  void ShowAsWindowOfTheProgram() {
    if (QWindow* window = mDialog->windowHandle()) window->setTransientParent(nullptr);
  }

  QWidget* mDialog;
};

}  // namespace

void SetHelpContext(QWidget* rControl, int rContext) { rControl->setProperty(kHelpContextProperty, rContext); }

int HelpContextOf(const QWidget* rControl) {
  for (const QWidget* w = rControl; w; w = w->parentWidget())
    if (int context = w->property(kHelpContextProperty).toInt(); context > 0) return context;
  return 0;
}

void InstallDialogHelp(QWidget* rDialog, int rContext) {
  if (rContext > 0) SetHelpContext(rDialog, rContext);
  auto* filter = new DialogHelpFilter(rDialog);
  rDialog->installEventFilter(filter);
  for (QWidget* child : rDialog->findChildren<QWidget*>()) child->installEventFilter(filter);
}

}  // namespace tq
