#include "channel_editors/channel_edit_rules.h"

#include <algorithm>
#include <cmath>

#include "core/channel_list.h"
#include "core/encodings.h"
#include "core/frequency_texts.h"
#include "core/list_access.h"
#include "core/numbers.h"

namespace tq {

std::vector<int> OfferedSqlModes(bool rTonePresent, bool rSignalPresent) {
  if (rTonePresent && rSignalPresent) return {0, 1, 2, 3, 4};
  if (rTonePresent) return {0, 1};
  if (rSignalPresent) return {0, 2};
  return {0};
}

bool IsEditRowInRange(int rListType, int rRow) {
  return IsListKind(rListType) && rRow >= 1 && rRow <= ListNumbers(ListKind(rListType));
}

int EditRowOnLoad(int rListType, int rRow) {
  if (rRow < 1) return 1;
  // A limit or hyper row beyond the list opens its first row; a normal number beyond the list
  // opens as it is and is refused at OK.
  if (IsListKind(rListType) && ListKind(rListType) != ListKind::kNormal && rRow > ListNumbers(ListKind(rListType)))
    return 1;
  return rRow;
}

ChannelData LoadEditChannel(int rRow) {
  ChannelData channel;
  return GetShownChannel(rRow, channel) ? channel : NewEmptyChannel(rRow);
}

std::string EditRxText(const Text<9>& rStored) {
  if (std::all_of(rStored.c.begin(), rStored.c.end(), [](char c) { return c == '\0'; })) return "";
  return StoredToFreText(rStored.Raw());
}

std::string EditTxText(const std::string& rRxText, const std::string& rOffsetText, int rShiftIndex) {
  double rx;
  if (!ReadsAsNumber(rRxText, rx) || !InRxBand0Or3(rx)) return "";
  double offset = 0;
  double tx = rx;
  if (!rOffsetText.empty() && ReadsAsNumber(rOffsetText, offset)) {
    if (rShiftIndex == 1) tx = rx - offset;
    if (rShiftIndex == 2) tx = rx + offset;
  }
  return FormatNumber(tx, "#.00000");
}

std::vector<int> UsedTwoToneNumbers() {
  std::vector<int> numbers;
  for (int k = 0; k < 24; ++k)
    if (CheckTwoToneRef(k, -1) == k) numbers.push_back(k);
  return numbers;
}

std::vector<int> UsedFiveToneNumbers() {
  std::vector<int> numbers;
  for (int k = 0; k < 100; ++k)
    if (CheckFiveToneRef(k, -1) == k) numbers.push_back(k);
  return numbers;
}

namespace {

int16_t OptSigOfText(const std::string& rText) {
  if (rText == "DTMF") return 1;
  if (rText == "2Tone") return 2;
  if (rText == "5Tone") return 3;
  return 0;
}

// A list with no selection stores 0.
int16_t IndexOrZero(int rIndex) { return int16_t(std::max(rIndex, 0)); }

double NumberOf(const std::string& rText) {
  double value = 0;
  ReadsAsNumber(rText, value);
  return value;
}

// The transmit frequency as direction and offset, from the receive box (already validated)
// and the transmit box.
void BuildTransmit(ChannelData& rChannel, ChannelEditValues& v, int rListType, int rNo) {
  const std::string& rx = v.rxText;
  // Receive bands 0 and 3 may transmit: an empty transmit box means simplex. The other bands
  // only receive, and their transmit frequency is set to the fixed 145 MHz first; that
  // stand-in is no user's input, so bringing it into a hyper band warns of nothing.
  const double rxValue = NumberOf(rx);
  int txWarn = 1;
  if (InRxBand0Or3(rxValue)) {
    if (v.txText.empty()) v.txText = rx;
  } else {
    v.txText = "145";
    txWarn = 0;
  }
  const double txValue = NumberOf(FormatTxFre(v.txText, txWarn, rListType, rNo));
  v.shiftIndex = rxValue > txValue ? 1 : rxValue < txValue ? 2 : 0;
  v.offsetText = FormatNumber(std::fabs(txValue - rxValue), "0.00000");
  rChannel.ShiftDir = int16_t(v.shiftIndex);
  const std::string offset = CalcOffset(v.offsetText, rx, rChannel.ShiftDir, 1, rListType, rNo);
  rChannel.OffsetFre.Set(FreTextToStored(offset));
}

}  // namespace

void BuildEditedChannel(ChannelData& rChannel, ChannelEditValues& rValues, int rListType, int rNo) {
  ChannelEditValues& v = rValues;
  rChannel.StepIndex = int16_t(v.step);

  if (!v.keepFrequencies) {
    const std::string rx = FormatRxFre(v.rxText, 1, rListType, rNo);
    v.rxText = rx;
    rChannel.RxFre.Set(FreTextToStored(rx));
  }

  // One character per box, a blank for an empty box: exactly seven characters, no zero.
  std::string name;
  for (const std::string& box : v.nameChars) name += box.empty() || box[0] == '\0' ? ' ' : box[0];
  rChannel.Name.Set(name);

  if (!v.keepFrequencies) BuildTransmit(rChannel, v, rListType, rNo);
  rChannel.WN = int16_t(v.wn == 1 ? 2 : v.wn);
  rChannel.WN = int16_t(WNInAmateurBand(StoredToFreText(rChannel.RxFre.Raw()), rChannel.WN));

  rChannel.SqlMode = int16_t(v.sqlMode);
  rChannel.OptSig = OptSigOfText(v.optSigText);
  rChannel.De_CTCSS = IndexOrZero(v.deCtcss);
  rChannel.En_CTCSS = IndexOrZero(v.enCtcss);
  rChannel.De_CDCSS = IndexOrZero(v.deCdcss);
  rChannel.En_CDCSS = IndexOrZero(v.enCdcss);
  rChannel.DTMFCodeNo = IndexOrZero(v.dtmfCode);
  rChannel.TwoToneNo = int16_t(v.twoToneNo.value_or(0));
  rChannel.FiveToneNo = int16_t(v.fiveToneNo.value_or(0));
  rChannel.PTTID = int16_t(v.pttId);

  rChannel.Power = int16_t(v.power);
  rChannel.De_CTC_Type = int16_t(v.deType);
  rChannel.En_CTC_Type = int16_t(v.enType);
  rChannel.Scramble = int16_t(v.scramble);
  rChannel.BusyLock = int16_t(v.busyLock);
  rChannel.ScanMode = int16_t(v.scanMode);
  rChannel.Group = int16_t(v.group);
  rChannel.AMFM = int16_t(v.amfm);
  rChannel.TxForbid = int16_t(v.txForbid);
  rChannel.De_DCSInvert = int16_t(v.deInvert);
  rChannel.En_DCSInvert = int16_t(v.enInvert);
  rChannel.Reverse = int16_t(v.reverse);
  rChannel.TalkAround = int16_t(v.talkAround);
  rChannel.Compander = int16_t(v.compander);
  rChannel.AMFMAuto = int16_t(v.amfmAuto);

  v.toneText = FormatToneText(v.toneText);
  rChannel.DefCTCSS = int16_t(RoundHalfEven(NumberOf(v.toneText) * 10));
}

}  // namespace tq
