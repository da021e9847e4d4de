#pragma once
// The channel editor dialog opens from column 12 of the channel grid (a double click or
// Enter there). Until that dialog is part of the program the call runs whatever is set
// here (nothing by default); tests set their own.
#include <functional>

namespace tq {

void SetChannelEditorOpener(std::function<void()> rOpener);
void OpenChannelEditor();

}  // namespace tq
