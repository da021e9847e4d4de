#pragma once
// Installs the Qt forms of the platform services: real message boxes and file dialogs behind
// the UI seam, and QTimer behind the timer factory.
namespace tq {
void InstallQtUiHandler();
void InstallQtTimers();
}  // namespace tq
