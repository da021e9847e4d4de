// Every file the program reads may turn out to be something else: a FIFO (which would make a
// plain open wait for a writer for ever), a folder. Each loader refuses it with its usual
// outcome within a second and changes nothing; and a loader reads no more than its format
// can use, however large the file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "app/composition_root.h"
#include "channel_editors/batch_flags.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/startup.h"
#include "data_model_fixture.h"
#include "dtmf_two_tone_book/comm_book_file.h"
#include "factory_test/factory_gate.h"
#include "factory_test/test_data_file.h"
#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/move_aside.h"
#include "support/fifo_watch.h"
#include "support/link_loop.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::FifoWatch;
using test::IsLinkLoop;
using test::MakeFifo;
using test::MakeLinkLoop;
using test::ReadBytes;
using test::TempDir;
using test::TempProgramFolder;
using test::UiScript;
using test::WriteBytes;

constexpr const char* kFileError = "file error.";

// The one kept name beside rPath that a move aside gave what stood there ("" for none).
std::string KeptNameOf(const std::string& rPath) {
  std::string kept;
  for (const auto& entry : fs::directory_iterator(fs::path(rPath).parent_path()))
    if (entry.path().filename().string().starts_with(fs::path(rPath).filename().string() + " (kept ")) {
      EXPECT_TRUE(kept.empty()) << "moved aside twice: " << kept << ", " << entry.path();
      kept = entry.path().string();
    }
  EXPECT_FALSE(kept.empty()) << rPath << " was not moved aside";
  return kept;
}

class FileKinds : public test::DataModelTest {
 protected:
  void SetUp() override {
    DataModelTest::SetUp();
    NewRadioData();
    for (const char* name : {"\\Setting.ini", "\\BatchFun.ini", "\\TestData.ini"}) fs::remove(mFolder.File(name));
  }
  void TearDown() override {
    gTestDataOn = 0;
    DataModelTest::TearDown();
  }
  TempProgramFolder mFolder;
  TempDir mDir;
};

// A FIFO (which a plain open would wait on for ever) or a symbolic-link loop (an unreadable
// entry, not a missing file) in place of each file the program reads or writes: the load or
// save returns at once with its usual refusal (the file-error message where the user acts on
// that file, the silent fallback at start-up and exit), nothing it keeps changes, and the entry
// is left exactly as it is: never replaced by a regular file, no temporary file beside it. At a
// name of a group's saves, the open names it and a save moves it aside to a kept name, as it
// is, and goes through.
TEST_F(FileKinds, AFifoOrALinkLoopInPlaceOfAnyFileIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::function<std::string()> arrange;  // makes the files, returns the one to replace
    std::function<void(UiScript&)> act;    // loads or saves, expecting its usual outcome
    bool movedAside = false;               // the entry then stands under a kept name beside it
  };
  const std::string data = mDir.File("radio.dat");
  std::vector<uint8_t> dataBefore;
  auto savedGroup = [&] {
    gTestDataOn = -1;
    gTestData.fill(0x33);
    EXPECT_TRUE(SaveDataFile(data));
    dataBefore = ReadBytes(data);
    gTestData.fill(0x44);  // a load that took the test bytes would show
    gRadioData.ChannelCount = 1;
  };
  auto openRefused = [&](UiScript& rUi) {
    rUi.ExpectMessage(kFileError);
    EXPECT_FALSE(OpenDataFile(data));
    EXPECT_EQ(gRadioData.ChannelCount, 1);
    EXPECT_EQ(gTestData[0], 0x44);
  };
  // At a name of the group's saves: the group opens, naming the entry; a save moves it aside,
  // tells where, and goes through.
  auto openAndSaveBeside = [&](const std::string& rEntry) {
    return [&, rEntry](UiScript& rUi) {
      rUi.ExpectMessage(fs::path(rEntry).filename().string());
      EXPECT_TRUE(OpenDataFile(data));
      EXPECT_EQ(gTestData[0], 0x33);
      std::vector<std::string> moved;
      const MovedAsideHook earlier =
          SetMovedAsideHook([&](const std::vector<MovedAside>& rMoved) {
            for (const MovedAside& move : rMoved) moved.push_back(move.path);
          });
      EXPECT_TRUE(SaveDataFile(data));
      SetMovedAsideHook(earlier);
      EXPECT_EQ(moved, std::vector<std::string>{rEntry});
      EXPECT_EQ(ReadBytes(data), dataBefore);
    };
  };
  auto testDataFile = [&] {
    gTedFileName = "before.ted";
    return mDir.File("test.ted");
  };
  const Case cases[] = {
      {"data file", [&] { savedGroup(); return data; }, openRefused},
      {"channel file", [&] { savedGroup(); return CompanionPath(data, "fre"); }, openRefused},
      {"test-data companion: File > Open in factory mode",
       [&] { savedGroup(); return CompanionPath(data, "ted"); }, openRefused},
      {"test-data companion: File > Save in factory mode",
       [&] { savedGroup(); return CompanionPath(data, "ted"); },
       [&](UiScript& rUi) {
         rUi.ExpectMessage(kFileError);
         EXPECT_FALSE(SaveDataFile(data));
         EXPECT_EQ(ReadBytes(data), dataBefore);
       }},
      {"save journal (no journal: the group opens; a save moves it aside)",
       [&] { savedGroup(); return GroupJournalPath(data); }, openAndSaveBeside(GroupJournalPath(data)), true},
      {"the journal's temporary file (the group opens; a save moves it aside)",
       [&] { savedGroup(); return NewFilePath(GroupJournalPath(data)); },
       openAndSaveBeside(NewFilePath(GroupJournalPath(data))), true},
      {"book file",
       [&] { return mDir.File("book.cb"); },
       [&](UiScript&) {
         BookEntries book{};
         book[0].No = 42;
         std::string error;
         EXPECT_FALSE(ReadBookFile(mDir.File("book.cb"), book, error));
         EXPECT_EQ(book[0].No, 42);
         EXPECT_NE(error.find("book.cb"), std::string::npos) << error;
       }},
      {"book file: export",
       [&] { return mDir.File("book.cb"); },
       [&](UiScript&) {
         std::string error;
         EXPECT_FALSE(WriteBookFile(mDir.File("book.cb"), BookEntries{}, error));
         EXPECT_NE(error.find("book.cb"), std::string::npos) << error;
       }},
      {"test-data file: Load in the test-data dialog", testDataFile,
       [&](UiScript& rUi) {
         TestBytes buffer{};
         buffer.fill(7);
         rUi.ExpectMessage(std::string(kFileError) + "\r\n" + mDir.File("test.ted") + ": ");  // the file and why
         EXPECT_FALSE(LoadTestDataFile(mDir.File("test.ted"), buffer));
         EXPECT_EQ(buffer[0], 7);
         EXPECT_EQ(gTedFileName, "before.ted");
       }},
      {"test-data file: Save in the test-data dialog", testDataFile,
       [&](UiScript& rUi) {
         rUi.ExpectMessage(std::string(kFileError) + "\r\n" + mDir.File("test.ted") + ": ");
         EXPECT_FALSE(SaveTestDataFile(mDir.File("test.ted"), TestBytes{}));
         EXPECT_EQ(gTedFileName, "before.ted");
       }},
      {"BatchFun.ini: the flags stay, a changed flag is not written, which is told",
       [&] { return mFolder.File("\\BatchFun.ini"); },
       [&](UiScript& rUi) {
         gBatchFun.fill(3);
         LoadBatchFun();
         EXPECT_EQ(gBatchFun[0], 3);
         gBatchFun[0] = 1;
         rUi.ExpectMessage("The settings file BatchFun.ini cannot be written");
         EXPECT_FALSE(SaveBatchFun());
       }},
      {"TestData.ini: the mode stays",
       [&] { return mFolder.File("\\TestData.ini"); },
       [&](UiScript&) {
         gTestDataOn = -1;
         CheckFactoryMode();
         EXPECT_EQ(gTestDataOn, -1);
       }},
      {"Setting.ini: the fallback flags at start-up, nothing written at exit, which is told once",
       [&] { return mFolder.File("\\Setting.ini"); },
       [&](UiScript& rUi) {
         gFunEnable = {7, 7, 7, 7};
         LoadFeatureFlags();
         EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 1, 1, 0}));
         gFunEnable[3] = 1;
         rUi.ExpectMessage("The settings file Setting.ini cannot be written");
         EXPECT_FALSE(SaveFeatureFlags());
         ShutDown();
       }},
  };
  const struct {
    const char* name;
    std::function<bool(const std::string&)> make, stands;
    // It stands under the kept name rKept, moved from rFrom (a link keeps its target text).
    std::function<bool(const std::string& rKept, const std::string& rFrom)> kept;
  } kinds[] = {
      {"FIFO", MakeFifo, [](const std::string& rPath) { return fs::is_fifo(rPath); },
       [](const std::string& rKept, const std::string&) { return fs::is_fifo(rKept); }},
      {"link loop", MakeLinkLoop, IsLinkLoop,
       [](const std::string& rKept, const std::string& rFrom) {
         return fs::is_symlink(rKept) && fs::read_symlink(rKept) == fs::path(rFrom).filename();
       }},
  };
  // The temporary files of a write beside rEntry, other than rEntry itself.
  auto leftovers = [](const fs::path& rEntry) {
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(rEntry.parent_path()))
      if (file.path() != rEntry && file.path().filename().string().find(".save-") != std::string::npos)
        names.push_back(file.path().filename().string());
    return names;
  };
  for (const auto& kind : kinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind.name) + " in place of the " + c.name);
      const std::string entry = c.arrange();
      fs::remove(entry);
      ASSERT_TRUE(kind.make(entry));
      {
        UiScript ui;
        InstallFileTellers();  // a new run
        FifoWatch watch({entry});
        c.act(ui);
        EXPECT_FALSE(watch.Fired()) << "the load or save waited";
      }
      if (c.movedAside) {
        const std::string kept = KeptNameOf(entry);
        EXPECT_TRUE(kind.kept(kept, entry)) << "the entry was not kept as it was";
        EXPECT_EQ(leftovers(kept), std::vector<std::string>{});
      } else {
        EXPECT_TRUE(kind.stands(entry)) << "the entry was replaced or removed";
        EXPECT_EQ(leftovers(entry), std::vector<std::string>{});
      }
      fs::remove(entry);
      for (const auto& file : fs::directory_iterator(mDir.Path())) fs::remove_all(file.path());
      gTestDataOn = 0;
    }
  }
}

// A folder where the journal belongs is no journal: the group opens, the folder stays, and a
// save into the group (whose journal goes there) moves it aside to a kept name, its file inside,
// and goes through. Where that move fails, the save is refused, naming the folder and the
// reason, and the old group stands.
TEST_F(FileKinds, AFolderInPlaceOfTheJournalIsLeftAndASaveMovesItAside) {
  const std::string data = mDir.File("radio.dat"), journal = GroupJournalPath(data);
  ASSERT_TRUE(SaveDataFile(data));
  fs::create_directory(journal);
  WriteBytes(journal + "/note.txt", {'n'});
  const auto before = ReadBytes(data);
  UiScript ui;
  ui.ExpectMessage(fs::path(journal).filename().string());
  EXPECT_TRUE(OpenDataFile(data));
  EXPECT_TRUE(fs::is_directory(journal));
  // The move fails once: nothing is written.
  const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
    return rCall == DiskCall::kRename && rPath == journal ? EIO : 0;
  });
  ui.ExpectMessage(kFileError + std::string("\r\n") + journal + ": Input/output error");
  EXPECT_FALSE(SaveDataFile(data));
  SetDiskCallHook(previous);
  EXPECT_TRUE(fs::is_directory(journal));
  EXPECT_EQ(ReadBytes(data), before);
  gRadioData.ChannelCount = 2;
  ui.ExpectMessage(journal + " stood in the way of a write");
  EXPECT_TRUE(SaveDataFile(data));
  EXPECT_NE(ReadBytes(data), before);
  const std::string kept = KeptNameOf(journal);
  EXPECT_TRUE(fs::is_directory(kept));
  EXPECT_EQ(ReadBytes(kept + "/note.txt"), std::vector<uint8_t>{'n'});
  EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
}

// A 300 MB "\BatchFun.ini" (sparse, so it costs no disk): loading reads its 22 flag bytes and
// no more, and a changed flag is written in place, reading its record alone and never copying
// the rest.
TEST_F(FileKinds, AHugeFlagFileIsReadOnlyAsFarAsTheFlagsGo) {
  const std::string path = mFolder.File("\\BatchFun.ini");
  std::vector<uint8_t> flags(22, 0);
  flags[4] = 1;
  flags[21] = 1;
  WriteBytes(path, flags);
  constexpr uintmax_t kSize = 300ull * 1024 * 1024;
  fs::resize_file(path, kSize);

  gBatchFun.fill(9);
  const uint64_t before = FileBytesRead();
  LoadBatchFun();
  EXPECT_EQ(FileBytesRead() - before, 22u);
  EXPECT_EQ(gBatchFun[4], 1);
  EXPECT_EQ(gBatchFun[5], 0);
  EXPECT_EQ(gBatchFun[21], 1);

  gBatchFun[5] = 1;
  const uint64_t beforeSave = FileBytesRead();
  EXPECT_TRUE(SaveBatchFun());
  EXPECT_LE(FileBytesRead() - beforeSave, 22u) << "the record alone is read, to compare; the rest neither read nor copied";
  EXPECT_EQ(fs::file_size(path), kSize);
  std::vector<uint8_t> start;
  std::string error;
  ASSERT_TRUE(ReadFileStart(path, 23, start, error)) << error;
  flags[5] = 1;
  flags.push_back(0);  // the first byte after the record: untouched
  EXPECT_EQ(start, flags);
}


// A 1 GB "\Setting.ini" (sparse, so it costs no disk): start-up reads its 8-byte record and no
// more; exit reads no more than the record either, writes nothing while the record is
// unchanged, and writes a changed record in place, the file keeping its size.
TEST_F(FileKinds, AHugeSettingFileIsReadAndWrittenOnlyAsFarAsItsRecord) {
  const std::string path = mFolder.File("\\Setting.ini");
  WriteBytes(path, {1, 0, 0, 0, 1, 0, 0, 0});
  constexpr uintmax_t kSize = 1ull << 30;
  fs::resize_file(path, kSize);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(3);
  fs::last_write_time(path, old);

  gFunEnable = {9, 9, 9, 9};
  uint64_t before = FileBytesRead();
  LoadFeatureFlags();
  EXPECT_EQ(FileBytesRead() - before, 8u);
  EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 0, 1, 0}));

  before = FileBytesRead();
  ShutDown();
  EXPECT_LE(FileBytesRead() - before, 8u);
  EXPECT_EQ(fs::last_write_time(path), old) << "an unchanged record is not written";

  gFunEnable[3] = 0x0102;
  before = FileBytesRead();
  ShutDown();
  EXPECT_LE(FileBytesRead() - before, 8u) << "the rest of the file is neither read nor copied";
  EXPECT_EQ(fs::file_size(path), kSize);
  std::vector<uint8_t> start;
  std::string error;
  ASSERT_TRUE(ReadFileStart(path, 9, start, error)) << error;
  EXPECT_EQ(start, (std::vector<uint8_t>{1, 0, 0, 0, 1, 0, 2, 1, 0}));
  gFunEnable = {9, 9, 9, 9};
  LoadFeatureFlags();
  EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 0, 1, 0x0102}));
}

}  // namespace
}  // namespace tq
