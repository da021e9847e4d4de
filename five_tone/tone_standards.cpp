/*
 * Keeps the fixed standards' digit frequencies and tone times as rows in list order and maps a
 * list text to its row. The tone-time lookup and the table text both resolve the name through that
 * search, so a text that matches no fixed name takes the user standard, the 70 ms default and the
 * UserTones values.
 */
#include "five_tone/tone_standards.h"

#include "core/numbers.h"

namespace tq {

// Position s here names row s of kStandards, so the two arrays must keep the same order.
const std::array<const char*, kFixedStandardCount> kFiveToneStandardNames = {
    "ZVEI1", "ZVEI2", "ZVEI3", "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT", "EIA"};

namespace {

struct FixedStandard {
  std::array<const char*, 16> tones;  // digits 0..F; "" where the standard has no tone
  // Default tone time in ms, the value DefaultToneTimeOf gives for this standard.
  int toneTime;
};

// The digit frequencies exactly as the user reads them; no number formatting applies.
const std::array<FixedStandard, kFixedStandardCount> kStandards = {{
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "2800", "810", "970", "885", "2600", "680"}, 70},
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "885", "810", "740", "680", "970", "2600"}, 70},
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "885", "", "", "", "2400", ""}, 70},
    {{"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200", "970", "810", "2800", "885", "2600", "680"}, 70},
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825/885", "740", "2600", "885", "2400", "680"}, 70},
    {{"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "825", "886", "2600", "856", "2400", ""}, 70},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 100},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "2400", "930", "2247", "991", "2110", "1055"}, 70},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1050", "930", "2400", "991", "2110", ""}, 100},
    {{"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860", "1055", "930", "2400", "991", "2110", "2247"}, 40},
    {{"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0", "510.7", "470.8", "", "", "", "", "1062.9", ""}, 100},
    {{"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477", "1995", "571", "2205", "2437", "1805", "2694"}, 70},
    {{"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5", "1837.5", "1987.5", "", "", "", "", "487.5", ""}, 40},
    {{"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0", "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, 70},
    {{"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0", "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}, 33},
}};

}  // namespace

// Linear search with exact comparison: "CCIR1" gives 6, while "ccir1" or "CCIR1 " gives 15.
int StandardOfName(std::string_view rName) {
  for (int s = 0; s < kFixedStandardCount; ++s)
    if (rName == kFiveToneStandardNames[size_t(s)]) return s;
  return kUserStandard;
}

int DefaultToneTimeOf(std::string_view rName) {
  const int s = StandardOfName(rName);
  // The user standard has no row in kStandards, so it cannot be indexed and takes the shared
  // default instead.
  return s == kUserStandard ? kDefaultToneTime : kStandards[size_t(s)].toneTime;
}

// Dividing by 10.0 rather than 10 keeps the tenth: 12345 becomes 1234.5, shown as "1234.5". The
// int16_t range tops out at 3276.7 Hz.
std::string UserToneText(int16_t rTenthsHz) { return FormatNumber(rTenthsHz / 10.0, "#.0"); }

std::string StandardTableText(std::string_view rName, const std::array<int16_t, 16>& rUserTones,
                              const ToneTableLabels& rLabels) {
  static constexpr const char* kCrLf = "\r\n";
  static constexpr const char* kDigits = "0123456789ABCDEF";
  const int standard = StandardOfName(rName);
  std::string table = std::string(rName) + kCrLf;
  table += rLabels.frequency + "(Hz)" + kCrLf;
  // Sixteen digit lines, between the two heading lines and the three closing lines, make the 21
  // lines.
  for (size_t d = 0; d < 16; ++d) {
    // A missing tone is an empty string, so ZVEI3's digit B gives the line "B " with only the
    // blank.
    const std::string tone = standard == kUserStandard ? UserToneText(rUserTones[d])
                                                       : kStandards[size_t(standard)].tones[d];
    table += std::string(1, kDigits[d]) + " " + tone + kCrLf;
  }
  // This takes only the name, so the line shows the standard's default: 100 for CCIR1, and 70 for
  // a name that is no fixed standard.
  table += rLabels.toneTime + "(ms) " + std::to_string(DefaultToneTimeOf(rName)) + kCrLf;
  table += rLabels.lineA + " A" + kCrLf;
  table += rLabels.lineE + " E" + kCrLf;
  return table;
}

}  // namespace tq
