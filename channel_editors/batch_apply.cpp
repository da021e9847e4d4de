#include "channel_editors/batch_apply.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>

#include "channel_editors/batch_values.h"
#include "core/channel_list.h"
#include "core/defaults.h"
#include "core/encodings.h"
#include "core/frequency_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"

namespace tq {
namespace {

constexpr int kLastBatchNo = 750;  // the channels the radio holds
constexpr int kNameWidth = 7;

double NumberOr0(std::string_view rText) {
  double value = 0;
  return ReadsAsNumber(rText, value) ? value : 0.0;
}

int64_t Units(double rMHz) { return RoundHalfEven(rMHz * 100000); }

// rValue brought into 0..rModulus-1 (rModulus > 0), whatever its sign.
int64_t Wrap(int64_t rValue, int64_t rModulus) {
  int64_t rest = rValue % rModulus;
  return rest < 0 ? rest + rModulus : rest;
}

// The state of one pass: the values, the position in the range, and the random numbers.
class BatchPass {
 public:
  BatchPass(const BatchValues& rValues, const std::array<uint8_t, 22>& rOn)
      : v(rValues), on(rOn) {
    if (On(2) || On(3))  // seeded once per press, from the clock
      mRandom.seed(uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  }

  bool On(int rItem) const { return on[size_t(rItem)] != 0; }

  void Fill(ChannelData& c, int rNo, int64_t k) {
    if (On(1)) Transmit(c, rNo, k);
    if (On(2)) Tone(v.decode, k, c.De_CTC_Type, c.De_CTCSS, c.De_CDCSS, c.De_DCSInvert);
    if (On(3)) {
      if (v.encodeFollowsDecode) {
        c.En_CTC_Type = c.De_CTC_Type;
        c.En_CTCSS = c.De_CTCSS;
        c.En_CDCSS = c.De_CDCSS;
        c.En_DCSInvert = c.De_DCSInvert;
      } else {
        Tone(v.encode, k, c.En_CTC_Type, c.En_CTCSS, c.En_CDCSS, c.En_DCSInvert);
      }
    }
    if (On(4)) Name(c, k);
    if (On(5)) c.StepIndex = int16_t(v.stepIndex);
    if (On(6)) c.WN = int16_t(v.bandwidth == 1 ? 2 : v.bandwidth);
    if (On(7)) c.Power = int16_t(v.power);
    if (On(8)) {
      c.OptSig = int16_t(v.optSig);
      c.DTMFCodeNo = int16_t(StripToInt(v.dtmfEntry, 1, "M") - 1);
      c.TwoToneNo = StripToInt(v.twoToneEntry, 0, "");
      c.FiveToneNo = StripToInt(v.fiveToneEntry, 0, "");
    }
    if (On(18)) {
      c.Reverse = int16_t(v.reverse);
      if (c.Reverse > 0 && c.TalkAround > 0) c.TalkAround = 0;
    }
    if (On(9)) c.SqlMode = int16_t(SqlModeFor(c));
    if (On(10)) c.PTTID = int16_t(v.pttId);
    if (On(13)) c.AMFM = int16_t(v.amfm);
    if (On(11)) c.Scramble = int16_t(v.scramble);
    if (On(12)) c.BusyLock = int16_t(v.busyLock);
    if (On(15)) c.TxForbid = int16_t(v.txForbid);
    if (On(16)) c.Compander = int16_t(v.compander);
    if (On(17)) c.ScanMode = int16_t(v.scanMode);
    if (On(14)) c.DefCTCSS = int16_t(RoundHalfEven(NumberOr0(FormatToneText(v.customTone)) * 10));
    if (On(21)) c.Group = int16_t(v.group);
  }

  // The receive frequency of position k, on the grid of its band or at the nearest edge.
  std::string RxText(int rNo, int64_t k) const {
    double s = NumberOr0(v.rxStart), d = NumberOr0(v.rxStep) * double(k) * 0.001;
    return FormatNumber(ClampRxFre(v.rxUp ? s + d : s - d, 0, 0, rNo), "000.00000");
  }

 private:
  void Transmit(ChannelData& c, int rNo, int64_t k) {
    if (v.txMode == 0) {
      c.ShiftDir = 0;
      c.OffsetFre.Set("0");  // "0" and eight blanks; the radio reads it as no offset
      return;
    }
    double rx;
    if (!ChannelRxMHz(c, rx)) return;  // no receive frequency to count from
    double target;
    if (v.txMode == 1) {
      double offset = NumberOr0(v.offset);
      target = v.offsetDir == 2 ? rx + offset : v.offsetDir == 1 ? rx - offset : rx;
      target = NumberOr0(FormatNumber(target, "#0.00000"));
    } else {
      double s = NumberOr0(v.txStart), d = NumberOr0(v.txStep) * double(k) * 0.001;
      target = v.txUp ? s + d : s - d;
    }
    double tx = NumberOr0(FormatNumber(ClampTxFre(target, 0, 0, rNo), "000.00000"));
    int64_t difference = Units(tx) - Units(rx);
    c.ShiftDir = int16_t(difference > 0 ? 2 : difference < 0 ? 1 : 0);
    std::string offsetText = FormatNumber(double(std::llabs(difference)) / 100000, "#0.00000");
    std::string rxText = FormatNumber(rx, "000.00000");
    c.OffsetFre.Set(FreTextToStored(CalcOffset(offsetText, rxText, c.ShiftDir, 0, 0, rNo)));
  }

  void Tone(const BatchToneSequence& rSequence, int64_t k, int16_t& rType, int16_t& rCtcss,
            int16_t& rDcs, int16_t& rInvert) {
    const int64_t count = int64_t(v.toneTexts.size());
    if (count == 0) return;
    int64_t p;
    if (rSequence.random) {
      p = std::min<int64_t>(int64_t(mUniform(mRandom) * double(count)), count - 1);
    } else {
      int64_t move = k * rSequence.step;
      p = Wrap(rSequence.up ? rSequence.start + move : rSequence.start - move, count);
    }
    ParseToneText(v.toneTexts[size_t(p)], int(p), rType, rCtcss, rDcs, rInvert, v.customToneText);
  }

  void Name(ChannelData& c, int64_t k) const {
    std::string name = v.name;
    if (v.countedId) {
      const int width = int(std::min<size_t>(v.startId.size(), kNameWidth));
      int64_t modulus = 1;
      for (int i = 0; i < width; ++i) modulus *= 10;
      int64_t step = int64_t(NumberOr0(v.idStep)) * k;
      int64_t start = int64_t(NumberOr0(v.startId));
      int64_t id = Wrap(v.idUp ? start + step : start - step, modulus);
      std::string digits = std::to_string(id);
      digits.insert(0, size_t(width) - std::min(digits.size(), size_t(width)), '0');
      name = name.substr(0, size_t(kNameWidth - width)) + digits;
    }
    c.Name.SetBlank();
    for (size_t i = 0; i < c.Name.Size() && i < name.size(); ++i) c.Name.c[i] = name[i];
  }

  // The chosen squelch mode, or 0 when the channel lacks what the mode needs: a tone
  // (the encode tone with reverse on) for modes 1, 3 and 4, signalling for modes 2, 3 and 4.
  int SqlModeFor(const ChannelData& c) const {
    const int m = v.sqlMode;
    const bool tone = (c.Reverse > 0 ? c.En_CTC_Type : c.De_CTC_Type) != 0;
    const bool signalling = c.OptSig != 0;
    if ((m == 1 && !tone) || (m == 2 && !signalling) || ((m == 3 || m == 4) && (!tone || !signalling)))
      return 0;
    return m;
  }

  const BatchValues& v;
  const std::array<uint8_t, 22>& on;
  std::mt19937 mRandom;
  std::uniform_real_distribution<double> mUniform{0.0, 1.0};
};

void DeleteOutside(int rFirst, int rLast) {
  int i = 0;
  while (i < ClampedChannelCount(gRadioData.ChannelCount)) {
    const int no = gChannels[size_t(i)].No;
    const int before = gRadioData.ChannelCount;
    if (no < rFirst || no > rLast) DeleteChannel(no, 0);
    if (gRadioData.ChannelCount == before) ++i;  // kept: look at the next one
  }
}

}  // namespace

void ApplyBatch(const BatchValues& rValues, const std::array<uint8_t, 22>& rOn) {
  int first = 1, last = kLastBatchNo;
  if (!rValues.allChannels) {
    first = std::min(rValues.first, rValues.last);
    last = std::max(rValues.first, rValues.last);
  }
  first = std::max(first, 1);  // channel numbers start at 1: a range from 0 starts at 1
  last = std::min(last, kLastBatchNo);
  BatchPass pass(rValues, rOn);
  if (rValues.deleteOutside) DeleteOutside(first, last);
  for (int no = first; no <= last; ++no) {
    const int64_t k = no - first;
    int slot = FindChannelSlot(no);
    if (pass.On(0)) {
      const std::string rx = pass.RxText(no, k);
      const std::string stored = FreTextToStored(rx);
      if (slot < 0 && gRadioData.ChannelCount < kMaxChannels) {
        MakeDefaultChannel(no, rx, 0, 0);
        slot = gRadioData.ChannelCount - 1;
      }
      if (slot < 0) continue;  // the list is full
      ChannelData& c = gChannels[size_t(slot)];
      const bool moved = c.RxFre.Str() != stored;
      c.RxFre.Set(stored);  // on the 10 Hz raster like every other path
      // The transmit side follows a new receive frequency as the grid's receive edit does,
      // so the channel stays within its band.
      if (moved && !pass.On(1)) {
        std::string offset = StoredToOffsetText(c.OffsetFre.Raw());
        c.OffsetFre.Set(FreTextToStored(CalcOffset(offset, rx, c.ShiftDir, 0, 0, no)));
      }
    }
    if (slot < 0) continue;
    pass.Fill(gChannels[size_t(slot)], no, k);
  }
  ReShowListByData();
  RenumberChannelRefs();
}

}  // namespace tq
