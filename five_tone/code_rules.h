#pragma once
// The 5-Tone code strings beyond their encoders (core/encodings.h): the display expansion of
// the repeat digit "E", binding the list codes to the own ID when the dialog stores them,
// the kind and code texts a list code shows in the code grid, and the rewrite of the codes
// when the own ID changes.
#include <string>
#include <string_view>

#include "core/records.h"

namespace tq {

// The own ID has exactly this many digits. The code boxes hold at most what the radio's slots
// carry (kInfoCodeDigits, kListCodeDigits, kPttIdCodeDigits): a PTT-ID code's 16-byte slot
// carries 24 digits after its 4-byte head.
inline constexpr int kOwnIDChars = 5;

// Characters rStart .. rStart + rLen - 1 (counted from 1) of rStr with each "E" replaced by
// the stored character before it; positions beyond the end give nothing. An "E" in the first
// position has no character before it and stays "E".
std::string Mid5ToneNoE(std::string_view rStr, int rStart, int rLen);

// rText cut to rLength characters, or filled up with the repeat digit "E" to rLength.
std::string FitCodeToLength(std::string_view rText, int rLength);

// Binds one list code to the own ID as the dialog's store does: "E2…" and "E6…" codes take
// the stored own ID (rOwnIDField, all 6 characters), an ANI code (for rOwnIDBox) gets the
// own ID in place of its own ID or "SelfID" placeholder; then the code is formatted for
// storage and CodeLength set to the length of the code cut before its first zero character
// (0 for an empty code). Empty is not changed.
void BindListCodeToOwnID(FiveToneCode& rCode, std::string_view rOwnIDField, std::string_view rOwnIDBox);

// What the code grid shows for a used list code in its kind and code columns. setsKind is
// false for a plain code, whose row keeps the kind text it has. The code column shows code,
// label and message one after the other; label is a language text (UTF-8), code and message
// are the record's characters, one byte each.
struct ListCodeDisplay {
  bool setsKind = false;
  std::string kind;
  std::string code;
  std::string label;    // a message call's rMessageLabel
  std::string message;  // a message call's characters
};
// rMessageKind and rMessageLabel are the language texts for a message call.
ListCodeDisplay ListCodeDisplayOf(const FiveToneCode& rCode, std::string_view rOwnIDBox,
                                  std::string_view rMessageKind, std::string_view rMessageLabel);

// Rewrites one code after the own ID changed from rPreviousOwnID to rNewOwnID: "E2" and "E6"
// codes take the new ID, an ANI code for the previous ID keeps its first five tones
// (expanded) and separator and ends in the new ID. CodeLength is not changed.
void ApplyOwnIDToCode(FiveToneCode& rCode, std::string_view rNewOwnID, std::string_view rPreviousOwnID);

// The characters of rText that are hexadecimal digits, lower-case ones turned upper case.
std::string HexDigitsOnly(std::string_view rText);

}  // namespace tq
