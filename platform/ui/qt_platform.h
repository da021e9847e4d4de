#pragma once
// Installs the Qt forms of the platform services: real message boxes and file dialogs behind
// the UI seam, and QTimer behind the timer factory.
#include <string>
#include <vector>

namespace tq {

struct MessageRequest;

void InstallQtUiHandler();
void InstallQtTimers();

// The captions of the buttons of the message box that InstallQtUiHandler's handler shows for
// rRequest, were it asked for now: Qt gives the standard buttons their words from the
// translations in place at that moment. In the box's order. (Tests see through it what the user
// would read on a box they answer by script.)
std::vector<std::string> MessageBoxButtonTexts(const MessageRequest& rRequest);

}  // namespace tq
