#pragma once
// Connects the link session to its dialogs: the progress dialog and the password dialog.
// The main window adds its own hooks (File Save, the embedded-information view). The link's
// serial ports become Qt serial ports.
class QWidget;

namespace tq {

// rParent: the window the dialogs open over (the main window), may be null.
void InstallLinkWindows(QWidget* rParent);

}  // namespace tq
