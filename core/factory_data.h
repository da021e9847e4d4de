#pragma once
// The factory test bytes and their switch: the data file keeps them in its companion file,
// the link carries them to and from the radio, the factory windows edit them. They live here,
// below all three, so none of them needs to include another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

inline constexpr size_t kTestDataSize = 32;  // test bytes at radio addresses 0x0000-0x001F
using TestBytes = std::array<uint8_t, kTestDataSize>;

extern int16_t gTestDataOn;                // -1 while the factory mode is on, else 0
extern std::array<uint8_t, 32> gTestData;  // the test bytes; byte i is radio address i
extern std::array<uint8_t, 32> gTedData;   // the test bytes as the data file's companion holds them
extern std::string gTedFileName;           // the test-data file last read or written, "" at start

// The first 32 bytes of a test-data file (".ted": one record of 32 bytes, byte i = test
// byte i). A file that cannot be read or holds fewer than 32 bytes fails with rError set,
// and rBytes is left as it was.
bool ReadTestBytes(const std::string& rPath, TestBytes& rBytes, std::string& rError);
// The test bytes from the start of a test-data file's bytes (rPath names it in rError).
bool TakeTestBytes(const std::string& rPath, const std::vector<uint8_t>& rFileBytes, TestBytes& rBytes,
                   std::string& rError);

}  // namespace tq
