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
  std::vector<uint8_t> bytes;
  std::string error;
  if (FileExists(rPath) && !ReadWholeFile(rPath, bytes, error)) return FileError();
  if (bytes.size() < kTestDataSize) bytes.resize(kTestDataSize);
  std::copy(rBuffer.begin(), rBuffer.end(), bytes.begin());
  if (!WriteWholeFile(rPath, bytes, error)) return FileError();
  gTedFileName = rPath;
  return true;
}

}  // namespace tq
