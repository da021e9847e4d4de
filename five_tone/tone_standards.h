#pragma once
// The sixteen 5-Tone standards: their list texts, the frequency of each digit 0 to F as the
// user reads it, and the default tone time of each; and the tone table the 5-Tone dialog
// shows for one standard. Standard 15 is the user standard, whose frequencies are the data's
// UserTones (0.1 Hz each).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

inline constexpr int kFiveToneStandardCount = 16;
inline constexpr int kUserStandard = 15;
inline constexpr int kFixedStandardCount = 15;
inline constexpr int kDefaultToneTime = 70;  // ms, also for the user standard and unknown names

// The list texts of the fixed standards 0 to 14, in list order.
extern const std::array<const char*, kFixedStandardCount> kFiveToneStandardNames;

// The fixed standard whose list text equals rName exactly (case and blanks count), or
// kUserStandard when none does.
int StandardOfName(std::string_view rName);

// The default tone time in ms of the standard that rName names (70 for any other text).
int DefaultToneTimeOf(std::string_view rName);

// A user tone (0.1 Hz) as the user reads it: hertz with one decimal, no leading zero
// (24000 gives "2400.0", 5 gives ".5", 0 gives ".0").
std::string UserToneText(int16_t rTenthsHz);

// The labels that start lines 2, 19, 20 and 21 of the table (language texts; empty when
// missing).
struct ToneTableLabels {
  std::string frequency;  // before "(Hz)"
  std::string toneTime;   // before "(ms) "
  std::string lineA;      // before " A"
  std::string lineE;      // before " E"
};

// The 21-line tone table of the standard that rName names, every line ended by CR LF: the
// name, the frequency label, one line per digit 0..F ("A 825/885"; digit and blank alone
// where the standard has no tone), the tone time, and the two label lines. A name that is no
// fixed standard shows the user tones.
std::string StandardTableText(std::string_view rName, const std::array<int16_t, 16>& rUserTones,
                              const ToneTableLabels& rLabels);

}  // namespace tq
