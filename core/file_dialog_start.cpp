#include "core/file_dialog_start.h"

#include <filesystem>

#include "core/radio_data.h"
#include "platform/user_home.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// The folder part of an absolute path, or empty.
std::string FolderOf(const std::string& rPath) {
  if (rPath.empty()) return {};
  const fs::path path(rPath);
  if (!path.is_absolute() || !path.has_parent_path()) return {};
  return path.parent_path().string();
}

}  // namespace

std::string DataFileFolder() { return gFileUntitled ? std::string() : FolderOf(gDataFileName); }

std::string DialogStartPath(const std::string& rProposed, const std::string& rLastChosen) {
  if (!rProposed.empty() && fs::path(rProposed).is_absolute()) return rProposed;
  std::string folder = DataFileFolder();
  if (folder.empty()) folder = FolderOf(rLastChosen);
  if (folder.empty()) folder = UserHomeFolder();
  // A relative name keeps only its file name: it is placed in the folder found.
  const std::string name = rProposed.empty() ? std::string() : fs::path(rProposed).filename().string();
  return name.empty() ? folder : (fs::path(folder) / name).string();
}

}  // namespace tq
