#pragma once
// F1 in a dialog opens the help topic of the focused control: the nearest help context
// (the property "HelpContextID", as the main window's menu items carry it) found from the
// focused control up to the dialog, through the UI seam's help request.
class QWidget;

namespace tq {

inline constexpr const char* kHelpContextProperty = "HelpContextID";

void SetHelpContext(QWidget* rControl, int rContext);
int HelpContextOf(const QWidget* rControl);

// Makes F1 anywhere in rDialog open the topic of its focused control in the help file of
// the current language.
void InstallDialogHelp(QWidget* rDialog);

// The topic F1 opens now: the context of the focused control or of its nearest parent
// inside rDialog that has one; 0 when none has.
int FocusedHelpContext(const QWidget* rDialog);

}  // namespace tq
