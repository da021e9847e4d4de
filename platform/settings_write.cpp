#include "platform/settings_write.h"

#include <mutex>
#include <set>
#include <utility>

#include "platform/file_io.h"
#include "platform/move_aside.h"

namespace tq {
namespace {

std::mutex gMutex;
SettingsWriteFailedHook gHook;
std::set<std::string> gTold;  // the files told in this run

}  // namespace

SettingsWriteFailedHook SetSettingsWriteFailedHook(SettingsWriteFailedHook rHook) {
  std::lock_guard<std::mutex> lock(gMutex);
  gTold.clear();
  return std::exchange(gHook, std::move(rHook));
}

void TellSettingsWriteFailed(const std::string& rPath, const std::string& rWhy) {
  SettingsWriteFailedHook hook;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    // A file told before is told again where its write moved something aside: the move is told
    // in the message of the failure, and in no other.
    if (!gHook || (!gTold.insert(rPath).second && !HoldsMovedAside())) return;
    hook = gHook;
  }
  hook(rPath, rWhy);  // outside the lock: the message may take its time, and write again
}

bool WriteSettingsFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                            UnreadableSettingsFile rUnreadable) {
  std::vector<uint8_t> stored;
  std::string error;
  if (ReadFileStart(rPath, rBytes.size(), stored, error)) {
    stored.resize(rBytes.size(), 0);  // the bytes a short file lacks read as zeros
    // A write that would change no setting is not made, so it cannot fail and tells nothing.
    if (stored == rBytes) return true;
  } else if (rUnreadable == UnreadableSettingsFile::kRefused && !FileMissing(rPath)) {
    TellSettingsWriteFailed(rPath, error);
    return false;
  }
  error.clear();
  if (WriteFileStart(rPath, rBytes, error)) return true;
  TellSettingsWriteFailed(rPath, error);
  return false;
}

}  // namespace tq
