#include "channel_editors/batch_flags.h"

#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/settings_write.h"

namespace tq {
namespace {

std::string BatchFunPath() { return ProgramFile("\\BatchFun.ini"); }

}  // namespace

std::array<uint8_t, kBatchFunCount> gBatchFun{};

void DefaultBatchFun() {
  gBatchFun.fill(1);
  gBatchFun[20] = 0;
}

int IsBatchItemOn(uint8_t rFlag) { return rFlag != 0 ? 1 : 0; }

bool SaveBatchFun() {
  // Record 1 only: bytes a longer file holds after it stay as they are, unread.
  return WriteSettingsFileStart(BatchFunPath(), std::vector<uint8_t>(gBatchFun.begin(), gBatchFun.end()));
}

void LoadBatchFun() {
  std::string path = BatchFunPath();
  if (!FileMissing(path)) {
    std::vector<uint8_t> bytes;
    std::string error;
    // Record 1 only, from a regular file: anything else (a FIFO, a folder, a link loop) is
    // unreadable, left as it is, and every flag stays as it is.
    if (!ReadFileStart(path, gBatchFun.size(), bytes, error)) return;
    for (size_t i = 0; i < gBatchFun.size(); ++i) gBatchFun[i] = i < bytes.size() ? bytes[i] : 0;
    gBatchFun[20] = 0;
    return;
  }
  DefaultBatchFun();
  SaveBatchFun();
}

}  // namespace tq
