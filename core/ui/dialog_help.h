#pragma once
// F1 in a dialog opens the help file of the current language at the topic of the focused
// control: its own help context, else that of the nearest frame around it, else the dialog's.
// A widget names its topic in the property "HelpContextID" (a number of the help file's topic
// map), as the main window's menu items do.
class QWidget;

namespace tq {

inline constexpr const char* kHelpContextProperty = "HelpContextID";

void SetHelpContext(QWidget* rControl, int rContext);

// The control's own context, else that of the nearest parent with one; 0 when none has.
int HelpContextOf(const QWidget* rControl);

// Gives rDialog the topic rContext (0 keeps what it has) and makes F1 anywhere in it open the
// topic that applies. Safe to call after the dialog has made its controls.
void InstallDialogHelp(QWidget* rDialog, int rContext = 0);

}  // namespace tq
