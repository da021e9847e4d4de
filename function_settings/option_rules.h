#pragma once
// The conversions of the options dialog between the stored option fields and what its boxes
// and lists show: scrambler frequencies, the power-on password, the welcome text and the
// long-press time.
#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

namespace tq {

// The option field behind each list Combo1(0..28) of the options dialog, by list index;
// nullptr for list 28 (the beep tone, a word of the radio data outside the option block).
// List 10 holds the long-press time, which is stored in its own form (below).
std::array<int16_t*, 29> OptionListFields(OptionData& rOption);
// The option field behind each check box Check1(0..7).
std::array<int16_t*, 8> OptionCheckFields(OptionData& rOption);

// A scrambler code counts steps of 0.3662 Hz (0.7324 / 2).
// Shown in whole Hz: the nearest whole number, halves to even.
int ScramblerShownHz(int32_t rStored);
// The box's text in Hz back to the code, kept to 16 bits; an empty text or one that is not
// a number stores 0.
int32_t ScramblerStored(const std::string& rHzText);

// The stored form of the password box: a text longer than 6 characters as it is (cut to 7),
// a shorter one ended by a zero character and padded with blanks.
Text<7> PasswordStored(const std::string& rBoxText);

// The 14 welcome boxes: one character each, a blank shown as an empty box.
std::array<std::string, 14> WelcomeBoxes(const Text<14>& rStored);
// The boxes joined, an empty box counting as one blank.
Text<14> WelcomeFromBoxes(const std::array<std::string, 14>& rBoxes);

// The long-press list: item k stores (k + 2) x 5 tenths of a second; a stored value shows
// the item value / 5 - 2 (which may lie outside the list).
inline int LongPressIndex(int rStored) { return rStored / 5 - 2; }
inline int LongPressStored(int rIndex) { return (rIndex + 2) * 5; }

}  // namespace tq
