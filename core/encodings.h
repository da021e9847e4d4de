#pragma once
// Codings of the signalling settings: CTCSS tones, DCS codes, DTMF and 5-Tone digits, and
// the small hex and octal conversions the editors, grids and packers share. Every function
// is pure: it depends on its arguments alone.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq {

// ---- CTCSS ------------------------------------------------------------------------------
// The tone list, index 0 to 50, as the lists show it and in 0.1 Hz. Index 51 of a channel's
// tone field selects the channel's own tone (DefCTCSS) instead.
inline constexpr int kCtcssToneCount = 51;
inline constexpr int kOwnToneIndex = 51;
inline constexpr int kDefaultOwnTone = 1511;  // 151.1 Hz in 0.1 Hz
extern const std::array<const char*, kCtcssToneCount> kCtcssToneTexts;
extern const std::array<int, kCtcssToneCount> kCtcssToneTenths;

// The text of list tone rIndex ("127.3" for 20); the empty text outside 0 to 50.
std::string CtcssToneText(int rIndex);

// A tone text in Hz with one decimal: a number from 62.5 to 254.1 written "#.0", anything
// else (empty, not a number, out of range) the default own tone "151.1".
std::string FormatToneText(std::string_view rText);

// ---- Hex and octal ----------------------------------------------------------------------
// The octal digits of the value with leading "0" up to the width; a longer octal text is
// returned whole. A negative value is taken as its 16-bit two's complement.
std::string OctPad(int rValue, int rWidth);

// Two upper-case hexadecimal digits: 0 gives "00", 10 gives "0A", 255 gives "FF".
std::string ByteToHex2(uint8_t rValue);
// The value of one hexadecimal digit of either case ("0".."9", "A".."F", "a".."f"), or -1
// for any other character.
int HexDigitValue(char rDigit);

// ---- DCS --------------------------------------------------------------------------------
// A DCS code is any 9-bit value (0 to 511) with a polarity, 0 normal ("N") or 1 inverted
// ("I"). The channel grid's DCS lists hold D000N..D777N at positions 0 to 511 and D000I..D777I
// at 512 to 1023: the combined value is polarity * 512 + code.
inline constexpr int kDcsCodeCount = 512;
inline constexpr int kDcsValueCount = 1024;

// Any non-zero invert flag counts as inverted; the code is taken modulo 512.
int DcsCombinedValue(int rCode, int rInvert);
// Values outside 0 to 1023 are taken modulo 1024.
int DcsCodeOfValue(int rValue);
int DcsPolarityOfValue(int rValue);

// "D" + three octal digits + "N" or "I": code 19 normal gives "D023N".
std::string DcsText(int rCode, int rInvert);
std::string DcsTextOfValue(int rValue);
// DcsTextOfValue of every value 0 to 1023 in order, built once: the lists show them often.
const std::vector<std::string>& DcsValueTexts();

// ---- DTMF -------------------------------------------------------------------------------
// Stored DTMF digits use "E" for the key * and "F" for #. Only upper-case "E" and "F" are
// converted; every other character stays.
std::string DTMFCodeToText(std::string_view rCode);
std::string DTMFTextToCode(std::string_view rText);

// Kill and stun codes: when both codes are non-empty and equal, the last digit of the
// second is counted up by one in hexadecimal ("1234" -> "1235", "12F" -> "120").
void MakeCodeDiffer(std::string_view rFirst, std::string& rSecond);

// Cleans the three codes with TrimNullStr and keeps the kill and stun codes apart from the
// own ID and from each other. The own ID never changes.
void SeparateKillStunCodes(std::string_view rOwnID, std::string& rKillCode, std::string& rStunCode);

// ---- 5-Tone -----------------------------------------------------------------------------
// "E" is the repeat tone: it stands in place of a digit equal to the tone before it.

// Repeat marking of a command code: each digit equal to the last one of the result so far
// becomes "E" ("11111" -> "1E1E1"); in an 11-character code characters 6 and 7 (the function
// digit's neighbours) are copied as they are.
std::string MarkRepeatTones(std::string_view rCode);

// Repeat marking of a digit text that follows the tone rPrevious ("X": no tone before it).
// In a message call (the text begins "E1") the characters after the eighth are not marked.
std::string EncodeFiveToneDigits(std::string_view rDigits, std::string_view rPrevious);

// Whether a code row is a command to the own radio: five leading characters, optionally one
// function digit A to F, then the own ID (plain or repeat-marked) or the word "SelfID".
bool IsFiveToneCommandCode(std::string_view rCode, std::string_view rOwnID);

// The stored form of a typed code: command codes through MarkRepeatTones, every other code
// through EncodeFiveToneDigits(code, "X").
std::string FormatFiveToneCode(std::string_view rCode, std::string_view rOwnID);

}  // namespace tq
