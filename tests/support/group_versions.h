#pragma once
// Three versions of a data group that the group-save tests, and the second copy of the program
// they start, tell apart by their live data: old (8 channels, test bytes 1), new (3, 2) and a
// third one (5, 3). Plain data-model code, no test framework.
#include <cstdint>
#include <string>

#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/radio_data.h"

namespace tq {

enum class Version { kOld, kNew, kThird };

// Makes the live data of rVersion: channels whose names and the test bytes tell it apart.
inline void MakeVersionData(Version rVersion) {
  const int count = rVersion == Version::kOld ? 8 : rVersion == Version::kNew ? 3 : 5;
  const uint8_t mark = rVersion == Version::kOld ? 1 : rVersion == Version::kNew ? 2 : 3;
  gRadioData.ChannelCount = 0;
  for (int n = 1; n <= count; ++n) {
    MakeDefaultChannel(n, "145.5", 0, 0);
    gChannels[n - 1].Name.Set("V" + std::to_string(mark) + "-" + std::to_string(n));
  }
  gTestData.fill(mark);
}

}  // namespace tq
