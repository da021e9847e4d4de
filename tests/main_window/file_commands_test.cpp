// File commands: New, Init, Open, Save, Save As and closing, each with unchanged or changed
// data and every answer to its questions, checking the files on disk and the caption.
#include <filesystem>

#include "core/fixed_text.h"
#include "main_window_fixture.h"
#include "platform/file_io.h"
#include "platform/group_write.h"

namespace tq::test {

namespace {

constexpr const char* kSaveQuestion = "Save them";       // key 9001 of MSG
constexpr const char* kModified = "File has been modify";
constexpr const char* kClearAll = "All data will be cleared.";
constexpr const char* kOverwrite = "file will be Overwrite,Continue?";
constexpr const char* kFileError = "file error.";

bool FailDataWrites(const std::string& rPath) {
  return rPath.find(".dat") != std::string::npos || rPath.find(".fre") != std::string::npos;
}

class FileCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    mFolder = std::make_unique<TempDir>();
    mFile = mFolder->File("radio.dat");
    // Data with a file of their own, on disk.
    FillChannels(5);
    gDataFileName = mFile;
    ASSERT_TRUE(SaveDataFile());
    mSaved = ReadBytes(mFile);
    mSavedChannels = ReadBytes(CompanionPath(mFile, "fre"));
    Window();
  }
  void TearDown() override {
    SetWriteFaultHook(nullptr);
    MainWindowTest::TearDown();
  }
  void Change() { gChannels[0].Name.Set("EDITED"); }
  bool Changed() const { return gChannels[0].Name.Str() == "EDITED"; }
  bool OnDiskEdited() const {
    return ReadBytes(mFile) != mSaved || ReadBytes(CompanionPath(mFile, "fre")) != mSavedChannels;
  }
  bool WasReset() const { return gDataFileName == "new.dat" && gFileUntitled && !Changed(); }
  std::string Caption() { return Window().windowTitle().toStdString(); }

  std::unique_ptr<TempDir> mFolder;
  std::string mFile;
  std::vector<uint8_t> mSaved;
  std::vector<uint8_t> mSavedChannels;
};

}  // namespace

// File New and Init, as a table: changed data, the answer to the save question, whether the
// save (overwrite OK) succeeds, the answer to "All data will be cleared.".
struct NewCase {
  const char* name;
  bool init;
  bool changed;
  int saveAnswer;   // 0: not asked
  int overwrite;    // 0: not asked
  bool saveFails;
  int clearAnswer;  // 0: not asked
  bool reset;
  bool savedOnDisk;
};

class FileNewCases : public FileCommandsTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(FileNewCases, AsksAndActs) {
  const NewCase& c = GetParam();
  if (c.changed) Change();
  if (c.saveFails) SetWriteFaultHook(FailDataWrites);
  {
    UiScript script;
    if (c.saveAnswer) script.ExpectMessage(kSaveQuestion, c.saveAnswer);
    if (c.overwrite) script.ExpectMessage(kOverwrite, c.overwrite);
    if (c.saveFails) script.ExpectMessage(kFileError);
    if (c.clearAnswer) script.ExpectMessage(kClearAll, c.clearAnswer);
    if (c.init) Window().MnuSetInit_Click();
    else Window().mnuFileNew_Click();
  }
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(WasReset(), c.reset);
  EXPECT_EQ(OnDiskEdited(), c.savedOnDisk);
  EXPECT_EQ(gInitFromMenu, 0);
  if (c.reset) EXPECT_TRUE(Caption().ends_with(":new.dat]")) << Caption();
  else EXPECT_TRUE(Caption().ends_with(":" + mFile + "]")) << Caption();
}

INSTANTIATE_TEST_SUITE_P(
    Flows, FileNewCases,
    ::testing::Values(
        NewCase{"UnchangedOk", false, false, 0, 0, false, kAnswerOk, true, false},
        NewCase{"UnchangedCancel", false, false, 0, 0, false, kAnswerCancel, false, false},
        NewCase{"YesSaves", false, true, kAnswerYes, kAnswerOk, false, kAnswerOk, true, true},
        NewCase{"YesSaveFails", false, true, kAnswerYes, kAnswerOk, true, 0, false, false},
        NewCase{"YesOverwriteCancelled", false, true, kAnswerYes, kAnswerCancel, false, 0, false, false},
        NewCase{"No", false, true, kAnswerNo, 0, false, kAnswerOk, true, false},
        NewCase{"NoThenClearCancelled", false, true, kAnswerNo, 0, false, kAnswerCancel, false, false},
        NewCase{"Cancel", false, true, kAnswerCancel, 0, false, 0, false, false},
        NewCase{"InitUnchanged", true, false, 0, 0, false, 0, true, false},
        NewCase{"InitNo", true, true, kAnswerNo, 0, false, 0, true, false},
        NewCase{"InitCancel", true, true, kAnswerCancel, 0, false, 0, false, false}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// File Open: changed data, the answers, and the file chosen.
struct FileOpenCase {
  const char* name;
  bool changed;
  int saveAnswer;
  bool saveFails;
  bool dialogAsked;
  const char* chosen;  // nullptr: the dialog is cancelled; "other.dat" or "short.dat"
  bool opened;
};

class FileOpenCases : public FileCommandsTest, public ::testing::WithParamInterface<FileOpenCase> {};

TEST_P(FileOpenCases, AsksAndActs) {
  const FileOpenCase& c = GetParam();
  // Another data file with two channels, and a file one byte short of a data file.
  std::string other = mFolder->File("other.dat");
  {
    RadioData keepData = gRadioData;
    ChannelList keepChannels = gChannels;
    gRadioData.ChannelCount = 2;
    gDataFileName = other;
    ASSERT_TRUE(SaveDataFile());
    gRadioData = keepData;
    gChannels = keepChannels;
    gDataFileName = mFile;
    CopyDataToImage();
  }
  WriteBytes(mFolder->File("short.dat"), std::vector<uint8_t>(kRadioDataSizeV200 - 1, 0));
  if (c.changed) Change();
  if (c.saveFails) SetWriteFaultHook(FailDataWrites);
  std::string chosen = c.chosen ? mFolder->File(c.chosen) : "";
  {
    UiScript script;
    if (c.saveAnswer) script.ExpectMessage(kModified, c.saveAnswer);
    if (c.saveAnswer == kAnswerYes) script.ExpectMessage(kOverwrite, kAnswerOk);
    if (c.saveFails) script.ExpectMessage(kFileError);
    if (c.dialogAsked)
      script.ExpectFileDialog(c.chosen ? std::optional<std::string>(chosen) : std::nullopt);
    if (c.chosen && std::string(c.chosen) == "short.dat") script.ExpectMessage("Unknown file!");
    if (c.chosen && std::string(c.chosen) == "missing.dat") script.ExpectMessage(kFileError);
    Window().mnuFileOpen_Click();
  }
  SetWriteFaultHook(nullptr);
  if (c.opened) {
    EXPECT_EQ(gDataFileName, other);
    EXPECT_EQ(gRadioData.ChannelCount, 2);
    EXPECT_FALSE(IsDataChanged());
    EXPECT_TRUE(Caption().ends_with(":" + other + "]")) << Caption();
  } else {
    EXPECT_EQ(gDataFileName, mFile);
    EXPECT_EQ(gRadioData.ChannelCount, 5);
    EXPECT_EQ(Changed(), c.changed);
    EXPECT_TRUE(Caption().ends_with(":" + mFile + "]")) << Caption();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flows, FileOpenCases,
    ::testing::Values(
        FileOpenCase{"UnchangedCancelled", false, 0, false, true, nullptr, false},
        FileOpenCase{"UnchangedOpens", false, 0, false, true, "other.dat", true},
        FileOpenCase{"UnknownFileKeepsEverything", false, 0, false, true, "short.dat", false},
        FileOpenCase{"UnreadableFileKeepsEverything", false, 0, false, true, "missing.dat", false},
        FileOpenCase{"ChangedCancelAsksNoDialog", true, kAnswerCancel, false, false, nullptr, false},
        FileOpenCase{"ChangedYesSavesThenOpens", true, kAnswerYes, false, true, "other.dat", true},
        FileOpenCase{"ChangedYesSaveFailsStops", true, kAnswerYes, true, false, nullptr, false},
        FileOpenCase{"ChangedNoOpens", true, kAnswerNo, false, true, "other.dat", true}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

// A save stopped by an earlier version of the program while the data file was away from its
// name (its journal, the new files and the set-aside data file are there, the data file is
// not): File > Open settles it before the dialog lists the folder, so the dialog shows the data
// file and opening it gives the new data without a word.
TEST_F(FileCommandsTest, FileOpenSettlesAnInterruptedSaveBeforeTheDialogListsTheFolder) {
  struct Stopped {};
  FillChannels(3);
  DiskCallHook previousHook = SetDiskCallHook([](DiskCall rCall, const std::string&) -> int {
    if (rCall == DiskCall::kLink) throw Stopped{};
    return 0;
  });
  EXPECT_THROW(SaveDataFile(), Stopped);
  SetDiskCallHook(previousHook);
  std::filesystem::rename(mFile, OldFilePath(mFile));
  FillChannels(5);
  CopyDataToImage();

  bool listed = false;
  UiHandler handler;
  handler.message = [](const MessageRequest& r) {
    ADD_FAILURE() << "unexpected message: " << r.text;
    return int(kAnswerOk);
  };
  handler.fileDialog = [&](const FileDialogRequest&) -> std::optional<std::string> {
    listed = std::filesystem::is_regular_file(mFile);
    return mFile;
  };
  UiHandler previous = SetUiHandler(handler);
  Window().mnuFileOpen_Click();
  SetUiHandler(previous);
  EXPECT_TRUE(listed) << "the dialog did not find the data file";
  EXPECT_EQ(gRadioData.ChannelCount, 3);
  for (const auto& entry : std::filesystem::directory_iterator(mFolder->Path()))
    EXPECT_EQ(entry.path().string().find(".save-"), std::string::npos) << entry.path();
}

TEST_F(FileCommandsTest, SaveAsksToOverwriteShowingOnlyTheFileName) {
  Change();
  {
    UiScript script;
    script.ExpectMessage("\"radio.dat\"" + std::string(kOverwrite), kAnswerCancel);
    Window().mnuFileSave_Click();
    ASSERT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(script.Messages()[0], "\"radio.dat\"" + std::string(kOverwrite));
  }
  EXPECT_FALSE(OnDiskEdited());
  {
    UiScript script;
    script.ExpectMessage(kOverwrite, kAnswerOk);
    Window().mnuFileSave_Click();
  }
  EXPECT_TRUE(OnDiskEdited());
  EXPECT_FALSE(IsDataChanged());
}

TEST_F(FileCommandsTest, SaveOfUntitledDataAsksForANameAndAddsTheExtension) {
  gFileUntitled = true;
  std::string typed = mFolder->File("typed");
  {
    UiScript script;
    script.ExpectFileDialog(typed, true);
    Window().mnuFileSave_Click();
  }
  EXPECT_EQ(gDataFileName, typed + ".dat");
  EXPECT_EQ(ReadBytes(typed + ".dat").size(), kRadioDataSizeV200);
  EXPECT_EQ(ReadBytes(typed + ".fre").size(), 5 * kChannelFileRecordSize);
  EXPECT_FALSE(gFileUntitled);
  // A name with an extension is kept as typed; a cancelled dialog changes nothing.
  std::string named = mFolder->File("named.bin");
  {
    UiScript script;
    script.ExpectFileDialog(named, true);
    script.ExpectFileDialog(std::nullopt, true);
    Window().mnuFileSaveAs_Click();
    Window().mnuFileSaveAs_Click();
  }
  EXPECT_EQ(gDataFileName, named);
  EXPECT_TRUE(std::filesystem::exists(named));
}

TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingAFileUnderTheCompletedName) {
  // "radio" typed in the dialog becomes radio.dat, which exists: the dialog never saw it.
  std::string typed = mFolder->File("radio");
  Change();
  gFileUntitled = true;
  for (int answer : {kAnswerCancel, kAnswerOk}) {
    UiScript script;
    script.ExpectFileDialog(typed, true);
    script.ExpectMessage("\"radio.dat\"" + std::string(kOverwrite), answer);
    Window().mnuFileSaveAs_Click();
    EXPECT_EQ(OnDiskEdited(), answer == kAnswerOk);
    EXPECT_EQ(IsDataChanged(), answer == kAnswerCancel);
  }
  EXPECT_EQ(gDataFileName, mFile);
}

// Save As names the new file in the caption at once, in either language, so the caption
// always names the file the next Save writes.
TEST_F(FileCommandsTest, SaveAsShowsTheNewNameInTheCaptionAtOnce) {
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangFile = LangFileOf(language);
    gLangPath = LangPathOf(language);
    Window().Form_ReLoad();
    ASSERT_EQ(Caption(), "TQ_406N[TQ_406N][" + GetLangText(2012) + ":" + gDataFileName + "]");
    const std::string target = mFolder->File(language == 1 ? "english.dat" : "chinese.dat");
    {
      UiScript script;
      script.ExpectFileDialog(target, true);
      Window().mnuFileSaveAs_Click();
    }
    EXPECT_EQ(gDataFileName, target);
    EXPECT_EQ(Caption(), "TQ_406N[TQ_406N][" + GetLangText(2012) + ":" + target + "]");
    EXPECT_NE(Caption().find(language == 1 ? "english.dat" : "chinese.dat"), std::string::npos);
  }
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsTheNameCaptionAndUnsavedState) {
  Change();
  ReShowListByData();
  const std::string caption = Caption();
  // A folder that cannot be written, whoever runs the test: its place is taken by a file.
  const std::string locked = mFolder->File("locked");
  WriteBytes(locked, {1});
  const std::string target = locked + "/elsewhere.dat";
  {
    UiScript script;
    script.ExpectFileDialog(target, true);
    script.ExpectMessage(kFileError);
    Window().mnuFileSaveAs_Click();
  }
  EXPECT_FALSE(std::filesystem::exists(target));
  EXPECT_EQ(gDataFileName, mFile);
  EXPECT_EQ(Caption(), caption);
  EXPECT_TRUE(IsDataChanged());
  EXPECT_FALSE(OnDiskEdited());
  // The next Save still writes the file the data came from.
  {
    UiScript script;
    script.ExpectMessage("\"radio.dat\"" + std::string(kOverwrite), kAnswerOk);
    Window().mnuFileSave_Click();
  }
  EXPECT_TRUE(OnDiskEdited());
}

TEST_F(FileCommandsTest, FileDialogsListDataFilesAndProposeTheRightName) {
  std::vector<FileDialogRequest> asked;
  {
    FileDialogRecorder dialogs;
    Window().mnuFileOpen_Click();  // nothing chosen yet: the data file's folder
    dialogs.answer = mFile;
    Window().mnuFileOpen_Click();
    dialogs.answer.reset();
    Window().mnuFileOpen_Click();   // the name last chosen
    Window().mnuFileSaveAs_Click();  // the data file's own name
    asked = dialogs.asked;
  }
  ASSERT_EQ(asked.size(), 4u);
  const std::string folder = std::filesystem::path(mFile).parent_path().string();
  const std::string proposed[] = {folder, folder, mFile, mFile};
  for (size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].filter, "Data File (*.dat)") << i;
    EXPECT_EQ(asked[i].initialPath, proposed[i]) << i;
    EXPECT_EQ(asked[i].save, i == 3) << i;
  }
}

// With no name chosen yet in this run and data without a file of their own, the open and
// save dialogs start in the home folder, never in the folder the program was started from;
// Save As proposes "new.dat" there. Once a name was chosen, its folder is the start.
TEST_F(FileCommandsTest, FileDialogsOfUntitledDataStartInTheHomeFolder) {
  TempHome home;
  NewRadioData();  // untitled: "new.dat"
  ASSERT_TRUE(gFileUntitled);
  UiHandler others;
  others.message = [](const MessageRequest&) { return int(kAnswerNo); };
  std::vector<FileDialogRequest> asked;
  {
    FileDialogRecorder dialogs(others);
    Window().mnuFileOpen_Click();
    Window().mnuFileSaveAs_Click();
    dialogs.answer = mFolder->File("chosen.dat");
    Window().mnuFileSaveAs_Click();  // chosen and written: the data now have their own file
    NewRadioData();
    dialogs.answer.reset();
    Window().mnuFileSaveAs_Click();  // untitled again: "new.dat" in the folder chosen before
    asked = dialogs.asked;
  }
  const std::string homeNew = (std::filesystem::path(home.Path()) / "new.dat").string();
  const std::string chosenNew = (std::filesystem::path(mFolder->Path()) / "new.dat").string();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].initialPath, home.Path());
  EXPECT_EQ(asked[1].initialPath, homeNew);
  EXPECT_EQ(asked[2].initialPath, homeNew);
  EXPECT_EQ(asked[3].initialPath, chosenNew);
}

// Closing the window or Exit: unchanged data close at once; changed data ask.
struct CloseCase {
  const char* name;
  bool changed;
  int answer;
  bool saveFails;
  bool closes;
  bool savedOnDisk;
};

class CloseCases : public FileCommandsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseCases, AsksAndActs) {
  const CloseCase& c = GetParam();
  if (c.changed) Change();
  if (c.saveFails) SetWriteFaultHook(FailDataWrites);
  bool closed = false;
  {
    UiScript script;
    if (c.answer) script.ExpectMessage(kModified, c.answer);
    if (c.answer == kAnswerYes) script.ExpectMessage(kOverwrite, kAnswerOk);
    if (c.saveFails) script.ExpectMessage(kFileError);
    closed = Window().close();
  }
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(closed, c.closes);
  EXPECT_EQ(OnDiskEdited(), c.savedOnDisk);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, CloseCases,
    ::testing::Values(CloseCase{"Unchanged", false, 0, false, true, false},
                      CloseCase{"Yes", true, kAnswerYes, false, true, true},
                      CloseCase{"YesSaveFails", true, kAnswerYes, true, false, false},
                      CloseCase{"No", true, kAnswerNo, false, true, false},
                      CloseCase{"Cancel", true, kAnswerCancel, false, false, false}),
    [](const auto& rInfo) { return std::string(rInfo.param.name); });

TEST_F(FileCommandsTest, ExitClosesTheWindowAfterTheSameQuestion) {
  Change();
  Window().show();
  {
    UiScript script;
    script.ExpectMessage(kModified, kAnswerCancel);
    Window().mnuFileExit_Click();
  }
  EXPECT_TRUE(Window().isVisible());
  {
    UiScript script;
    script.ExpectMessage(kModified, kAnswerNo);
    Window().mnuFileExit_Click();
  }
  EXPECT_FALSE(Window().isVisible());
}

}  // namespace tq::test
