// Two running copies of the program and one data group: a save and a recovery of the group
// exclude each other. While one copy saves, the other's open waits, and once the wait is over
// it says the file is busy and touches nothing; when the saving copy ends (it finishes, or it is
// killed inside its save), the open reads one whole version. A save the other copy began while
// this one showed a message, and that was stopped, is finished by this one, which says so.
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "save_group_fixture.h"
#include "platform/group_lock.h"
#include "platform/program_folder.h"

extern char** environ;

namespace tq {
namespace {

// The second copy (tests/second_copy), started with its standard input and output on pipes.
class SecondCopy {
 public:
  explicit SecondCopy(const std::vector<std::string>& rArguments) {
    int in[2], out[2];
    EXPECT_EQ(::pipe2(in, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> args = {TQ_SECOND_COPY, ProgramFolder()};
    args.insert(args.end(), rArguments.begin(), rArguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&mPid, TQ_SECOND_COPY, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    mIn = in[1];
    mOut = out[0];
  }
  ~SecondCopy() {
    if (mPid > 0) Kill();
    ::close(mIn);
    ::close(mOut);
  }

  // The next line it prints, or "" when none comes within the time.
  std::string Line(int rWaitMs = 20000) {
    for (;;) {
      if (size_t end = mBuffer.find('\n'); end != std::string::npos) {
        std::string line = mBuffer.substr(0, end);
        mBuffer.erase(0, end + 1);
        return line;
      }
      pollfd wait{mOut, POLLIN, 0};
      if (::poll(&wait, 1, rWaitMs) <= 0) return "";
      char chunk[512];
      const ssize_t n = ::read(mOut, chunk, sizeof chunk);
      if (n <= 0) return "";
      mBuffer.append(chunk, size_t(n));
    }
  }
  void Tell(const std::string& rLine) { EXPECT_EQ(::write(mIn, (rLine + "\n").data(), rLine.size() + 1), ssize_t(rLine.size() + 1)); }
  // Waits for it to end; its exit status.
  int End() {
    int status = 0;
    ::waitpid(mPid, &status, 0);
    mPid = 0;
    return status;
  }
  void Kill() {
    ::kill(mPid, SIGKILL);
    End();
  }

 private:
  pid_t mPid = 0;
  int mIn = -1, mOut = -1;
  std::string mBuffer;
};

class SecondCopyTest : public SaveGroupFixture {
 protected:
  void TearDown() override {
    SetGroupLockWait(mWait);
    SaveGroupFixture::TearDown();
  }
  std::chrono::milliseconds mWait = SetGroupLockWait(std::chrono::milliseconds(2000));
};

// The other copy is stopped inside its save (after its journal, after its first rename): an
// open here waits, says the file is in use by another copy, and changes neither the folder nor
// the live data. Once the other copy ends, finished or killed, the open reads the new group.
TEST_F(SecondCopyTest, AnOpenDuringAnotherCopysSaveWaitsThenTouchesNothing) {
  struct Hold {
    const char* name;
    const char* kind;
    const char* nth;
  };
  for (const Hold hold : {Hold{"after its journal", "link", "1"}, Hold{"after its first rename", "rename", "3"}}) {
    for (bool killed : {false, true}) {
      SCOPED_TRACE(std::string("held ") + hold.name + (killed ? ", then killed" : ", then let finish"));
      test::TempDir dir;
      SaveOld(dir);
      SecondCopy other({"save", dir.File("radio.dat"), hold.kind, hold.nth});
      ASSERT_EQ(other.Line(), "held");
      const Folder before = FolderBytes(dir.Path());
      MakeData(Version::kOld);
      gDataFileName = "live.dat";
      SetGroupLockWait(std::chrono::milliseconds(200));
      {
        test::UiScript ui;
        ui.ExpectMessage("radio.dat: in use by another copy of the program");
        EXPECT_FALSE(OpenDataFile(dir.File("radio.dat")));
        ui.ExpectMessage("radio.dat: in use by another copy of the program");
        EXPECT_FALSE(SaveDataFile(dir.File("radio.dat")));
      }
      EXPECT_EQ(FolderBytes(dir.Path()), before) << "the waiting copy changed the folder";
      EXPECT_EQ(LiveVersion(), Version::kOld);
      EXPECT_EQ(gDataFileName, "live.dat");
      if (killed) {
        other.Kill();
      } else {
        other.Tell("go");
        EXPECT_EQ(other.Line(), "saved");
        EXPECT_EQ(other.End(), 0);
      }
      SetGroupLockWait(std::chrono::milliseconds(2000));
      EXPECT_EQ(ExpectOpensQuietly(dir), Version::kNew);
    }
  }
}

// A save here held for a moment at each of its disk calls while another copy opens the group:
// the other copy waits; the save succeeds; and the other copy then reads the new group without
// a word.
TEST_F(SecondCopyTest, ASaveHeldAtAnyCallWhileAnotherCopyOpensSucceeds) {
  const size_t calls = CallsOfASave(false).size();
  for (size_t at = 1; at <= calls; ++at) {
    SCOPED_TRACE("held at call " + std::to_string(at));
    test::TempDir dir;
    SaveOld(dir);
    std::unique_ptr<SecondCopy> other;
    size_t count = 0;
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string&) {
      if (!LooksOrReads(rCall) && ++count == at) {
        other = std::make_unique<SecondCopy>(std::vector<std::string>{"open", dir.File("radio.dat"), "20000"});
        EXPECT_EQ(other->Line(), "waiting");
      }
      return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
    });
    EXPECT_TRUE(SaveDataFile(dir.File("radio.dat")));
    SetDiskCallHook(previous);
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Line(), "opened 3 2") << "the other copy read the new group, and said nothing";
    EXPECT_EQ(other->End(), 0);
    EXPECT_EQ(FolderBytes(dir.Path()), mNew);
  }
}

// An open here keeps a version beside the group and, while its message is shown, another copy
// saves the group and is killed inside its save. The finish the open makes once its message was
// shown (the last trace of what it settled goes then) completes that save, or keeps what it
// left, and says so in a message of its own, naming every file it kept; the open after it says
// nothing.
TEST_F(SecondCopyTest, TheFinishAfterAnOpensMessageSaysWhatItDidToAnotherCopysStoppedSave) {
  struct Hold {
    const char* name;
    const char* kind;
    const char* nth;
    const char* told;  // a part of the finish's message
    Version stands;    // at the own names after it
  };
  const Hold holds[] = {
      {"after its data file's rename", "rename", "3", "that save has been completed", Version::kNew},
      {"before its journal's rename", "rename", "1", "was kept beside it", Version::kOld},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(std::string("the other copy killed ") + hold.name);
    test::TempDir dir;
    SaveOld(dir);
    for (const auto& [name, bytes] : SavedFiles(Version::kThird)) test::WriteBytes(OldFilePath(dir.File(name)), bytes);
    MakeData(Version::kOld);
    std::vector<std::string> messages;
    UiHandler handler;
    handler.message = [&](const MessageRequest& rRequest) {
      messages.push_back(rRequest.text);
      if (messages.size() == 1) {
        SecondCopy other({"save", dir.File("radio.dat"), hold.kind, hold.nth});
        std::string line;
        while (!(line = other.Line()).empty() && line != "held") {
        }
        EXPECT_EQ(line, "held");
        other.Kill();
      }
      return int(kAnswerOk);
    };
    const UiHandler previous = SetUiHandler(handler);
    EXPECT_TRUE(OpenDataFile(dir.File("radio.dat")));
    SetUiHandler(previous);
    EXPECT_EQ(LiveVersion(), Version::kOld) << "the data opened are those read before";
    ASSERT_EQ(messages.size(), 2u) << "the finish said nothing";
    EXPECT_NE(messages[1].find(hold.told), std::string::npos) << messages[1];
    for (const auto& [name, bytes] : FolderBytes(dir.Path()))
      if (name.find("(kept ") != std::string::npos && messages[0].find(name) == std::string::npos) {
        EXPECT_NE(messages[1].find(name), std::string::npos) << name << " is kept and not named";
      }
    MakeData(Version::kThird);
    {
      test::UiScript silent;  // any message fails the test
      EXPECT_TRUE(OpenDataFile(dir.File("radio.dat")));
    }
    EXPECT_EQ(LiveVersion(), hold.stands);
  }
}

}  // namespace
}  // namespace tq
