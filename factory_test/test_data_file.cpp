#include "factory_test/test_data_file.h"

#include <algorithm>
#include <vector>

#include "core/lang_texts.h"
#include "platform/file_io.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {
bool FileError() {
  MsgBox(LangPick(gMsgFileError), kMsgOkOnly);
  return false;
}
}  // namespace

bool LoadTestDataFile(const std::string& rPath, TestBytes& rBuffer) {
  std::string error;
  if (!ReadTestBytes(rPath, rBuffer, error)) return FileError();
  gTedFileName = rPath;
  return true;
}

bool SaveTestDataFile(const std::string& rPath, const TestBytes& rBuffer) {
  std::string error;
  // The first 32 bytes only: a longer file keeps the rest, unread.
  if (!WriteFileStart(rPath, std::vector<uint8_t>(rBuffer.begin(), rBuffer.end()), error)) return FileError();
  gTedFileName = rPath;
  return true;
}

}  // namespace tq
