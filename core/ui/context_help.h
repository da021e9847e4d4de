#pragma once
// F1 in a dialog: the help file of the current language opens at the help context of the
// focused control, or of the nearest frame (or the dialog) around it that has one.
class QWidget;

namespace tq {

inline constexpr const char* kHelpContextProperty = "HelpContextID";

void SetHelpContext(QWidget* rControl, int rContext);
// The control's own context, else that of the nearest parent with one; 0 when none has.
int HelpContextOf(const QWidget* rControl);
// Makes F1 anywhere in rForm open the help topic of the focused control. Install it after
// the form has made its controls.
void InstallContextHelp(QWidget* rForm);

}  // namespace tq
