// The recovery of a stopped save must hold when its own calls fail or it is stopped itself:
// from every state a stopped save can leave (and the states a damaged disk or a hand adds),
// each single call of the recovery fails in turn, or the program stops right before it. Every
// open then reads one whole version: silently only from the group's own names with nothing
// else beside them, else with one message naming every other file; never a group of two
// versions. The next open reads the version a recovery without faults reads, loses nothing that
// one keeps, and names every kept version; each kept version opens whole on its own.
#include <set>

#include "save_group_fixture.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Answers every message with OK and keeps its text.
class MessageLog {
 public:
  MessageLog() {
    UiHandler handler;
    handler.message = [this](const MessageRequest& rRequest) {
      texts.push_back(rRequest.text);
      return int(kAnswerOk);
    };
    mPrevious = SetUiHandler(handler);
  }
  ~MessageLog() { SetUiHandler(mPrevious); }
  std::vector<std::string> texts;

 private:
  UiHandler mPrevious;
};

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
      // the next open removes.
      EXPECT_EQ(rOutcome.readAs, rDir.File("radio.dat"));
      const Folder& expected = rOutcome.version == Version::kOld ? mOld : mNew;
      for (const auto& [name, bytes] : after) {
        if (name.ends_with(".save-journal")) continue;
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

  // Every kept version beside the group opens as one whole version, or is refused whole.
  void ExpectKeptVersionsOpenWhole(const test::TempDir& rDir) {
    for (const auto& [name, bytes] : FolderBytes(rDir.Path())) {
      if (name.find("(kept ") == std::string::npos || !name.ends_with(".dat")) continue;
      SCOPED_TRACE("kept version " + name);
      const Outcome kept = Open(rDir.File(name));
      if (kept.opened) { EXPECT_TRUE(kept.version.has_value()) << "a kept version mixes two versions"; }
    }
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

// Stops the save of the new version right before its nth call of a kind.
void StopSaveBefore(const test::TempDir& rDir, DiskCall rKind, int rNth) {
  gScript.stopKind = rKind;
  gScript.stopKindNth = rNth;
  EXPECT_THROW(SaveDataFile(rDir.File("radio.dat")), Killed);
  gScript = {};
}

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
        if (stop) {
          gScript.stopAt = at;
          MessageLog log;
          EXPECT_THROW(OpenDataFile(dir.File("radio.dat")), Killed);
        } else {
          gScript.failAt = at;
          ExpectOneWholeVersion(Open(dir.File("radio.dat")), dir);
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
        if (next.messages.empty()) {
          for (const auto& [name, bytes] : FolderBytes(dir.Path()))
            EXPECT_EQ(name.find("(kept "), std::string::npos) << name << " is kept but not named";
        }
        ExpectKeptVersionsOpenWhole(dir);
      }
    }
  }
  EXPECT_GT(faults, 100);
}

}  // namespace
}  // namespace tq
