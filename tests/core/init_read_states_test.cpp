// The init data are read in every state an open of the same files reads. From the init files alone,
// and from a save of another version into them stopped right after its journal, one name of the
// group at a time (its own names, the new and set-aside names, the journal and every temporary
// name) holds each kind of object, a file that cannot be read or a file whose read fails; for each
// way the init data are read (the init file with its channels, the fallback file without them, in
// plain and in factory mode) File New reads the data an open of a copy of the same folder reads,
// or the defaults where that open reads nothing. Two rules go past the open: a file the read does
// not use (the channel file of the fallback, the test-data file outside the factory mode) never
// costs it the data (where the open reads nothing for what stands at a name of that file, the
// init read reads one of the versions there), and where the journal cannot be read with nothing
// else of a save beside the init files, they are read at their own names. The read moves nothing,
// makes no call that changes the disk and takes no lock. It says nothing, but once what the open
// says of mixing: where the open says the files it reads may be of two saves, it says so of the
// same files; where the journal cannot be read beside a stopped save (the open then reads
// nothing), it reads nothing and says why, naming the journal; a plain failure to read the init
// files alone is not told.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/file_messages.h"
#include "platform/group_lock.h"
#include "platform/group_look.h"
#include "platform/program_folder.h"
#include "save_group_fixture.h"
#include "support/folder_listing.h"
#include "support/language_file.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// How the init data are read: the init file of the product (its channels too), or the fallback
// file (its settings alone); in plain or in factory mode.
struct Way {
  const char* name;
  bool fallback;
  bool factory;
};
constexpr Way kWays[] = {
    {"the init file, plain mode", false, false},
    {"the init file, factory mode", false, true},
    {"the fallback file, plain mode", true, false},
    {"the fallback file, factory mode", true, true},
};

// What stands beside the init files before one name is changed: nothing; a save of another
// version stopped right after its journal; or a save of another version that kept the test data
// as they were (the journal gives the test-data file the same old and new content), stopped
// after its renames, before it removed the set-aside files.
enum class Base { kAlone, kSaveStoppedAfterItsJournal, kSaveOfTheSameTestDataStoppedAfterItsRenames };
constexpr Base kBases[] = {Base::kAlone, Base::kSaveStoppedAfterItsJournal,
                           Base::kSaveOfTheSameTestDataStoppedAfterItsRenames};

// What one name of the group is made to hold.
enum class Object {
  kNothing,
  kEmptyFile,
  kAnothersFile,
  kFolder,
  kFifo,
  kSocket,
  kLinkToDataFile,
  kDanglingLink,
  kUnreadableFile,  // its open is refused (another user's file of mode 600)
  kFailingRead,     // its read fails with EIO
};
constexpr struct {
  const char* name;
  Object object;
} kObjects[] = {
    {"nothing", Object::kNothing},
    {"an empty file", Object::kEmptyFile},
    {"another program's file", Object::kAnothersFile},
    {"a folder", Object::kFolder},
    {"a FIFO", Object::kFifo},
    {"a socket", Object::kSocket},
    {"a link to the init data file", Object::kLinkToDataFile},
    {"a link to nothing", Object::kDanglingLink},
    {"a file that cannot be read", Object::kUnreadableFile},
    {"a file whose read fails", Object::kFailingRead},
};

bool IsFault(Object rObject) { return rObject == Object::kUnreadableFile || rObject == Object::kFailingRead; }

// A name of the group: its file name, and the file of the group it is a name of (none: the
// journal and its temporary).
struct GroupName {
  std::string name;
  int file = -1;
};

// The data a read gave, as far as any two versions differ: every field of the record, the normal
// channels and in factory mode the test bytes, with the channels' names and the test byte shown.
std::string LiveData() {
  std::string live = gRadioData.Signal.Option.WelcomeText.Str() + ", " + std::to_string(gRadioData.ChannelCount) + " channels:";
  std::vector<uint8_t> bytes = StoreRecord(gRadioData);
  for (int i = 0; i < ClampedChannelCount(gRadioData.ChannelCount); ++i) {
    live += " " + gChannels[i].Name.Str() + "@" + gChannels[i].RxFre.Str();
    AppendRecord(bytes, gChannels[i]);
  }
  if (gTestDataOn) {
    live += ", test byte " + std::to_string(gTestData[0]);
    bytes.insert(bytes.end(), gTestData.begin(), gTestData.end());
  }
  return live + ", checksum " + std::to_string(std::hash<std::string>{}(std::string(bytes.begin(), bytes.end())));
}

class InitReadStates : public SaveGroupFixture, public ::testing::WithParamInterface<size_t> {
 protected:
  void SetUp() override {
    SaveGroupFixture::SetUp();
    const size_t shard = GetParam();
    mWay = kWays[shard % std::size(kWays)];
    mBase = kBases[shard / std::size(kWays)];
    mDataName = mWay.fallback ? "TQ-406N_0.dat" : "TQ_406N_0.dat";
    mInit = fs::path(ProgramFile("\\Init\\" + mDataName)).parent_path().string();
    mNames = GroupNames();
    gTestDataOn = mWay.factory ? -1 : 0;
    mVersions = {VersionData(Version::kOld)};
    if (mBase != Base::kAlone) mVersions.push_back(VersionData(Version::kNew, SameTestData()));
    fs::remove_all(mInit);
    fs::create_directories(mInit);
    mDefaults = NewData();
    MakeBase();
    mHook = SetDiskCallHook([this](DiskCall rCall, const std::string& rPath) {
      if (mFaulty && fs::path(rPath).filename() == mFaultName &&
          rCall == (mFault == Object::kUnreadableFile ? DiskCall::kOpen : DiskCall::kRead))
        return mFault == Object::kUnreadableFile ? EACCES : EIO;
      return ScriptedCall(rCall, rPath);
    });
    mLockWait = SetGroupLockWait(std::chrono::milliseconds(0));
    mBusyHook = SetGroupLockBusyHook([this] { ++mLockTries; });
  }
  void TearDown() override {
    SetGroupLockBusyHook(mBusyHook);
    SetGroupLockWait(mLockWait);
    SetDiskCallHook(mHook);
    gFactoryFres = 0;
    gInitFromMenu = 0;
    SaveGroupFixture::TearDown();
  }

  // Every name of the group: the own names, the new and set-aside names, the journal and the
  // temporary names of the journal and of the set-aside files.
  std::vector<GroupName> GroupNames() const {
    const std::string data = mInit + "/" + mDataName;
    const std::vector<std::string> own = {data, CompanionPath(data, "fre"), CompanionPath(data, "ted")};
    std::vector<GroupName> names;
    const auto add = [&](const std::string& rPath, int rFile) { names.push_back({fs::path(rPath).filename().string(), rFile}); };
    for (int i = 0; i < 3; ++i) {
      add(own[size_t(i)], i);
      add(NewFilePath(own[size_t(i)]), i);
      add(OldFilePath(own[size_t(i)]), i);
      for (const std::string& path : group::TemporaryPaths(group::TemporaryOf::kAside, OldFilePath(own[size_t(i)])))
        add(path, i);
    }
    add(GroupJournalPath(data), -1);
    for (const std::string& path : group::TemporaryPaths(group::TemporaryOf::kJournal, GroupJournalPath(data)))
      add(path, -1);
    return names;
  }

  // The live data of rVersion, its settings of its own too (a welcome text): the fallback file
  // gives its settings alone. rOldTestData: with the test bytes of the old version.
  static void MakeVersion(Version rVersion, bool rOldTestData = false) {
    MakeData(Version::kOld);
    const TestBytes old = gTestData;
    MakeData(rVersion);
    gRadioData.Signal.Option.WelcomeText.Set(std::string("INIT ") + NameOf(rVersion));
    if (rOldTestData) gTestData = old;
  }
  bool SameTestData() const { return mBase == Base::kSaveOfTheSameTestDataStoppedAfterItsRenames; }

  // The base state's files, saved by the program in factory mode (so the test-data file stands
  // in plain mode too, where the read does not use it): the old version, and for a stopped save
  // the new one beside it with the journal that records it.
  void MakeBase() {
    gTestDataOn = -1;
    MakeVersion(Version::kOld);
    ASSERT_TRUE(SaveDataFile(mBaseDir.File(mDataName)));
    if (mBase == Base::kSaveStoppedAfterItsJournal) {
      MakeVersion(Version::kNew);
      gScript = {};
      gScript.stopKind = DiskCall::kLink;
      gScript.stopKindNth = 1;  // its first set-aside link: the journal stands, nothing is set aside
      EXPECT_THROW(SaveDataFile(mBaseDir.File(mDataName)), Killed);
      ASSERT_TRUE(fs::exists(GroupJournalPath(mBaseDir.File(mDataName))));
    }
    if (SameTestData()) {
      MakeVersion(Version::kNew, true);
      gScript = {};
      gScript.stopKind = DiskCall::kRemove;
      gScript.stopKindNth = 1;  // its first removal: every file renamed into place, each set aside
      EXPECT_THROW(SaveDataFile(mBaseDir.File(mDataName)), Killed);
      const std::string data = mBaseDir.File(mDataName);
      ASSERT_TRUE(fs::exists(GroupJournalPath(data)));
      for (const std::string& path : {data, CompanionPath(data, "fre"), CompanionPath(data, "ted")}) {
        ASSERT_TRUE(fs::exists(OldFilePath(path))) << path;
        ASSERT_FALSE(fs::exists(NewFilePath(path))) << path;
      }
    }
    gScript = {};
    gTestDataOn = mWay.factory ? -1 : 0;
  }

  // The data File New gives from a clean save of rVersion (rOldTestData: with the old test bytes).
  std::string VersionData(Version rVersion, bool rOldTestData = false) {
    fs::remove_all(mInit);
    fs::create_directories(mInit);
    MakeVersion(rVersion, rOldTestData);
    EXPECT_TRUE(SaveDataFile(mInit + "/" + mDataName));
    gScript = {};
    return NewData();
  }

  // rFolder holds the base state, with rObject at rName (none: as it is).
  void MakeState(const std::string& rFolder, const std::string& rName, std::optional<Object> rObject) {
    fs::remove_all(rFolder);
    fs::create_directories(rFolder);
    for (const auto& entry : fs::directory_iterator(mBaseDir.Path())) fs::copy(entry.path(), rFolder + "/" + entry.path().filename().string());
    if (!rObject) return;
    const std::string path = rFolder + "/" + rName;
    const bool fileThere = fs::is_regular_file(fs::symlink_status(path));
    if (IsFault(*rObject) && fileThere) return;  // the file there is the one that cannot be read
    fs::remove_all(path);
    const std::string text = "GIF89a another program's picture, nothing of this program's";
    switch (*rObject) {
      case Object::kNothing: return;
      case Object::kEmptyFile: test::WriteBytes(path, {}); return;
      case Object::kAnothersFile:
      case Object::kUnreadableFile:
      case Object::kFailingRead: test::WriteBytes(path, {text.begin(), text.end()}); return;
      case Object::kFolder:
        fs::create_directory(path);
        test::WriteBytes(path + "/inside.txt", {'i'});
        return;
      case Object::kFifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); return;
      case Object::kSocket: ASSERT_EQ(::mknod(path.c_str(), S_IFSOCK | 0600, 0), 0) << path; return;
      case Object::kLinkToDataFile: fs::create_symlink(mDataName, path); return;
      case Object::kDanglingLink: fs::create_symlink("nothing-there", path); return;
    }
  }

  // The data File New gives from the init folder as it stands (the Init command's, which keeps
  // every channel of the init file); what it says is in mTold.
  std::string NewData() {
    MakeData(Version::kThird);
    gTestData.fill(9);
    gTedData.fill(9);
    gInitFromMenu = -1;
    MessageLog log;
    NewRadioData();
    mTold = log.texts;
    gInitFromMenu = 0;
    return LiveData();
  }

  // The data File New gives from the version an open of rData reads: that version saved into an
  // init folder of its own, alone; the defaults where the open reads nothing.
  std::string DataOfTheOpen(const std::string& rData) {
    MakeData(Version::kThird);
    gTestData.fill(9);
    gTedData.fill(9);
    bool opened = false;
    {
      MessageLog log;
      opened = OpenDataFile(rData);
      mOpenSaidMayMix = log.SaidTheFilesMayMix();
    }
    mFaulty = false;
    fs::remove_all(mInit);
    fs::create_directories(mInit);
    if (opened) { EXPECT_TRUE(SaveDataFile(mInit + "/" + mDataName)); }
    const std::string data = NewData();
    EXPECT_EQ(mTold, std::vector<std::string>{}) << "init files saved alone were not read silently";
    return data;
  }

  Way mWay{};
  Base mBase = Base::kAlone;
  std::string mDataName, mInit;
  std::vector<GroupName> mNames;
  std::vector<std::string> mVersions;  // the data File New gives from each version in the base state
  std::string mDefaults;                // and from no init files at all
  test::TempDir mBaseDir;
  bool mFaulty = false;  // mFaultName's open or read fails as mFault says
  std::string mFaultName;
  Object mFault = Object::kNothing;
  int mLockTries = 0;
  std::vector<std::string> mTold;  // what the last File New said
  bool mOpenSaidMayMix = false;    // the last open said the files it opened may be of two saves

 private:
  DiskCallHook mHook;
  std::chrono::milliseconds mLockWait{};
  std::function<void()> mBusyHook;
};

TEST_P(InitReadStates, FileNewReadsWhatAnOpenOfTheSameFilesReads) {
  test::TempDir copy;
  int reads = 0;
  for (const GroupName& name : mNames) {
    for (const auto& object : kObjects) {
      SCOPED_TRACE(std::string(mWay.name) +
                   (mBase == Base::kAlone                         ? ", the init files alone"
                    : mBase == Base::kSaveStoppedAfterItsJournal ? ", a save stopped"
                                                                  : ", a save of the same test data stopped") +
                   ": " + object.name + " at " + name.name);
      // The init read.
      MakeState(mInit, name.name, object.object);
      mFault = object.object;
      mFaultName = name.name;
      mFaulty = IsFault(object.object);
      const auto before = test::FolderListing(mInit);
      gScript = {};
      mLockTries = 0;
      std::string read;
      {
        // Another copy of the program holds the init folder's lock: a read that took it would
        // find it busy.
        const int folder = ::open(mInit.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX | LOCK_NB), 0);
        read = NewData();
        ::close(folder);
      }
      const std::vector<std::string> told = mTold;
      EXPECT_EQ(test::FolderListing(mInit), before) << "the init read changed the init folder";
      EXPECT_EQ(gScript.count, 0) << "the init read made a call that changes the disk";
      EXPECT_EQ(mLockTries, 0) << "the init read took the group's lock";

      // The open of a copy of the same folder; where the journal cannot be read with nothing else of
      // a save beside the init files, of a copy without it (the own names are read, as an open
      // reads them without it).
      const bool journalUnread = IsFault(object.object) && name.name == fs::path(GroupJournalPath(mDataName)).filename();
      const bool alone = mBase == Base::kAlone;
      MakeState(copy.Path(), name.name, object.object);
      if (journalUnread && alone) fs::remove(copy.File(name.name));
      mFaulty = IsFault(object.object) && !(journalUnread && alone);
      const std::string opened = DataOfTheOpen(copy.File(mDataName));
      // What the read says: nothing, or one message.
      ASSERT_LE(told.size(), 1u) << "the init read said more than once";
      const std::string journalPath = mInit + "/" + name.name;
      if (journalUnread && !alone) {
        EXPECT_EQ(opened, mDefaults) << "the open read files beside a journal it cannot read";
        EXPECT_EQ(told, std::vector<std::string>{test::InitNotReadText(
                            mInit + "/" + mDataName, mFault == Object::kUnreadableFile ? "9221" : "9224", journalPath)})
            << "the init read did not say why it read nothing";
      } else if (read == opened && read != mDefaults) {
        EXPECT_EQ(told, mOpenSaidMayMix ? std::vector<std::string>{test::InitMayMixText(mInit + "/" + mDataName)}
                                        : std::vector<std::string>{})
            << "the init read does not say what the open says of mixing";
      } else if (alone && read == mDefaults) {
        // Nothing of a save beside the init files: a failure to read them is a plain one.
        EXPECT_EQ(told, std::vector<std::string>{}) << "a plain failure to read the init data was told";
      }
      // The files this way does not read: the channel file of the fallback, the test-data file
      // outside the factory mode.
      const bool notUsed = (name.file == 1 && mWay.fallback) || (name.file == 2 && !mWay.factory);
      if (notUsed && opened == mDefaults) {
        // The open read nothing for what stands at a name of a file the init read does not use.
        EXPECT_NE(std::find(mVersions.begin(), mVersions.end(), read), mVersions.end())
            << "a file the init read does not use cost it the data: " << read;
      } else {
        EXPECT_EQ(read, opened) << "the init read is not the version the open reads";
      }
      ++reads;
    }
  }
  EXPECT_EQ(reads, int(mNames.size() * std::size(kObjects)));
}

INSTANTIATE_TEST_SUITE_P(, InitReadStates, ::testing::Range<size_t>(0, std::size(kWays) * std::size(kBases)));

}  // namespace
}  // namespace tq
