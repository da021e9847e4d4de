#pragma once
// The settings words of a hyper set (Settings of its HyperBlock, plus VfoExtra) as the hyper
// settings frame edits them: which list or check box writes which word, and the bank and
// bank-channel lists the frame offers.
#include <string>
#include <vector>

namespace tq {

inline constexpr int kHyperCombos = 18;
inline constexpr int kHyperChecks = 19;
inline constexpr int kVfoExtraWord = -1;  // the list that writes VfoExtra of the set

// The word list rIndex stores its choice in (kVfoExtraWord for the microphone list), and the
// number added to the list index when it is stored (4 for the right VFO band list).
int HyperComboWord(int rIndex);
int HyperComboOffset(int rIndex);
// The word check box rIndex stores its value in.
int HyperCheckWord(int rIndex);

// The bank letters ("A" to "J") of the used normal channels in ascending order; with
// rTxOnly only banks with a channel in receive band 0 or 3. A group outside 1 to 10 is no bank.
std::vector<std::string> BankLetters(bool rTxOnly);

// The numbers of the used normal channels of bank rBank (ascending), or of every used channel
// in list order when rBank is 0 or below; with rTxOnly only those in receive band 0 or 3.
std::vector<int> BankChannelNumbers(int rBank, bool rTxOnly);

// The channel a bank-channel list selects: rChannelNo when it is in the list, else the
// list's first one; 1 for an empty list.
int ChosenBankChannel(const std::vector<int>& rNumbers, int rChannelNo);

// The numbers of every used normal channel (or, with rTxOnly, of those whose receive
// frequency may transmit), ascending.
std::vector<int> HyperChannelChoices(bool rTxOnly);

}  // namespace tq
