#include "link/area_packing.h"

#include <string>

#include "core/fixed_text.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "dtmf_two_tone_book/comm_book_sort.h"
#include "function_settings/note_codes.h"
#include "link/pack_support.h"
#include "link/radio_image.h"
#include "platform/code_page.h"

namespace tq {

bool SetCommDataByDTMFCommuBook() {
  return RunPacker("SetCommDataByDTMFCommuBook", [] {
    SortCommBook();
    for (int i = 0; i < 100; ++i) {
      const CommBookEntry& entry = gRadioData.CommBook[i];
      std::string id = entry.ID.Str();
      if (!ReadsAsNumber(id)) id.clear();
      for (int k = 0; k < 8; ++k) gRadioImage[kBookIDs + 8 * i + k] = k < int(id.size()) ? uint8_t(id[k]) : 0;
      std::string name = entry.Name.Str();
      while (name.size() < 8) name += ' ';
      for (int k = 0; k < 8; ++k) gRadioImage[kBookNames + 8 * i + k] = uint8_t(name[k]);
    }
  });
}

void GetCommDataByDTMFCommuBook() {
  for (int i = 0; i < 100; ++i) {
    CommBookEntry entry;
    entry.No = int16_t(i);
    std::string id;
    for (int k = 0; k < 5; ++k) {
      const uint8_t b = gRadioImage[kBookIDs + 8 * i + k];
      if (b < '0' || b > '9') break;
      id += char(b);
    }
    entry.ID.Set(id + '\0');
    std::string name;
    for (int k = 0; k < 8; ++k) {
      const uint8_t b = gRadioImage[kBookNames + 8 * i + k];
      if (b == 0xFF) break;
      name += char(b);
    }
    name = TrimNullStr(name);
    entry.Name.Set(name.size() > 7 ? name.substr(0, 7) : name + '\0');
    gRadioData.CommBook[i] = entry;
  }
}

void SetCommDataByNote() {
  for (int n = 0; n < 16; ++n) {
    const std::string text = gRadioData.Notes.Notes[n].Str();
    for (int k = 0; k < 8; ++k)
      gRadioImage[kNotes + 8 * n + k] =
          uint8_t(k < int(text.size()) ? NoteCharCode(std::string_view(&text[k], 1)) : 36);
  }
}

void GetCommDataByNote() {
  // All 8 codes of a slot are read, so a note of 8 characters comes back whole.
  for (int n = 0; n < 16; ++n) {
    std::string text;
    for (int k = 0; k < 8; ++k) {
      const uint8_t code = gRadioImage[kNotes + 8 * n + k];
      if (code > 35) break;
      text += DigitChar(code);
    }
    gRadioData.Notes.Notes[n].Set(text + '\0');
  }
}

namespace {
// The ten byte fields of the scan settings from 0x08B0 on (the two channel words follow them).
template <class Scan, class Visit>
void VisitScanBytes(Scan& rScan, Visit rVisit) {
  int at = kScan;
  for (auto* field : {&rScan.Mode, &rScan.PriorityMode, &rScan.RevertChannel, &rScan.ScanBackTimeA,
                      &rScan.ScanBackTimeB, &rScan.RxResumeDelay, &rScan.TxResumeDelay, &rScan.ScanType,
                      &rScan.EntryTone, &rScan.WaitTime})
    rVisit(at++, *field);
}

// The eleven byte fields of the alert settings; the emergency channel word lies at 0x08A7.
template <class Alert, class Visit>
void VisitAlertBytes(Alert& rAlert, Visit rVisit) {
  int at = kAlert;
  for (auto* field : {&rAlert.AlarmType, &rAlert.IdType, &rAlert.IdCode, &rAlert.AlarmTime, &rAlert.TxTime,
                      &rAlert.RxTime, &rAlert.ChannelSelect})
    rVisit(at++, *field);
  at = kAlert + 9;
  for (auto* field : {&rAlert.Cycle, &rAlert.AutoDetect, &rAlert.PreAlertTime, &rAlert.LoneWorkerTime})
    rVisit(at++, *field);
}
}  // namespace

bool SetCommDataByScan() {
  return RunPacker("SetCommDataByScan", [] {
    const ScanData& scan = gRadioData.Signal.Scan;
    VisitScanBytes(scan, PackByteField());
    PutWord(kScan + 10, scan.PriorityChannel1);
    PutWord(kScan + 12, scan.PriorityChannel2);
  });
}

void GetCommDataByScan() {
  ScanData& scan = gRadioData.Signal.Scan;
  VisitScanBytes(scan, UnpackByteField());
  scan.PriorityChannel1 = ClampToInt16(ImageWord(kScan + 10));
  scan.PriorityChannel2 = ClampToInt16(ImageWord(kScan + 12));
}

bool SetCommDataByAlert() {
  return RunPacker("SetCommDataByAlert", [] {
    const AlertData& alert = gRadioData.Signal.Alert;
    VisitAlertBytes(alert, PackByteField());
    PutWord(kAlert + 7, alert.EmergencyChannel);
  });
}

void GetCommDataByAlert() {
  AlertData& alert = gRadioData.Signal.Alert;
  VisitAlertBytes(alert, UnpackByteField());
  alert.EmergencyChannel = ClampToInt16(ImageWord(kAlert + 7));
}

namespace {
// Bytes from rAddress up to the first 00, at most rLength, converted from the radio's code
// page (Chinese dealer texts), cleaned and followed by a zero character, into a field. An
// erased byte FF, which is no character of the code page, ends the text as 00 does.
template <size_t N>
void TakeEmbeddedText(CharText<N>& rField, int rAddress, int rLength) {
  std::string bytes;
  for (int i = 0; i < rLength; ++i) {
    const uint8_t b = gRadioImage[rAddress + i];
    if (b == 0x00 || b == 0xFF) break;
    bytes += char(b);
  }
  rField.Set(TrimNullStr(CodePageToUtf8(bytes)) + '\0');
}
}  // namespace

void GetCommDataByEMG() {
  EmbeddedInfo& info = gEmbeddedInfo;
  TakeEmbeddedText(info.SerialNo, 0x0040, 16);
  TakeEmbeddedText(info.ProductionDate, 0x0050, 16);
  TakeEmbeddedText(info.BatchCode, 0x0060, 8);
  TakeEmbeddedText(info.UserCode, 0x0068, 4);
  TakeEmbeddedText(info.MaintainDate, 0x0070, 16);
  TakeEmbeddedText(info.DealerCode, 0x0080, 16);
  TakeEmbeddedText(info.StockDate, 0x0090, 16);
  TakeEmbeddedText(info.SellDate, 0x00A0, 16);
  TakeEmbeddedText(info.Seller, 0x00B0, 16);
  TakeEmbeddedText(info.MaintainReason, 0x00C0, 32);
}

}  // namespace tq
