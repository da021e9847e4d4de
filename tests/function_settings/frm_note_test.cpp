// The notes dialog: the ring listed newest first, deletions, and the ring packed back on OK.
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "function_settings/notes_ring.h"
#include "function_settings/ui/frm_note.h"
#include "main_window/main_window_fixture.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

using NoteTest = MainWindowTest;

std::vector<std::string> Listed(const FrmNote& rNote) {
  std::vector<std::string> items;
  for (int i = 0; i < rNote.List1->count(); ++i) items.push_back(rNote.List1->item(i)->text().toStdString());
  return items;
}

const std::string kEmptySlot("\0       ", 8);

TEST_F(NoteTest, TheRingIsListedNewestFirstAndPackedFromSlotZeroOnOk) {
  NoteData& notes = gRadioData.Notes;
  notes.Notes[0].Set(std::string("N0\0", 3));
  notes.Notes[1].Set("N1   ");  // trailing blanks are not part of the note
  notes.Notes[2].Set("EIGHTCHR");
  notes.Notes[15].Set(std::string("N15\0", 4));
  notes.Notes[7].Set("    ");  // only blanks: empty
  notes.NotesHead = 2;
  FrmNote note;
  EXPECT_EQ(note.windowTitle().toStdString(), "Notes");
  EXPECT_EQ(Listed(note), (std::vector<std::string>{"EIGHTCHR", "N1", "N0", "N15"}));
  note.CommandOK_Click();
  EXPECT_EQ(notes.NotesHead, 3);
  EXPECT_EQ(notes.Notes[0].Raw(), std::string("N15\0    ", 8));
  EXPECT_EQ(notes.Notes[1].Raw(), std::string("N0\0     ", 8));
  EXPECT_EQ(notes.Notes[2].Raw(), std::string("N1\0     ", 8));
  EXPECT_EQ(notes.Notes[3].Raw(), "EIGHTCHR");  // a full note without a zero character
  for (int slot = 4; slot < 16; ++slot) EXPECT_EQ(notes.Notes[size_t(slot)].Raw(), kEmptySlot) << slot;
}

TEST_F(NoteTest, DefaultDataListNothingAndOkStoresAnEmptyRing) {
  gRadioData.Notes.NotesHead = 7;
  FrmNote note;
  EXPECT_EQ(note.List1->count(), 0);
  note.CommandDel_Click();  // nothing to delete: nothing happens
  note.CommandOK_Click();
  EXPECT_EQ(gRadioData.Notes.NotesHead, 0);
  for (const auto& slot : gRadioData.Notes.Notes) EXPECT_EQ(slot.Raw(), kEmptySlot);
}

TEST_F(NoteTest, AHeadOutsideTheRingIsTakenModulo16) {
  for (int slot = 0; slot < 16; ++slot) gRadioData.Notes.Notes[size_t(slot)].Set("S" + std::to_string(slot));
  const std::pair<int, std::string> cases[] = {{18, "S2"}, {255, "S15"}, {-3, "S13"}, {-32768, "S0"}, {16, "S0"}};
  for (const auto& [head, newest] : cases) {
    gRadioData.Notes.NotesHead = int16_t(head);
    FrmNote note;
    ASSERT_EQ(note.List1->count(), 16) << head;
    EXPECT_EQ(Listed(note).front(), newest) << head;
  }
}

TEST_F(NoteTest, DeleteRemovesTheSelectedNoteOnlyOnOkAndCancelKeepsTheRing) {
  NoteData& notes = gRadioData.Notes;
  for (int slot = 0; slot < 3; ++slot) notes.Notes[size_t(slot)].Set("A" + std::to_string(slot));
  notes.NotesHead = 2;
  const NoteData before = notes;
  {
    FrmNote note;
    note.List1->setCurrentRow(1);
    note.CommandDel_Click();
    note.CommandDel_Click();  // the selection went with the note: nothing more goes
    EXPECT_EQ(Listed(note), (std::vector<std::string>{"A2", "A0"}));
    EXPECT_EQ(notes, before);  // nothing stored before OK
    note.CommandCancel_Click();
  }
  EXPECT_EQ(notes, before);
  FrmNote note;
  note.List1->setCurrentRow(0);
  note.CommandDel_Click();
  note.CommandOK_Click();
  EXPECT_EQ(notes.NotesHead, 1);
  EXPECT_EQ(notes.Notes[0].Str(), "A0");
  EXPECT_EQ(notes.Notes[1].Str(), "A1");
  EXPECT_EQ(notes.Notes[2].Raw(), kEmptySlot);
}

// Notes whose bytes lie beyond ASCII (E9, D6 D0, 80 FF), opened from a data file: each byte
// shows as one character, and OK stores every note back byte for byte, so the file saved
// again is the file opened.
TEST_F(NoteTest, BytesBeyondAsciiFromADataFileShowOneCharacterEachAndOkKeepsTheFile) {
  NoteData& notes = gRadioData.Notes;
  notes.Notes[0].Set(std::string("\xE9\0", 2));
  notes.Notes[1].Set(std::string("\xD6\xD0\0", 3));
  notes.Notes[2].Set(std::string("\x80\xFF\0", 3));
  notes.Notes[3].Set("A\xE9\xD6\xD0\x80\xFFZ9");  // eight bytes fill the slot: no end marker
  notes.NotesHead = 3;
  TempDir dir;
  const std::string opened = dir.File("notes.dat"), saved = dir.File("saved.dat");
  ASSERT_TRUE(SaveDataFile(opened));
  NewRadioData();
  ASSERT_TRUE(OpenDataFile(opened));
  ASSERT_EQ(notes.Notes[1].Raw(), std::string("\xD6\xD0\0     ", 8));

  const std::vector<QString> shown = {
      QString(QChar(u'A')) + QChar(0xE9) + QChar(0xD6) + QChar(0xD0) + QChar(0x80) + QChar(0xFF) + "Z9",
      QString(QChar(0x80)) + QChar(0xFF), QString(QChar(0xD6)) + QChar(0xD0), QString(QChar(0xE9))};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("OK " + std::to_string(round + 1));
    FrmNote note;
    ASSERT_EQ(note.List1->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(note.List1->item(i)->text(), shown[size_t(i)]) << i;
    if (round == 0) Shot(&note, "notes_bytes_beyond_ascii");
    note.CommandOK_Click();
    ASSERT_TRUE(SaveDataFile(saved));
    EXPECT_EQ(ReadBytes(saved), ReadBytes(opened));
  }
}

TEST_F(NoteTest, OpensFromTheMenuAndTreeNodeN15) {
  frmMain& w = Window();
  for (int way = 0; way < 2; ++way) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      if (auto* note = qobject_cast<FrmNote*>(QApplication::activeModalWidget())) {
        shown = true;
        note->CommandCancel_Click();
      }
    });
    if (way == 0) w.MnuViewNote_Click();
    else w.tvTreeView_NodeClick("N15");
    EXPECT_TRUE(shown) << way;
  }
}

}  // namespace
}  // namespace tq::test
