#pragma once
// The two walks over an area's field table. Each area names its fields once, in a table (a
// function template in a link/…_layout.h file) that calls, in address order:
//   rWalk(at, field)                        the field as one byte
//   rWalk.Byte(at, field, conversion)       one byte through a conversion (below)
//   rWalk.Bits(at, shift, width, field)     bits shift .. shift + width - 1 of a shared byte
//   rWalk.Word(at, field)                   two bytes, low byte first
//   rWalk.Text(at, length, field, form)     a text in length bytes, in one of the forms below
// PackWalk runs the table on a const record and writes the bytes, UnpackWalk runs the same
// table on the live record and reads them back. `at` is an index into the walk's bytes: the
// image itself (area tables give radio addresses) or one record of it (record tables give
// offsets).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/char_text.h"
#include "core/fixed_text.h"
#include "core/records.h"
#include "link/pack_support.h"
#include "link/radio_image.h"

namespace tq {

// --- Conversions of a byte field -------------------------------------------------------------

// A value kept in tenths in the radio: 25 goes out as 250, a radio byte 151 reads as 15.
struct TimesTen {
  static long ToByte(long rValue) { return rValue * 10; }
  static long FromByte(uint8_t rByte) { return rByte / 10; }
};

// A bank or group 1..10 (A..J) as 0..9, none as 10; bytes 10 and above read as no bank.
struct GroupByte {
  static long ToByte(long rBank) { return rBank >= 1 && rBank <= 10 ? rBank - 1 : 10; }
  static long FromByte(uint8_t rByte) { return rByte <= 9 ? rByte + 1 : 0; }
};

// A value with a range of its own: outside rLow..rHigh it goes out, and reads back, as rOther.
template <int rLow, int rHigh, int rOther>
struct InRangeOr {
  static long ToByte(long rValue) { return rValue >= rLow && rValue <= rHigh ? rValue : rOther; }
  static long FromByte(uint8_t rByte) { return rByte >= rLow && rByte <= rHigh ? rByte : rOther; }
};

// The low 8 bits of a wider value (the rest travels elsewhere and is joined by hand code).
struct LowByte {
  static long ToByte(long rValue) { return rValue % 256; }
  static long FromByte(uint8_t rByte) { return rByte; }
};

// --- Text forms ------------------------------------------------------------------------------

// Its characters as 8-bit codes, then rFill to the end; an empty text is all 00. Read back
// up to a byte 00 or FF, followed by a zero character.
template <uint8_t rFill>
struct FilledText {
  static void Pack(std::span<uint8_t> rOut, std::string_view rText) { PutTextBytes(rOut, rText, rFill); }
  static std::string Unpack(std::span<const uint8_t> rIn) {
    std::string text;
    for (uint8_t b : rIn) {
      if (b == 0x00 || b == 0xFF) break;
      text += char(b);
    }
    return text + '\0';
  }
};

// --- The walks -------------------------------------------------------------------------------

// Writes each field's bytes. A byte shared by bit fields starts from 0 the first time the
// walk reaches it, so bits no field names go out as 0. A value that does not fit its byte,
// bits or word throws PackError; bytes written before it stay.
class PackWalk {
 public:
  explicit PackWalk(std::span<uint8_t> rOut) : mOut(rOut), mTouched(rOut.size(), false) {}

  template <class T>
  void operator()(int rAt, const T& rField) { Put(rAt, PackByte(long(rField))); }
  template <class T, class Conversion>
  void Byte(int rAt, const T& rField, Conversion) { Put(rAt, PackByte(Conversion::ToByte(long(rField)))); }
  template <class T>
  void Bits(int rAt, int rShift, int rWidth, const T& rField) {
    const long value = tq::Bits(long(rField), rWidth);
    const uint8_t before = mTouched.at(size_t(rAt)) ? mOut[size_t(rAt)] : uint8_t(0);
    Put(rAt, uint8_t(before | (value << rShift)));
  }
  template <class T>
  void Word(int rAt, const T& rField) {
    const long value = long(rField);
    if (value < 0 || value > 65535) throw PackError("value does not fit its word");
    Put(rAt, uint8_t(value % 256));
    Put(rAt + 1, uint8_t(value / 256));
  }
  template <class Field, class Form>
  void Text(int rAt, int rLength, const Field& rField, Form) {
    Form::Pack(mOut.subspan(size_t(rAt), size_t(rLength)), rField.Str());
    for (int i = 0; i < rLength; ++i) mTouched[size_t(rAt + i)] = true;
  }

  // The bytes the walk wrote (for a record packed aside before it goes into the image).
  bool Touched(int rAt) const { return mTouched.at(size_t(rAt)); }

 private:
  void Put(int rAt, uint8_t rByte) {
    mOut[size_t(rAt)] = rByte;
    mTouched[size_t(rAt)] = true;
  }
  std::span<uint8_t> mOut;
  std::vector<bool> mTouched;
};

// Reads each field back. Words the radio keeps unsigned are clamped into 16-bit fields.
class UnpackWalk {
 public:
  explicit UnpackWalk(std::span<const uint8_t> rIn) : mIn(rIn) {}

  template <class T>
  void operator()(int rAt, T& rField) { rField = T(mIn[size_t(rAt)]); }
  template <class T, class Conversion>
  void Byte(int rAt, T& rField, Conversion) { rField = T(Conversion::FromByte(mIn[size_t(rAt)])); }
  template <class T>
  void Bits(int rAt, int rShift, int rWidth, T& rField) {
    rField = T((mIn[size_t(rAt)] >> rShift) & ((1 << rWidth) - 1));
  }
  template <class T>
  void Word(int rAt, T& rField) {
    const int value = mIn[size_t(rAt)] | (mIn[size_t(rAt) + 1] << 8);
    if constexpr (std::is_same_v<T, int16_t>) {
      rField = ClampToInt16(value);
    } else {
      rField = T(value);
    }
  }
  template <class Field, class Form>
  void Text(int rAt, int rLength, Field& rField, Form) {
    rField.Set(Form::Unpack(mIn.subspan(size_t(rAt), size_t(rLength))));
  }

 private:
  std::span<const uint8_t> mIn;
};

// Walks over the whole image.
inline PackWalk PackImage() { return PackWalk(std::span(gRadioImage)); }
inline UnpackWalk UnpackImage() { return UnpackWalk(std::span<const uint8_t>(gRadioImage)); }

}  // namespace tq
