#include "channel_editors/batch_flags.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/program_folder.h"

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
  std::string path = BatchFunPath();
  std::vector<uint8_t> bytes;
  std::string error;
  if (FileExists(path) && !ReadWholeFile(path, bytes, error)) return false;
  if (bytes.size() < gBatchFun.size()) bytes.resize(gBatchFun.size());
  std::copy(gBatchFun.begin(), gBatchFun.end(), bytes.begin());
  return WriteWholeFile(path, bytes, error);
}

void LoadBatchFun() {
  std::error_code missing;  // anything at the path counts as the file, readable or not
  std::string path = BatchFunPath();
  if (std::filesystem::exists(path, missing)) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadWholeFile(path, bytes, error)) return;  // unreadable: every flag stays as it is
    for (size_t i = 0; i < gBatchFun.size(); ++i) gBatchFun[i] = i < bytes.size() ? bytes[i] : 0;
    gBatchFun[20] = 0;
    return;
  }
  DefaultBatchFun();
  SaveBatchFun();
}

}  // namespace tq
