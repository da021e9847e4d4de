#pragma once
// The alert dialog's identity-code list: the DTMF memories or 5-Tone codes in use, read
// straight from the signalling data.
#include <string>
#include <vector>

#include "core/records.h"

namespace tq {

// The kinds of identity code, as the alert's IdType stores them.
enum class AlertIdType { kNone = 0, kDTMF = 1, kFiveTone = 2 };

// The items of the identity-code list for a kind: "M1".."M16" for the DTMF memories whose
// length is above 0; the 5-Tone code numbers 0..99 of the codes in use, or the single item
// "0" when none is; nothing for any other kind.
std::vector<std::string> IdentityCodeItems(int rIdType, const SignalData& rSignal);

// The item that shows a stored IdCode of a kind ("M3" for DTMF code 2, "7" for 5-Tone 7).
std::string IdentityCodeText(int rIdType, int rIdCode);

// The IdCode an item stands for; 0 for no kind, an empty item or one that is not such a code.
int IdentityCodeOf(int rIdType, const std::string& rItem);

}  // namespace tq
