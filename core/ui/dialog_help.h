#pragma once
// F1 in a dialog: the help topic of the control that has the focus, or of the nearest
// container around it that has a topic, else the dialog's own, in the help file of the
// current language. Topics are help context numbers kept in each widget's property
// "HelpContextID".
class QWidget;

namespace tq {

void SetHelpContext(QWidget* rWidget, int rContext);

// Gives the dialog its topic and makes F1 anywhere in it open the topic as said above.
void InstallDialogHelp(QWidget* rDialog, int rContext);

// The topic F1 opens for a control: its own, else its nearest parent's; 0 when none has one.
int HelpContextOf(const QWidget* rControl);

}  // namespace tq
