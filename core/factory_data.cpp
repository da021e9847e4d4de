/*
 * Holds the factory test bytes and reads them from a test-data file: ReadTestBytes reads the
 * file's start and passes it to TakeTestBytes, which copies the 32 bytes only when all of them are
 * present.
 */
#include "core/factory_data.h"

#include <algorithm>
#include <vector>

#include "platform/file_io.h"

namespace tq {

int16_t gTestDataOn = 0;
std::array<uint8_t, 32> gTestData{};
std::array<uint8_t, 32> gTedData{};
std::string gTedFileName;

bool ReadTestBytes(const std::string& rPath, TestBytes& rBytes, std::string& rError) {
  std::vector<uint8_t> bytes;
  return ReadFileStart(rPath, kTestDataSize, bytes, rError) && TakeTestBytes(rPath, bytes, rBytes, rError);
}

bool TakeTestBytes(const std::string& rPath, const std::vector<uint8_t>& rFileBytes, TestBytes& rBytes,
                   std::string& rError) {
  if (rFileBytes.size() < kTestDataSize) {
    rError = rPath + ": holds fewer than 32 test bytes";
    return false;
  }
  std::copy_n(rFileBytes.begin(), kTestDataSize, rBytes.begin());
  return true;
}

}  // namespace tq
