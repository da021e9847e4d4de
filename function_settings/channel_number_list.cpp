/*
 * Collects the No of the first ChannelCount channels, with the count clamped.
 */
#include "function_settings/channel_number_list.h"

#include <algorithm>

#include "core/radio_data.h"

namespace tq {

std::vector<int> UsedChannelNumbers() {
  std::vector<int> numbers;
  const int count = ClampedChannelCount(gRadioData.ChannelCount);
  for (int i = 0; i < count; ++i) numbers.push_back(gChannels[size_t(i)].No);
  std::sort(numbers.begin(), numbers.end());
  // unique only drops adjacent repeats, which is why the sort comes first.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

}  // namespace tq
