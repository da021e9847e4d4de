#pragma once
// The small areas of the radio image: communication book, notes, scan settings, alert
// settings and the embedded information (read only); their fields are in link/area_layout.h.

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
