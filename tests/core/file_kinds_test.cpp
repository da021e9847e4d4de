// Every file the program reads may turn out to be something else: a FIFO (which would make a
// plain open wait for a writer for ever), a folder. Each loader refuses it with its usual
// outcome within a second and changes nothing; and a loader reads no more than its format
// can use, however large the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
#include "support/fifo_watch.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using test::FifoWatch;
using test::MakeFifo;
using test::ReadBytes;
using test::TempDir;
using test::TempProgramFolder;
using test::UiScript;
using test::WriteBytes;

constexpr const char* kFileError = "file error.";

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

// A FIFO in place of each file the program reads: the load returns within a second with its
// usual message (or its usual silent fallback), and nothing it keeps changes.
TEST_F(FileKinds, AFifoInPlaceOfAnyFileIsRefusedWithoutWaiting) {
  struct Case {
    const char* name;
    std::function<std::string()> arrange;  // makes the files, returns the one to turn into a FIFO
    std::function<void(UiScript&)> load;   // loads, expecting its usual outcome
  };
  const std::string data = mDir.File("radio.dat");
  auto savedGroup = [&] {
    gTestDataOn = -1;
    gTestData.fill(0x33);
    EXPECT_TRUE(SaveDataFile(data));
    gTestData.fill(0x44);  // a load that took the test bytes would show
    gRadioData.ChannelCount = 1;
  };
  auto openRefused = [&](UiScript& rUi) {
    rUi.ExpectMessage(kFileError);
    EXPECT_FALSE(OpenDataFile(data));
    EXPECT_EQ(gRadioData.ChannelCount, 1);
    EXPECT_EQ(gTestData[0], 0x44);
  };
  const Case cases[] = {
      {"data file", [&] { savedGroup(); return data; }, openRefused},
      {"channel file", [&] { savedGroup(); return CompanionPath(data, "fre"); }, openRefused},
      {"test-data companion in factory mode", [&] { savedGroup(); return CompanionPath(data, "ted"); },
       openRefused},
      {"save journal (no journal: the group opens; a save, which would replace it, is refused)",
       [&] { savedGroup(); return GroupJournalPath(data); },
       [&](UiScript& rUi) {
         EXPECT_TRUE(OpenDataFile(data));
         EXPECT_EQ(gTestData[0], 0x33);
         rUi.ExpectMessage(".save-journal: not a regular file");
         EXPECT_FALSE(SaveDataFile(data));
       }},
      {"the journal's temporary file (removed, the group opens)",
       [&] { savedGroup(); return NewFilePath(GroupJournalPath(data)); },
       [&](UiScript&) {
         EXPECT_TRUE(OpenDataFile(data));
         EXPECT_EQ(gTestData[0], 0x33);
         EXPECT_FALSE(fs::exists(fs::symlink_status(NewFilePath(GroupJournalPath(data)))));
       }},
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
      {"test-data file",
       [&] { gTedFileName = "before.ted"; return mDir.File("test.ted"); },
       [&](UiScript& rUi) {
         TestBytes buffer{};
         buffer.fill(7);
         rUi.ExpectMessage(kFileError);
         EXPECT_FALSE(LoadTestDataFile(mDir.File("test.ted"), buffer));
         EXPECT_EQ(buffer[0], 7);
         EXPECT_EQ(gTedFileName, "before.ted");
       }},
      {"BatchFun.ini (flags stay, no file made)",
       [&] { gBatchFun.fill(3); return mFolder.File("\\BatchFun.ini"); },
       [&](UiScript&) {
         LoadBatchFun();
         EXPECT_EQ(gBatchFun[0], 3);
       }},
      {"TestData.ini (the mode stays)",
       [&] { return mFolder.File("\\TestData.ini"); },
       [&](UiScript&) {
         gTestDataOn = 0;
         CheckFactoryMode();
         EXPECT_EQ(gTestDataOn, 0);
       }},
      {"Setting.ini (the fallback flags)",
       [&] { gFunEnable = {7, 7, 7, 7}; return mFolder.File("\\Setting.ini"); },
       [&](UiScript&) {
         LoadFeatureFlags();
         EXPECT_EQ(gFunEnable, (std::array<int16_t, 4>{1, 1, 1, 0}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string fifo = c.arrange();
    fs::remove(fifo);
    ASSERT_TRUE(MakeFifo(fifo));
    {
      UiScript ui;
      FifoWatch watch({fifo});
      c.load(ui);
      EXPECT_FALSE(watch.Fired()) << "the load waited on the FIFO";
    }
    // Whatever the load refused is left where it was.
    if (!std::string(c.name).starts_with("the journal's temporary file")) {
      EXPECT_TRUE(fs::is_fifo(fifo));
    }
    for (const auto& entry : fs::directory_iterator(mDir.Path())) fs::remove_all(entry.path());
    gTestDataOn = 0;
  }
}

// A folder where the journal belongs is no journal: the group opens, the folder stays, and a
// save into the group (whose journal would go there) is refused naming it.
TEST_F(FileKinds, AFolderInPlaceOfTheJournalIsLeftAndASaveRefused) {
  const std::string data = mDir.File("radio.dat");
  ASSERT_TRUE(SaveDataFile(data));
  fs::create_directory(GroupJournalPath(data));
  const auto before = ReadBytes(data);
  UiScript ui;
  EXPECT_TRUE(OpenDataFile(data));
  EXPECT_TRUE(fs::is_directory(GroupJournalPath(data)));
  ui.ExpectMessage(kFileError);
  EXPECT_FALSE(SaveDataFile(data));
  EXPECT_NE(ui.Messages().back().find(GroupJournalPath(data) + ": not a regular file"), std::string::npos)
      << ui.Messages().back();
  EXPECT_TRUE(fs::is_directory(GroupJournalPath(data)));
  EXPECT_EQ(ReadBytes(data), before);
}

// A 300 MB "\BatchFun.ini" (sparse, so it costs no disk): loading reads its 22 flag bytes and
// no more, and a changed flag is written in place without reading or copying the rest.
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
  EXPECT_EQ(FileBytesRead(), beforeSave) << "the rest of the file is neither read nor copied";
  EXPECT_EQ(fs::file_size(path), kSize);
  std::vector<uint8_t> start;
  std::string error;
  ASSERT_TRUE(ReadFileStart(path, 23, start, error)) << error;
  flags[5] = 1;
  flags.push_back(0);  // the first byte after the record: untouched
  EXPECT_EQ(start, flags);
}

}  // namespace
}  // namespace tq
