// A plain file at the name of a group's journal that is no journal (another program's file) is
// no trace of a save: the open reads the group, moves nothing, and tells it as something the
// program cannot tell as its own standing beside the data file, in the chosen language; never as
// versions of an interrupted save. A damaged journal of the program is a trace of a save.
#include <filesystem>

#include "platform/group_journal.h"
#include "save_group_fixture.h"
#include "support/language_scope.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

class JournalName : public SaveGroupFixture {};

std::vector<uint8_t> Text(const std::string& rText) { return {rText.begin(), rText.end()}; }

TEST_F(JournalName, APlainFileAtTheJournalsNameIsToldAsNotTheProgramsNotAsTwoVersions) {
  const struct {
    const char* name;
    std::function<std::vector<uint8_t>(const std::string& rData)> bytes;
  } rows[] = {
      {"another program's bytes",
       [](const std::string&) { return Text(std::string("\x89PNG\r\n\x1a\n") + std::string(500, '\x07')); }},
      {"a short file", [](const std::string&) { return Text("x"); }},
      {"a text that begins like a journal but is none",
       [](const std::string&) { return Text("TQ-406N group notes: nothing of a save\n"); }},
      {"a large file", [](const std::string&) { return std::vector<uint8_t>(200 * 1024, 'L'); }},
  };
  for (const auto& row : rows) {
    for (int language : {1, 2}) {
      SCOPED_TRACE(std::string(row.name) + (language == 1 ? ", English" : ", Chinese"));
      test::LanguageScope scope(language);
      InitMessages();
      test::TempDir dir;
      SaveOld(dir);  // the live data are the new version now
      const std::string data = dir.File("radio.dat"), journal = GroupJournalPath(data);
      test::WriteBytes(journal, row.bytes(data));
      const Folder before = FolderBytes(dir.Path());
      const std::string expected =
          language == 1
              ? "Something the program cannot tell as its own stands beside \"" + data +
                    "\".\r\nOpened: radio.dat, radio.fre, radio.ted\r\nLeft as it is, at a name the program's saves "
                    "use (the next save moves it aside under a kept name):\r\n    radio.dat.save-journal"
              : "“" + data + "”旁边有本程序无法确认是自己生成的对象。\r\n已打开：radio.dat、radio.fre、radio.ted\r\n"
                "以下对象位于本程序保存时使用的名称上，已原样保留（下次保存时会将其移到旁边的保留名称下）：\r\n"
                "    radio.dat.save-journal";
      {
        test::UiScript ui;
        ui.ExpectMessage(expected);
        EXPECT_TRUE(OpenDataFile(data));
        ASSERT_EQ(ui.Messages().size(), 1u);
        EXPECT_EQ(ui.Messages()[0], expected);
      }
      EXPECT_EQ(LiveVersion(), Version::kOld) << "the data were not opened";
      EXPECT_EQ(FolderBytes(dir.Path()), before) << "something was moved";
      gScript = {};
    }
  }
}

// The line drawn: a journal of the program's form whose checksum is wrong is a damaged journal,
// a trace of a save; the open tells that the files may be of two saves, and removes it.
TEST_F(JournalName, ADamagedJournalIsATraceOfASave) {
  test::TempDir dir;
  SaveOld(dir);
  const std::string data = dir.File("radio.dat"), journal = GroupJournalPath(data);
  std::vector<journal::Entry> entries;
  for (const char* name : {"radio.dat", "radio.fre", "radio.ted"})
    entries.push_back({name, true, true, journal::SumOf(mOld.at(name)), journal::SumOf(mNew.at(name))});
  std::vector<uint8_t> bytes = journal::Bytes(entries);
  bytes.back() ^= 0xFF;  // its checksum no longer holds
  test::WriteBytes(journal, bytes);
  test::UiScript ui;
  ui.ExpectMessage("The files opened may be from two different saves.");
  EXPECT_TRUE(OpenDataFile(data));
  EXPECT_EQ(LiveVersion(), Version::kOld);
  EXPECT_FALSE(fs::exists(journal));
}

}  // namespace
}  // namespace tq
