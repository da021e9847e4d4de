#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/move_aside.h"
#include "support/fifo_watch.h"
#include "support/leftovers.h"
#include "support/link_loop.h"
#include "support/open_descriptors.h"
#include "support/test_env.h"
#include "support/umask_scope.h"

namespace tq {
namespace {

size_t FilesIn(const std::string& rFolder) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(rFolder)) ++n;
  return n;
}

TEST(FileIo, WritesAndReadsWholeFiles) {
  test::TempDir dir;
  const std::string path = dir.File("a.dat");
  std::string error;
  const std::vector<uint8_t> bytes = {0, 1, 0xFF, 0x1A, '\r', '\n', 0};
  ASSERT_TRUE(WriteWholeFile(path, bytes, error)) << error;
  EXPECT_TRUE(FileExists(path));
  std::vector<uint8_t> read;
  ASSERT_TRUE(ReadWholeFile(path, read, error)) << error;
  EXPECT_EQ(read, bytes);
  ASSERT_TRUE(ReadFileStart(path, 3, read, error)) << error;  // only the start
  EXPECT_EQ(read, (std::vector<uint8_t>{0, 1, 0xFF}));
  ASSERT_TRUE(ReadFileStart(path, 100, read, error)) << error;  // a shorter file: all of it
  EXPECT_EQ(read, bytes);

  // A group's new file beside it is not a single write's leftover: it is never touched.
  test::WriteBytes(NewFilePath(path), {9, 9});
  ASSERT_TRUE(WriteWholeFile(path, {}, error)) << error;  // an empty file is a file
  EXPECT_EQ(test::ReadBytes(NewFilePath(path)), (std::vector<uint8_t>{9, 9}));
  std::filesystem::remove(NewFilePath(path));
  ASSERT_TRUE(ReadWholeFile(path, read, error));
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(FilesIn(dir.Path()), 1u);  // no temporary file left behind
}

TEST(FileIo, ReadErrorsSayWhichFileAndWhy) {
  test::TempDir dir;
  std::string error;
  std::vector<uint8_t> read = {1, 2};
  EXPECT_FALSE(ReadWholeFile(dir.File("missing.dat"), read, error));
  EXPECT_TRUE(read.empty());
  EXPECT_NE(error.find("missing.dat"), std::string::npos) << error;
  EXPECT_FALSE(FileExists(dir.File("missing.dat")));
  EXPECT_FALSE(FileExists(dir.Path()));  // a folder is no file
  EXPECT_FALSE(ReadWholeFile(dir.Path(), read, error));
}

TEST(FileIo, FailedWriteKeepsTheOldFile) {
  test::TempDir dir;
  const std::string data = dir.File("radio.dat"), channels = dir.File("radio.fre");
  const std::vector<uint8_t> oldData(13241, 0x11), oldChannels(91, 0x22);
  test::WriteBytes(data, oldData);
  test::WriteBytes(channels, oldChannels);
  std::string error;

  // One file: the fault leaves it whole and says which file failed.
  SetWriteFaultHook([](const std::string& p) { return p.ends_with(".dat"); });
  EXPECT_FALSE(WriteWholeFile(data, std::vector<uint8_t>(100, 0x33), error));
  EXPECT_NE(error.find("radio.dat"), std::string::npos) << error;
  EXPECT_EQ(test::ReadBytes(data), oldData);

  // Files written together: a fault in the second keeps the first unchanged as well.
  SetWriteFaultHook([](const std::string& p) { return p.ends_with(".fre"); });
  EXPECT_FALSE(WriteFilesTogether({{data, std::vector<uint8_t>(13241, 0x44)},
                                   {channels, std::vector<uint8_t>(182, 0x55)}},
                                  error));
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(test::ReadBytes(data), oldData);
  EXPECT_EQ(test::ReadBytes(channels), oldChannels);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);  // no temporary files left behind

  // A folder standing where the second file goes: found before the first is replaced.
  const std::string folderTarget = dir.File("folder.fre");
  std::filesystem::create_directory(folderTarget);
  EXPECT_FALSE(WriteFilesTogether({{data, std::vector<uint8_t>(13241, 0x66)},
                                   {folderTarget, std::vector<uint8_t>(91, 0x77)}},
                                  error));
  EXPECT_NE(error.find("folder.fre"), std::string::npos) << error;
  EXPECT_EQ(test::ReadBytes(data), oldData);
  std::filesystem::remove(folderTarget);
  EXPECT_EQ(FilesIn(dir.Path()), 2u);

  // A folder that cannot be flushed after the rename: the new file stands, so the write is made,
  // and it is told, naming the folder and the reason.
  std::vector<std::pair<std::string, std::string>> notFlushed;
  const FolderNotFlushedHook teller = SetFolderNotFlushedHook(
      [&](const std::string& rPath, const std::string& rWhy) { notFlushed.emplace_back(rPath, rWhy); });
  SetDiskCallHook([](DiskCall rCall, const std::string&) { return rCall == DiskCall::kSyncFolder ? EIO : 0; });
  EXPECT_TRUE(WriteWholeFile(dir.File("book.cb"), {1, 2, 3}, error)) << error;
  SetDiskCallHook(nullptr);
  SetFolderNotFlushedHook(teller);
  EXPECT_EQ(notFlushed, (std::vector<std::pair<std::string, std::string>>{
                            {dir.File("book.cb"), dir.Path() + ": " + disk::ErrorText(EIO)}}));
  EXPECT_EQ(test::ReadBytes(dir.File("book.cb")), (std::vector<uint8_t>{1, 2, 3}));
  std::filesystem::remove(dir.File("book.cb"));

  // A folder that does not exist is reported, not ignored.
  EXPECT_FALSE(WriteWholeFile(dir.File("no/such/x.dat"), oldData, error));
  EXPECT_FALSE(error.empty());

  ASSERT_TRUE(WriteFilesTogether({{data, {1}}, {channels, {2}}}, error)) << error;
  EXPECT_EQ(test::ReadBytes(data), std::vector<uint8_t>{1});
  EXPECT_EQ(test::ReadBytes(channels), std::vector<uint8_t>{2});
}

// Only regular files are read: a FIFO (which a plain open would wait on for ever) and a folder
// are refused at once with the reason; a link to a regular file is read.
TEST(FileIo, OnlyRegularFilesAreRead) {
  test::TempDir dir;
  const std::string fifo = dir.File("fifo.dat");
  ASSERT_TRUE(test::MakeFifo(fifo));
  test::WriteBytes(dir.File("real.dat"), {1, 2, 3});
  std::filesystem::create_symlink(dir.File("real.dat"), dir.File("link.dat"));
  std::vector<uint8_t> read = {9};
  std::string error;
  {
    test::FifoWatch watch({fifo});
    EXPECT_FALSE(ReadFileStart(fifo, 10, read, error));
    EXPECT_FALSE(watch.Fired()) << "the read waited on the FIFO";
  }
  EXPECT_TRUE(read.empty());
  EXPECT_NE(error.find("fifo.dat: not a regular file"), std::string::npos) << error;
  EXPECT_FALSE(ReadWholeFile(dir.Path(), read, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  ASSERT_TRUE(ReadFileStart(dir.File("link.dat"), 10, read, error)) << error;
  EXPECT_EQ(read, (std::vector<uint8_t>{1, 2, 3}));

  // The read counter counts what was read, not what the file holds.
  const uint64_t before = FileBytesRead();
  ASSERT_TRUE(ReadFileStart(dir.File("real.dat"), 2, read, error));
  EXPECT_EQ(FileBytesRead() - before, 2u);
}

// WriteFileStart keeps whatever follows the bytes it writes, without reading it; a missing or
// shorter file is written whole through a temporary file; a FIFO or a failing disk is refused.
TEST(FileIo, WriteFileStartKeepsTheRestOfALongerFile) {
  test::TempDir dir;
  const std::string path = dir.File("flags.ini");
  std::string error;
  ASSERT_TRUE(WriteFileStart(path, {1, 2}, error)) << error;  // missing: made with just them
  EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{1, 2}));
  test::WriteBytes(path, {9});
  ASSERT_TRUE(WriteFileStart(path, {3, 4}, error)) << error;  // shorter: replaced whole
  EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{3, 4}));
  test::WriteBytes(path, {9, 9, 9, 9});
  const uint64_t before = FileBytesRead();
  ASSERT_TRUE(WriteFileStart(path, {5, 6}, error)) << error;  // longer: the rest stays
  EXPECT_EQ(FileBytesRead(), before);
  EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{5, 6, 9, 9}));
  EXPECT_EQ(FilesIn(dir.Path()), 1u);

  SetWriteFaultHook([](const std::string&) { return true; });
  EXPECT_FALSE(WriteFileStart(path, {7, 7}, error));
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{5, 6, 9, 9}));

  const std::string fifo = dir.File("fifo.ini");
  ASSERT_TRUE(test::MakeFifo(fifo));
  test::FifoWatch watch({fifo});
  EXPECT_FALSE(WriteFileStart(fifo, {1}, error));
  EXPECT_FALSE(watch.Fired());
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// What stands at a single write's temporary name goes only for its content: nothing, an empty
// file, or a start of what the write now writes (the same write, stopped before) lets the write
// go through at once. Anything else there (another's file, a longer one, a link, a folder, a
// FIFO) is never removed for its name: it is moved aside as it is, told by a message naming it
// and its kept name, and the write goes through.
TEST(FileIo, WhatStandsAtTheTemporaryNameGoesOnlyForItsContentElseItIsKeptAside) {
  namespace fs = std::filesystem;
  const std::vector<uint8_t> oldBytes = {1, 2, 3}, newBytes = {4, 5, 6, 7};
  for (const auto& leftover : test::kLeftovers) {
    SCOPED_TRACE(leftover.name);
    test::TempDir dir;
    const std::string path = dir.File("radio.cb"), fresh = path + ".save-tmp";
    test::WriteBytes(path, oldBytes);
    test::MakeLeftover(leftover.kind, fresh, newBytes);
    const bool keptAside = leftover.kind != test::Leftover::kNothing && !test::ProvablyOwn(leftover.kind);
    test::UiScript ui;
    if (keptAside) ui.ExpectMessage(fresh + " stood in the way of a write");
    std::string error;
    ASSERT_TRUE(WriteWholeFile(path, newBytes, error)) << error;
    EXPECT_EQ(test::ReadBytes(path), newBytes);
    EXPECT_FALSE(fs::exists(fs::symlink_status(fresh)));
    if (!keptAside) {
      EXPECT_TRUE(ui.Messages().empty());
      continue;
    }
    ASSERT_EQ(ui.Messages().size(), 1u);
    const std::string keptAs = test::KeptPathIn(ui.Messages()[0], fresh);
    ASSERT_FALSE(keptAs.empty()) << ui.Messages()[0];
    EXPECT_TRUE(test::IsLeftover(leftover.kind, keptAs, fresh, newBytes));
  }
}

// A move aside that the system refuses refuses the write: the object and the reason are named,
// nothing is told as moved, and the old file and what stands at the temporary name stay as
// they were.
TEST(FileIo, AWriteWhoseWayCannotBeClearedIsRefusedNamingTheObjectAndChangesNothing) {
  const std::vector<uint8_t> oldBytes = {1, 2, 3}, newBytes = {4, 5, 6, 7};
  for (const auto& leftover : test::kLeftovers) {
    if (leftover.kind == test::Leftover::kNothing || test::ProvablyOwn(leftover.kind)) continue;
    SCOPED_TRACE(leftover.name);
    test::TempDir dir;
    const std::string path = dir.File("radio.fre"), fresh = path + ".save-tmp";
    test::WriteBytes(path, oldBytes);
    test::MakeLeftover(leftover.kind, fresh, newBytes);
    const size_t files = FilesIn(dir.Path());
    test::UiScript ui;  // nothing moved, nothing told
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      return rCall == DiskCall::kRename && rPath == fresh ? EACCES : 0;
    });
    std::string error;
    EXPECT_FALSE(WriteWholeFile(path, newBytes, error));
    SetDiskCallHook(previous);
    EXPECT_EQ(error, fresh + ": Permission denied");
    EXPECT_EQ(test::ReadBytes(path), oldBytes);
    EXPECT_TRUE(test::IsLeftover(leftover.kind, fresh, fresh, newBytes));
    EXPECT_EQ(FilesIn(dir.Path()), files);
  }
}

// A write of a file's start, with each look at the file failing once in turn: a failed look is
// no sign that nothing stands there, so the write either fails with the system's reason and
// leaves the file as it was, or keeps what follows the bytes it writes; never is the file
// replaced by its start alone.
TEST(FileIo, WriteFileStartNeverTakesAFailedLookForAMissingFile) {
  int failing = 1;
  for (;; ++failing) {
    SCOPED_TRACE("look " + std::to_string(failing) + " fails");
    test::TempDir dir;
    const std::string path = dir.File("flags.ini");
    test::WriteBytes(path, {9, 9, 9, 9});
    int looks = 0;
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      return rCall == DiskCall::kLook && rPath == path && ++looks == failing ? EIO : 0;
    });
    std::string error;
    const bool written = WriteFileStart(path, {5, 6}, error);
    SetDiskCallHook(previous);
    if (written) {
      EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{5, 6, 9, 9}));
    } else {
      EXPECT_EQ(error, path + ": Input/output error");
      EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{9, 9, 9, 9}));
    }
    EXPECT_EQ(FilesIn(dir.Path()), 1u);
    if (looks < failing) break;  // every look of the write has failed once
  }
  EXPECT_GT(failing, 1) << "the write looks at the file through the disk-call seam";
}

// Only an entry that is not there at all is missing; a link loop, a FIFO or a folder stands
// there, unreadable: it is refused by the readers and by WriteFileStart with the reason, and
// left as it is.
TEST(FileIo, OnlyAnAbsentEntryIsMissing) {
  test::TempDir dir;
  const std::string loop = dir.File("loop.ini");
  ASSERT_TRUE(test::MakeLinkLoop(loop));
  ASSERT_TRUE(test::MakeFifo(dir.File("fifo.ini")));
  test::WriteBytes(dir.File("file.ini"), {1});
  std::filesystem::create_symlink("gone.ini", dir.File("dangling.ini"));
  const struct {
    const char* name;
    bool missing;
  } rows[] = {{"absent.ini", true},     {"no-folder/absent.ini", true}, {"dangling.ini", true},
              {"file.ini", false},      {"loop.ini", false},            {"fifo.ini", false},
              {".", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(FileMissing(dir.File(r.name)), r.missing);
  }
  const std::string reason = std::string("loop.ini: ") + std::strerror(ELOOP);
  std::string error;
  std::vector<uint8_t> read;
  EXPECT_FALSE(ReadFileStart(loop, 8, read, error));
  EXPECT_NE(error.find(reason), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(WriteFileStart(loop, {1, 2}, error));
  EXPECT_NE(error.find(reason), std::string::npos) << error;
  EXPECT_TRUE(test::IsLinkLoop(loop));
  EXPECT_EQ(FilesIn(dir.Path()), 4u);  // no temporary file left behind
}

// A single write on a disk that refuses what the table says: a refused change of permissions
// fails it only where the new file would end with other permissions than the old one (under
// the umask 077 a new file is made with at most 0600), a failed look at the old file's
// permissions fails it (it is no sign that there is no old file), and a refusal gives the
// system's reason.
// A failed write names the object whose call failed (the file, or the new file beside it whose
// permissions could not be set) and leaves the old one as it was, with nothing beside it.
TEST(FileIo, ASingleWriteFailsOnlyForWhatChangesAndGivesTheSystemsReason) {
  test::UmaskScope umask(077);
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    DiskCall refused;
    int error;
    fs::perms old;  // fs::perms::unknown: no old file
    const char* reason;  // empty: the write succeeds
    const char* named = "radio.fre";  // the object the failure names
  } rows[] = {
      {"permissions refused, the old file's mode kept", DiskCall::kChmod, EPERM, fs::perms(0600), ""},
      {"permissions refused, a new file", DiskCall::kChmod, EPERM, fs::perms::unknown, ""},
      {"permissions refused, the old file's mode lost", DiskCall::kChmod, EPERM, fs::perms(0640),
       "Operation not permitted", "radio.fre.save-tmp"},
      {"a read-only disk", DiskCall::kAccess, EROFS, fs::perms(0600), "Read-only file system"},
      {"a file the user may not write", DiskCall::kAccess, EACCES, fs::perms(0600), "Permission denied"},
      {"the old file's permissions cannot be looked at", DiskCall::kLook, EIO, fs::perms(0600), "Input/output error"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    test::TempDir dir;
    const std::string path = dir.File("radio.fre");
    const std::vector<uint8_t> oldBytes = {1, 2, 3}, newBytes = {4, 5};
    if (r.old != fs::perms::unknown) {
      test::WriteBytes(path, oldBytes);
      fs::permissions(path, r.old);
    }
    // Looks are refused at the file only: a look at the name beside it that fails refuses the
    // write before the file is looked at.
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      if (rCall == r.refused && (rCall != DiskCall::kLook || rPath == path)) return r.error;
      return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
    });
    std::string error;
    const bool written = WriteWholeFile(path, newBytes, error);
    SetDiskCallHook(previous);
    EXPECT_EQ(FilesIn(dir.Path()), 1u) << "nothing left beside it";
    if (*r.reason == 0) {
      EXPECT_TRUE(written) << error;
      EXPECT_EQ(test::ReadBytes(path), newBytes);
      EXPECT_EQ(fs::status(path).permissions(), r.old == fs::perms::unknown ? fs::perms(0600) : r.old);
    } else {
      EXPECT_FALSE(written);
      EXPECT_EQ(error, dir.File(r.named) + ": " + r.reason);
      EXPECT_EQ(test::ReadBytes(path), oldBytes);
      EXPECT_EQ(fs::status(path).permissions(), r.old);
    }
  }
}

using Calls = std::vector<std::pair<DiskCall, std::string>>;

// The object a write names when its call rCall on rPath fails, rEarlier the calls made before
// it: the folder for a create (the folder could not take the new file), the file that a rename
// of the write's own new file replaces (a name the write created before), else the object the
// call was made on (a folder for its flush).
std::string NamedObject(DiskCall rCall, const std::string& rPath, const Calls& rEarlier) {
  if (rCall == DiskCall::kCreate) return disk::FolderOf(rPath);
  const bool made = std::find(rEarlier.begin(), rEarlier.end(), std::make_pair(DiskCall::kCreate, rPath)) != rEarlier.end();
  if (rCall == DiskCall::kRename && made) return rPath.substr(0, rPath.rfind(".save-"));
  return rPath;
}

// One write of the walks below: the folder as it stands before it, the write, and what each
// of its files holds before and after it (nullopt: no file).
using Content = std::optional<std::vector<uint8_t>>;
struct WalkedWrite {
  std::string name;
  std::function<void(const test::TempDir&)> arrange;
  std::function<bool(const test::TempDir&, std::string&)> write;
  std::map<std::string, std::pair<Content, Content>> files;  // by name: before, after
  bool noLinks = false;  // the disk makes no hard links
  bool group = false;    // written together: the caller tells the moves
};

const std::vector<uint8_t> kForeign = {'m', 'i', 'n', 'e', ' ', 'n', 'o', 't', ' ', 'y', 'o', 'u', 'r', 's'};

Content ContentOf(const std::string& rPath) {
  if (!std::filesystem::exists(std::filesystem::symlink_status(rPath))) return std::nullopt;
  return test::ReadBytes(rPath);
}

// Walks rWrite with each of its disk calls failing once in turn, with an error number that
// turns from call to call: the write closes every descriptor it opened; a write that fails names
// the object whose call failed and that call's reason; its files hold their whole old content
// or, all of them, their whole new content; another's file at rForeign (when given) stands there,
// or under a kept name beside it that is told once: by a single write that went through, or
// held, with the outcome, for the message of its failure (or, for a group, for its caller, which
// tells it once it has let go of the group). The calls seen are returned, those of the run
// without a fault.
Calls WalkEveryFailingCall(const WalkedWrite& rWrite, const std::string& rForeign = "") {
  constexpr int kErrors[] = {EIO, ENOSPC, EDQUOT};
  Calls all;
  int runs = 0;
  for (int failing = 1;; ++failing) {
    SCOPED_TRACE(rWrite.name + ", disk call " + std::to_string(failing) + " fails");
    test::TempDir dir;
    rWrite.arrange(dir);
    const int error = kErrors[failing % 3];
    Calls calls;
    std::string failed;
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      calls.emplace_back(rCall, rPath);
      if (int(calls.size()) == failing) {
        failed = NamedObject(rCall, rPath, Calls(calls.begin(), calls.end() - 1)) + ": " + disk::ErrorText(error);
        return error;
      }
      return rCall == DiskCall::kLink && rWrite.noLinks ? EPERM : 0;
    });
    std::vector<MovedAside> told;
    const MovedAsideHook teller = SetMovedAsideHook([&](const std::vector<MovedAside>& rMoved) {
      told.insert(told.end(), rMoved.begin(), rMoved.end());
    });
    // A write made with its folder not flushed is told in a message that takes its moves.
    std::string notFlushed;
    const FolderNotFlushedHook notFlushedTeller = SetFolderNotFlushedHook([&](const std::string&, const std::string& rWhy) {
      notFlushed = rWhy;
      const std::vector<MovedAside> moves = TakeMovedAside();
      told.insert(told.end(), moves.begin(), moves.end());
    });
    const size_t open = test::OpenDescriptors();
    std::string why;
    const bool written = rWrite.write(dir, why);
    SetDiskCallHook(previous);
    SetMovedAsideHook(teller);
    SetFolderNotFlushedHook(notFlushedTeller);
    // What a failed write moved aside, as the message of its failure takes it.
    const std::vector<MovedAside> held = TakeMovedAside();
    ++runs;
    EXPECT_EQ(test::OpenDescriptors(), open) << "a descriptor was left open";
    if (!written) {
      EXPECT_FALSE(failed.empty()) << "failed with no call failing: " << why;
      EXPECT_EQ(why, failed);
    }
    // A folder not flushed is told of a write that was made, naming the call that failed.
    if (!notFlushed.empty()) {
      EXPECT_TRUE(written);
      EXPECT_EQ(notFlushed, failed);
      EXPECT_EQ(calls[size_t(failing) - 1].first, DiskCall::kSyncFolder);
    }
    bool allNew = true, allOld = true;
    for (const auto& [name, content] : rWrite.files) {
      const Content now = ContentOf(dir.File(name));
      allOld = allOld && now == content.first;
      allNew = allNew && now == content.second;
    }
    EXPECT_TRUE(written ? allNew : allOld || allNew) << "a file is not whole, or the files are of two writes";
    const bool toldByTheWrite = written && !rWrite.group;
    EXPECT_TRUE(toldByTheWrite ? held.empty() : told.empty()) << "a move told apart from its write's outcome";
    for (const MovedAside& move : toldByTheWrite ? told : held) EXPECT_EQ(move.wentThrough, written);
    if (!rForeign.empty()) {
      std::vector<std::string> foreign;
      for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if ((name == rForeign || name.starts_with(rForeign + " (kept ")) && entry.is_regular_file() &&
            test::ReadBytes(entry.path().string()) == kForeign)
          foreign.push_back(entry.path().string());
      }
      EXPECT_EQ(foreign.size(), 1u) << "what stood in the way is lost";
      const std::vector<MovedAside>& moves = toldByTheWrite ? told : held;
      const bool moved = foreign.size() == 1 && foreign[0] != dir.File(rForeign);
      EXPECT_EQ(moves.size(), moved ? 1u : 0u) << "a move told other than once";
      if (moved && moves.size() == 1) {
        EXPECT_EQ(moves[0].keptAs, foreign[0]);
      }
    }
    if (int(calls.size()) < failing) {  // every call of the write has failed once
      all = calls;
      break;
    }
  }
  EXPECT_GT(runs, 3);
  return all;
}

// Each single write (a file's start written in place, a file written whole through its
// temporary name, each over a missing, a shorter or a longer file, and with another's file at
// the temporary name) walked with every disk call failing once: nothing is left open, the
// failure names the object and the reason of the call that failed, and the file stays whole.
// The write in place reaches the disk only through calls the hook is shown: its open, its
// write and its flush fail like any other.
TEST(FileIo, EachFailingCallOfASingleWriteClosesWhatItOpenedAndNamesItsObjectAndReason) {
  const std::vector<uint8_t> newBytes = {1, 2, 3, 4};
  const struct {
    const char* name;
    Content old;
  } olds[] = {{"no file", std::nullopt}, {"a shorter file", std::vector<uint8_t>{9, 9}},
              {"a longer file", std::vector<uint8_t>{9, 9, 9, 9, 9, 9, 9}}};
  for (const bool start : {true, false}) {
    for (const auto& old : olds) {
      for (const bool foreign : {false, true}) {
        WalkedWrite write;
        write.name = std::string(start ? "WriteFileStart" : "WriteWholeFile") + " over " + old.name +
                     (foreign ? ", another's file at the temporary name" : "");
        Content after = newBytes;
        if (start && old.old && old.old->size() > newBytes.size())
          std::copy(old.old->begin() + long(newBytes.size()), old.old->end(), std::back_inserter(*after));
        write.files["flags.ini"] = {old.old, after};
        write.arrange = [&](const test::TempDir& rDir) {
          if (old.old) test::WriteBytes(rDir.File("flags.ini"), *old.old);
          if (foreign) test::WriteBytes(rDir.File("flags.ini.save-tmp"), kForeign);
        };
        write.write = [&](const test::TempDir& rDir, std::string& rError) {
          return start ? WriteFileStart(rDir.File("flags.ini"), newBytes, rError)
                       : WriteWholeFile(rDir.File("flags.ini"), newBytes, rError);
        };
        const Calls calls = WalkEveryFailingCall(write, foreign ? "flags.ini.save-tmp" : "");
        if (start && old.old && old.old->size() > newBytes.size()) {
          std::set<DiskCall> onTheFile;
          for (const auto& [call, path] : calls)
            if (path.ends_with("/flags.ini")) onTheFile.insert(call);
          for (DiskCall call : {DiskCall::kOpenToWrite, DiskCall::kWrite, DiskCall::kSyncFile})
            EXPECT_TRUE(onTheFile.count(call)) << write.name << ": the write in place makes a call the hook is not shown";
        }
      }
    }
  }
}

// A group written together, over an old group, with another's file at the journal's name, on a
// disk with hard links and on one without (the old files are then copied aside), walked with
// every disk call failing once: nothing is left open, a failure names the object and the reason
// of the call that failed (the settling's looks among them), and the files at the group's
// names are the whole old group or the whole new one.
TEST(FileIo, EachFailingCallOfAGroupWriteClosesWhatItOpenedAndNamesItsObjectAndReason) {
  const std::vector<uint8_t> oldData(40, 0x11), oldChannels(91, 0x22), newData(40, 0x33), newChannels(182, 0x44);
  for (const bool noLinks : {false, true}) {
    WalkedWrite write;
    write.name = noLinks ? "a disk without links" : "a disk with links";
    write.noLinks = noLinks;
    write.group = true;
    write.files["radio.dat"] = {oldData, newData};
    write.files["radio.fre"] = {oldChannels, newChannels};
    write.arrange = [&](const test::TempDir& rDir) {
      test::WriteBytes(rDir.File("radio.dat"), oldData);
      test::WriteBytes(rDir.File("radio.fre"), oldChannels);
      test::WriteBytes(GroupJournalPath(rDir.File("radio.dat")), kForeign);
    };
    write.write = [&](const test::TempDir& rDir, std::string& rError) {
      return WriteFilesTogether({{rDir.File("radio.dat"), newData}, {rDir.File("radio.fre"), newChannels}}, rError);
    };
    const Calls calls = WalkEveryFailingCall(write, "radio.dat.save-journal");
    if (noLinks) {
      EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](auto& c) { return c.second.ends_with(".save-copy"); }))
          << "the old files were not copied aside";
    }
  }
}

}  // namespace
}  // namespace tq
