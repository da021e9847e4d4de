#pragma once
// What every packer and unpacker of the radio image shares: the failure of a packer, the
// byte checks, hexadecimal digit pairs and the texts held as 8-bit character codes.
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "link/radio_image.h"

namespace tq {

// A value a packer cannot put into its slot; the packer stops and the write does not start.
struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs one packer: on a PackError shows rProcedure followed by "Error" in a message box with
// an OK button, clears gWriteAllowed and returns false. What the packer had written stays.
bool RunPacker(const std::string& rProcedure, const std::function<void()>& rPack);

// Called with the packer's name before each packer runs; a PackError thrown there fails that
// packer as if its data could not be packed. Tests install one to reach the failure path of
// packers whose data always fit. Returns the hook it replaces.
using PackerHook = std::function<void(const std::string& rProcedure)>;
PackerHook SetPackerHook(PackerHook rHook);

// The value as a byte; a PackError when it lies outside 0..255.
uint8_t PackByte(long rValue);
// The value of a field that shares its byte with others; a PackError when it does not fit
// its rWidth bits, so that a damaged value never sets a neighbouring field's bits.
long Bits(long rValue, int rWidth);
// Writes a byte of the image at rAddress.
void PutByte(int rAddress, long rValue);

// The value of one hexadecimal digit ("0".."9", "A".."F", either case); a PackError else.
int HexDigit(char rChar);
// Two hexadecimal digits from rText at rAt as a byte.
uint8_t HexPair(std::string_view rText, size_t rAt);
// The digit value of "0".."9"; a PackError else.
int DecimalDigit(char rChar);

// Upper-case hexadecimal digits of a byte without leading zero ("A" for 10, "1F" for 31).
std::string HexText(uint8_t rValue);

// A text written as 8-bit character codes into rOut: its characters, then rFill up to the
// end of rOut; the empty text gives all 00. A longer text is cut.
void PutTextBytes(std::span<uint8_t> rOut, std::string_view rText, uint8_t rFill);

// True when the text is made of decimal digits only (and is not empty).
bool AllDecimalDigits(std::string_view rText);

}  // namespace tq
