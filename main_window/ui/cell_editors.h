#pragma once
// The channel editor dialog opens from column 12 of the channel grid (a double click or
// Enter there) through the opener set here: the program sets the single-channel editor,
// tests set their own (nothing runs when none is set).
#include <functional>

namespace tq {

void SetChannelEditorOpener(std::function<void()> rOpener);
void OpenChannelEditor();

}  // namespace tq
