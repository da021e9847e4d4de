#pragma once
// The radio's 16 notes as a ring: NotesHead is the slot of the newest note, the older ones
// go backwards from it. The notes dialog lists them newest first and stores what is left
// packed from slot 0 upward.
#include <string>
#include <vector>

#include "core/records.h"

namespace tq {

// The slot of the newest note: NotesHead taken modulo 16 (the radio may send any byte, a
// file any number), so the ring never reaches outside its 16 slots.
int NewestNoteSlot(const NoteData& rNotes);

// The texts of the non-empty slots (text cut by TrimNullStr), newest first.
std::vector<std::string> NotesNewestFirst(const NoteData& rNotes);

// Stores rNewestFirst (at most 16 notes) into slots n-1 down to 0, the newest in slot n-1,
// which becomes NotesHead (0 for no notes); slots n to 15 become empty. Each note is stored
// with a zero character after it when shorter than 8 characters.
void StoreNotesNewestFirst(NoteData& rNotes, const std::vector<std::string>& rNewestFirst);

}  // namespace tq
