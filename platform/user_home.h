#pragma once
// The user's home folder, where file dialogs start when nothing better is known.
#include <string>

namespace tq {

// $HOME when it names a folder, else the home folder of the account, else "/".
std::string UserHomeFolder();

}  // namespace tq
