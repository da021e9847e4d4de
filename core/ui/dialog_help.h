#pragma once
// F1 in a dialog opens the help topic of the control that has the focus, or else the dialog's
// own. A widget names its topic in the property "HelpContextID" (a number of the help file's
// topic map), as the menu items do.
class QWidget;

namespace tq {

inline constexpr const char* kHelpContextProperty = "HelpContextID";

// Gives rDialog the topic rContext and makes F1 inside it open the topic that applies.
void SetDialogHelp(QWidget* rDialog, int rContext);

// The topic F1 opens in rDialog with rFocus focused: the nearest one set on rFocus or a
// widget around it, up to rDialog; 0 when none is set.
int HelpContextAt(QWidget* rDialog, QWidget* rFocus);

}  // namespace tq
