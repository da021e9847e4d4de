/*
 * Converts between the options dialog's boxes and the stored option fields. The two field tables
 * give one pointer per list or check box, so load and save can loop over them. The scrambler pair
 * scales by the step and rounds halves to even. The password and welcome helpers shape the
 * fixed-length texts.
 */
#include "function_settings/option_rules.h"

#include "core/numbers.h"

namespace tq {

namespace {
constexpr double kScramblerStepTimesTwo = 0.7324;
}

std::array<int16_t*, 29> OptionListFields(OptionData& o) {
  return {&o.DisplayMode,    &o.LeftSquelch,    &o.RightSquelch,   &o.DisplayStyle,   &o.ScanTime,
          &o.ScanMode,       &o.ToneBurst,      &o.TOT,            &o.PttLock,        &o.AutoPowerOff,
          &o.LongPressTime,  &o.SubAudioMute,   &o.ArtsAlarm,      &o.ClkShift,       &o.RightBandKey,
          &o.SqlKeyFunction, &o.TailElimination, &o.PaKey,         &o.DisplaySubMode, &o.PbKey,
          &o.PcKey,          &o.PdKey,          &o.LeftRfSquelch,  &o.RightRfSquelch, &o.KeyLight,
          &o.BackRed,        &o.BackGreen,      &o.BackBlue,       nullptr};
}

std::array<int16_t*, 8> OptionCheckFields(OptionData& o) {
  return {&o.KeyLock, &o.ClearLock, &o.MicLock, &o.SetupLock, &o.TxSpread, &o.AM, &o.Beep, &o.NoSignalTailElim};
}

int ScramblerShownHz(int32_t rStored) {
  // A stored code of 1000 shows as 1000 x 0.7324 / 2 = 366.2, which rounds to 366 Hz.
  return int(RoundHalfEven(double(rStored) * kScramblerStepTimesTwo / 2));
}

// 366 Hz gives 366 x 2 / 0.7324, about 999.45, which is stored as 999.
int32_t ScramblerStored(const std::string& rHzText) {
  double hz = 0;
  // Not a number, or one no box of four digits can hold (an exponent form): 0.
  if (!ReadsAsNumber(rHzText, hz) || hz < 0 || hz > 99999) return 0;
  // A box holds at most four digits; the mask keeps any other value within the radio's word.
  return int32_t(RoundHalfEven(hz * 2 / kScramblerStepTimesTwo) & 0xFFFF);
}

Text<7> PasswordStored(const std::string& rBoxText) {
  Text<7> stored;
  // A text of 6 or fewer characters gets a zero character after it. One of 7 or more leaves no
  // room for it.
  if (rBoxText.size() > 6) stored.Set(rBoxText);
  else stored.Set(rBoxText + std::string(1, '\0'));
  return stored;
}

std::array<std::string, 14> WelcomeBoxes(const Text<14>& rStored) {
  std::string shown = rStored.Str();
  // resize pads a shorter stored text with blanks so that all 14 boxes can be indexed. Those
  // blanks, like stored ones, give empty boxes.
  shown.resize(14, ' ');
  std::array<std::string, 14> boxes;
  for (size_t i = 0; i < 14; ++i)
    if (shown[i] != ' ') boxes[i] = std::string(1, shown[i]);
  return boxes;
}

Text<14> WelcomeFromBoxes(const std::array<std::string, 14>& rBoxes) {
  std::string joined;
  // An empty box becomes a blank, so each later box keeps its position in the text.
  for (const std::string& box : rBoxes) joined += box.empty() ? std::string(" ") : box;
  Text<14> stored;
  stored.Set(joined);
  return stored;
}

}  // namespace tq
