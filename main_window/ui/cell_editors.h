#pragma once
// The channel editor dialog opens from column 12 of the channel grid (a double click or
// Enter there) through the opener set here: making the main window sets the single-channel
// editor unless an opener is already set (tests set their own); nothing runs when none is set.
#include <functional>

namespace tq {

// Returns the opener it replaces.
std::function<void()> SetChannelEditorOpener(std::function<void()> rOpener);
void OpenChannelEditor();

}  // namespace tq
