/*
 * Moves each small area between gRadioData and the radio image. A Set function walks the area's
 * field list from area_layout.h with a PackWalk, and the matching Get walks the same list with an
 * UnpackWalk, so both directions share one set of offsets. The book, scan and alert packers run
 * inside RunPacker; the note packer does not.
 */
#include "link/area_packing.h"

#include <utility>

#include "core/radio_data.h"
#include "dtmf_two_tone_book/comm_book_sort.h"
#include "link/area_layout.h"
#include "link/field_walk.h"
#include "link/pack_support.h"

namespace tq {

bool SetCommDataByDTMFCommuBook() {
  return RunPacker("SetCommDataByDTMFCommuBook", [] {
    // Sorting first makes the image order match the sorted book.
    SortCommBook();
    PackWalk walk = PackImage();
    // as_const lets the pack walk only read the book.
    BookFields(std::as_const(gRadioData.CommBook), walk);
  });
}

void GetCommDataByDTMFCommuBook() {
  // Each entry is built afresh; its position carries its number.
  for (int i = 0; i < 100; ++i) {
    gRadioData.CommBook[size_t(i)] = CommBookEntry{};
    gRadioData.CommBook[size_t(i)].No = int16_t(i);
  }
  UnpackWalk walk = UnpackImage();
  BookFields(gRadioData.CommBook, walk);
}

void SetCommDataByNote() {
  PackWalk walk = PackImage();
  NoteFields(std::as_const(gRadioData.Notes), walk);
}

void GetCommDataByNote() {
  UnpackWalk walk = UnpackImage();
  NoteFields(gRadioData.Notes, walk);
}

bool SetCommDataByScan() {
  return RunPacker("SetCommDataByScan", [] {
    PackWalk walk = PackImage();
    ScanFields(std::as_const(gRadioData.Signal.Scan), walk);
  });
}

void GetCommDataByScan() {
  UnpackWalk walk = UnpackImage();
  ScanFields(gRadioData.Signal.Scan, walk);
}

bool SetCommDataByAlert() {
  return RunPacker("SetCommDataByAlert", [] {
    PackWalk walk = PackImage();
    AlertFields(std::as_const(gRadioData.Signal.Alert), walk);
  });
}

void GetCommDataByAlert() {
  UnpackWalk walk = UnpackImage();
  AlertFields(gRadioData.Signal.Alert, walk);
}

void GetCommDataByEMG() {
  UnpackWalk walk = UnpackImage();
  EmbeddedFields(gEmbeddedInfo, walk);
}

}  // namespace tq
