/*
 * Runs every area packer in a fixed order before a write and every unpacker after a read. It also
 * adopts the band variant the radio reported. Packing is gated on gWriteAllowed before each
 * packer, so one packer that clears it keeps every later one from running.
 */
#include "link/comm_data.h"

#include "core/app_globals.h"
#include "core/frequency_texts.h"
#include "core/radio_data.h"
#include "link/area_packing.h"
#include "link/channel_packing.h"
#include "link/link_settings.h"
#include "link/link_state.h"
#include "link/option_packing.h"
#include "link/signal_packing.h"

namespace tq {

void SetCommData() {
  // Scan and alert settings need both the write flag and their menu flag; when a menu is off, its
  // area keeps the preset bytes.
  if (gWriteAllowed && gScanMenuOn) SetCommDataByScan();
  if (gWriteAllowed && gAlertMenuOn) SetCommDataByAlert();
  if (gWriteAllowed) SetCommDataByFrequency();
  if (gWriteAllowed) SetCommDataByOption();
  if (gWriteAllowed) SetCommDataByVFO(1);
  if (gWriteAllowed) SetCommDataByVFO(2);
  if (gWriteAllowed) SetCommDataBy5Tone();
  if (gWriteAllowed) SetCommDataBy2Tone();
  if (gWriteAllowed) SetCommDataByDTMF();
  if (gWriteAllowed) SetCommDataByDTMFCommuBook();
  if (gWriteAllowed) SetCommDataByNote();
}

void GetCommData() {
  // Unlike packing, nothing here stops the sequence: each unpacker runs whatever the earlier ones
  // found.
  GetCommDataByFrequency();
  if (gScanMenuOn) GetCommDataByScan();
  if (gAlertMenuOn) GetCommDataByAlert();
  GetCommDataByEMG();
  GetCommDataByOption();
  GetCommDataByVFO(1);
  GetCommDataByVFO(2);
  GetCommDataBy5Tone();
  GetCommDataBy2Tone();
  GetCommDataByDTMF();
  GetCommDataByDTMFCommuBook();
  GetCommDataByNote();
}

void ApplyRadioBandType() {
  gBandType = gRadioBandType;
  SetBandTexts(gBandType);
}

}  // namespace tq
