// The recovery of a stopped save must hold when its own calls fail or it is stopped itself:
// from every state a stopped save can leave (and the states a damaged disk or a hand adds),
// each single call of the recovery that changes the disk fails in turn, or the program stops
// right before it, through the real data-file open (tests/platform/recovery_states_test.cpp
// walks every state and fails the looks and reads too). Every open then reads one whole
// version: silently only from the group's own names with nothing else beside them, else with
// one message naming every other file; never a group of two versions. The next open reads the
// version a recovery without faults reads and loses nothing that one keeps; every kept version
// is named, by the open that failed or the next one; each kept version named whole opens whole
// on its own.
#include <set>

#include "save_group_fixture.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// What an open gave: whether it read a version, which (by the bytes a clean save of the live
// data gives), the name it goes by, and its messages.
struct Outcome {
  bool opened = false;
  std::optional<Version> version;  // empty: the live data are of no version whole (a mix)
  std::string readAs;
  std::vector<std::string> messages;
};

// A state to start from: made in a folder holding the old group saved, the live data being the
// new version.
struct State {
  std::string name;
  std::function<void(SaveGroupFixture&, const test::TempDir&)> arrange;
  bool noLinks = false;  // the recovery runs on a disk that makes no links (it copies)
};

class RecoveryFaults : public SaveGroupFixture {
 protected:
  // Opens rDataFile with the disk script as it stands; the live data's version by their bytes.
  Outcome Open(const std::string& rDataFile) {
    Outcome outcome;
    {
      MessageLog log;
      outcome.opened = OpenDataFile(rDataFile);
      outcome.messages = log.texts;
    }
    if (outcome.opened) {
      outcome.readAs = gDataFileName;
      outcome.version = LiveVersionByBytes();
    }
    return outcome;
  }

  // The version whose clean save gives the bytes the live data save to, if any.
  std::optional<Version> LiveVersionByBytes() {
    const DiskScript script = gScript;
    gScript = {};
    test::TempDir clean;
    EXPECT_TRUE(SaveDataFile(clean.File("radio.dat")));
    gScript = script;
    const Folder live = FolderBytes(clean.Path());
    if (live == mOld) return Version::kOld;
    if (live == mNew) return Version::kNew;
    return std::nullopt;
  }

  // The checks every open makes, with or without a fault.
  void ExpectOneWholeVersion(const Outcome& rOutcome, const test::TempDir& rDir) {
    ASSERT_TRUE(rOutcome.opened) << "a state with a whole version is refused";
    EXPECT_TRUE(rOutcome.version.has_value()) << "the live data mix two versions";
    const Folder after = FolderBytes(rDir.Path());
    if (rOutcome.messages.empty()) {
      // Silent: the own names, holding that version, and nothing beside them but a journal
      // or an empty file the next open removes.
      EXPECT_EQ(rOutcome.readAs, rDir.File("radio.dat"));
      const Folder& expected = rOutcome.version == Version::kOld ? mOld : mNew;
      for (const auto& [name, bytes] : after) {
        if (name.ends_with(".save-journal") || bytes.empty()) continue;  // an empty file holds nothing
        EXPECT_TRUE(expected.count(name) && expected.at(name) == bytes) << name << " lies beside a silent open";
      }
      for (const auto& [name, bytes] : expected) { EXPECT_TRUE(after.count(name)) << name << " is missing"; }
      return;
    }
    ASSERT_EQ(rOutcome.messages.size(), 1u);
    const std::string& message = rOutcome.messages[0];
    std::set<std::vector<uint8_t>> atOwnNames;
    for (const char* own : {"radio.dat", "radio.fre", "radio.ted"})
      if (after.count(own)) atOwnNames.insert(after.at(own));
    for (const auto& [name, bytes] : after) {
      if (name.ends_with(".save-journal") || name.starts_with("radio.") || atOwnNames.count(bytes)) continue;
      EXPECT_NE(message.find(name), std::string::npos) << name << " is not named in: " << message;
    }
  }

  // Every kept version rMessage names whole opens as one whole version, or is refused whole.
  void ExpectKeptVersionsOpenWhole(const test::TempDir& rDir, const std::string& rMessage) {
    for (const std::string& name : NamedWhole(rMessage)) {
      if (!name.ends_with(".dat")) continue;
      SCOPED_TRACE("kept version " + name);
      const Outcome kept = Open(rDir.File(name));
      if (kept.opened) { EXPECT_TRUE(kept.version.has_value()) << "a kept version mixes two versions"; }
    }
  }

  // The files a message lists under "Another version was kept beside it:".
  static std::vector<std::string> NamedWhole(const std::string& rMessage) {
    std::vector<std::string> names;
    bool whole = false;
    size_t at = 0;
    while (at <= rMessage.size()) {
      size_t end = rMessage.find("\r\n", at);
      if (end == std::string::npos) end = rMessage.size();
      const std::string line = rMessage.substr(at, end - at);
      if (line.starts_with("    ")) {
        if (whole) names.push_back(line.substr(4));
      } else {
        whole = line == "Another version was kept beside it:";
      }
      at = end + 2;
    }
    return names;
  }

  // rState in rDir, the live data the new version, the disk script clean for the recovery. The
  // old group and a stopped save use links, whatever the recovery does.
  void Arrange(const State& rState, const test::TempDir& rDir) {
    gScript = {};
    SaveOld(rDir);
    rState.arrange(*this, rDir);
    MakeData(Version::kNew);
    gScript = {};
    gScript.refuseLinks = rState.noLinks;
  }

  // The contents of the regular files of a folder, but the journal's.
  static std::set<std::vector<uint8_t>> Contents(const std::string& rFolder) {
    std::set<std::vector<uint8_t>> contents;
    for (const auto& [name, bytes] : FolderBytes(rFolder))
      if (!name.ends_with(".save-journal")) contents.insert(bytes);
    return contents;
  }
};

TEST_F(RecoveryFaults, EachFailingOrStoppedCallOfTheRecoveryLeavesOneWholeVersion) {
  std::vector<State> states;
  for (bool refuseLinks : {false, true}) {
    const size_t calls = CallsOfASave(refuseLinks).size();
    for (size_t stopAt = 1; stopAt <= calls; ++stopAt)
      states.push_back({"the save stopped before its call " + std::to_string(stopAt) +
                            (refuseLinks ? " (the disk makes no links)" : ""),
                        [=](SaveGroupFixture&, const test::TempDir& rDir) {
                          gScript.refuseLinks = refuseLinks;
                          gScript.stopAt = int(stopAt);
                          EXPECT_THROW(SaveDataFile(rDir.File("radio.dat")), Killed);
                          gScript = {};
                        }});
  }
  const DiskCall kRename = DiskCall::kRename;
  const std::vector<State> handMade = {
      {"the data file replaced, the channel file's new content cut short",
       [=](SaveGroupFixture&, const test::TempDir& rDir) {
         StopSaveBefore(rDir, kRename, 3);
         fs::resize_file(rDir.File("radio.fre.save-new"), 91);
       }},
      {"nothing replaced, the channel file's new content cut short",
       [=](SaveGroupFixture&, const test::TempDir& rDir) {
         StopSaveBefore(rDir, kRename, 2);
         fs::resize_file(rDir.File("radio.fre.save-new"), 91);
       }},
      {"nothing replaced, the journal cut short",
       [=](SaveGroupFixture&, const test::TempDir& rDir) {
         StopSaveBefore(rDir, kRename, 2);
         fs::resize_file(GroupJournalPath(rDir.File("radio.dat")), 30);
       }},
      {"set-aside files of another whole version, no journal",
       [](SaveGroupFixture& rTest, const test::TempDir& rDir) {
         for (const auto& [name, bytes] : rTest.mNew) test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
       }},
      {"a folder in place of the channel file, nothing replaced",
       [=](SaveGroupFixture&, const test::TempDir& rDir) {
         StopSaveBefore(rDir, kRename, 2);
         fs::remove(rDir.File("radio.fre"));
         fs::create_directory(rDir.File("radio.fre"));
       }},
  };
  for (bool noLinks : {false, true})
    for (const State& state : handMade)
      states.push_back({state.name + (noLinks ? " (the recovery copies: no links)" : ""), state.arrange, noLinks});

  int faults = 0;
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    // Without faults: the version read, what is kept, and the calls the recovery makes.
    Outcome reference;
    std::set<std::vector<uint8_t>> kept;
    int calls;
    {
      test::TempDir dir;
      Arrange(state, dir);
      reference = Open(dir.File("radio.dat"));
      calls = gScript.count;
      ExpectOneWholeVersion(reference, dir);
      kept = Contents(dir.Path());
    }
    for (int at = 1; at <= calls; ++at) {
      for (bool stop : {false, true}) {
        SCOPED_TRACE("the recovery's call " + std::to_string(at) + (stop ? ": stopped before it" : ": fails"));
        test::TempDir dir;
        Arrange(state, dir);
        ++faults;
        std::string told;  // what the faulted open said
        if (stop) {
          gScript.stopAt = at;
          MessageLog log;
          EXPECT_THROW(OpenDataFile(dir.File("radio.dat")), Killed);
        } else {
          gScript.failAt = at;
          const Outcome faulted = Open(dir.File("radio.dat"));
          ExpectOneWholeVersion(faulted, dir);
          if (!faulted.messages.empty()) told = faulted.messages[0];
          EXPECT_GE(gScript.count, at) << "the recovery made fewer calls than without a fault";
        }
        gScript = {};
        gScript.refuseLinks = state.noLinks;
        MakeData(Version::kNew);
        const Outcome next = Open(dir.File("radio.dat"));
        ExpectOneWholeVersion(next, dir);
        EXPECT_EQ(next.version, reference.version) << "the next open reads another version";
        const std::set<std::vector<uint8_t>> now = Contents(dir.Path());
        for (const std::vector<uint8_t>& content : kept)
          EXPECT_TRUE(now.count(content)) << "a content the recovery keeps is lost (" << content.size() << " bytes)";
        // Every kept version is named: by the open that failed, or by the next one.
        if (next.messages.empty()) {
          for (const auto& [name, bytes] : FolderBytes(dir.Path()))
            if (name.find("(kept ") != std::string::npos) { EXPECT_NE(told.find(name), std::string::npos) << name << " is kept but not named"; }
        }
        if (!next.messages.empty()) ExpectKeptVersionsOpenWhole(dir, next.messages[0]);
      }
    }
  }
  EXPECT_GT(faults, 100);
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

// The two states in which one failing look made the recovery roll a saved group back, or open
// the data file of one save with the channel file of another: a save stopped at its first
// clean-up removal (the new group at its own names, the old one set aside, the journal), and the
// old group at its own names with a whole other group set aside and no journal. Each look (lstat,
// stat, the folder's listing), open and read of the open fails once in turn, the loaders' reads
// among them: the open reads the version that stands (the new group in the first state, the own
// names in the second) or nothing, never the other or a mix, and loses nothing; the next open
// settles the state as an open without faults does (and says so where it completes the save).
TEST_F(RecoveryFaults, AFailingLookOrReadAtAnyPointMovesNothingThatMixesOrLosesAVersion) {
  struct Case {
    const char* name;
    std::function<void(RecoveryFaults&, const test::TempDir&)> arrange;
    Version stands;
  };
  const Case cases[] = {
      {"a save stopped at its first clean-up removal",
       [](RecoveryFaults&, const test::TempDir& rDir) { StopSaveBefore(rDir, DiskCall::kRemove, 1); }, Version::kNew},
      {"a whole other group set aside, no journal",
       [](RecoveryFaults& rTest, const test::TempDir& rDir) {
         for (const auto& [name, bytes] : rTest.mNew) test::WriteBytes(OldFilePath(rDir.File(name)), bytes);
       },
       Version::kOld},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The looks and reads of an open without faults (in its folder: telling the version read
    // saves a copy elsewhere).
    int looks = 0, failAt = 0;
    std::string folder;
    const auto hook = [&](DiskCall rCall, const std::string& rPath) -> int {
      if (rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder) return kSkipFlush;
      return LooksOrReads(rCall) && rPath.starts_with(folder) && ++looks == failAt ? EIO : 0;
    };
    {
      test::TempDir dir;
      folder = dir.Path();
      Arrange({c.name, [&](SaveGroupFixture&, const test::TempDir& rDir) { c.arrange(*this, rDir); }}, dir);
      const DiskCallHook previous = SetDiskCallHook(hook);
      Open(dir.File("radio.dat"));
      SetDiskCallHook(previous);
    }
    const int allLooks = looks;
    ASSERT_GT(allLooks, 5);
    for (failAt = 1; failAt <= allLooks; ++failAt) {
      SCOPED_TRACE("look or read " + std::to_string(failAt) + " fails");
      test::TempDir dir;
      folder = dir.Path();
      Arrange({c.name, [&](SaveGroupFixture&, const test::TempDir& rDir) { c.arrange(*this, rDir); }}, dir);
      const Folder before = FolderBytes(dir.Path());
      looks = 0;
      const DiskCallHook previous = SetDiskCallHook(hook);
      const Outcome faulted = Open(dir.File("radio.dat"));
      SetDiskCallHook(previous);
      if (faulted.opened) {
        EXPECT_EQ(faulted.version, c.stands) << (faulted.messages.empty() ? "" : faulted.messages[0]);
      } else {
        ASSERT_EQ(faulted.messages.size(), 1u);
        EXPECT_NE(faulted.messages[0].find("Input/output error"), std::string::npos) << faulted.messages[0];
      }
      const Folder after = FolderBytes(dir.Path());
      // Nothing is lost but the old side of a save that stands (its clean-up).
      for (const auto& [name, bytes] : before) {
        const bool stands = std::any_of(after.begin(), after.end(), [&, &bytes = bytes](auto& a) { return a.second == bytes; });
        const bool old = std::any_of(mOld.begin(), mOld.end(), [&, &bytes = bytes](auto& o) { return o.second == bytes; });
        if (!name.ends_with(".save-journal") && !(c.stands == Version::kNew && old)) {
          EXPECT_TRUE(stands) << "the content of " << name << " is lost";
        }
      }
      // Every kept file holds the set-aside version's content, never the own names'.
      for (const auto& [name, bytes] : after)
        if (name.find("(kept ") != std::string::npos) {
          EXPECT_TRUE(std::any_of(mNew.begin(), mNew.end(), [&, &bytes = bytes](auto& n) { return n.second == bytes; })) << name;
        }
      gScript = {};
      MakeData(Version::kThird);
      const Outcome next = Open(dir.File("radio.dat"));
      EXPECT_EQ(next.version, c.stands);
      if (c.stands == Version::kNew) {
        // Silent, or completing the save the faulted open left, saying just that.
        EXPECT_TRUE(next.messages.empty() ||
                    (next.messages.size() == 1 && next.messages[0].find("has been completed") != std::string::npos));
        EXPECT_EQ(FolderBytes(dir.Path()), mNew);
      } else {
        Folder kept;
        for (const auto& [name, bytes] : FolderBytes(dir.Path()))
          if (name.find("(kept ") != std::string::npos) kept[fs::path(name).extension().string()] = bytes;
        EXPECT_EQ(kept.size(), 3u);
        for (const auto& [extension, bytes] : kept) { EXPECT_EQ(bytes, mNew.at("radio" + extension)) << extension; }
      }
    }
  }
}

// Two data files whose names share their first 195 bytes: the versions the recovery keeps
// beside one are never taken for the other's. Each open names only its own group's kept files,
// and the open of a group that is not whole does not read the other group's kept version.
TEST_F(RecoveryFaults, TwoGroupsWhoseNamesShareTheirFirst195BytesKeepTheirKeptVersionsApart) {
  test::TempDir dir;
  const std::string shared(195, 'n');
  const std::string first = dir.File(shared + std::string(30, 'a') + ".dat");
  const std::string second = dir.File(shared + std::string(30, 'b') + ".dat");
  // The file of group rFirst a saved file named "radio.<extension>" stands for.
  const auto fileOf = [](const std::string& rFirst, const std::string& rSaved) {
    const std::string extension = fs::path(rSaved).extension().string().substr(1);
    return extension == "dat" ? rFirst : CompanionPath(rFirst, extension);
  };
  const auto keptFiles = [&] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      if (entry.path().filename().string().find("(kept ") != std::string::npos) names.insert(entry.path().filename());
    return names;
  };
  // The first group saved old, a whole new version set aside beside it: the open keeps that.
  MakeData(Version::kOld);
  ASSERT_TRUE(SaveDataFile(first));
  for (const auto& [name, bytes] : SavedFiles(Version::kNew))
    test::WriteBytes(OldFilePath(fileOf(first, name)), bytes);
  // Opens rFile: whether it opened, and the one message it gave.
  const auto open = [&](const std::string& rFile) {
    MessageLog log;
    const bool opened = OpenDataFile(rFile);
    EXPECT_EQ(log.texts.size(), 1u);
    return std::pair(opened, log.texts.empty() ? "" : log.texts[0]);
  };
  auto [opened, message] = open(first);
  ASSERT_TRUE(opened);
  EXPECT_EQ(LiveVersion(), Version::kOld);
  const std::set<std::string> keptFirst = keptFiles();
  ASSERT_EQ(keptFirst.size(), 3u);
  for (const std::string& name : keptFirst) EXPECT_LE(name.size(), kNameMax);

  // The second group, its channel file cut short: no version of its own is whole, and the first
  // group's kept version is not its own.
  MakeData(Version::kThird);
  ASSERT_TRUE(SaveDataFile(second));
  fs::resize_file(CompanionPath(second, "fre"), 91);
  std::tie(opened, message) = open(second);
  EXPECT_FALSE(opened) << "the other group's kept version was read";
  for (const std::string& name : keptFirst) { EXPECT_EQ(message.find(name), std::string::npos) << name; }

  // A version kept beside the second group gets names of its own, and only they are named.
  for (const auto& [name, bytes] : SavedFiles(Version::kOld))
    test::WriteBytes(OldFilePath(fileOf(second, name)), bytes);
  std::tie(opened, message) = open(second);
  ASSERT_TRUE(opened);
  EXPECT_EQ(LiveVersion(), Version::kOld) << "the second group's own kept version";
  std::set<std::string> keptSecond;
  for (const std::string& name : keptFiles())
    if (!keptFirst.count(name)) keptSecond.insert(name);
  EXPECT_EQ(keptSecond.size(), 3u);
  for (const std::string& name : keptSecond) { EXPECT_NE(message.find(name), std::string::npos) << name; }
  for (const std::string& name : keptFirst) { EXPECT_EQ(message.find(name), std::string::npos) << name; }
}

}  // namespace
}  // namespace tq
