#pragma once
// The one place where the layers are wired to the program's windows. Lower code reaches a
// window only through a hook; every production hook is installed here (the file layer's tellers
// and the follower of the language before start-up, the others when the main window is made),
// so no window installs hooks of its own and the order of construction never matters.
#include <memory>

namespace tq {

class frmMain;

// Makes the main window and installs every hook that leads to it: the data model's view
// hooks, the link's dialogs, reply timer and File Save, and the channel editor opener and
// factory link slots. When the window goes, the hooks that were installed before it return.
std::unique_ptr<frmMain> MakeMainWindow();

// The tellers of the file layer, installed before start-up writes its first settings file: what
// a write moved out of its way is told by name with where it is kept, and a settings file that
// cannot be written is told once in the run, with the reason. Both through the message box of
// the UI seam, in the chosen language. Installing them again starts a new run. The words that
// refuse a name no printout may be written to are installed with them.
void InstallFileTellers();

// Qt's own texts (standard buttons, file and print dialogs) in the language of gLanguage:
// Chinese loads Qt's Chinese catalogue, English removes it. Making the main window calls it.
void FollowChosenLanguage();

// Makes Qt's own texts follow every choice of the language (start-up's and the language
// switch's) the moment it is made, before the first message that choice can bring, so that a
// box never shows the program's words in one language and Qt's buttons in the other. Installed
// before start-up, as the file tellers are.
void InstallLanguageFollower();

}  // namespace tq
