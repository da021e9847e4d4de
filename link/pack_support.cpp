/*
 * Shared checks and conversions for the packers that fill gRadioImage. RunPacker calls the
 * installed hook and then the packer. A PackError thrown inside it by PackByte, Bits, HexDigit,
 * HexPair or DecimalDigit ends the packer with a message box and clears gWriteAllowed. The other
 * helpers turn bytes into hexadecimal text and write texts into fixed byte spans.
 */
#include "link/pack_support.h"

#include <utility>

#include "core/encodings.h"
#include "link/link_state.h"
#include "link/radio_image.h"
#include "platform/ui_seam.h"

namespace tq {

namespace {
PackerHook gPackerHook;
}

// std::exchange hands back the previous hook, so a test can restore it; passing an empty function
// removes the hook.
PackerHook SetPackerHook(PackerHook rHook) { return std::exchange(gPackerHook, std::move(rHook)); }

bool RunPacker(const std::string& rProcedure, const std::function<void()>& rPack) {
  try {
    // The hook runs first, so a PackError thrown by it means rPack never runs.
    if (gPackerHook) gPackerHook(rProcedure);
    rPack();
    return true;
  } catch (const PackError&) {
    gWriteAllowed = false;
    MsgBox(rProcedure + "Error", kMsgOkOnly);
    return false;
  }
}

uint8_t PackByte(long rValue) {
  if (rValue < 0 || rValue > 255) throw PackError("value does not fit a byte");
  return uint8_t(rValue);
}

long Bits(long rValue, int rWidth) {
  // rWidth 3 accepts 0..7; the value 8 throws.
  if (rValue < 0 || rValue >= (1L << rWidth)) throw PackError("value does not fit its bits");
  return rValue;
}

void PutByte(int rAddress, long rValue) { gRadioImage.at(size_t(rAddress)) = PackByte(rValue); }

int HexDigit(char rChar) {
  const int value = HexDigitValue(rChar);
  if (value < 0) throw PackError("not a hexadecimal digit");
  return value;
}

uint8_t HexPair(std::string_view rText, size_t rAt) {
  // Both rAt and rAt + 1 must lie inside rText: with "1F", rAt 1 throws.
  if (rAt + 1 >= rText.size()) throw PackError("missing hexadecimal digit");
  return uint8_t(HexDigit(rText[rAt]) * 16 + HexDigit(rText[rAt + 1]));
}

int DecimalDigit(char rChar) {
  if (rChar >= '0' && rChar <= '9') return rChar - '0';
  throw PackError("not a decimal digit");
}

std::string HexText(uint8_t rValue) {
  const std::string digits = ByteToHex2(rValue);
  return rValue >= 16 ? digits : digits.substr(1);
}

void PutTextBytes(std::span<uint8_t> rOut, std::string_view rText, uint8_t rFill) {
  for (size_t k = 0; k < rOut.size(); ++k)
    rOut[k] = rText.empty() ? 0x00 : (k < rText.size() ? uint8_t(rText[k]) : rFill);
}

bool AllDecimalDigits(std::string_view rText) {
  if (rText.empty()) return false;
  for (char c : rText)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace tq
