#include "factory_test/factory_gate.h"

#include <vector>

#include "core/fixed_text.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

#ifndef TQ_FACTORY_MARKER_TEXT
#error "TQ_FACTORY_MARKER_TEXT must come from the build settings"
#endif

namespace tq {
namespace {

constexpr size_t kMarkerRecordSize = 128;

}  // namespace

const std::string& FactoryMarkerText() {
  static const std::string text = TQ_FACTORY_MARKER_TEXT;
  return text;
}

void CheckFactoryMode() {
  gTestData.fill(0);
  gTedData = gTestData;
  std::string path = ProgramFile("\\TestData.ini");
  if (FileMissing(path)) {  // anything else at the path counts as the file, readable or not
    gTestDataOn = 0;
    return;
  }
  std::vector<uint8_t> bytes;
  std::string error;
  // The first record only, from a regular file; unreadable: the mode stays as it was.
  if (!ReadFileStart(path, kMarkerRecordSize, bytes, error)) return;
  // The first record of 128 characters; a shorter file reads as zero bytes after its end.
  bytes.resize(kMarkerRecordSize, 0);
  std::string marker(bytes.begin(), bytes.end());
  gTestDataOn = TrimNullStr(marker) == FactoryMarkerText() ? -1 : 0;
}

}  // namespace tq
