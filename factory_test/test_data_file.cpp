#include "factory_test/test_data_file.h"

#include <algorithm>
#include <vector>

#include "core/file_messages.h"
#include "platform/file_io.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {
// The file-error message naming the file and the reason.
bool FileError(const std::string& rWhy) {
  MsgBox(FileErrorMessage(rWhy), kMsgOkOnly);
  return false;
}
}  // namespace

bool LoadTestDataFile(const std::string& rPath, TestBytes& rBuffer) {
  std::string error;
  if (!ReadTestBytes(rPath, rBuffer, error)) return FileError(error);
  gTedFileName = rPath;
  return true;
}

bool SaveTestDataFile(const std::string& rPath, const TestBytes& rBuffer) {
  std::string error;
  // The first 32 bytes only: a longer file keeps the rest, unread.
  if (!WriteFileStart(rPath, std::vector<uint8_t>(rBuffer.begin(), rBuffer.end()), error)) {
    MsgBox(WriteErrorMessage(error), kMsgOkOnly);
    return false;
  }
  gTedFileName = rPath;
  return true;
}

}  // namespace tq
