/*
 * Builds and reads the items of the alert dialog's identity-code list. DTMF memories show as "M"
 * and a one-based number, 5-Tone codes as their code number less one. IdentityCodeText and
 * IdentityCodeOf convert between a stored IdCode and such an item.
 */
#include "function_settings/alert_rules.h"

#include "core/numbers.h"

namespace tq {

std::vector<std::string> IdentityCodeItems(int rIdType, const SignalData& rSignal) {
  std::vector<std::string> items;
  if (rIdType == int(AlertIdType::kDTMF)) {
    for (size_t i = 0; i < rSignal.DTMF.Codes.size(); ++i)
      if (rSignal.DTMF.Codes[i].Length > 0) items.push_back("M" + std::to_string(i + 1));
  } else if (rIdType == int(AlertIdType::kFiveTone)) {
    // Codes are read from index 1, so code k shows as k - 1.
    for (size_t k = 1; k <= rSignal.FiveTone.Codes.Count(); ++k)
      if (rSignal.FiveTone.Codes[k].Empty == 0) items.push_back(std::to_string(k - 1));
    if (items.empty()) items.push_back("0");
  }
  return items;
}

std::string IdentityCodeText(int rIdType, int rIdCode) {
  if (rIdType == int(AlertIdType::kDTMF)) return "M" + std::to_string(rIdCode + 1);
  return std::to_string(rIdCode);
}

int IdentityCodeOf(int rIdType, const std::string& rItem) {
  if (rItem.empty()) return 0;
  if (rIdType == int(AlertIdType::kDTMF) && rItem[0] == 'M')
    return int(ValOrDefault(rItem.substr(1), 1)) - 1;
  if (rIdType == int(AlertIdType::kFiveTone)) return int(ValOrDefault(rItem, 0));
  return 0;
}

}  // namespace tq
