/*
 * Finds the user's home folder: $HOME if it names a directory, else the account's home from the
 * password database, else "/".
 */
#include "platform/user_home.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tq {

std::string UserHomeFolder() {
  std::error_code error;
  if (const char* home = std::getenv("HOME"); home && *home && std::filesystem::is_directory(home, error))
    return home;
  if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && *account->pw_dir)
    return account->pw_dir;
  return "/";
}

}  // namespace tq
