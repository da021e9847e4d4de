// The program's single-file writes (its settings files, a communication-book export, a channel
// file written alone, a test-data file) with something at their temporary name that they cannot
// prove their own, through the paths the program takes: the write goes through, what stood in
// its way is kept under a kept name that a message gives, and no failure is silent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "app/composition_root.h"
#include "app/startup.h"
#include "channel_editors/batch_flags.h"
#include "channel_editors/ui/frm_ch_batch.h"
#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/factory_data.h"
#include "core/file_messages.h"
#include "core/startup.h"
#include "dtmf_two_tone_book/comm_book_file.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "factory_test/test_data_file.h"
#include "link/ui/frm_com_set.h"
#include "main_window/main_window_fixture.h"
#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/ini_profile.h"
#include "platform/move_aside.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"
#include "support/data_model_reset.h"
#include "support/language_scope.h"
#include "support/leftovers.h"
#include "support/open_descriptors.h"
#include "support/real_box.h"
#include "support/screenshot.h"
#include "single_write_callers.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

using SingleWrites = MainWindowTest;

// A whole settings text of other content (comPort=5, CR LF) at the temporary name of each
// write, as a write stopped before its rename leaves it: the write goes through through the
// program's own path, its new content stands at the file's name, and the leftover's bytes stand
// under the kept name that the one message gives.
TEST_F(SingleWrites, ALeftoverOfOtherContentIsKeptAsideAndTheWriteGoesThrough) {
  const std::string setup = ProgramFile(kSetupFile);
  const auto key = [&](const char* rKey) { return GetPrivateProfileString("language", rKey, "", setup); };
  const TempDir elsewhere;
  const TestBytes testBytes{5, 6, 7};
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{FakePort(3)}));
  const struct {
    const char* name;
    std::string file;
    std::optional<std::string> saveAs;  // the answer of the Save dialog the write asks first
    std::function<void()> write;
    std::function<bool()> newContentStands;
  } rows[] = {
      {"start-up", setup, std::nullopt,
       [&] {
         WriteBytes(setup, Bytes("[language]\r\nIsFirstRun=1\r\ncomPort=1\r\n"));
         Main();
       },
       [&] { return key("IsFirstRun") == "0" && key("comPort") == "3"; }},
      {"Settings > Serial port > OK", setup, std::nullopt,
       [&] {
         WriteBytes(setup, Bytes("[language]\r\ncomPort=1\r\n"));
         FrmComSet dialog;
         dialog.CommandOK->click();
       },
       [&] { return key("comPort") == "3"; }},
      {"an item of the batch editor", ProgramFile("\\BatchFun.ini"), std::nullopt,
       [&] {
         gBatchFun.fill(0);
         FrmCHBatch dialog;
         dialog.Check2[0]->click();
       },
       [&] {
         return gBatchFun[0] == 1 &&
                ReadBytes(ProgramFile("\\BatchFun.ini")) == std::vector<uint8_t>(gBatchFun.begin(), gBatchFun.end());
       }},
      {"the feature switches at exit", ProgramFile("\\Setting.ini"), std::nullopt,
       [&] {
         WriteBytes(ProgramFile("\\Setting.ini"), {1, 2});
         gFunEnable = {1, 0, 1, 0};
         ShutDown();
       },
       [&] { return ReadBytes(ProgramFile("\\Setting.ini")) == FeatureRecord(); }},
      {"a communication book export", elsewhere.File("book.cb"), elsewhere.File("book.cb"),
       [&] { FrmCommuBook().CommandOutput_Click(); },
       [&] { return ReadBytes(elsewhere.File("book.cb")) == BookFileBytes(gBookEdit); }},
      {"a channel file written alone", elsewhere.File("list.fre"), std::nullopt,
       [&] {
         std::string error;
         EXPECT_TRUE(WriteChannelFile(elsewhere.File("list.dat"), 3, error)) << error;
       },
       [&] { return ReadBytes(elsewhere.File("list.fre")) == ChannelFileBytes(3); }},
      {"a test-data file", elsewhere.File("bench.ted"), std::nullopt,
       [&] { EXPECT_TRUE(SaveTestDataFile(elsewhere.File("bench.ted"), testBytes)); },
       [&] { return ReadBytes(elsewhere.File("bench.ted")) == std::vector<uint8_t>(testBytes.begin(), testBytes.end()); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string fresh = r.file + ".save-tmp";
    WriteBytes(fresh, OtherSettingsText());
    std::string keptAs;
    {
      UiScript ui;
      InstallFileTellers();  // a new run
      if (r.saveAs) ui.ExpectFileDialog(*r.saveAs, true);
      ui.ExpectMessage(fresh + " stood in the way of a write");
      r.write();
      ASSERT_EQ(ui.Messages().size(), 1u);
      keptAs = KeptPathIn(ui.Messages()[0], fresh);
      EXPECT_FALSE(keptAs.empty()) << ui.Messages()[0];
    }
    EXPECT_TRUE(r.newContentStands());
    EXPECT_FALSE(fs::exists(fs::symlink_status(fresh)));
    EXPECT_EQ(ReadBytes(keptAs), OtherSettingsText());
  }
  SetPortLister({});
}

// Every single write, with each thing that may stand at its temporary name, and with each disk
// call it makes failing once in turn: the file at its own name is always whole (the old content,
// or the new), what stood at the temporary name is never lost (it stays there, or stands under
// the kept name a message gives, of its own kind; only what is provably the write's own goes),
// the write leaves nothing else behind, and each write is told in at most one message: a write
// that fails exactly once, a move aside exactly once, in the same message as the failure, and
// that message says whether the write went through.
TEST(SingleWriteStates, NothingIsLostAndEveryFailureIsTold) {
  ResetDataModelBasics();
  const std::string programFolder = ProgramFolder();
  FrmCommuBook book;
  size_t runs = 0, movedAside = 0, failed = 0;
  for (const Caller& caller : SingleWriteCallers(book)) {
    for (const auto& leftover : kLeftovers) {
      for (int failing = 1;; ++failing) {
        SCOPED_TRACE(std::string(caller.name) + ", " + leftover.name + ", disk call " + std::to_string(failing) +
                     " fails");
        TempDir dir;
        SetProgramFolder(dir.Path());
        ForgetParsedIniFiles();
        const std::string path = dir.File(caller.file), fresh = path + ".save-tmp";
        WriteBytes(path, caller.oldBytes);
        MakeLeftover(leftover.kind, fresh, caller.newBytes);
        MessageRecorder messages;
        InstallFileTellers();  // a new run
        int calls = 0;
        std::optional<DiskCall> failedCall;
        const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string&) {
          if (++calls == failing) {
            failedCall = rCall;
            return EIO;
          }
          return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
        });
        std::string error;
        const bool written = caller.write(dir.Path(), error);
        SetDiskCallHook(previous);
        SetProgramFolder(programFolder);
        ++runs;

        // The file at its own name.
        const std::vector<uint8_t> now = ReadBytes(path);
        if (written) EXPECT_EQ(now, caller.newBytes);
        else EXPECT_TRUE(now == caller.oldBytes || now == caller.newBytes);

        // What the user is told: the messages, and a failure handed on to be shown, as its
        // caller shows it.
        std::vector<std::string> told = messages.shown;
        if (!error.empty()) told.push_back(WriteErrorMessage(error));
        EXPECT_LE(told.size(), 1u) << "one message per write";

        // What stood at the temporary name: there still, or kept aside and told once.
        std::set<std::string> expected{caller.file};
        if (leftover.kind == Leftover::kLinkToFile) expected.insert(fs::path(LinkTargetOf(fresh)).filename());
        std::string keptAs;
        for (const std::string& message : told) {
          keptAs = KeptPathIn(message, fresh);
          if (keptAs.empty()) continue;
          // The message says whether the write went through.
          EXPECT_NE(message.find("The write of " + path + (written ? " then went through." : " did not go through.")),
                    std::string::npos)
              << message;
        }
        if (!keptAs.empty()) {
          // A start of this write whose read failed is not proven the write's own: kept too.
          ++movedAside;
          EXPECT_NE(leftover.kind, Leftover::kNothing);
          EXPECT_TRUE(IsLeftover(leftover.kind, keptAs, fresh, caller.newBytes));
          expected.insert(fs::path(keptAs).filename());
        } else if (fs::exists(fs::symlink_status(fresh))) {
          EXPECT_TRUE(IsLeftover(leftover.kind, fresh, fresh, caller.newBytes)) << "only the leftover stands there";
          expected.insert(fs::path(fresh).filename());
        } else {
          EXPECT_TRUE(ProvablyOwn(leftover.kind) || leftover.kind == Leftover::kNothing) << "the leftover is lost";
        }
        EXPECT_EQ(NamesIn(dir.Path()), expected) << "nothing else left behind";

        // A failure is told once, by its message or handed on to be shown; a write that went
        // through is told only where it moved something aside, or where its folder could not be
        // flushed once its file took the name: that is a flush that failed, told as a write
        // made.
        const bool toldNotFlushed =
            told.size() == 1 && told[0].starts_with(path + " has been written, but its folder could not be flushed");
        // Without a move aside, the one folder flush of the write is the one after the rename.
        if (written && failedCall == DiskCall::kSyncFolder && keptAs.empty()) {
          EXPECT_TRUE(toldNotFlushed) << "a folder flush that failed went untold";
        }
        if (toldNotFlushed) {
          EXPECT_TRUE(written);
          EXPECT_EQ(failedCall, DiskCall::kSyncFolder);
          EXPECT_NE(told[0].find("\r\n" + dir.Path() + ": Input/output error"), std::string::npos) << told[0];
        }
        EXPECT_EQ(told.size(), !written || !keptAs.empty() || toldNotFlushed ? 1u : 0u);
        if (!written) ++failed;
        if (!written && !told.empty()) {
          EXPECT_NE(told[0].find(": "), std::string::npos) << "names a file and the reason: " << told[0];
        }
        if (calls < failing) break;  // every call of the write has failed once
      }
    }
  }
  // The walk reached every outcome.
  EXPECT_GT(movedAside, 0u);
  EXPECT_GT(failed, 0u);
  EXPECT_GT(runs, failed);
}

// Whether another copy of the program could take the lock of the folder rFolder now: a lock
// held by this process's save shuts out a second open description of the folder.
bool FolderFree(const std::string& rFolder) {
  const int fd = ::open(rFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (fd >= 0) ::close(fd);
  return free;
}

// The messages the program shows while this stands, each answered OK, and whether any was
// shown while another copy could not have taken the lock of the folder rFolder.
class MessagesWatched {
 public:
  explicit MessagesWatched(std::string rFolder) : mFolder(std::move(rFolder)) {
    UiHandler handler;
    handler.message = [this](const MessageRequest& rRequest) {
      shown.push_back(rRequest.text);
      lockedWhileShown = lockedWhileShown || !FolderFree(mFolder);
      return int(kAnswerOk);
    };
    mPrevious = SetUiHandler(std::move(handler));
  }
  ~MessagesWatched() { SetUiHandler(mPrevious); }
  MessagesWatched(const MessagesWatched&) = delete;
  MessagesWatched& operator=(const MessagesWatched&) = delete;

  std::vector<std::string> shown;
  bool lockedWhileShown = false;

 private:
  std::string mFolder;
  UiHandler mPrevious;
};

// Each write of the program (its single writes and the save of a data group) with another's
// file in its way, going through and failing (its new file cannot be made: the disk is full),
// in both languages: the user gets one message, whose words come from the chosen language; it
// names what stood in the way and the kept name it now has, and says whether the write then
// went through; a failure's message also names the object whose call failed (the folder) with
// the reason. A group save shows it only once it has let go of the group's lock.
TEST(SingleWriteStates, AMoveAsideIsToldInOneMessageThatSaysWhetherTheWriteWentThroughInEitherLanguage) {
  ResetDataModelBasics();
  test::LanguageScope language;
  const std::string programFolder = ProgramFolder();
  FrmCommuBook book;
  std::vector<Caller> callers = SingleWriteCallers(book);
  callers.push_back({"a save of a data group", "radio.dat", {}, {}, [](const std::string& rFolder, std::string&) {
                       return SaveDataFile(rFolder + "/radio.dat");
                     }});
  const struct {
    int language;
    const char *movedLine, *wentThrough, *didNotGoThrough, *fileError, *settingsLead, *fullDisk;
  } languages[] = {
      {1, " stood in the way of a write; it is kept, unchanged, beside it under the name:", "The write of %1 then went through.",
       "The write of %1 did not go through.", "file error.", "The settings file %1 cannot be written",
       ": No space left on device"},
      {2, " 妨碍了文件的写入，已原样保留在同一文件夹中，名称为：", "随后，%1 已成功写入。", "%1 未能写入。", "文件错误。",
       "无法写入设置文件 %1", "：磁盘空间不足"},
  };
  const auto fill = [](std::string rText, const std::string& rValue) { return rText.replace(rText.find("%1"), 2, rValue); };
  for (const auto& l : languages) {
    for (const Caller& caller : callers) {
      for (const bool fails : {false, true}) {
        SCOPED_TRACE(std::string(caller.name) + (fails ? ", failing" : ", going through") + ", language " +
                     std::to_string(l.language));
        TempDir dir;
        fs::copy(programFolder + "/language", dir.File("language"), fs::copy_options::recursive);
        SetProgramFolder(dir.Path());
        ForgetParsedIniFiles();
        test::LanguageScope::Use(l.language);
        const bool group = caller.file == std::string("radio.dat");
        const std::string path = dir.File(caller.file);
        const std::string inTheWay = group ? GroupJournalPath(path) : path + ".save-tmp";
        if (!group) WriteBytes(path, caller.oldBytes);
        WriteBytes(inTheWay, OtherSettingsText());
        MessagesWatched watched(dir.Path());  // answered until the end of the case
        std::vector<std::string>& shown = watched.shown;
        InstallFileTellers();  // a new run
        // The new file the write makes first cannot be made.
        const std::string firstNew = group ? NewFilePath(path) : path + ".save-tmp";
        const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
          return fails && rCall == DiskCall::kCreate && rPath == firstNew ? ENOSPC : 0;
        });
        std::string error;
        const bool written = caller.write(dir.Path(), error);
        SetDiskCallHook(previous);
        if (!error.empty()) shown.push_back(WriteErrorMessage(error));  // as its caller shows it
        SetProgramFolder(programFolder);
        ForgetParsedIniFiles();

        EXPECT_EQ(written, !fails);
        ASSERT_EQ(shown.size(), 1u) << "one message per write";
        const std::string& message = shown[0];
        const std::string keptAs = KeptPathIn(message, inTheWay);
        ASSERT_FALSE(keptAs.empty()) << message;
        EXPECT_EQ(ReadBytes(keptAs), OtherSettingsText());
        EXPECT_NE(message.find(inTheWay + l.movedLine + "\r\n" + fs::path(keptAs).filename().string()), std::string::npos)
            << message;
        EXPECT_TRUE(message.ends_with("\r\n" + fill(fails ? l.didNotGoThrough : l.wentThrough, path))) << message;
        if (fails) {
          const std::set<std::string> settingsFiles = {"mysetup.ini", "BatchFun.ini", "Setting.ini"};
          const std::string lead = settingsFiles.count(caller.file) ? fill(l.settingsLead, caller.file) : l.fileError;
          EXPECT_TRUE(message.starts_with(lead)) << message;
          EXPECT_NE(message.find("\r\n" + dir.Path() + l.fullDisk + "\r\n"), std::string::npos) << message;
        }
        EXPECT_FALSE(watched.lockedWhileShown) << "a message was shown while the save held the group's lock";
        EXPECT_FALSE(HoldsMovedAside());
      }
    }
  }
}

// Two failed writes of one settings file in one run (its new file cannot be made: the disk is
// full), each with or without another's file in its way: the first failure is told, and the
// second again only where it moved something aside, in a message that names where that went.
// Every move is told in exactly one message, and nothing stays held for a message never shown.
TEST(SingleWriteStates, ALaterFailureOfASettingsFileInTheRunTellsWhatItMovedAside) {
  ResetDataModelBasics();
  const std::string programFolder = ProgramFolder();
  const std::set<std::string> settingsFiles = {"mysetup.ini", "BatchFun.ini", "Setting.ini"};
  FrmCommuBook book;
  size_t cases = 0;
  for (const Caller& caller : SingleWriteCallers(book)) {
    if (!settingsFiles.count(caller.file)) continue;
    for (const bool firstMoves : {false, true}) {
      for (const bool secondMoves : {false, true}) {
        SCOPED_TRACE(std::string(caller.name) + (firstMoves ? ", the first write moves a file aside" : "") +
                     (secondMoves ? ", the second write moves a file aside" : ""));
        TempDir dir;
        SetProgramFolder(dir.Path());
        ForgetParsedIniFiles();
        const std::string path = dir.File(caller.file), fresh = path + ".save-tmp";
        WriteBytes(path, caller.oldBytes);
        MessageRecorder messages;
        InstallFileTellers();  // a new run
        const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
          return rCall == DiskCall::kCreate && rPath == fresh ? ENOSPC : 0;
        });
        const bool movesAside[] = {firstMoves, secondMoves};
        for (size_t write = 0; write < 2; ++write) {
          SCOPED_TRACE(write == 0 ? "the first write" : "the second write");
          if (movesAside[write]) WriteBytes(fresh, OtherSettingsText());
          const size_t shownBefore = messages.shown.size();
          std::string error;
          EXPECT_FALSE(caller.write(dir.Path(), error));
          EXPECT_TRUE(error.empty()) << "a settings write tells its own failure";
          // The first failure of the run is told, and a later one that moved something aside.
          const size_t told = messages.shown.size() - shownBefore;
          EXPECT_EQ(told, write == 0 || movesAside[write] ? 1u : 0u);
          if (!movesAside[write] || told == 0) continue;
          const std::string& message = messages.shown.back();
          const std::string keptAs = KeptPathIn(message, fresh);
          EXPECT_FALSE(keptAs.empty()) << message;
          if (keptAs.empty()) continue;
          EXPECT_EQ(ReadBytes(keptAs), OtherSettingsText());
          EXPECT_NE(message.find("The write of " + path + " did not go through."), std::string::npos) << message;
        }
        SetDiskCallHook(previous);
        SetProgramFolder(programFolder);
        ForgetParsedIniFiles();
        EXPECT_TRUE(TakeMovedAside().empty()) << "a move is held for a message never shown";
        EXPECT_EQ(ReadBytes(path), caller.oldBytes);
        size_t kept = 0;
        for (const std::string& name : NamesIn(dir.Path())) {
          if (name.find(" (kept ") == std::string::npos) continue;
          ++kept;
          EXPECT_EQ(std::count_if(messages.shown.begin(), messages.shown.end(),
                                  [&](const std::string& rText) { return rText.find(name) != std::string::npos; }),
                    1)
              << name << " is told in exactly one message";
        }
        EXPECT_EQ(kept, size_t(firstMoves) + size_t(secondMoves));
        ++cases;
      }
    }
  }
  EXPECT_EQ(cases, 12u);
}

// A write that failed once it had moved another's file out of its way holds that move for a
// message its caller has not shown yet; then a data group is saved in the same folder, going
// through or failing (its first new file cannot be made), with or without another's file at the
// journal's name. No message is shown while the save holds the group's lock (a second copy of the
// program, trying the lock from the message, finds the folder free), each move is told in
// exactly one message, and nothing stays held.
TEST(SingleWriteStates, MovesHeldFromAnEarlierWriteAreToldOnlyOnceASaveHasLetGoOfTheGroup) {
  ResetDataModelBasics();
  size_t cases = 0;
  for (const bool saveFails : {false, true}) {
    for (const bool saveMoves : {false, true}) {
      SCOPED_TRACE(std::string(saveFails ? "the save fails" : "the save goes through") +
                   (saveMoves ? ", another's file at its journal's name" : ""));
      TempDir dir;
      const std::string data = dir.File("radio.dat");
      const std::string earlier = dir.File("list.fre"), earlierFresh = earlier + ".save-tmp";
      WriteBytes(earlierFresh, OtherSettingsText());
      DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return rCall == DiskCall::kCreate && rPath == earlierFresh ? ENOSPC : 0;
      });
      std::string error;
      EXPECT_FALSE(WriteWholeFile(earlier, {1, 2, 3}, error));
      SetDiskCallHook(previous);
      ASSERT_TRUE(HoldsMovedAside());
      if (saveMoves) WriteBytes(GroupJournalPath(data), OtherSettingsText());

      MessagesWatched watched(dir.Path());  // answered until the end of the case
      std::vector<std::string>& shown = watched.shown;
      InstallFileTellers();  // a new run
      previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return saveFails && rCall == DiskCall::kCreate && rPath == NewFilePath(data) ? ENOSPC : 0;
      });
      EXPECT_EQ(SaveDataFile(data), !saveFails);
      SetDiskCallHook(previous);

      EXPECT_FALSE(watched.lockedWhileShown) << "a message was shown while the save held the group's lock";
      EXPECT_TRUE(TakeMovedAside().empty()) << "a move is held for a message never shown";
      size_t kept = 0;
      for (const std::string& name : NamesIn(dir.Path())) {
        if (name.find(" (kept ") == std::string::npos) continue;
        ++kept;
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                                [&](const std::string& rText) { return rText.find(name) != std::string::npos; }),
                  1)
            << name << " is told in exactly one message";
      }
      EXPECT_EQ(kept, saveMoves ? 2u : 1u);
      ++cases;
    }
  }
  EXPECT_EQ(cases, 4u);
}

// A refused write, through the program's own paths, in both languages: its one message names
// the object whose call failed and that call's reason, never a file the call did not touch.
// A look at a communication book export's temporary name that fails names that name (not "the
// book: File exists"); a settings file beside which the folder cannot take a new file names the
// folder; a test-data file whose flush fails in place names it, and closes it; a data group whose
// channel file's new content cannot be made names the folder.
TEST(SingleWriteStates, ARefusedWriteNamesTheObjectWhoseCallFailedInEitherLanguage) {
  ResetDataModelBasics();
  test::LanguageScope language;
  const std::string programFolder = ProgramFolder();
  FrmCommuBook book;
  const TestBytes testBytes{5, 6, 7};
  const struct {
    const char* name;
    const char* file;
    std::function<void(const std::string& rPath)> arrange;
    std::function<bool(const std::string& rPath)> write;
    DiskCall failing;
    std::function<std::string(const std::string& rPath)> on;     // the path the failing call is made on
    std::function<std::string(const std::string& rPath)> named;  // the object the message names
    int error;
    bool settings;  // the settings file's message, else the file error's
  } rows[] = {
      {"a look at a book export's temporary name", "x.book",
       [](const std::string& rPath) { WriteBytes(rPath + ".save-tmp", OtherSettingsText()); },
       [&](const std::string& rPath) { return book.FreSaveBookFile(rPath); }, DiskCall::kLook,
       [](const std::string& rPath) { return rPath + ".save-tmp"; },
       [](const std::string& rPath) { return rPath + ".save-tmp"; }, EIO, false},
      {"a settings file in a folder that cannot be written", "mysetup.ini",
       [](const std::string& rPath) { WriteBytes(rPath, Bytes("[language]\r\ncomPort=1\r\n")); },
       [](const std::string& rPath) { return WritePrivateProfileString("language", "comPort", "4", rPath); },
       DiskCall::kCreate, [](const std::string& rPath) { return rPath + ".save-tmp"; },
       [](const std::string& rPath) { return fs::path(rPath).parent_path().string(); }, EACCES, true},
      {"the flush of a test-data file written in place", "bench.ted",
       [](const std::string& rPath) { WriteBytes(rPath, std::vector<uint8_t>(40, 8)); },
       [&](const std::string& rPath) { return SaveTestDataFile(rPath, testBytes); }, DiskCall::kSyncFile,
       [](const std::string& rPath) { return rPath; }, [](const std::string& rPath) { return rPath; }, EIO, false},
      {"the channel file's new content of a data group", "radio.dat", [](const std::string&) {},
       [](const std::string& rPath) { return SaveDataFile(rPath); }, DiskCall::kCreate,
       [](const std::string& rPath) { return NewFilePath(CompanionPath(rPath, "fre")); },
       [](const std::string& rPath) { return fs::path(rPath).parent_path().string(); }, EDQUOT, false},
  };
  const struct {
    int language;
    const char *fileError, *settingsLead, *separator;
    std::map<int, std::string> reasons;
  } languages[] = {
      {1, "file error.", "The settings file mysetup.ini cannot be written: settings made in this run will be gone when the program starts again.",
       ": ", {{EIO, "Input/output error"}, {EACCES, "Permission denied"}, {EDQUOT, "Disk quota exceeded"}}},
      {2, "文件错误。", "无法写入设置文件 mysetup.ini：本次运行中所做的设置在程序下次启动时将不复存在。", "：",
       {{EIO, "输入/输出错误"}, {EACCES, "没有访问权限"}, {EDQUOT, "超出磁盘配额"}}},
  };
  for (const auto& l : languages) {
    for (const auto& r : rows) {
      SCOPED_TRACE(std::string(r.name) + ", language " + std::to_string(l.language));
      TempDir dir;
      fs::copy(programFolder + "/language", dir.File("language"), fs::copy_options::recursive);
      SetProgramFolder(dir.Path());
      ForgetParsedIniFiles();
      test::LanguageScope::Use(l.language);
      const std::string path = dir.File(r.file);
      r.arrange(path);
      MessageRecorder messages;
      InstallFileTellers();  // a new run
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        return rCall == r.failing && rPath == r.on(path) ? r.error : 0;
      });
      const size_t open = OpenDescriptors();
      const bool written = r.write(path);
      EXPECT_EQ(OpenDescriptors(), open) << "a descriptor was left open";
      SetDiskCallHook(previous);
      SetProgramFolder(programFolder);
      ForgetParsedIniFiles();
      EXPECT_FALSE(written);
      const std::string expected =
          std::string(r.settings ? l.settingsLead : l.fileError) + "\r\n" + r.named(path) + l.separator + l.reasons.at(r.error);
      EXPECT_EQ(messages.shown, std::vector<std::string>{expected});
    }
  }
}

// The message boxes of a book export with another's file in its way, going through, failing, and
// going through with its folder not flushed once the book took its name, in both languages, as
// the program shows them: saved as pictures to look at. The last one warns.
TEST_F(SingleWrites, PicturesOfTheMessagesOfAMoveAside) {
  const UiHandler before = SetUiHandler({});
  InstallQtUiHandler();
  const TempDir elsewhere;
  const std::string path = elsewhere.File("book.cb"), fresh = path + ".save-tmp";
  enum Outcome { kWritten, kFailed, kFolderNotFlushed };
  for (int language : {1, 2}) {
    for (const Outcome outcome : {kWritten, kFailed, kFolderNotFlushed}) {
      test::LanguageScope scope(language);
      fs::remove(path);
      WriteBytes(fresh, OtherSettingsText());
      UiScript ui;
      InstallFileTellers();  // a new run
      ui.ExpectMessageShown(outcome == kFolderNotFlushed ? path : fresh);
      QMessageBox* shown = nullptr;
      const char* names[] = {"written_", "failed_", "folder_not_flushed_"};
      const QString name = QString("moved_aside_") + names[outcome] + (language == 2 ? "chinese" : "english");
      AnswerNextRealBox([&](QMessageBox* rBox) {
        shown = rBox;
        const std::string lead = outcome == kFailed ? LangPick(gMsgFileError) : outcome == kWritten ? fresh : path;
        EXPECT_TRUE(rBox->text().toStdString().starts_with(lead)) << rBox->text().toStdString();
        EXPECT_EQ(rBox->icon() == QMessageBox::Warning, outcome == kFolderNotFlushed);
        ShotAsShown(rBox, name);
      });
      bool renamed = false;
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        renamed = renamed || (rCall == DiskCall::kRename && rPath == fresh);
        if (outcome == kFolderNotFlushed && renamed && rCall == DiskCall::kSyncFolder) return EIO;
        return outcome == kFailed && rCall == DiskCall::kCreate && rPath == fresh ? ENOSPC : 0;
      });
      EXPECT_EQ(FrmCommuBook().FreSaveBookFile(path), outcome != kFailed);
      SetDiskCallHook(previous);
      EXPECT_NE(shown, nullptr);
    }
  }
  SetUiHandler(before);
}

}  // namespace
}  // namespace tq::test
