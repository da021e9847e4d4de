#pragma once
// The small areas of the image: communication book, notes, scan settings, alert settings and
// the embedded information (read only).
#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "core/fixed_text.h"
#include "core/numbers.h"
#include "function_settings/note_codes.h"
#include "link/field_walk.h"
#include "link/image_areas.h"
#include "platform/code_page.h"

namespace tq {

// --- Communication book: 100 IDs of 8 bytes at kBookIDs, 100 names of 8 bytes at kBookNames --

// An ID as its digit codes, then 00; all 00 when it does not read as a number. Read back from
// the first five bytes up to a byte that is no digit.
struct BookIDText {
  static void Pack(std::span<uint8_t> rOut, std::string rID) {
    if (!ReadsAsNumber(rID)) rID.clear();
    PutTextBytes(rOut, rID, 0x00);
  }
  static std::string Unpack(std::span<const uint8_t> rIn) {
    std::string id;
    for (size_t k = 0; k < 5 && k < rIn.size() && rIn[k] >= '0' && rIn[k] <= '9'; ++k) id += char(rIn[k]);
    return id + '\0';
  }
};

// A name filled up with blanks to 8 bytes (the eighth is always a blank). Read back up to a
// byte FF, trimmed, at most 7 characters.
struct BookNameText {
  static void Pack(std::span<uint8_t> rOut, std::string rName) {
    rName.resize(std::max(rName.size(), rOut.size()), ' ');
    for (size_t k = 0; k < rOut.size(); ++k) rOut[k] = uint8_t(rName[k]);
  }
  static std::string Unpack(std::span<const uint8_t> rIn) {
    std::string name;
    for (uint8_t b : rIn) {
      if (b == 0xFF) break;
      name += char(b);
    }
    name = TrimNullStr(name);
    return name.size() > 7 ? name.substr(0, 7) : name + '\0';
  }
};

template <class Book, class Walk>
void BookFields(Book& rBook, Walk& w) {
  for (int i = 0; i < 100; ++i) {
    w.Text(kBookIDs + 8 * i, 8, rBook[size_t(i)].ID, BookIDText());
    w.Text(kBookNames + 8 * i, 8, rBook[size_t(i)].Name, BookNameText());
  }
}

// --- Notes: 16 slots of 8 bytes at kNotes -----------------------------------------------------

// One note character code a byte (0..35), 36 after the text and for any other character.
// All 8 codes are read back, up to a code above 35.
struct NoteText {
  static void Pack(std::span<uint8_t> rOut, std::string_view rText) {
    for (size_t k = 0; k < rOut.size(); ++k)
      rOut[k] = uint8_t(k < rText.size() ? NoteCharCode(rText.substr(k, 1)) : 36);
  }
  static std::string Unpack(std::span<const uint8_t> rIn) {
    std::string text;
    for (uint8_t code : rIn) {
      if (code > 35) break;
      text += DigitChar(code);
    }
    return text + '\0';
  }
};

template <class Notes, class Walk>
void NoteFields(Notes& rNotes, Walk& w) {
  for (int n = 0; n < 16; ++n) w.Text(kNotes + 8 * n, 8, rNotes.Notes[size_t(n)], NoteText());
}

// --- Scan settings (kScan, 14 bytes) and alert settings (kAlert, 13 bytes) -------------------

template <class Scan, class Walk>
void ScanFields(Scan& s, Walk& w) {
  w(kScan + 0x0, s.Mode);
  w(kScan + 0x1, s.PriorityMode);
  w(kScan + 0x2, s.RevertChannel);
  w(kScan + 0x3, s.ScanBackTimeA);
  w(kScan + 0x4, s.ScanBackTimeB);
  w(kScan + 0x5, s.RxResumeDelay);
  w(kScan + 0x6, s.TxResumeDelay);
  w(kScan + 0x7, s.ScanType);
  w(kScan + 0x8, s.EntryTone);
  w(kScan + 0x9, s.WaitTime);
  w.Word(kScan + 0xA, s.PriorityChannel1);
  w.Word(kScan + 0xC, s.PriorityChannel2);
}

template <class Alert, class Walk>
void AlertFields(Alert& a, Walk& w) {
  w(kAlert + 0x0, a.AlarmType);
  w(kAlert + 0x1, a.IdType);
  w(kAlert + 0x2, a.IdCode);
  w(kAlert + 0x3, a.AlarmTime);
  w(kAlert + 0x4, a.TxTime);
  w(kAlert + 0x5, a.RxTime);
  w(kAlert + 0x6, a.ChannelSelect);
  w.Word(kAlert + 0x7, a.EmergencyChannel);
  w(kAlert + 0x9, a.Cycle);
  w(kAlert + 0xA, a.AutoDetect);
  w(kAlert + 0xB, a.PreAlertTime);
  w(kAlert + 0xC, a.LoneWorkerTime);
}

// --- Embedded information (kEmbeddedInfo, read only) ------------------------------------------

// Bytes up to the first 00 (an erased byte FF ends the text too), converted from the radio's
// code page (Chinese dealer texts), cleaned and followed by a zero character. Never packed.
struct EmbeddedText {
  static std::string Unpack(std::span<const uint8_t> rIn) {
    std::string bytes;
    for (uint8_t b : rIn) {
      if (b == 0x00 || b == 0xFF) break;
      bytes += char(b);
    }
    return TrimNullStr(CodePageToUtf8(bytes)) + '\0';
  }
};

template <class Info, class Walk>
void EmbeddedFields(Info& rInfo, Walk& w) {
  w.Text(kEmbeddedInfo + 0x00, 16, rInfo.SerialNo, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x10, 16, rInfo.ProductionDate, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x20, 8, rInfo.BatchCode, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x28, 4, rInfo.UserCode, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x30, 16, rInfo.MaintainDate, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x40, 16, rInfo.DealerCode, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x50, 16, rInfo.StockDate, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x60, 16, rInfo.SellDate, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x70, 16, rInfo.Seller, EmbeddedText());
  w.Text(kEmbeddedInfo + 0x80, 32, rInfo.MaintainReason, EmbeddedText());
}

}  // namespace tq
