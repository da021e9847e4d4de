// What stands at a name a save of a data group uses and that nothing proves the program's own:
// another program's file, a folder with a file inside, a symbolic link to another name of the
// group or to nothing. The names are the journal, its temporary, each file's new and set-aside
// name and the temporary copies of a set-aside file, of every file of the group (the test-data
// file's too where a plain save does not write it). Through the real open and save, in plain
// mode (with and without a test-data file beside the group) and in factory mode:
// - an open leaves it where it is and names it;
// - a save moves it aside to a kept name beside it, of its own kind (a link with its target, a
//   folder with its contents), tells where, and goes through; no later look of any group takes
//   that kept name for one of its own names, so nothing moves or removes it again;
// - with each disk call of the save failing once, or the program stopped before it, nothing is
//   lost, a failure is told, and the next open and save go through.
#include <set>

#include "core/data_file.h"
#include "core/factory_data.h"
#include "platform/group_look.h"
#include "platform/move_aside.h"
#include "save_group_fixture.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// What may stand at a name of a save without the program having made it.
enum class Kind { kFile, kFolder, kLinkToTheGroup, kLinkToNothing };
constexpr Kind kKinds[] = {Kind::kFile, Kind::kFolder, Kind::kLinkToTheGroup, Kind::kLinkToNothing};

std::string ObjectName(Kind rKind) {
  switch (rKind) {
    case Kind::kFile: return "another program's file";
    case Kind::kFolder: return "a folder with a file inside";
    case Kind::kLinkToTheGroup: return "a link to another name of the group";
    case Kind::kLinkToNothing: return "a link to nothing";
  }
  return "?";
}

const std::vector<uint8_t> kForeign = {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'};

// An object that Make puts at a name, and how it is found again wherever it went.
struct Object {
  Kind kind;
  std::string target;  // a link's target text

  void Make(const std::string& rPath) const {
    switch (kind) {
      case Kind::kFile: test::WriteBytes(rPath, kForeign); break;
      case Kind::kFolder:
        fs::create_directory(rPath);
        test::WriteBytes(rPath + "/inside.txt", kForeign);
        break;
      case Kind::kLinkToTheGroup:
      case Kind::kLinkToNothing: fs::create_symlink(target, rPath); break;
    }
  }

  // rPath holds it: the file with its bytes, the folder with its one file, the link with its
  // target text.
  bool At(const std::string& rPath) const {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(rPath, error);
    switch (kind) {
      case Kind::kFile: return fs::is_regular_file(status) && test::ReadBytes(rPath) == kForeign;
      case Kind::kFolder:
        return fs::is_directory(status) && fs::is_regular_file(fs::symlink_status(rPath + "/inside.txt", error)) &&
               test::ReadBytes(rPath + "/inside.txt") == kForeign &&
               std::distance(fs::directory_iterator(rPath), fs::directory_iterator()) == 1;
      case Kind::kLinkToTheGroup:
      case Kind::kLinkToNothing: return fs::is_symlink(status) && fs::read_symlink(rPath).string() == target;
    }
    return false;
  }

  // The names in rFolder that hold it.
  std::vector<std::string> Where(const std::string& rFolder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(rFolder))
      if (At(entry.path().string())) names.push_back(entry.path().filename().string());
    return names;
  }
};

// The names of a save of the group of rData that nothing but a save or its recovery makes.
std::vector<std::string> SaveNames(const std::string& rData) {
  const std::string journal = GroupJournalPath(rData);
  std::vector<std::string> names = {NewFilePath(journal), journal};
  for (const std::string& file : {rData, CompanionPath(rData, "fre"), CompanionPath(rData, "ted")})
    names.insert(names.end(), {NewFilePath(file), OldFilePath(file), CopyFilePath(OldFilePath(file)),
                               NewFilePath(OldFilePath(file))});
  return names;
}

// What the user was told: the messages shown, and each move aside as the program's hook
// tells it.
class Told {
 public:
  Told()
      : mEarlier(SetMovedAsideHook([this](const std::vector<MovedAside>& rMoved) {
          for (const MovedAside& move : rMoved) moved.emplace_back(move.path, move.keptAs);
        })) {}
  ~Told() { SetMovedAsideHook(mEarlier); }
  // The name rName is given by a message or as where something was moved.
  bool Names(const std::string& rName) const {
    for (const std::string& text : log.texts)
      if (text.find(rName) != std::string::npos) return true;
    for (const auto& [path, keptAs] : moved)
      if (fs::path(keptAs).filename() == rName) return true;
    return false;
  }
  bool Nothing() const { return log.texts.empty() && moved.empty(); }
  std::string Text() const {
    std::string text;
    for (const std::string& message : log.texts) text += "[" + message + "] ";
    for (const auto& [path, keptAs] : moved) text += "[moved " + path + " to " + keptAs + "] ";
    return text;
  }

  MessageLog log;
  std::vector<std::pair<std::string, std::string>> moved;

 private:
  MovedAsideHook mEarlier;
};

// What stands in a folder, without following links: regular files by bytes, links by target,
// folders by their names.
struct Standing {
  Folder files;
  std::map<std::string, std::string> links;
  std::set<std::string> folders;
  bool operator==(const Standing&) const = default;
};
Standing StandingIn(const std::string& rFolder, const std::string& rPart = "") {
  Standing standing;
  for (const auto& entry : fs::directory_iterator(rFolder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(rPart) == std::string::npos) continue;
    if (entry.is_symlink()) standing.links[name] = fs::read_symlink(entry.path()).string();
    else if (entry.is_directory()) standing.folders.insert(name);
    else if (entry.is_regular_file()) standing.files[name] = test::ReadBytes(entry.path().string());
  }
  return standing;
}

// No look at any group whose first file stands in rFolder (with its companions) takes a name
// of rMoved for one of its names other than its own: a helper name, a temporary or a kept
// version.
void ExpectNoGroupTakes(const std::string& rFolder, const std::set<std::string>& rMoved) {
  for (const auto& entry : fs::directory_iterator(rFolder)) {
    const std::string first = entry.path().string();
    const std::vector<GroupFile> group = {{first}, {CompanionPath(first, "fre")}, {CompanionPath(first, "ted")}};
    group::Looker looker(group);
    const group::Look look = looker.Take(true);
    for (const group::Seen* seen : look.All()) {
      const bool own = std::any_of(group.begin(), group.end(), [&](auto& g) { return g.path == seen->path; });
      EXPECT_TRUE(own || !rMoved.count(fs::path(seen->path).filename().string()))
          << "the look of the group of " << entry.path().filename() << " takes " << seen->path;
    }
  }
}

// Plain mode (the group's test-data file is neither read nor written), factory mode (it is),
// and plain mode beside a test-data file an earlier save in factory mode left.
enum class Mode { kPlain, kFactory, kPlainBesideATestDataFile };

class SaveInTheWay : public SaveGroupFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    SaveGroupFixture::SetUp();
    gTestDataOn = GetParam() == Mode::kFactory ? -1 : 0;
  }

  // The object put at rName for the walk: a link to another name of the group points at the
  // channel file, or from a name of the channel file at the data file.
  static Object ObjectFor(Kind rKind, const std::string& rName) {
    if (rKind == Kind::kLinkToNothing) return {rKind, "nowhere.dat"};
    return {rKind, rName.starts_with("radio.fre") ? "radio.dat" : "radio.fre"};
  }

  // The old group as a clean save leaves it, and rObject at rName beside it.
  void Arrange(const test::TempDir& rDir, const std::string& rName, const Object& rObject) {
    for (const auto& [name, bytes] : mOld) test::WriteBytes(rDir.File(name), bytes);
    rObject.Make(rDir.File(rName));
  }

  // The own names hold rVersion's files (and nothing of the other version).
  void ExpectOwnFiles(const test::TempDir& rDir, const Folder& rVersion) {
    for (const char* name : {"radio.dat", "radio.fre", "radio.ted"}) {
      if (rVersion.count(name)) {
        EXPECT_EQ(test::ReadBytes(rDir.File(name)), rVersion.at(name)) << name;
      } else {
        EXPECT_EQ(fs::exists(rDir.File(name)), mOld.count(name) > 0) << name;
      }
    }
  }

  // Nothing stands at any name of a save.
  static void ExpectSaveNamesFree(const test::TempDir& rDir) {
    for (const std::string& name : SaveNames(rDir.File("radio.dat"))) {
      std::error_code error;
      EXPECT_FALSE(fs::exists(fs::symlink_status(name, error))) << name << " is left after a save";
    }
  }

  // The next open and save of a folder in which rObject stood at rName: the open reads a
  // version and names the object where it still stands at a name of a save; the save goes
  // through, moves it aside and tells where; the object then stands under kept names only, each
  // told (by these or by rEarlier, what the user was told before). rStopped: the program was
  // stopped before; a kept version its recovery made, and what the stopped save moved aside
  // before its message, are then not asked to be told here. The names the save moved things to.
  std::set<std::string> ExpectNextOpenAndSaveGoThrough(const test::TempDir& rDir, const std::string& rName,
                                                       const Object& rObject, const Told& rEarlier,
                                                       bool rStopped = false) {
    gScript = {};
    const std::string data = rDir.File("radio.dat");
    // What the stopped save moved aside before it could tell it.
    const std::vector<std::string> keptBefore = rObject.Where(rDir.Path());
    MakeData(Version::kThird);
    std::set<std::string> atSaveNames;
    Told open;
    EXPECT_TRUE(OpenDataFile(data)) << open.Text();
    EXPECT_TRUE(LiveByChannels() == Version::kOld || LiveByChannels() == Version::kNew) << "no whole version read";
    for (const std::string& name : SaveNames(data))
      if (rObject.At(name)) {
        atSaveNames.insert(fs::path(name).filename());
        EXPECT_TRUE(open.Names(fs::path(name).filename())) << name << " is not named: " << open.Text();
      }
    EXPECT_TRUE(open.moved.empty()) << "an open moved something aside: " << open.Text();
    MakeData(Version::kNew);
    Told save;
    std::set<std::string> moved;
    EXPECT_TRUE(SaveDataFile(data)) << save.Text();
    for (const auto& [path, keptAs] : save.moved) moved.insert(fs::path(keptAs).filename());
    ExpectOwnFiles(rDir, mNew);
    ExpectSaveNamesFree(rDir);
    const std::vector<std::string> where = rObject.Where(rDir.Path());
    EXPECT_FALSE(where.empty()) << "the object is lost";
    for (const std::string& name : where) {
      EXPECT_NE(name.find(" (kept "), std::string::npos) << name;
      const bool movedAside = name.starts_with(rName + " (kept ");
      const bool movedBefore = std::find(keptBefore.begin(), keptBefore.end(), name) != keptBefore.end();
      if (rStopped && (!movedAside || movedBefore)) continue;
      EXPECT_TRUE(rEarlier.Names(name) || open.Names(name) || save.Names(name))
          << name << " is not named: " << rEarlier.Text() << open.Text() << save.Text();
    }
    for (const std::string& name : atSaveNames) {
      const auto told = std::count_if(save.moved.begin(), save.moved.end(),
                                      [&](auto& m) { return fs::path(m.first).filename() == name; });
      EXPECT_EQ(told, 1) << name << " is not told once: " << save.Text();
    }
    return moved;
  }

  // Every kind of object at every name of a save, each run by rRun with the number of the
  // state.
  void ForEachState(const std::function<void(const std::string& rName, const Object& rObject, size_t rState)>& rRun) {
    test::TempDir reference;
    SaveOld(reference);
    if (GetParam() == Mode::kPlainBesideATestDataFile) mOld["radio.ted"] = std::vector<uint8_t>(kTestDataSize, 1);
    size_t state = 0;
    for (const std::string& path : SaveNames(reference.File("radio.dat"))) {
      const std::string name = fs::path(path).filename();
      for (Kind kind : kKinds) {
        SCOPED_TRACE(ObjectName(kind) + " at " + name);
        rRun(name, ObjectFor(kind, name), state++);
      }
    }
  }

  void OpenAndSave(const std::string& rName, const Object& rObject);
  void SaveFaulted(const std::string& rName, const Object& rObject, int rCall, bool rStop);
  std::vector<std::pair<DiskCall, std::string>> CallsOfASave(const std::string& rName, const Object& rObject);
};

std::string ModeName(const ::testing::TestParamInfo<Mode>& rInfo) {
  switch (rInfo.param) {
    case Mode::kPlain: return "Plain";
    case Mode::kFactory: return "Factory";
    case Mode::kPlainBesideATestDataFile: return "PlainBesideATestDataFile";
  }
  return "?";
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveInTheWay,
                         ::testing::Values(Mode::kPlain, Mode::kFactory, Mode::kPlainBesideATestDataFile), ModeName);

// Each kind of object at each name of a save, beside the old group: the open reads the old
// group and names the object (or the kept version the recovery made of a file of other content
// at a new or set-aside name); a save of the new version goes through, leaves nothing at any
// name of a save, and the object stands whole under a kept name that the user was told, moved
// once. The next open reads the new group without a word, a save after it moves nothing, and no
// look of a group in the folder takes a kept name for one of its own.
TEST_P(SaveInTheWay, WhatStandsAtANameOfASaveIsNamedByTheOpenAndMovedAsideByTheSave) {
  ForEachState([this](const std::string& rName, const Object& rObject, size_t) { OpenAndSave(rName, rObject); });
}

void SaveInTheWay::OpenAndSave(const std::string& rName, const Object& rObject) {
  test::TempDir dir;
  Arrange(dir, rName, rObject);
  const std::string data = dir.File("radio.dat");
  MakeData(Version::kThird);
  Told open;
  ASSERT_TRUE(OpenDataFile(data)) << open.Text();
  EXPECT_EQ(LiveByChannels(), Version::kOld);
  const std::vector<std::string> where = rObject.Where(dir.Path());
  ASSERT_FALSE(where.empty()) << "the open lost the object";
  for (const std::string& at : where) EXPECT_TRUE(open.Names(at)) << at << " is not named: " << open.Text();
  EXPECT_TRUE(open.moved.empty()) << "an open moved something aside: " << open.Text();

  const std::set<std::string> moved = ExpectNextOpenAndSaveGoThrough(dir, rName, rObject, open);

  // Nothing takes the kept names again.
  const Standing kept = StandingIn(dir.Path(), " (kept ");
  MakeData(Version::kThird);
  {
    Told again;
    EXPECT_TRUE(OpenDataFile(data));
    EXPECT_EQ(LiveByChannels(), Version::kNew);
    EXPECT_TRUE(again.Nothing()) << again.Text();
    MakeData(Version::kOld);
    EXPECT_TRUE(SaveDataFile(data));
    EXPECT_TRUE(again.Nothing()) << again.Text();
  }
  EXPECT_EQ(StandingIn(dir.Path(), " (kept "), kept) << "a kept name was moved or removed";
  ExpectOwnFiles(dir, mOld);
  ExpectNoGroupTakes(dir.Path(), moved);
}

// The same states, each disk call of the save failing once in turn, and the program stopped
// right before each: the object is never lost (it stands where it was or under a kept name); a
// save that fails says so naming a file of the folder, with the old group standing at the own
// names; a save that goes through stands whole; whatever was moved aside is told by the save's
// one message, unless the program stopped between the move and that message (it then stands
// whole under its kept name). The next open and save then go through, as above. Every call before the save
// writes its first file (those of its settling and of its moves aside) is walked in every
// state; each later call, the usual write, with one kind of object at each name, the kind
// turning from call to call.
TEST_P(SaveInTheWay, EachDiskCallOfASaveFailingOrStoppedLosesNothingAndTheNextSaveGoesThrough) {
  int runs = 0;
  ForEachState([&](const std::string& rName, const Object& rObject, size_t rState) {
    const std::vector<std::pair<DiskCall, std::string>> calls = CallsOfASave(rName, rObject);
    const auto firstWrite =
        std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.first == DiskCall::kCreate; });
    ASSERT_NE(firstWrite, calls.end());
    const int beforeWrite = int(firstWrite - calls.begin());
    for (int call = 1; call <= int(calls.size()); ++call)
      for (bool stop : {false, true}) {
        if (call > beforeWrite && (size_t(call) + stop + rState) % std::size(kKinds) != 0) continue;
        SCOPED_TRACE((stop ? "stopped before call " : "failing call ") + std::to_string(call) + " (" +
                     KindName(calls[size_t(call) - 1].first) + " of " + calls[size_t(call) - 1].second + ")");
        SaveFaulted(rName, rObject, call, stop);
        ++runs;
      }
  });
  EXPECT_GT(runs, 700);
  RecordProperty("runs", runs);
}

// The calls of a save over the state with nothing failing.
std::vector<std::pair<DiskCall, std::string>> SaveInTheWay::CallsOfASave(const std::string& rName,
                                                                         const Object& rObject) {
  test::TempDir dir;
  Arrange(dir, rName, rObject);
  MakeData(Version::kNew);
  gScript = {};
  Told told;
  EXPECT_TRUE(SaveDataFile(dir.File("radio.dat"))) << told.Text();
  return gScript.calls;
}

void SaveInTheWay::SaveFaulted(const std::string& rName, const Object& rObject, int rCall, bool rStop) {
  test::TempDir dir;
  Arrange(dir, rName, rObject);
  MakeData(Version::kNew);
  gScript = {};
  (rStop ? gScript.stopAt : gScript.failAt) = rCall;
  Told told;
  bool saved = false, stopped = false;
  try {
    saved = SaveDataFile(dir.File("radio.dat"));
  } catch (const Killed&) {
    stopped = true;
  }
  gScript = {};
  EXPECT_EQ(stopped, rStop);
  if (!rStop && !saved) {
    ASSERT_FALSE(told.log.texts.empty()) << "a failed save says nothing";
    const std::string& last = told.log.texts.back();
    EXPECT_NE(last.find(kFileError), std::string::npos) << last;
    EXPECT_NE(last.find(dir.Path()), std::string::npos) << "the message names no file: " << last;
  }
  if (!rStop) ExpectOwnFiles(dir, saved ? mNew : mOld);
  // Nothing lost, and what was moved aside was told, unless the program stopped.
  const std::vector<std::string> where = rObject.Where(dir.Path());
  ASSERT_FALSE(where.empty()) << "the object is lost";
  for (const std::string& at : where)
    if (!rStop && at.starts_with(rName + " (kept ")) {
      EXPECT_TRUE(told.Names(at)) << at << " was moved aside untold: " << told.Text();
    }
  ExpectNextOpenAndSaveGoThrough(dir, rName, rObject, told, stopped);
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

// The settling a save starts with (FinishGroupWrite without a check, on the group the save
// writes) clears the save's way: once it says the group is settled, every name the save uses
// (SaveNames: the journal and its temporary, each file's new and set-aside name and the set-aside
// name's temporaries) holds nothing, or what stands there is among what it names in the save's
// way (atSaveNames), which the save moves aside before it makes anything; a group it cannot
// settle the save refuses. So it is from every state above and from an empty file at each name
// (a temporary a stop left), with each changing call of the settling failing once, and after the
// program was stopped before one (the next save's settling). What stands at a temporary name of
// a set-aside file is settled at once: an empty file goes, anything else is named. The save
// itself looks for nothing more at those names.
TEST_P(SaveInTheWay, TheSettlingLeavesEveryNameOfTheSaveFreeOrNamesWhatStandsThere) {
  // Each way a name can be taken: the objects of the walk, and an empty file.
  struct Taken {
    std::string what, name;
    std::function<void(const test::TempDir&)> make;
  };
  std::vector<Taken> states;
  ForEachState([&](const std::string& rName, const Object& rObject, size_t) {
    states.push_back({ObjectName(rObject.kind) + " at " + rName, rName,
                      [this, rName, rObject](const test::TempDir& rDir) { Arrange(rDir, rName, rObject); }});
  });
  test::TempDir names;
  for (const std::string& path : SaveNames(names.File("radio.dat"))) {
    const std::string name = fs::path(path).filename();
    states.push_back({"an empty file at " + name, name, [this, name](const test::TempDir& rDir) {
                        for (const auto& [own, bytes] : mOld) test::WriteBytes(rDir.File(own), bytes);
                        test::WriteBytes(rDir.File(name), {});
                      }});
  }
  // The temporary names of the set-aside files.
  std::set<std::string> asideTemporaries;
  for (const char* own : {"radio.dat", "radio.fre", "radio.ted"})
    for (const std::string& path : group::TemporaryPaths(group::TemporaryOf::kAside, OldFilePath(names.File(own))))
      asideTemporaries.insert(fs::path(path).filename());
  const auto settle = [](const test::TempDir& rDir) {
    const std::string data = rDir.File("radio.dat");
    GroupRecovery settled = FinishGroupWrite(
        {{data}, {CompanionPath(data, "fre")}, {CompanionPath(data, "ted")}}, nullptr);
    settled.lock.reset();
    return settled;
  };
  size_t settledOpens = 0, named = 0;
  // The settling from rDir as it stands: settled, every name of a save is free or named.
  const auto expectWayCleared = [&](const test::TempDir& rDir, const GroupRecovery& rSettled) {
    if (!rSettled.settled) return;  // the save is refused then, naming why
    ++settledOpens;
    for (const std::string& path : SaveNames(rDir.File("radio.dat"))) {
      std::error_code error;
      if (!fs::exists(fs::symlink_status(path, error))) continue;
      const bool inTheWay = std::count(rSettled.atSaveNames.begin(), rSettled.atSaveNames.end(), path) > 0;
      EXPECT_TRUE(inTheWay) << path << " stands in the save's way unnamed";
      named += inTheWay;
    }
  };
  size_t atAsideTemporaries = 0;
  for (const Taken& state : states) {
    SCOPED_TRACE(state.what);
    const auto& make = state.make;
    int calls = 0;
    {
      test::TempDir dir;
      make(dir);
      gScript = {};
      const GroupRecovery settled = settle(dir);
      calls = gScript.count;
      gScript = {};
      if (asideTemporaries.count(state.name)) {
        ++atAsideTemporaries;
        EXPECT_TRUE(settled.settled) << settled.why;
      }
      expectWayCleared(dir, settled);
    }
    for (int call = 1; call <= calls; ++call)
      for (bool stop : {false, true}) {
        SCOPED_TRACE((stop ? "stopped before call " : "failing call ") + std::to_string(call));
        test::TempDir dir;
        make(dir);
        gScript = {};
        (stop ? gScript.stopAt : gScript.failAt) = call;
        std::optional<GroupRecovery> settled;
        try {
          settled = settle(dir);
        } catch (const Killed&) {
        }
        gScript = {};
        if (settled) expectWayCleared(dir, *settled);
        else expectWayCleared(dir, settle(dir));  // the next save's settling
      }
  }
  EXPECT_EQ(atAsideTemporaries, asideTemporaries.size() * (std::size(kKinds) + 1));
  EXPECT_GT(settledOpens, states.size());
  EXPECT_GT(named, atAsideTemporaries);  // what the settling leaves, it names
  RecordProperty("settled", int(settledOpens));
  RecordProperty("named", int(named));
}

}  // namespace
}  // namespace tq
