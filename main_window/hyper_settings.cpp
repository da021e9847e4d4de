/*
 * Maps the hyper settings frame's lists and check boxes to settings words through two fixed
 * tables, and builds the bank and channel lists the frame offers. Each list walks the first
 * ClampedChannelCount entries of gChannels and keeps the channels with Used == 1 that pass a
 * filter. The transmit filter is receive band 0 or 3 for banks and bank channels, and IsTxFre for
 * the hyper channel choices.
 */
#include "main_window/hyper_settings.h"

#include <algorithm>

#include "core/channel_list.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"

namespace tq {

namespace {

// Word of each list, by index; kVfoExtraWord for list 4.
constexpr int kComboWords[kHyperCombos] = {1, 2, 3, 4, kVfoExtraWord, 6, 7, 8, 0,
                                           9, 14, 20, 21, 24, 22, 25, 23, 26};
constexpr int kCheckWords[kHyperChecks] = {15, 13, 12, 11, 18, 17, 16, 10, 19, 27,
                                           28, 29, 30, 31, 32, 33, 34, 35, 36};

int UsedCount() { return ClampedChannelCount(gRadioData.ChannelCount); }

bool PassesTx(const ChannelData& rChannel) {
  double mhz = 0;
  return ChannelRxMHz(rChannel, mhz) && InRxBand0Or3(mhz);
}

// The numbers of the used normal channels that rKeep keeps, in list order.
template <class Keep>
std::vector<int> UsedChannelNumbers(Keep rKeep) {
  std::vector<int> numbers;
  for (int i = 0; i < UsedCount(); ++i) {
    const ChannelData& c = gChannels[size_t(i)];
    if (c.Used == 1 && rKeep(c)) numbers.push_back(c.No);
  }
  return numbers;
}

}  // namespace

// An index outside the table gives -2, which no table entry holds and which differs from
// kVfoExtraWord (-1).
int HyperComboWord(int rIndex) { return rIndex >= 0 && rIndex < kHyperCombos ? kComboWords[rIndex] : -2; }
int HyperComboOffset(int rIndex) { return rIndex == 7 ? 4 : 0; }
int HyperCheckWord(int rIndex) { return rIndex >= 0 && rIndex < kHyperChecks ? kCheckWords[rIndex] : -2; }

std::vector<std::string> BankLetters(bool rTxOnly) {
  // Slots 1 to 10 mark banks already listed, so each letter appears once.
  std::vector<bool> seen(11, false);
  std::vector<std::string> letters;
  for (int i = 0; i < UsedCount(); ++i) {
    const ChannelData& c = gChannels[size_t(i)];
    if (c.Used != 1 || c.Group < 1 || c.Group > 10 || seen[size_t(c.Group)]) continue;
    if (rTxOnly && !PassesTx(c)) continue;
    seen[size_t(c.Group)] = true;
    // 'A' + Group - 1 maps group 1 to "A", 3 to "C" and 10 to "J".
    letters.push_back(std::string(1, char('A' + c.Group - 1)));
  }
  std::sort(letters.begin(), letters.end());
  return letters;
}

std::vector<int> BankChannelNumbers(int rBank, bool rTxOnly) {
  std::vector<int> numbers = UsedChannelNumbers([rBank, rTxOnly](const ChannelData& rChannel) {
    return (rBank <= 0 || rChannel.Group == rBank) && (!rTxOnly || PassesTx(rChannel));
  });
  // Only a single bank's numbers are sorted. With rBank 0 or below they keep the order of
  // gChannels.
  if (rBank > 0) std::sort(numbers.begin(), numbers.end());
  return numbers;
}

int ChosenBankChannel(const std::vector<int>& rNumbers, int rChannelNo) {
  // For numbers {5, 9}, rChannelNo 9 gives 9 and rChannelNo 7 gives 5. An empty list gives 1.
  if (rNumbers.empty()) return 1;
  for (int n : rNumbers)
    if (n == rChannelNo) return n;
  return rNumbers.front();
}

std::vector<int> HyperChannelChoices(bool rTxOnly) {
  std::vector<int> numbers = UsedChannelNumbers([rTxOnly](const ChannelData& rChannel) {
    double mhz = 0;
    return !rTxOnly || (ChannelRxMHz(rChannel, mhz) && IsTxFre(mhz));
  });
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace tq
