// The program's writes where a user's system puts their edges: the order of the disk calls that
// makes a single write last through a power cut, a folder that cannot be flushed once a file took
// its name, a file size limit, and a folder the user may write and enter but not read. Each runs
// through the paths the program takes: its single writes (settings files, a communication-book
// export, a channel file written alone, a test-data file, a PDF printout) and the save of a data
// group.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/composition_root.h"
#include "app/startup.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_printer.h"
#include "single_write_callers.h"
#include "support/data_model_reset.h"
#include "support/folder_listing.h"
#include "support/language_scope.h"
#include "support/other_user.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

// A line of a language file's MSG section, its "%1" replaced by rMark.
std::string MsgLine(int rLanguage, const char* rKey, const std::string& rMark) {
  return FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", rKey), {rMark});
}

// The single writes, and a PDF printout of one line: the printer's own write of its file, which
// a print job makes when the document ends (a failure throws, and the job shows it).
std::vector<Caller> SingleWritesAndAPrintout(FrmCommuBook& rBook) {
  std::vector<Caller> callers = SingleWriteCallers(rBook);
  callers.push_back({"a PDF printout", "print.pdf", {'o', 'l', 'd'}, {}, [](const std::string& rFolder, std::string&) {
                       const std::unique_ptr<Printer> printer = MakePdfPrinter(rFolder + "/print.pdf");
                       printer->Print("a printout");
                       printer->EndDoc();
                       return true;
                     }});
  return callers;
}

// Whether rBytes are what rCaller writes: its new bytes, or for a printout a whole PDF file.
bool NewContent(const Caller& rCaller, const std::vector<uint8_t>& rBytes) {
  if (!rCaller.newBytes.empty()) return rBytes == rCaller.newBytes;
  const std::string text(rBytes.begin(), rBytes.end());
  return text.starts_with("%PDF-") && text.find("%%EOF") != std::string::npos;
}

// A program folder of the test's own for one write, with the language files the messages take
// their words from; the one before comes back at the end.
class WriteFolder {
 public:
  WriteFolder() : mBefore(ProgramFolder()) {
    fs::copy(mBefore + "/language", mDir.File("language"), fs::copy_options::recursive);
    SetProgramFolder(mDir.Path());
    ForgetParsedIniFiles();
  }
  ~WriteFolder() {
    SetProgramFolder(mBefore);
    ForgetParsedIniFiles();
  }
  WriteFolder(const WriteFolder&) = delete;
  WriteFolder& operator=(const WriteFolder&) = delete;
  const TempDir& Dir() const { return mDir; }

 private:
  TempDir mDir;
  std::string mBefore;
};

// Each single write records its disk calls in its folder: the new content is written under its
// temporary name and flushed before that name is renamed to the file's, and the folder is
// flushed after the rename, so that a power cut never leaves a file at the name that is not
// whole (an empty printout, book or settings file), and a write counts as made only once its
// new name is on the disk.
TEST(WriteEdges, ASingleWriteFlushesItsFileBeforeTheRenameAndItsFolderAfter) {
  ResetDataModelBasics();
  FrmCommuBook book;
  for (const Caller& caller : SingleWritesAndAPrintout(book)) {
    SCOPED_TRACE(caller.name);
    WriteFolder folder;
    const std::string path = folder.Dir().File(caller.file), fresh = path + ".save-tmp";
    WriteBytes(path, caller.oldBytes);
    std::vector<std::pair<DiskCall, std::string>> calls;
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      if (rPath.rfind(folder.Dir().Path(), 0) == 0) calls.emplace_back(rCall, rPath);
      return 0;
    });
    std::string error;
    const bool written = caller.write(folder.Dir().Path(), error);
    SetDiskCallHook(previous);
    ASSERT_TRUE(written) << error;
    ASSERT_TRUE(NewContent(caller, ReadBytes(path)));

    const auto at = [&](DiskCall rCall, const std::string& rPath) {
      return std::find(calls.begin(), calls.end(), std::pair(rCall, rPath)) - calls.begin();
    };
    const auto last = [&](DiskCall rCall, const std::string& rPath) {
      const auto found = std::find(calls.rbegin(), calls.rend(), std::pair(rCall, rPath));
      return found == calls.rend() ? -1 : calls.rend() - found - 1;
    };
    const ptrdiff_t renamed = at(DiskCall::kRename, fresh), lastWrite = last(DiskCall::kWrite, fresh);
    const ptrdiff_t flushed = last(DiskCall::kSyncFile, fresh);
    ASSERT_LT(renamed, ptrdiff_t(calls.size())) << "the temporary file never took the name";
    ASSERT_GE(lastWrite, 0) << "the temporary file was never written";
    EXPECT_TRUE(lastWrite < flushed && flushed < renamed)
        << "the temporary file is not flushed between its last write and its rename";
    const auto folderFlushed = std::find(calls.begin() + renamed, calls.end(), std::pair(DiskCall::kSyncFolder, folder.Dir().Path()));
    EXPECT_NE(folderFlushed, calls.end()) << "the folder is not flushed after the rename";
  }
}

// A folder that cannot be flushed once the new file took its name (a failing disk), in either
// language: the write is made and the new file stands, so it is not told as a failure; its one
// message says the file was written but its folder could not be flushed, with the folder and the
// system's reason, and nothing is left beside the file.
TEST(WriteEdges, AFolderThatCannotBeFlushedOnceTheFileTookItsNameIsToldAsAWriteMade) {
  ResetDataModelBasics();
  LanguageScope scope;
  FrmCommuBook book;
  for (int language : {1, 2})
    for (const Caller& caller : SingleWritesAndAPrintout(book)) {
      SCOPED_TRACE(std::string(caller.name) + (language == 2 ? ", Chinese" : ", English"));
      WriteFolder folder;
      LanguageScope::Use(language);
      const std::string path = folder.Dir().File(caller.file), fresh = path + ".save-tmp";
      WriteBytes(path, caller.oldBytes);
      MessageRecorder messages;
      InstallFileTellers();  // a new run
      bool renamed = false;
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
        renamed = renamed || (rCall == DiskCall::kRename && rPath == fresh);
        return renamed && rCall == DiskCall::kSyncFolder ? EIO : 0;
      });
      std::string error;
      const bool written = caller.write(folder.Dir().Path(), error);
      SetDiskCallHook(previous);

      EXPECT_TRUE(written) << error;
      EXPECT_EQ(error, "");
      EXPECT_TRUE(NewContent(caller, ReadBytes(path)));
      EXPECT_EQ(messages.shown, std::vector<std::string>{MsgLine(language, "9282", path) + "\r\n" +
                                                         MsgLine(language, "9224", folder.Dir().Path())});
      EXPECT_EQ(NamesIn(folder.Dir().Path()), (std::set<std::string>{caller.file, "language"}));
    }
}

// Sets the process's file size limit (its soft limit, as "ulimit -f" does) for the object's
// lifetime.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t rBytes) {
    ::getrlimit(RLIMIT_FSIZE, &mBefore);
    rlimit limit = mBefore;
    limit.rlim_cur = rBytes;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &mBefore); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit mBefore{};
};

// A file size limit far below what any write of the program writes, as a shell's "ulimit -f" or
// a login's limits set it, on a process started as the program is: the signal the system sends
// for a write past the limit at its default, which ends a process, then the program's own start.
// Each write, its single writes and the save of a data group, in either language, fails as on a
// full disk: one message gives the file it could not write and "File too large" in the chosen
// language, every file stands as it was, nothing is left beside them, and the program goes on:
// once the limit is lifted the same write goes through.
TEST(WriteEdges, AFileSizeLimitFailsAWriteWhichIsToldAndTheProgramGoesOn) {
  ResetDataModelBasics();
  LanguageScope scope;
  std::signal(SIGXFSZ, SIG_DFL);  // as a process starts
  Main();
  FrmCommuBook book;
  std::vector<Caller> callers = SingleWriteCallers(book);
  callers.push_back({"a save of a data group", "radio.dat", {}, {}, [](const std::string& rFolder, std::string&) {
                       return SaveDataFile(rFolder + "/radio.dat");
                     }});
  for (int language : {1, 2})
    for (const Caller& caller : callers) {
      SCOPED_TRACE(std::string(caller.name) + (language == 2 ? ", Chinese" : ", English"));
      WriteFolder folder;
      LanguageScope::Use(language);
      const bool group = caller.oldBytes.empty();
      const std::string path = folder.Dir().File(caller.file);
      std::string error;
      if (group) {
        ASSERT_TRUE(caller.write(folder.Dir().Path(), error));
      } else {
        WriteBytes(path, caller.oldBytes);
      }
      const auto before = FolderListing(folder.Dir().Path());
      MessageRecorder messages;
      InstallFileTellers();  // a new run
      bool written = true;
      {
        FileSizeLimit limit(1);
        written = caller.write(folder.Dir().Path(), error);
      }
      if (!error.empty()) messages.shown.push_back(WriteErrorMessage(error));  // as its caller shows it

      EXPECT_FALSE(written);
      EXPECT_EQ(FolderListing(folder.Dir().Path()), before);
      ASSERT_EQ(messages.shown.size(), 1u);
      const std::string failedOn = group ? NewFilePath(path) : path + ".save-tmp";
      EXPECT_TRUE(messages.shown[0].ends_with("\r\n" + MsgLine(language, "9242", failedOn))) << messages.shown[0];
      error.clear();
      EXPECT_TRUE(caller.write(folder.Dir().Path(), error)) << error;
    }
}

// A folder the user may write and enter but not read: the user's own of mode 0300, or a shared
// drop box of another user's of mode 0733 or 1733. The system will not open it for the user, so
// no program the user runs can flush it. Each write of the program made there by the user, over
// a file of the user's own and to a new name, goes through without a word: its new content
// stands at the name, and nothing is left beside it.
TEST(WriteEdges, AFolderThatMayNotBeReadTakesEveryWriteWithoutAWord) {
  if (const std::string why = OtherUser::CanTake(); !why.empty()) GTEST_SKIP() << why;
  ResetDataModelBasics();
  FrmCommuBook book;
  std::vector<Caller> callers = SingleWritesAndAPrintout(book);
  callers.push_back({"a save of a data group", "radio.dat", {}, {}, [](const std::string& rFolder, std::string&) {
                       return SaveDataFile(rFolder + "/radio.dat");
                     }});
  const struct {
    const char* name;
    mode_t mode;
    bool usersOwn;
  } folders[] = {{"the user's own folder of mode 0300", 0300, true},
                 {"a drop box of mode 0733", 0733, false},
                 {"a drop box of mode 1733", 01733, false}};
  for (const auto& f : folders)
    for (const Caller& caller : callers)
      for (bool oldFile : {true, false}) {
        SCOPED_TRACE(std::string(f.name) + ", " + caller.name + (oldFile ? ", over a file of the user's" : ", a new name"));
        WriteFolder folder;
        const TempDir& dir = folder.Dir();
        const bool group = caller.oldBytes.empty();
        const std::string path = dir.File(caller.file);
        std::string error;
        if (oldFile && group) {
          ASSERT_TRUE(caller.write(dir.Path(), error));
        } else if (oldFile) {
          WriteBytes(path, caller.oldBytes);
        }
        std::set<std::string> expected = {caller.file, "language"};
        if (group) expected.insert(CompanionPath(caller.file, "fre"));
        for (const std::string& name : NamesIn(dir.Path())) {
          if (name != "language") {
            ASSERT_EQ(::lchown(dir.File(name).c_str(), kNobody, kNobodyGroup), 0) << name;
          }
        }
        if (f.usersOwn) {
          ASSERT_EQ(::chown(dir.Path().c_str(), kNobody, kNobodyGroup), 0);
        }
        ASSERT_EQ(::chmod(dir.Path().c_str(), f.mode), 0);
        MessageRecorder messages;
        InstallFileTellers();  // a new run
        bool written = false;
        {
          OtherUser user;
          ASSERT_TRUE(user.Held()) << user.Why();
          written = caller.write(dir.Path(), error);
        }
        EXPECT_TRUE(written) << error;
        EXPECT_EQ(messages.shown, std::vector<std::string>{});
        EXPECT_EQ(NamesIn(dir.Path()), expected);
        if (!group) {
          EXPECT_TRUE(NewContent(caller, ReadBytes(path)));
        }
      }
}

}  // namespace
}  // namespace tq::test
