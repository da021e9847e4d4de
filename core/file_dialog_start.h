#pragma once
// Where a file dialog starts. A proposed name with a folder of its own (a name chosen
// earlier in this run, the data file's own path) is kept. A bare name ("new.dat",
// "new.cb") or no name starts in the current data file's folder when the data have a file
// of their own, else in the folder of the name last chosen in this run, else in the user's
// home folder; never in the folder the program happened to be started from.
#include <string>

namespace tq {

// The folder of the current data file, or empty when the data have no file of their own.
std::string DataFileFolder();

// The path to give a file dialog for rProposed; rLastChosen is the name last chosen in this
// run in dialogs of the same kind (empty when none).
std::string DialogStartPath(const std::string& rProposed, const std::string& rLastChosen = "");

}  // namespace tq
