#include "function_settings/notes_ring.h"

#include <algorithm>

#include "core/fixed_text.h"

namespace tq {

// The + 16 and second % 16 bring a negative NotesHead into 0..15, so -1 gives slot 15.
int NewestNoteSlot(const NoteData& rNotes) { return (rNotes.NotesHead % 16 + 16) % 16; }

// Walks backward from the newest slot, wrapping past slot 0, and skips empty slots.
std::vector<std::string> NotesNewestFirst(const NoteData& rNotes) {
  std::vector<std::string> list;
  const int head = NewestNoteSlot(rNotes);
  for (int step = 0; step < 16; ++step) {
    const std::string text = rNotes.Notes[size_t((head - step + 16) % 16)].Str();
    if (!text.empty()) list.push_back(text);
  }
  return list;
}

void StoreNotesNewestFirst(NoteData& rNotes, const std::vector<std::string>& rNewestFirst) {
  const int count = int(std::min<size_t>(rNewestFirst.size(), 16));
  rNotes.NotesHead = int16_t(count > 0 ? count - 1 : 0);
  for (int slot = 0; slot < 16; ++slot) {
    // Slot 0 gets the last entry of the list, the oldest. For three notes, slots 0, 1 and 2 hold
    // entries 2, 1 and 0, and NotesHead is 2.
    std::string stored = slot < count ? rNewestFirst[size_t(count - 1 - slot)] : std::string();
    if (stored.size() < 8) stored += '\0';
    rNotes.Notes[size_t(slot)].Set(stored);
  }
}

}  // namespace tq
