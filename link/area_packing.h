#pragma once
// The small areas of the radio image:
//   communication book  IDs at 0x1980 + 8·i (digit codes, 00 after), names at 0x1CA0 + 8·i
//   notes               0x0C80 + 8·n, one note character code a byte, 36 = no character
//   scan settings       0x08B0-0x08BD      alert settings   0x08A0-0x08AC
//   embedded information (read only) 0x0040-0x00DF

namespace tq {

// Sorts the live book by ID (each No becomes its position), then packs it. False, with
// "SetCommDataByDTMFCommuBookError" shown, when it cannot be packed.
bool SetCommDataByDTMFCommuBook();
void GetCommDataByDTMFCommuBook();

void SetCommDataByNote();
void GetCommDataByNote();

// Channel references that do not fit their word stop these with "SetCommDataByScanError"
// and "SetCommDataByAlertError".
bool SetCommDataByScan();
void GetCommDataByScan();
bool SetCommDataByAlert();
void GetCommDataByAlert();

// The factory and dealer texts into gEmbeddedInfo.
void GetCommDataByEMG();

}  // namespace tq
