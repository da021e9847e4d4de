// The recovery of a stopped save, walked over its whole state space on the file layer itself,
// with a small group check in place of the data files' loaders (so thousands of opens run in
// seconds). Every combination of what can stand at each name of a two-file group (own name:
// nothing, old, new, another file or cut short; new name: nothing, new or cut short; set-aside
// name: nothing, old or another file; journal: none, whole or damaged; a kept version: none or
// whole), and of a three-file group whose test-data file alone differs, opens fault-free. Then,
// from every state a stopped save leaves and from a sample of the others drawn with a fixed
// seed, each disk call of the open (looks and reads as well as changes) fails once, and the
// program is stopped right before each. After each open:
// - what was read is one whole version, or the outcome says it may be of two saves (only the
//   own names, with no trace of a save beside them, are read silently as they stand);
// - every content that stood at a name of the group stands at some name still, unless the
//   intact journal proves it the losing side of its save;
// - every other version is named (kept, or left where it lies), and one told verified is one
//   whole version;
// - an open after a fault names what the fault left, and reads what the faulted open read or
//   says so;
// - a second fault-free open is silent, or tells the same without moving anything, and reads
//   the same data.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_io.h"
#include "platform/group_journal.h"
#include "platform/group_look.h"
#include "platform/group_plan.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Folder = std::map<std::string, Bytes>;

// --- The versions of the group and what each file of them holds ----------------------------

// kCommon: the data and channel files of the three-file group, the same in its old and new
// version.
enum Version : uint8_t { kCommon, kOld, kNew, kOther };
constexpr const char* kNames[] = {"radio.dat", "radio.fre", "radio.ted"};

uint8_t ChannelCount(Version rVersion) { return rVersion == kOld ? 4 : rVersion == kOther ? 3 : 2; }

// A data file holds its version and channel count, a channel file that many records, a
// test-data file its version; a file cut short holds the first half of the new one.
Bytes Content(int rKind, Version rVersion) {
  if (rKind == 0) return {'D', rVersion, ChannelCount(rVersion), 0, 0, 0, 0, 0};
  if (rKind == 2) return {'T', rVersion, 0, 0};
  Bytes bytes;
  for (uint8_t i = 0; i < ChannelCount(rVersion); ++i) bytes.insert(bytes.end(), {'F', rVersion, i, 0});
  return bytes;
}
Bytes CutShort(int rKind) {
  Bytes bytes = Content(rKind, kNew);
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// What a content is, as only the test knows.
struct Truth {
  int kind = -1;
  Version version = kCommon;
  bool whole = false;
};
Truth TruthOf(const Bytes& rBytes) {
  for (int kind = 0; kind < 3; ++kind) {
    for (Version version : {kCommon, kOld, kNew, kOther})
      if (rBytes == Content(kind, version)) return {kind, version, true};
    if (rBytes == CutShort(kind)) return {kind, kNew, false};
  }
  return {};
}

// The group check: each file of its form, the channel file as long as the data file counts, a
// test-data file optional. Like the data files' loaders it cannot tell versions apart.
bool Check(const std::vector<FileSeen>& rFiles, std::string& rWhy) {
  const FileSeen &data = rFiles[0], &channels = rFiles[1];
  if (!data.present || data.size != 8 || (*data.bytes)[0] != 'D') {
    rWhy = data.path + ": not a data file";
    return false;
  }
  if (!channels.present || channels.bytes->size() < (*data.bytes)[2] * 4u || (*channels.bytes)[0] != 'F') {
    rWhy = channels.path + ": holds fewer channels than the data file counts";
    return false;
  }
  if (rFiles.size() > 2 && rFiles[2].present && (rFiles[2].size != 4 || (*rFiles[2].bytes)[0] != 'T')) {
    rWhy = rFiles[2].path + ": holds fewer than 4 test bytes";
    return false;
  }
  return true;
}

// --- States ------------------------------------------------------------------------------------

// What stands at each name of each file of the group: own name 0 nothing, 1 old, 2 new, 3
// another file, 4 cut short; new name 0 nothing, 1 new, 2 cut short, 3 another file; set-aside
// name 0 nothing, 1 old, 2 another file. Journal 0 none, 1 whole, 2 damaged. Kept version of
// the old group: 0 none, 1 there, 2 there with a save of its own stopped (its new names hold
// another file each, its whole journal beside them).
constexpr int kOwnChoices = 5, kMadeChoices = 4, kAsideChoices = 3, kJournalChoices = 3, kKeptChoices = 3;
// The choices added to the walk: another file at a new name, a kept version's own stopped save;
// and the damaged journal, which is not walked with them.
constexpr int kMadeOther = 3, kKeptsSave = 2, kJournalDamaged = 2;
struct State {
  int files = 2;
  int common = 0;  // how many files, first ones first, the old and the new version share
  int own[3] = {}, made[3] = {}, aside[3] = {};
  int journal = 0;
  int kept = 0;
};

std::string Describe(const State& rState) {
  std::string text = std::to_string(rState.files) + " files:";
  for (int i = 0; i < rState.files; ++i)
    text += " " + std::string(kNames[i]) + "=" + std::to_string(rState.own[i]) + "/" + std::to_string(rState.made[i]) +
            "/" + std::to_string(rState.aside[i]);
  if (rState.common) text += " shared=" + std::to_string(rState.common);
  return text + " journal=" + std::to_string(rState.journal) + " kept=" + std::to_string(rState.kept);
}

// Every state of the two-file group, and of the three-file group whose test-data file alone
// differs. Another file at a new name, and a kept version's own stopped save, are walked with the
// set-aside names alike and the journal none or whole: the run stays short.
std::vector<State> AllStates() {
  std::vector<State> all;
  for (int own = 0; own < kOwnChoices * kOwnChoices; ++own)
    for (int made = 0; made < kMadeChoices * kMadeChoices; ++made)
      for (int aside = 0; aside < kAsideChoices * kAsideChoices; ++aside)
        for (int journal = 0; journal < kJournalChoices; ++journal)
          for (int kept = 0; kept < kKeptChoices; ++kept) {
            State state;
            state.own[0] = own % kOwnChoices, state.own[1] = own / kOwnChoices;
            state.made[0] = made % kMadeChoices, state.made[1] = made / kMadeChoices;
            state.aside[0] = aside % kAsideChoices, state.aside[1] = aside / kAsideChoices;
            state.journal = journal;
            state.kept = kept;
            const bool added = kept == kKeptsSave || state.made[0] == kMadeOther || state.made[1] == kMadeOther;
            if (!added || (state.aside[0] == state.aside[1] && journal != kJournalDamaged)) all.push_back(state);
          }
  for (int own = 0; own < kOwnChoices; ++own)
    for (int made = 0; made < kMadeChoices; ++made)
      for (int aside = 0; aside < kAsideChoices; ++aside)
        for (int journal = 0; journal < kJournalChoices; ++journal)
          for (int kept = 0; kept < kKeptChoices; ++kept) {
            State state;
            state.files = 3;
            state.common = 2;
            state.own[0] = state.own[1] = 1;
            state.own[2] = own, state.made[2] = made, state.aside[2] = aside;
            state.journal = journal;
            state.kept = kept;
            all.push_back(state);
          }
  return all;
}

// How many states AllStates makes, counted from the choices: of the two-file group, every
// state without an added choice at its new names or kept version, and those with one with the
// set-aside names alike and the journal not damaged; of the three-file group, every choice at
// its test-data file's names.
size_t StateCount() {
  const size_t plain = size_t(kMadeChoices - 1) * (kMadeChoices - 1) * (kKeptChoices - 1);
  const size_t added = size_t(kMadeChoices) * kMadeChoices * kKeptChoices - plain;
  const size_t perOwnPair =
      plain * kAsideChoices * kAsideChoices * kJournalChoices + added * kAsideChoices * (kJournalChoices - 1);
  const size_t two = size_t(kOwnChoices) * kOwnChoices * perOwnPair;
  const size_t three = size_t(kOwnChoices) * kMadeChoices * kAsideChoices * kJournalChoices * kKeptChoices;
  return two + three;
}

class RecoveryStates : public ::testing::TestWithParam<size_t> {  // the parameter: a shard of the walk
 protected:
  void SetUp() override {
    mPrevious = SetDiskCallHook([this](DiskCall rCall, const std::string& rPath) { return Scripted(rCall, rPath); });
  }
  void TearDown() override { SetDiskCallHook(mPrevious); }

  // --- The folder ------------------------------------------------------------------------

  std::vector<GroupFile> Group(int rFiles) const {
    std::vector<GroupFile> group;
    for (int i = 0; i < rFiles; ++i) group.push_back({mDir.File(kNames[i]), 64});
    return group;
  }
  std::vector<std::string> Own(int rFiles) const {
    std::vector<std::string> own;
    for (int i = 0; i < rFiles; ++i) own.push_back(mDir.File(kNames[i]));
    return own;
  }

  // The content a state puts at a file's own, new or set-aside name.
  static std::optional<Bytes> At(const State& rState, int i, int rWhere) {
    const bool common = i < rState.common;
    const int choice = rWhere == 0 ? rState.own[i] : rWhere == 1 ? rState.made[i] : rState.aside[i];
    if (common) return rWhere == 0 ? std::optional<Bytes>(Content(i, kCommon)) : std::nullopt;
    if (choice == 0) return std::nullopt;
    if (rWhere == 0) {
      const Version versions[] = {kCommon, kOld, kNew, kOther};
      return choice == 4 ? CutShort(i) : Content(i, versions[choice]);
    }
    if (rWhere == 1) return choice == 1 ? Content(i, kNew) : choice == 2 ? CutShort(i) : Content(i, kOther);
    return Content(i, choice == 1 ? kOld : kOther);
  }

  static Version OldOf(const State& rState, int i) { return i < rState.common ? kCommon : kOld; }
  static Version NewOf(const State& rState, int i) { return i < rState.common ? kCommon : kNew; }

  Bytes JournalBytes(const State& rState) const {
    std::vector<journal::Entry> entries;
    for (int i = 0; i < rState.files; ++i) {
      journal::Entry entry;
      entry.name = kNames[i];
      entry.written = entry.hadOld = true;
      entry.oldSum = journal::SumOf(Content(i, OldOf(rState, i)));
      entry.newSum = journal::SumOf(Content(i, NewOf(rState, i)));
      entries.push_back(entry);
    }
    Bytes bytes = journal::Bytes(entries);
    if (rState.journal == 2) bytes.resize(bytes.size() - 3);
    return bytes;
  }

  std::string OldKeptPath(const State& rState, int i) const {
    const std::vector<std::string> own = Own(rState.files);
    return kept::KeptPath(own[size_t(i)], own[0], kept::NewMark(0, 1, own[0]));
  }

  void Clear() const {
    for (const auto& entry : fs::directory_iterator(mDir.Path())) fs::remove_all(entry.path());
  }

  void Arrange(const State& rState) const {
    Clear();
    const std::vector<std::string> own = Own(rState.files);
    for (int i = 0; i < rState.files; ++i) {
      const std::string names[] = {own[size_t(i)], NewFilePath(own[size_t(i)]), OldFilePath(own[size_t(i)])};
      for (int where = 0; where < 3; ++where)
        if (auto bytes = At(rState, i, where)) test::WriteBytes(names[where], *bytes);
      if (rState.kept) test::WriteBytes(OldKeptPath(rState, i), Content(i, OldOf(rState, i)));
      if (rState.kept == 2) test::WriteBytes(NewFilePath(OldKeptPath(rState, i)), Content(i, kOther));
    }
    if (rState.journal) test::WriteBytes(GroupJournalPath(own[0]), JournalBytes(rState));
    if (rState.kept == 2) {
      std::vector<journal::Entry> entries;
      for (int i = 0; i < rState.files; ++i)
        entries.push_back({fs::path(OldKeptPath(rState, i)).filename().string(), true, true,
                           journal::SumOf(Content(i, OldOf(rState, i))), journal::SumOf(Content(i, kOther))});
      test::WriteBytes(GroupJournalPath(OldKeptPath(rState, 0)), journal::Bytes(entries));
    }
  }

  void Arrange(const Folder& rFolder) const {
    Clear();
    for (const auto& [name, bytes] : rFolder) test::WriteBytes(mDir.File(name), bytes);
    if (mLink) MakeLink(*mLink);
  }

  // A link at a name of the group, in place of what stood there: a symbolic link to another name
  // of the group, to a file outside the folder (holding what stood at the name), or to nothing;
  // or a hard link to another name of the group.
  enum LinkKind { kToPartner, kOutside, kDangling, kHardLink };
  struct Link {
    std::string name, partner;
    LinkKind kind;
    Bytes outside;  // kOutside: what the file outside holds
  };
  void MakeLink(const Link& rLink) const {
    const std::string path = mDir.File(rLink.name);
    fs::remove(path);
    switch (rLink.kind) {
      case kToPartner: fs::create_symlink(rLink.partner, path); break;
      case kOutside:
        test::WriteBytes(mOutside.File(rLink.name), rLink.outside);
        fs::create_symlink(mOutside.File(rLink.name), path);
        break;
      case kDangling: fs::create_symlink("nothing-" + rLink.name, path); break;
      case kHardLink: fs::create_hard_link(mDir.File(rLink.partner), path); break;
    }
  }

  // The regular files by name (a symbolic link is no regular file, whatever it points to).
  Folder Snapshot() const {
    Folder files;
    Look(&files, nullptr);
    return files;
  }
  std::map<std::string, std::string> Links() const {
    std::map<std::string, std::string> links;
    Look(nullptr, &links);
    return links;
  }
  // Both in one pass over the folder, each file read whole with plain system calls: the walks
  // look at the folder before and after every open, so this is the test's own largest cost.
  void Look(Folder* rFiles, std::map<std::string, std::string>* rLinks) const {
    DIR* folder = ::opendir(mDir.Path().c_str());
    ASSERT_NE(folder, nullptr) << mDir.Path();
    const int at = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      struct stat st {};
      if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      if (S_ISLNK(st.st_mode) && rLinks) {
        std::string target(size_t(st.st_size) + 1, '\0');
        const ssize_t length = ::readlinkat(at, name.c_str(), target.data(), target.size());
        if (length >= 0) (*rLinks)[name] = target.substr(0, size_t(length));
      } else if (S_ISREG(st.st_mode) && rFiles) {
        Bytes& bytes = (*rFiles)[name];
        const int fd = ::openat(at, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        uint8_t buffer[4096];
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.insert(bytes.end(), buffer, buffer + n);
        ::close(fd);
      }
    }
    ::closedir(folder);
  }

  // --- The disk calls ----------------------------------------------------------------------

  struct Stopped {};
  int Scripted(DiskCall rCall, const std::string&) {
    ++mCount;
    if (mCount == mFaultAt) {
      if (mStop) throw Stopped{};
      return EIO;
    }
    return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
  }
  void Script(int rFaultAt = 0, bool rStop = false) {
    mCount = 0;
    mFaultAt = rFaultAt;
    mStop = rStop;
  }

  // --- Opens and what they read ----------------------------------------------------------

  struct Open {
    GroupRecovery outcome;
    Folder before, after;
    std::map<std::string, std::string> linksBefore, linksAfter;  // symbolic links, by name
    bool unfinished = false;  // the last trace, left until the open had told, could not go
    std::optional<std::vector<std::optional<Bytes>>> data;  // per file; none: refused
  };

  Open OpenGroup(int rFiles) {
    Open open;
    Look(&open.before, &open.linksBefore);
    mShown.reset();
    open.outcome = FinishGroupWrite(Group(rFiles), Check);
    open.outcome.lock.reset();
    mShown = open.outcome;  // the message is shown here
    // Once told, the last trace goes; where that fails, the next open tells again.
    if (open.outcome.finishAfterTelling) open.unfinished = !FinishGroupWrite(Group(rFiles), Check).settled;
    Look(&open.after, &open.linksAfter);
    if (open.outcome.Refused()) return open;
    // What the open reads then, as the loaders would: nothing unless it is whole.
    std::vector<std::optional<Bytes>> data;
    std::vector<FileSeen> files;
    data.reserve(open.outcome.read.size());
    for (const std::string& path : open.outcome.read) {
      const std::string name = fs::path(path).filename().string();
      data.push_back(!path.empty() && open.after.count(name) ? std::optional<Bytes>(open.after.at(name))
                                                             : std::nullopt);
      files.push_back({path, data.back().has_value(), data.back() ? data.back()->size() : 0,
                       data.back() ? &*data.back() : nullptr});
    }
    std::string why;
    if (Check(files, why)) open.data = data;
    return open;
  }

  static std::string Told(const GroupRecovery& rOutcome) {
    if (rOutcome.Quiet()) return "";
    std::string text = "read:";
    for (const std::string& path : rOutcome.read) text += " " + fs::path(path).filename().string();
    text += " as " + fs::path(rOutcome.readAs).filename().string() + "; why: " + rOutcome.why;
    for (const std::string& unknown : rOutcome.unknown) text += "; unknown: " + unknown;
    if (rOutcome.mayMix) text += "; may be of two saves";
    for (const auto* versions : {&rOutcome.kept, &rOutcome.leftInPlace}) {
      text += versions == &rOutcome.kept ? "; kept:" : "; left:";
      for (const auto& version : *versions) {
        text += version.verifiedAndPasses ? " [verified" : " [not verified";
        for (const std::string& file : version.files) text += " " + fs::path(file).filename().string();
        text += "]";
      }
    }
    return text;
  }

  // --- The checks ------------------------------------------------------------------------

  // The names of the files an outcome tells of: read, kept, or left where they lie.
  static std::set<std::string> Names(const GroupRecovery& rOutcome) {
    std::set<std::string> names;
    for (const std::string& path : rOutcome.read) names.insert(fs::path(path).filename().string());
    for (const auto* versions : {&rOutcome.kept, &rOutcome.leftInPlace})
      for (const auto& version : *versions)
        for (const std::string& path : version.files) names.insert(fs::path(path).filename().string());
    return names;
  }

  // Whether rFiles (one content per file of the group, none: no file) is one whole version.
  static bool OneWholeVersion(const std::vector<std::optional<Bytes>>& rFiles) {
    std::optional<Version> version;
    for (size_t i = 0; i < rFiles.size(); ++i) {
      if (!rFiles[i]) {
        if (i < 2) return false;  // a test-data file is optional
        continue;
      }
      const Truth truth = TruthOf(*rFiles[i]);
      if (!truth.whole || truth.kind != int(i)) return false;
      if (truth.version == kCommon) continue;
      if (version && *version != truth.version) return false;
      version = truth.version;
    }
    return true;
  }

  static bool IsGroupName(const std::string& rName) { return rName.starts_with("radio"); }
  static bool IsOwn(const std::string& rName) { return rName == kNames[0] || rName == kNames[1] || rName == kNames[2]; }
  static bool IsLeftover(const std::string& rName) {
    return rName.ends_with(".save-new") || rName.ends_with(".save-old");
  }
  static bool IsKept(const std::string& rName) { return rName.find(" (kept ") != std::string::npos; }
  // A name of a save of a kept version: the kept version's, never the group's.
  static bool IsKeptsSave(const std::string& rName) {
    return IsKept(rName) && rName.find(".save-") != std::string::npos;
  }

  // A journal (a file at its name that is empty or begins as one: another program's file there
  // is none) or a non-empty leftover that is no copy of its own file lay in rFolder.
  static bool Traces(const Folder& rFolder) {
    for (const auto& [name, bytes] : rFolder) {
      if (IsKeptsSave(name)) continue;
      if (name.ends_with(".save-journal")) {
        if (bytes.empty() || journal::BeginsAsJournal(bytes)) return true;
        continue;
      }
      if (!IsLeftover(name) || bytes.empty()) continue;
      const std::string own = name.substr(0, name.size() - 9);
      if (!rFolder.count(own) || rFolder.at(own) != bytes) return true;
    }
    return false;
  }

  // The names at which a side of the file rOwn stands for the journal: its own name and the name
  // its save puts that side at (".save-new" for the new side, ".save-old" for the old one); where
  // the two sides are the same bytes, both names hold both sides.
  static std::vector<std::string> NamesOfSide(const journal::Entry& rEntry, const std::string& rOwn, bool rNew) {
    if (rEntry.hadOld && rEntry.oldSum == rEntry.newSum) return {rOwn, rOwn + ".save-new", rOwn + ".save-old"};
    return {rOwn, rOwn + (rNew ? ".save-new" : ".save-old")};
  }

  // The contents the whole journal in rStart proves to be the losing side of its save: the old
  // side when the new version was complete, the new side when the old one was; none when neither
  // was (what is left of either may be the last copy of its file).
  static bool MayVanish(int rFiles, const Folder& rStart, const Bytes& rBytes) {
    const auto journal = rStart.find(fs::path(GroupJournalPath(kNames[0])).filename().string());
    std::vector<journal::Entry> entries;
    const std::vector<std::string> names(kNames, kNames + rFiles);
    if (journal == rStart.end() || !journal::Parse(journal->second, names, entries)) return false;
    const auto sumAt = [&](const std::string& rName) {
      return rStart.count(rName) ? std::optional(journal::SumOf(rStart.at(rName))) : std::nullopt;
    };
    bool newComplete = true, oldComplete = true;
    for (int i = 0; i < rFiles; ++i) {
      const journal::Entry& entry = entries[size_t(i)];
      const std::vector<std::string> newAt = NamesOfSide(entry, kNames[i], true), oldAt = NamesOfSide(entry, kNames[i], false);
      newComplete = newComplete && std::any_of(newAt.begin(), newAt.end(), [&](auto& n) { return sumAt(n) == entry.newSum; });
      oldComplete = oldComplete && (!entry.hadOld || std::any_of(oldAt.begin(), oldAt.end(),
                                                                 [&](auto& n) { return sumAt(n) == entry.oldSum; }));
    }
    const journal::FileSum sum = journal::SumOf(rBytes);
    // (Content of both sides at once, the same bytes, is of the side that stays too.)
    for (const journal::Entry& entry : entries)
      if (!(entry.hadOld && entry.oldSum == entry.newSum) &&
          ((sum == entry.newSum && !newComplete && oldComplete) || (sum == entry.oldSum && newComplete)))
        return true;
    return false;
  }

  // The files of the version the whole journal in rFolder decides (per file, none where the
  // version has no such file): its new version when each written file's new content stands at
  // its own or its new name, else its old one when each old content stands at its own or its
  // set-aside name, a file the old group lacked needing none (a file whose two sides are the same
  // bytes stands for either side at either name).
  static std::optional<std::vector<std::optional<Bytes>>> Decided(int rFiles, const Folder& rFolder) {
    const auto journal = rFolder.find(fs::path(GroupJournalPath(kNames[0])).filename().string());
    std::vector<journal::Entry> entries;
    const std::vector<std::string> names(kNames, kNames + rFiles);
    if (journal == rFolder.end() || !journal::Parse(journal->second, names, entries)) return std::nullopt;
    const auto holds = [&](const std::string& rName, const journal::FileSum& rSum) {
      return rFolder.count(rName) && journal::SumOf(rFolder.at(rName)) == rSum;
    };
    bool newComplete = true, oldComplete = true;
    for (int i = 0; i < rFiles; ++i) {
      const journal::Entry& entry = entries[size_t(i)];
      const std::vector<std::string> newAt = NamesOfSide(entry, kNames[i], true), oldAt = NamesOfSide(entry, kNames[i], false);
      newComplete = newComplete && std::any_of(newAt.begin(), newAt.end(), [&](auto& n) { return holds(n, entry.newSum); });
      oldComplete = oldComplete && (!entry.hadOld || std::any_of(oldAt.begin(), oldAt.end(),
                                                                 [&](auto& n) { return holds(n, entry.oldSum); }));
    }
    if (!newComplete && !oldComplete) return std::nullopt;
    std::vector<std::optional<Bytes>> files;
    for (int i = 0; i < rFiles; ++i) {
      const journal::Entry& entry = entries[size_t(i)];
      std::optional<Bytes> content;
      for (const auto& [name, bytes] : rFolder)
        if (journal::SumOf(bytes) == (newComplete ? entry.newSum : entry.oldSum)) content = bytes;
      files.push_back(newComplete || entry.hadOld ? content : std::nullopt);
    }
    return files;
  }

  // An open without faults of a state a whole journal decides reads the version it decides, and
  // knows it to be one.
  void ExpectDecidedRead(const Open& rOpen, int rFiles) {
    const auto decided = Decided(rFiles, rOpen.before);
    if (!decided || !rOpen.data) return;
    Expect(*rOpen.data == *decided && !rOpen.outcome.mayMix, "did not read the version the journal decides", rOpen);
  }

  // The own files of rFolder when its whole journal shows them to be of two saves: files of its
  // new and of its old side, or of either and a file it does not know.
  static std::optional<std::vector<std::optional<Bytes>>> ShownMix(int rFiles, const Folder& rFolder) {
    const auto journal = rFolder.find(fs::path(GroupJournalPath(kNames[0])).filename().string());
    std::vector<journal::Entry> entries;
    const std::vector<std::string> names(kNames, kNames + rFiles);
    if (journal == rFolder.end() || !journal::Parse(journal->second, names, entries)) return std::nullopt;
    std::set<int> sides;  // 0 old, 1 new, 2 neither
    std::vector<std::optional<Bytes>> own;
    for (int i = 0; i < rFiles; ++i) {
      own.push_back(rFolder.count(kNames[i]) ? std::optional(rFolder.at(kNames[i])) : std::nullopt);
      if (!own.back()) continue;
      const journal::FileSum sum = journal::SumOf(*own.back());
      const bool old = sum == entries[size_t(i)].oldSum, fresh = sum == entries[size_t(i)].newSum;
      if (!(old && fresh)) sides.insert(old ? 0 : fresh ? 1 : 2);
    }
    if (sides.size() < 2) return std::nullopt;
    return own;
  }

  // The temporary files of a write or a recovery, which hold no version.
  static bool IsTemporary(const std::string& rName) {
    return rName.find(".save-journal") != std::string::npos || rName.ends_with(".save-copy") ||
           rName.ends_with(".save-old.save-new");
  }

  // The checks of one open; rStart is the state the whole run began with.
  void ExpectSound(const Open& rOpen, int rFiles, const Folder& rStartFolder) {
    const GroupRecovery& out = rOpen.outcome;
    const bool quiet = out.Quiet();
    // What was read is one whole version, or it is said that it may not be.
    if (rOpen.data && !OneWholeVersion(*rOpen.data) && !out.mayMix) {
      const bool asItStands = quiet && out.read == Own(rFiles) && !Traces(rOpen.before);
      Expect(asItStands, "read a mix of two saves without saying so", rOpen);
    }
    // Own files a journal shows to be of two saves are never read as one version; and once a
    // journal showed them so, never without a word.
    if (rOpen.data) {
      Expect(ShownMix(rFiles, rOpen.before) != rOpen.data, "read own files the journal shows mixed", rOpen);
      Expect(!quiet || ShownMix(rFiles, rStartFolder) != rOpen.data, "read a mix a journal showed without a word",
             rOpen);
    }
    // A kept version's own save is left to it.
    for (const auto& [name, bytes] : rOpen.before)
      if (IsKeptsSave(name))
        Expect(rOpen.after.count(name) && rOpen.after.at(name) == bytes, "the kept version's " + name + " was moved",
               rOpen);
    // No link is moved.
    Expect(rOpen.linksAfter == rOpen.linksBefore, "a link was moved", rOpen);
    // No content is lost.
    for (const auto& [name, bytes] : rStartFolder) {
      if (!IsGroupName(name) || IsTemporary(name) || bytes.empty() || MayVanish(rFiles, rStartFolder, bytes)) continue;
      const bool stands =
          std::any_of(rOpen.after.begin(), rOpen.after.end(), [&, &bytes = bytes](auto& a) { return a.second == bytes; });
      Expect(stands, "the content of " + name + " is lost", rOpen);
    }
    // Every other version is named, and one told verified is one.
    std::set<std::string> named, read;
    for (const std::string& path : out.read) read.insert(fs::path(path).filename().string());
    for (const std::string& unknown : out.unknown)  // "<path>: <reason>"
      named.insert(fs::path(unknown.substr(0, unknown.rfind(": "))).filename().string());
    // What stays at a name of the saves (the file an own name's link leads to among them) is named
    // as such.
    for (const std::string& path : out.atSaveNames) named.insert(fs::path(path).filename().string());
    for (const auto* versions : {&out.kept, &out.leftInPlace})
      for (const auto& version : *versions) {
        std::vector<std::optional<Bytes>> files(static_cast<size_t>(rFiles));
        for (const std::string& path : version.files) {
          const std::string name = fs::path(path).filename().string();
          named.insert(name);
          const Truth truth = rOpen.after.count(name) ? TruthOf(rOpen.after.at(name)) : Truth{};
          if (truth.kind >= 0 && truth.kind < rFiles) files[size_t(truth.kind)] = rOpen.after.at(name);
        }
        if (version.verifiedAndPasses) Expect(OneWholeVersion(files), "a version told verified is not one", rOpen);
      }
    // A folder that could not be listed shows nothing to name.
    const std::string unlisted = mDir.Path() + ": ";
    if (std::any_of(out.unknown.begin(), out.unknown.end(), [&](auto& u) { return u.starts_with(unlisted); })) return;
    for (const auto& [name, bytes] : rOpen.after) {
      if (!IsGroupName(name) || IsOwn(name) || read.count(name) || bytes.empty() || IsTemporary(name) ||
          IsKeptsSave(name))
        continue;
      // (A last trace that could not go holds what the open kept and named.)
      const bool copy = std::any_of(rOpen.after.begin(), rOpen.after.end(), [&, &bytes = bytes](auto& a) {
        return a.second == bytes && (IsOwn(a.first) || read.count(a.first) || (rOpen.unfinished && named.count(a.first)));
      });
      if (quiet) {
        // (A quiet open still names what stays at a name of the saves.)
        Expect(!IsLeftover(name) || copy || named.count(name), name + " lies beside a silent open", rOpen);
        Expect(!IsKept(name) || rOpen.before.count(name), name + " was kept without a word", rOpen);
      } else if (!copy) {
        Expect(named.count(name) > 0, name + " is not named", rOpen);
      }
    }
  }

  // A second fault-free open after rFirst: sound, and silent or telling the same without moving
  // anything; reading the same data.
  void ExpectSettled(int rFiles, const Open& rFirst, const Folder& rStart) {
    Script();
    const Open second = OpenGroup(rFiles);
    ExpectSound(second, rFiles, rStart);
    ExpectDecidedRead(second, rFiles);
    if (!second.outcome.Quiet()) {
      Expect(Told(second.outcome) == Told(rFirst.outcome), "the next open tells otherwise: " + Told(second.outcome),
             rFirst);
      Expect(second.after == second.before, "the next open, not silent, moved something", rFirst);
    }
    Expect(second.data == rFirst.data, "the next open reads other data", rFirst);
  }

  void Expect(bool rHolds, const std::string& rWhat, const Open& rOpen) {
    if (rHolds) return;
    ++mFailures;
    if (mFailures > 30) return;
    std::string read;
    for (const std::string& path : rOpen.outcome.read) read += " " + fs::path(path).filename().string();
    ADD_FAILURE() << mCase << ": " << rWhat << "\n  read:" << read << "\n  told: " << Told(rOpen.outcome)
                  << "\n  before:" << Listing(rOpen.before) << "\n  after:" << Listing(rOpen.after);
  }

  // --- Runs ----------------------------------------------------------------------------------

  // The open from rState without faults, and a second one.
  void RunClean(const State& rState) {
    mCase = Describe(rState);
    Arrange(rState);
    const Folder start = Snapshot();
    Script();
    const Open open = OpenGroup(rState.files);
    ExpectSound(open, rState.files, start);
    ExpectDecidedRead(open, rState.files);
    // Without faults, nothing of the save is left but a journal that shows the own names mixed.
    for (const auto& [name, bytes] : open.after) {
      if (IsLeftover(name) && !IsKept(name)) Expect(false, name + " is left beside the group", open);
      if (name.ends_with(".save-journal") && !IsKept(name))
        Expect(ShownMix(rState.files, open.after).has_value(), "the journal is left", open);
    }
    ExpectSettled(rState.files, open, start);
  }

  // Each call of the open from rStart fails once, and the program stops right before each;
  // then opens without faults. Returns the number of runs.
  int RunFaults(int rFiles, const Folder& rStart, const std::string& rName) {
    Arrange(rStart);
    Script();
    OpenGroup(rFiles);
    const int calls = mCount;
    int runs = 0;
    for (int at = 1; at <= calls; ++at) {
      for (bool stop : {false, true}) {
        mCase = rName + (stop ? ", stopped before call " : ", failing call ") + std::to_string(at);
        Arrange(rStart);
        ++runs;
        Script(at, stop);
        std::optional<Open> faulted;
        try {
          faulted = OpenGroup(rFiles);
        } catch (const Stopped&) {
        }
        const std::optional<GroupRecovery> shown = mShown;
        if (faulted)
          ExpectSound(*faulted, rFiles, rStart);
        else
          Expect(stop, "the fault stopped the open", Open{});
        Script();
        const Open next = OpenGroup(rFiles);
        ExpectSound(next, rFiles, rStart);
        // Each kept version the faulted open made is told by it (where its message was shown) or
        // by the next open.
        for (const auto& [name, bytes] : next.before)
          if (IsKept(name) && !IsTemporary(name) && !rStart.count(name))
            Expect((shown && Names(*shown).count(name)) || Names(next.outcome).count(name),
                   name + " was kept and never told", next);
        ExpectDecidedRead(next, rFiles);
        if (faulted && faulted->data && next.data != faulted->data)
          Expect(!next.outcome.Quiet(), "the next open reads other data without a word", next);
        ExpectSettled(rFiles, next, rStart);
      }
    }
    return runs;
  }

  // A folder's files by name and size, for naming a state.
  static std::string Listing(const Folder& rFolder) {
    std::string text;
    for (const auto& [name, bytes] : rFolder) text += " " + name + "(" + std::to_string(bytes.size()) + ")";
    return text;
  }

  // The folders a save of the new version over the old group leaves when it is stopped before
  // any of its calls that change the disk, also while a failing call makes it take itself back;
  // with rUndoFails, the others it leaves when a second call fails while it takes itself back,
  // stopped right after that or not at all. rOldLacksLast: the old group had no last file (the
  // first save in factory mode makes the test-data file).
  std::vector<Folder> StoppedSaves(int rFiles, bool rOldLacksLast = false, bool rUndoFails = false) {
    // The save makes the same calls in any folder and writes no path into a file, so the folders
    // it leaves are the same by name wherever it runs: each kind of group is walked once a run.
    struct Left {
      std::vector<Folder> stopped, undoFailed;
    };
    static std::map<std::pair<int, bool>, Left> known;
    const auto kind = std::pair(rFiles, rOldLacksLast);
    if (!known.count(kind)) {
      Left left;
      std::set<Folder> found, undone;
      WalkStoppedSaves(rFiles, rOldLacksLast, found, undone);
      left.stopped.assign(found.begin(), found.end());
      std::set_difference(undone.begin(), undone.end(), found.begin(), found.end(),
                          std::back_inserter(left.undoFailed));
      known[kind] = std::move(left);
    }
    return rUndoFails ? known[kind].undoFailed : known[kind].stopped;
  }
  // The folders of StoppedSaves: rFound those a stop leaves, rUndone those a second failure
  // leaves too.
  void WalkStoppedSaves(int rFiles, bool rOldLacksLast, std::set<Folder>& rFound, std::set<Folder>& rUndone) {
    std::vector<FileToWrite> old, fresh;
    for (int i = 0; i < rFiles; ++i) {
      if (!rOldLacksLast || i < rFiles - 1)
        old.push_back({mDir.File(kNames[i]), Content(i, i < 2 && rFiles == 3 ? kCommon : kOld)});
      fresh.push_back({mDir.File(kNames[i]), Content(i, i < 2 && rFiles == 3 ? kCommon : kNew)});
    }
    const auto save = [&](const std::vector<FileToWrite>& rWritten) {
      std::string error;
      return WriteFilesTogether(rWritten, error, Group(rFiles));
    };
    int calls = 0;
    const auto counted = [&](int rFailAt, int rStopAt, int rFailAgainAt = 0) {
      return [&calls, rFailAt, rStopAt, rFailAgainAt](DiskCall rCall, const std::string&) -> int {
        if (LooksOrReads(rCall)) return 0;
        if (++calls == rStopAt) throw Stopped{};
        if (calls == rFailAt || calls == rFailAgainAt) return EIO;
        return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
      };
    };
    const DiskCallHook previous = SetDiskCallHook(counted(0, 0));
    Clear();
    EXPECT_TRUE(save(old));
    calls = 0;
    EXPECT_TRUE(save(fresh));
    const int saveCalls = calls;
    std::set<Folder>& found = rFound;
    std::set<Folder>& undone = rUndone;
    for (int failAt = 0; failAt <= saveCalls; ++failAt) {
      for (int stopAt = failAt + 1; stopAt <= saveCalls + 1; ++stopAt) {
        SetDiskCallHook(counted(0, 0));
        Clear();
        EXPECT_TRUE(save(old));
        calls = 0;
        SetDiskCallHook(counted(failAt, stopAt));
        try {
          save(fresh);
          continue;  // it made fewer calls: no stop
        } catch (const Stopped&) {
        }
        found.insert(Snapshot());
      }
      for (int againAt = failAt + 1; failAt > 0 && againAt <= saveCalls; ++againAt) {
        for (int stopAt : {0, againAt + 1}) {
          SetDiskCallHook(counted(0, 0));
          Clear();
          EXPECT_TRUE(save(old));
          calls = 0;
          SetDiskCallHook(counted(failAt, stopAt, againAt));
          try {
            save(fresh);
          } catch (const Stopped&) {
          }
          undone.insert(Snapshot());
        }
      }
    }
    SetDiskCallHook(previous);
  }

  // The folders of every stopped save (of both groups, and of the first save that makes the
  // test-data file), then rUndone of those a save leaves whose undo fails too, and rSample states
  // of rAll, both drawn with the seed rSeed; rStopped: how many are of stopped saves.
  std::vector<std::pair<int, Folder>> StoppedSavesAndSample(const std::vector<State>& rAll, unsigned rSeed,
                                                            int rUndone, int rSample, size_t& rStopped) {
    std::vector<std::pair<int, Folder>> folders, undone;
    for (int files : {2, 3})
      for (bool oldLacksLast : {false, files == 3}) {
        for (const Folder& folder : StoppedSaves(files, oldLacksLast)) folders.emplace_back(files, folder);
        for (const Folder& folder : StoppedSaves(files, oldLacksLast, true)) undone.emplace_back(files, folder);
      }
    std::mt19937 random(rSeed);
    std::shuffle(undone.begin(), undone.end(), random);
    folders.insert(folders.end(), undone.begin(), undone.begin() + std::min<long>(rUndone, long(undone.size())));
    rStopped = folders.size();
    std::uniform_int_distribution<size_t> pick(0, rAll.size() - 1);
    for (int n = 0; n < rSample; ++n) {
      const State& state = rAll[pick(random)];
      Arrange(state);
      folders.emplace_back(state.files, Snapshot());
    }
    return folders;
  }

  test::TempDir mDir, mOutside;
  std::optional<Link> mLink;  // made by every Arrange of a folder
  std::optional<GroupRecovery> mShown;  // what the last open told, once it could be shown
  std::string mCase;
  int mFailures = 0;
  int mCount = 0, mFaultAt = 0;
  bool mStop = false;
  DiskCallHook mPrevious;
};

// Every state of the two-file group and of the three-file group whose test-data file alone
// differs, without faults; then, with every call failing once and stopped at each, every state
// a stopped save leaves and a sample of the others. The walk runs in kWalkShards shards, each a
// test of its own (…/0, …/1, …), so that each stays short on a slow machine: shard k takes the
// states, and the folders walked with faults, whose place in their list leaves k when divided by
// kWalkShards. Every shard checks the whole list of states.
constexpr size_t kWalkShards = 4;
INSTANTIATE_TEST_SUITE_P(, RecoveryStates, ::testing::Range<size_t>(0, kWalkShards));

TEST_P(RecoveryStates, EveryStateOpensSoundlyAndEachFaultOrStopOfItsOpenTooRuns) {
  const size_t shard = GetParam();
  const auto inShard = [&](size_t rPlace) { return rPlace % kWalkShards == shard; };
  const auto start = std::chrono::steady_clock::now();
  const std::vector<State> all = AllStates();
  EXPECT_EQ(all.size(), StateCount());
  std::set<std::string> distinct;
  for (const State& state : all) distinct.insert(Describe(state));
  EXPECT_EQ(distinct.size(), all.size()) << "a state is walked twice";
  size_t walked = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (inShard(i)) RunClean(all[i]), ++walked;
  const double cleanSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  size_t stoppedSaves = 0;
  // Each folder a save leaves whose undo fails too opens soundly; a sample of them, drawn with a
  // fixed seed, is walked with faults (all of them would double the run).
  size_t place = 0;
  for (int files : {2, 3})
    for (bool oldLacksLast : {false, files == 3})
      for (const Folder& folder : StoppedSaves(files, oldLacksLast, true)) {
        if (!inShard(place++)) continue;
        mCase = Listing(folder) + ", left by a save whose undo failed";
        Arrange(folder);
        Script();
        const Open open = OpenGroup(files);
        ExpectSound(open, files, folder);
        ExpectDecidedRead(open, files);
        ExpectSettled(files, open, folder);
      }
  const std::vector<std::pair<int, Folder>> faulted = StoppedSavesAndSample(all, 40, 24, 24, stoppedSaves);
  EXPECT_GE(stoppedSaves, 20u);
  int runs = 0;
  for (size_t i = 0; i < faulted.size(); ++i)
    if (inShard(i)) runs += RunFaults(faulted[i].first, faulted[i].second, Listing(faulted[i].second));
  EXPECT_GT(runs, int(2000 / kWalkShards));
  EXPECT_EQ(mFailures, 0);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("runs", runs);
  std::printf("shard %zu of %zu: %zu of %zu states (%.1f s); with faults, of %zu left by stopped saves and %zu "
              "others, %d runs; %.1f s\n",
              shard, kWalkShards, walked, all.size(), cleanSeconds, stoppedSaves, faulted.size() - stoppedSaves, runs,
              seconds);
}

// [told] A kept version is told by the open that keeps it, or by the next one: the last trace of
// the save goes last, after any other removal, even one listed before it. Walked with every call
// failing once and stopped at each, over the states where a file's new name holds content no
// journal proves (it is kept) and its set-aside name a copy of its own file (no trace: it goes
// too), the old group kept or not.
TEST_F(RecoveryStates, TheLastTraceGoesAfterEveryOtherRemovalSoAKeptVersionIsAlwaysTold) {
  int runs = 0;
  for (const auto& [own, aside] : {std::pair(1, 1), std::pair(3, 2)})
    for (int made = 1; made < kMadeChoices; ++made)
      for (int kept = 0; kept < kKeptsSave; ++kept) {
        State state;
        state.own[0] = 1, state.own[1] = own, state.made[1] = made, state.aside[1] = aside;
        state.kept = kept;
        Arrange(state);
        runs += RunFaults(state.files, Snapshot(), Describe(state));
      }
  EXPECT_GT(runs, 500);
  EXPECT_EQ(mFailures, 0);
}

// [neither] Files missing from both versions of a save, beside its whole journal: each file of a
// three-file group whose versions differ in every file has its own name holding the old file,
// the new one or nothing, its new name the new file or nothing, and its set-aside name the old
// file or nothing. Every state opens soundly as every state does: no content is lost (where
// neither version is whole, none at all: what is left of either may be the last copy of its
// file), and whatever is kept is named. Then a sample of the states where neither version is
// whole, drawn with a fixed seed, with every call of its open failing once and stopped at each.
TEST_F(RecoveryStates, FilesMissingFromBothVersionsLoseNothingAndEachKeptFileIsNamed) {
  constexpr int kFiles = 3, kPerFile = 3 * 2 * 2;  // own: nothing, old, new; new: -, new; set aside: -, old
  std::vector<State> neither;
  int states = 0;
  for (int code = 0; code < kPerFile * kPerFile * kPerFile; ++code) {
    State state;
    state.files = kFiles;
    state.journal = 1;
    bool newWhole = true, oldWhole = true;
    for (int i = 0, rest = code; i < kFiles; ++i, rest /= kPerFile) {
      state.own[i] = rest % kPerFile % 3, state.made[i] = rest % kPerFile / 3 % 2, state.aside[i] = rest % kPerFile / 6;
      newWhole = newWhole && (state.own[i] == 2 || state.made[i] == 1);
      oldWhole = oldWhole && (state.own[i] == 1 || state.aside[i] == 1);
    }
    if (!newWhole && !oldWhole) neither.push_back(state);
    RunClean(state);
    ++states;
  }
  EXPECT_EQ(states, 1728);
  EXPECT_GT(neither.size(), 500u);
  std::mt19937 random(46);
  std::shuffle(neither.begin(), neither.end(), random);
  int runs = 0;
  for (size_t n = 0; n < 12; ++n) {
    Arrange(neither[n]);
    runs += RunFaults(kFiles, Snapshot(), Describe(neither[n]));
  }
  EXPECT_GT(runs, 500);
  EXPECT_EQ(mFailures, 0);
  std::printf("%d states, %zu of them with neither version whole; with faults, %d runs\n", states, neither.size(),
              runs);
}

// A link at each name of the group in every state a stopped save leaves: a symbolic link to
// another name of the group, to a file outside the folder or to nothing, and a hard link to
// another name of the group. Each opens without faults as every state does (no link is moved,
// nothing is lost, everything else is named), and so does a second open; then a sample of them,
// drawn with a fixed seed, with every call of its open failing once and stopped at each. The file
// outside the folder is never changed.
TEST_F(RecoveryStates, ALinkAtEachNameOfAStoppedSaveOpensSoundlyAndEachFaultOrStopOfItsOpenTooRuns) {
  std::vector<std::tuple<int, Folder, Link>> linked;
  for (int files : {2, 3})
    for (const Folder& folder : StoppedSaves(files)) {
      std::vector<std::pair<std::string, std::string>> names;  // a name and its partner
      for (int i = 0; i < files; ++i) {
        const std::string own = kNames[i], aside = fs::path(OldFilePath(own)).filename().string(),
                          made = fs::path(NewFilePath(own)).filename().string();
        names.push_back({own, folder.count(aside) ? aside : made});
        names.push_back({made, own});
        names.push_back({aside, own});
      }
      names.push_back({fs::path(GroupJournalPath(kNames[0])).filename().string(), kNames[0]});
      for (const auto& [name, partner] : names)
        for (LinkKind kind : {kToPartner, kOutside, kDangling, kHardLink}) {
          if (kind == kHardLink && !folder.count(partner)) continue;
          const Bytes outside = folder.count(name) ? folder.at(name) : Content(0, kOther);
          linked.emplace_back(files, folder, Link{name, partner, kind, outside});
        }
    }
  for (const auto& [files, folder, link] : linked) {
    mLink = link;
    mCase = Listing(folder) + ", " + link.name + " a link (" + std::to_string(int(link.kind)) + ")";
    Arrange(folder);
    const Folder start = Snapshot();
    Script();
    const Open open = OpenGroup(files);
    ExpectSound(open, files, start);
    ExpectSettled(files, open, start);
    if (link.kind == kOutside)
      Expect(test::ReadBytes(mOutside.File(link.name)) == link.outside, "the file outside changed", open);
  }
  EXPECT_GT(linked.size(), 1500u);
  std::mt19937 random(45);
  std::uniform_int_distribution<size_t> pick(0, linked.size() - 1);
  int runs = 0;
  for (int n = 0; n < 16; ++n) {
    const auto& [files, folder, link] = linked[pick(random)];
    mLink = link;
    Arrange(folder);
    runs += RunFaults(files, Snapshot(), Listing(folder) + ", " + link.name + " a link");
  }
  mLink.reset();
  EXPECT_GT(runs, 500);
  EXPECT_EQ(mFailures, 0);
  std::printf("%zu states with a link; with faults, %d runs\n", linked.size(), runs);
}

// [both] A factory save in which the test data did not change, so that the journal gives the
// test-data file the same old and new content, stopped after its renames and before it removed
// the set-aside files; then the test-data file at its own name is removed, emptied, cut short or
// altered. Its content stands at its set-aside name, which holds both sides: the new version is
// whole, and an open reads it, the test-data file put back in place. The same open with each of
// its calls failing once, or stopped before each, and then a fault-free open: each open that
// reads, reads the version the uninterrupted open reads.
TEST_F(RecoveryStates, ASaveThatKeptAFileAsItWasIsDecidedOnceWhatEverStandsAtThatFilesName) {
  const std::string journalName = fs::path(GroupJournalPath(kNames[0])).filename().string();
  std::vector<journal::Entry> entries;
  for (int i = 0; i < 3; ++i)
    entries.push_back({kNames[i], true, true, journal::SumOf(Content(i, i == 2 ? kCommon : kOld)),
                       journal::SumOf(Content(i, i == 2 ? kCommon : kNew))});
  Folder stopped = {{kNames[0], Content(0, kNew)},
                    {kNames[1], Content(1, kNew)},
                    {fs::path(OldFilePath(kNames[0])).filename().string(), Content(0, kOld)},
                    {fs::path(OldFilePath(kNames[1])).filename().string(), Content(1, kOld)},
                    {fs::path(OldFilePath(kNames[2])).filename().string(), Content(2, kCommon)},
                    {journalName, journal::Bytes(entries)}};
  const Bytes testData = Content(2, kCommon);
  const struct {
    const char* name;
    std::optional<Bytes> own;  // what the test-data file's own name holds
  } cases[] = {{"removed", std::nullopt},
               {"emptied", Bytes{}},
               {"cut short", Bytes(testData.begin(), testData.begin() + 2)},
               {"altered", Content(2, kOther)}};
  const std::vector<std::optional<Bytes>> newVersion = {Content(0, kNew), Content(1, kNew), testData};
  int runs = 0;
  for (const auto& c : cases) {
    Folder start = stopped;
    if (c.own) start[kNames[2]] = *c.own;
    mCase = std::string("the test-data file ") + c.name;
    Arrange(start);
    Script();
    const Open clean = OpenGroup(3);
    ExpectSound(clean, 3, start);
    Expect(clean.data == newVersion, "the uninterrupted open does not read the new version", clean);
    Expect(!clean.outcome.mayMix, "the uninterrupted open says the version may be of two saves", clean);
    Arrange(start);
    Script();
    OpenGroup(3);
    const int calls = mCount;
    for (int at = 1; at <= calls; ++at)
      for (bool stop : {false, true}) {
        mCase = std::string("the test-data file ") + c.name + (stop ? ", stopped before call " : ", failing call ") +
                std::to_string(at);
        Arrange(start);
        ++runs;
        Script(at, stop);
        std::optional<Open> faulted;
        try {
          faulted = OpenGroup(3);
        } catch (const Stopped&) {
        }
        if (faulted) {
          ExpectSound(*faulted, 3, start);
          Expect(!faulted->data || faulted->data == newVersion, "the faulted open read another version", *faulted);
        }
        Script();
        const Open next = OpenGroup(3);
        ExpectSound(next, 3, start);
        Expect(next.data == newVersion, "the open after it does not read the new version", next);
      }
  }
  EXPECT_GT(runs, 100);
  EXPECT_EQ(mFailures, 0);
}

// Safety never rests on the order of a plan's moves: from the state looked at, each move of the
// list made alone keeps every content at some name (but the side of a save its intact journal
// proves to lose), so whichever the mover makes first is safe. The order the table sets holds:
// the journal goes last, and the first file of a kept version is linked last. Walked over every
// state a stopped save leaves and a sample of the others, drawn with a fixed seed.
TEST_F(RecoveryStates, EachMoveOfAPlanMadeAloneLosesNothing) {
  size_t stoppedSaves = 0;
  const std::vector<std::pair<int, Folder>> folders =
      StoppedSavesAndSample(AllStates(), 45, 1000, 1500, stoppedSaves);
  size_t moves = 0;
  for (const auto& [files, start] : folders) {
    mCase = Listing(start);
    Arrange(start);
    Script();
    group::Looker looker(Group(files));
    const group::Plan plan = group::MakePlan(looker.Take(), Check, {});
    const std::string journal = GroupJournalPath(mDir.File(kNames[0]));
    for (size_t k = 0; k < plan.moves.size(); ++k) {
      const group::Move& move = plan.moves[k];
      ++moves;
      Folder after = start;
      const std::string from = fs::path(move.from).filename().string(), to = fs::path(move.to).filename().string();
      if (move.kind != group::Move::kRemove) after[to] = after.at(from);
      if (move.kind != group::Move::kLink) after.erase(from);
      for (const auto& [name, bytes] : start) {
        if (!IsGroupName(name) || IsTemporary(name) || bytes.empty() || MayVanish(files, start, bytes)) continue;
        const bool stands = std::any_of(after.begin(), after.end(), [&, &bytes = bytes](auto& a) { return a.second == bytes; });
        Expect(stands, "move " + std::to_string(k) + " alone loses the content of " + name, {});
      }
      if (move.kind == group::Move::kRemove && move.from == journal)
        Expect(k + 1 == plan.moves.size(), "the journal does not go last", {});
      if (move.kind == group::Move::kLink && IsKept(to) && to.ends_with(".dat"))
        for (size_t later = k + 1; later < plan.moves.size(); ++later)
          Expect(plan.moves[later].kind != group::Move::kLink ||
                     fs::path(plan.moves[later].to).stem() != fs::path(move.to).stem(),
                 "a kept version's first file is linked before another of its files", {});
    }
  }
  EXPECT_GT(moves, 3000u);
  EXPECT_EQ(mFailures, 0);
}

// Another program writes into a name of the group that holds a version while the open runs
// (not the journal or a temporary file, which the program alone writes, nor an empty file, where
// a write of the same size writes nothing): the same size, its time of last change put back as
// it was, so the file's identity (device, inode, size, time) is unchanged. For every name a
// stopped save's open removes or renames over, the write is made right before the open's last
// look at that name before it goes (a read starts with one; a write after that and before the
// unlink itself is a window no open can close). The write stands at some name after the open, and the open
// names it as every content it keeps.
TEST_F(RecoveryStates, AWriteOfTheSameSizeAndTimeDuringTheOpenIsNeverLost) {
  size_t stoppedSaves = 0;
  const std::vector<std::pair<int, Folder>> folders = StoppedSavesAndSample({}, 0, 0, 0, stoppedSaves);
  const DiskCallHook fixtures = SetDiskCallHook(nullptr);
  // The name a call drops: what it removes, or what a rename puts its file over.
  const auto dropped = [](DiskCall rCall, const std::string& rPath) -> std::string {
    if (rCall == DiskCall::kRemove) return rPath;
    if (rCall == DiskCall::kRename && IsLeftover(rPath)) return rPath.substr(0, rPath.size() - 9);
    return "";
  };
  int writes = 0;
  for (const auto& [files, start] : folders) {
    // The calls of the open without the write, and for each name dropped, the last look at it
    // before.
    std::vector<std::pair<DiskCall, std::string>> calls;
    std::vector<std::pair<size_t, std::string>> writeAt;  // call index, name
    SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      const std::string name = dropped(rCall, rPath);
      if (!name.empty() && !IsTemporary(fs::path(name).filename().string()) &&
          fs::is_regular_file(fs::symlink_status(name)) && fs::file_size(name) > 0)
        for (size_t k = calls.size(); k-- > 0;)
          if (calls[k].first == DiskCall::kLook && calls[k].second == name) {
            writeAt.emplace_back(k, name);
            break;
          }
      calls.emplace_back(rCall, rPath);
      return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
    });
    Arrange(start);
    OpenGroup(files);
    for (const auto& [at, path] : writeAt) {
      const std::string name = fs::path(path).filename().string();
      mCase = Listing(start) + ", " + name + " written before call " + std::to_string(at);
      Arrange(start);
      Folder written = start;
      size_t call = 0;
      SetDiskCallHook([&, &at = at, &path = path](DiskCall rCall, const std::string&) {
        if (call++ == at) {
          struct stat before {};
          ::stat(path.c_str(), &before);
          Bytes bytes = test::ReadBytes(path);
          for (uint8_t& byte : bytes) byte ^= 0x5a;
          test::WriteBytes(path, bytes);
          const struct timespec times[2] = {before.st_atim, before.st_mtim};
          ::utimensat(AT_FDCWD, path.c_str(), times, 0);
          written[name] = bytes;
        }
        return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
      });
      const Open open = OpenGroup(files);
      ++writes;
      const Bytes& bytes = written.at(name);
      Expect(std::any_of(open.after.begin(), open.after.end(), [&](auto& a) { return a.second == bytes; }),
             "the write into " + name + " is lost", open);
      ExpectSound(open, files, written);
      SetDiskCallHook(fixtures);
      ExpectSettled(files, open, written);
    }
  }
  SetDiskCallHook(fixtures);
  EXPECT_GT(writes, 50);
  EXPECT_EQ(mFailures, 0);
  std::printf("%d writes during an open\n", writes);
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

// A name as the user sees it, a kept version's mark (which carries the time) left out:
// "radio (kept 2026-12-13 04.12 ~1a2b3c4d).fre" -> "radio (kept).fre".
std::string Unmarked(const std::string& rPath) {
  const std::string name = fs::path(rPath).filename().string();
  const size_t lead = name.find(" (kept ");
  return lead == std::string::npos ? name : name.substr(0, lead) + " (kept)" + name.substr(name.find(')', lead) + 1);
}
std::vector<std::string> Unmarked(const std::vector<std::string>& rPaths) {
  std::vector<std::string> names;
  for (const std::string& path : rPaths) names.push_back(Unmarked(path));
  return names;
}

// A whole journal of the old and new version of the two-file group in rDir.
void WriteJournal(const test::TempDir& rDir) {
  std::vector<journal::Entry> entries(2);
  for (int i = 0; i < 2; ++i)
    entries[size_t(i)] = {kNames[i], true, true, journal::SumOf(Content(i, kOld)), journal::SumOf(Content(i, kNew))};
  test::WriteBytes(GroupJournalPath(rDir.File(kNames[0])), journal::Bytes(entries));
}

// The plan from one look gives each name its fate: a few states of the table in
// platform/group_plan.h, planned from a real look at them. The plan reads a version where it
// lies now, and its first move is the one the table puts first (temporaries; then the foreign
// groups kept, a kept version's first file last; then R renamed into place; then the rest);
// the recovery, its moves made, reads what the table's last column says.
TEST(GroupPlan, EachNameGetsItsFateFromOneLook) {
  using group::Fate;
  using group::Move;
  struct FirstMove {
    Move::Kind kind;
    const char* from;
    const char* to;  // kRemove: none; else a name, with its mark left out where it is kept
  };
  struct Case {
    const char* name;
    std::map<std::string, Bytes> files;  // the folder
    bool journal;                        // and a whole journal of the old and new version
    std::map<std::string, Fate> fates;
    std::vector<std::string> readNow;    // what the plan reads where it lies now
    FirstMove first;
    std::vector<std::string> read;       // what the recovery reads once its moves are made
  };
  const Bytes oldDat = Content(0, kOld), oldFre = Content(1, kOld), newDat = Content(0, kNew),
              newFre = Content(1, kNew);
  const Bytes otherFre = Content(1, kOther);
  const Case cases[] = {
      {"stopped after the journal: the new version is put in place, the old one goes",
       {{"radio.dat", oldDat},
        {"radio.fre", oldFre},
        {"radio.dat.save-new", newDat},
        {"radio.fre.save-new", newFre},
        {"radio.dat.save-old", oldDat}},
       true,
       {{"radio.dat", Fate::kReplaced},
        {"radio.fre", Fate::kReplaced},
        {"radio.dat.save-old", Fate::kRemoved},
        {"radio.dat.save-journal", Fate::kRemoved}},
       {"radio.dat.save-new", "radio.fre.save-new"},
       {Move::kRename, "radio.dat.save-new", "radio.dat"},
       {"radio.dat", "radio.fre"}},
      {"the new version incomplete: the old one stays, the new files go",
       {{"radio.dat", oldDat}, {"radio.fre", oldFre}, {"radio.dat.save-new", newDat}},
       true,
       {{"radio.dat", Fate::kStays},
        {"radio.fre", Fate::kStays},
        {"radio.dat.save-new", Fate::kRemoved},
        {"radio.dat.save-journal", Fate::kRemoved}},
       {"radio.dat", "radio.fre"},
       {Move::kRemove, "radio.dat.save-new", ""},
       {"radio.dat", "radio.fre"}},
      {"a channel file from elsewhere at the own name: kept, then replaced by the new one",
       {{"radio.dat", newDat}, {"radio.fre", otherFre}, {"radio.fre.save-new", newFre}},
       true,
       {{"radio.dat", Fate::kStays}, {"radio.fre", Fate::kReplaced}, {"radio.dat.save-journal", Fate::kRemoved}},
       {"radio.dat", "radio.fre.save-new"},
       {Move::kLink, "radio.fre", "radio (kept).fre"},
       {"radio.dat", "radio.fre"}},
      {"set-aside files and no journal: kept, the own names stay",
       {{"radio.dat", oldDat}, {"radio.fre", oldFre}, {"radio.dat.save-old", newDat}, {"radio.fre.save-old", newFre}},
       false,
       {{"radio.dat", Fate::kStays},
        {"radio.fre", Fate::kStays},
        {"radio.dat.save-old", Fate::kKept},
        {"radio.fre.save-old", Fate::kKept}},
       {"radio.dat", "radio.fre"},
       {Move::kLink, "radio.fre.save-old", "radio (kept).fre"},
       {"radio.dat", "radio.fre"}},
      {"own names that fail the check, a whole version set aside and no journal: that one is read",
       {{"radio.dat", oldDat}, {"radio.fre", {'F'}}, {"radio.dat.save-old", newDat}, {"radio.fre.save-old", newFre}},
       false,
       {{"radio.dat", Fate::kStays},
        {"radio.fre", Fate::kStays},
        {"radio.dat.save-old", Fate::kKept},
        {"radio.fre.save-old", Fate::kKept}},
       {"radio.dat.save-old", "radio.fre.save-old"},
       {Move::kLink, "radio.fre.save-old", "radio (kept).fre"},
       {"radio (kept).dat", "radio (kept).fre"}},
      {"neither version whole: the channel file's only copy, at its new name, is kept, nothing is read",
       {{"radio.dat", oldDat}, {"radio.fre.save-new", newFre}},
       true,
       {{"radio.dat", Fate::kStays}, {"radio.fre.save-new", Fate::kKept}},
       {},
       {Move::kLink, "radio.fre.save-new", "radio (kept).fre"},
       {}},
      {"the own data file cut short, a version set aside whose channel file is a copy of the own one: kept whole",
       {{"radio.dat", CutShort(0)}, {"radio.fre", oldFre}, {"radio.dat.save-old", newDat}, {"radio.fre.save-old", oldFre}},
       false,
       {{"radio.dat", Fate::kStays},
        {"radio.fre", Fate::kStays},
        {"radio.dat.save-old", Fate::kKept},
        {"radio.fre.save-old", Fate::kKept}},
       {"radio.dat.save-old", "radio.fre.save-old"},
       {Move::kLink, "radio.fre.save-old", "radio (kept).fre"},
       {"radio (kept).dat", "radio (kept).fre"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    std::vector<GroupFile> group = {{dir.File(kNames[0]), 64}, {dir.File(kNames[1]), 64}};
    for (const auto& [name, bytes] : c.files) test::WriteBytes(dir.File(name), bytes);
    if (c.journal) WriteJournal(dir);
    group::Looker looker(group);
    const group::Plan plan = group::MakePlan(looker.Take(), Check, {});
    for (const auto& [name, fate] : c.fates) {
      const auto found = std::find_if(plan.fates.begin(), plan.fates.end(),
                                      [&, &name = name](const group::NameFate& f) { return f.path == dir.File(name); });
      ASSERT_NE(found, plan.fates.end()) << name;
      EXPECT_EQ(int(found->fate), int(fate)) << name;
      if (fate == Fate::kReplaced) {
        EXPECT_EQ(found->from, dir.File(name) + ".save-new");
      }
      if (fate == Fate::kKept) {
        EXPECT_NE(found->keptAs.find(" (kept "), std::string::npos);
      }
    }
    // Each name has one fate.
    std::set<std::string> named;
    for (const group::NameFate& fate : plan.fates) EXPECT_TRUE(named.insert(fate.path).second) << fate.path;
    EXPECT_EQ(Unmarked(plan.outcome.read), c.readNow);
    ASSERT_FALSE(plan.moves.empty());
    EXPECT_EQ(int(plan.moves[0].kind), int(c.first.kind));
    EXPECT_EQ(plan.moves[0].from, dir.File(c.first.from));
    EXPECT_EQ(plan.moves[0].kind == Move::kRemove ? "" : Unmarked(plan.moves[0].to), c.first.to);
    GroupRecovery recovery = FinishGroupWrite(group, Check);
    EXPECT_EQ(Unmarked(recovery.read), c.read);
  }
}

}  // namespace
}  // namespace tq

namespace tq {
namespace {

// Other bytes of the same size and checksum as rBytes, which a journal cannot tell from them:
// the last byte changed, and bits of the four bytes before it flipped so that the CRC-32 comes
// out as before. The CRC of bytes of one length changes by the XOR of what each bit flipped
// alone changes it by, and flips within 32 bits in a row change it by 32 independent values: so
// the flips that undo a change are found by elimination.
Bytes SameSumOtherBytes(const Bytes& rBytes) {
  const uint32_t crc = journal::SumOf(rBytes).crc;
  const auto change = [&](const Bytes& rOther) { return journal::SumOf(rOther).crc ^ crc; };
  Bytes other = rBytes;
  other.back() ^= 0x01;
  const size_t at = rBytes.size() - 5;
  uint32_t basis[32] = {}, flipsOf[32] = {};  // per leading bit: a change, and the flips that make it
  for (int k = 0; k < 32; ++k) {
    Bytes flipped = rBytes;
    flipped[at + size_t(k / 8)] ^= uint8_t(1u << (k % 8));
    uint32_t effect = change(flipped), flips = 1u << k;
    for (int bit = 31; bit >= 0 && effect != 0; --bit) {
      if (!(effect >> bit & 1)) continue;
      if (basis[bit] == 0) {
        basis[bit] = effect, flipsOf[bit] = flips;
        break;
      }
      effect ^= basis[bit], flips ^= flipsOf[bit];
    }
  }
  uint32_t undo = change(other), flips = 0;
  for (int bit = 31; bit >= 0; --bit)
    if (undo >> bit & 1) undo ^= basis[bit], flips ^= flipsOf[bit];
  for (int k = 0; k < 32; ++k)
    if (flips >> k & 1) other[at + size_t(k / 8)] ^= uint8_t(1u << (k % 8));
  return other;
}

// [proven] A file of the side of a save that stays, at a leftover name, goes only as an exact
// copy of what stays: another file of the same size and checksum (the journal cannot tell it
// from that side) is kept and named, never removed. The side that loses goes on its checksum,
// and an exact copy of what stays goes.
TEST(GroupPlan, TheSideThatStaysGoesOnlyAsAnExactCopy) {
  const Bytes oldDat = Content(0, kOld), oldFre = Content(1, kOld), newDat = Content(0, kNew),
              newFre = Content(1, kNew);
  const Bytes otherNewDat = SameSumOtherBytes(newDat), otherOldDat = SameSumOtherBytes(oldDat);
  ASSERT_NE(otherNewDat, newDat);
  ASSERT_EQ(journal::SumOf(otherNewDat), journal::SumOf(newDat));
  ASSERT_EQ(journal::SumOf(otherOldDat), journal::SumOf(oldDat));
  struct Case {
    const char* name;
    std::map<std::string, Bytes> files;  // beside a whole journal of the old and new version
    const char* leftover;
    bool goes;
  };
  const Case cases[] = {
      {"the new version stands; at the new name, other bytes of its data file's checksum",
       {{"radio.dat", newDat}, {"radio.fre", newFre}, {"radio.dat.save-new", otherNewDat}}, "radio.dat.save-new",
       false},
      {"the new version stands; at the new name, a copy of its data file",
       {{"radio.dat", newDat}, {"radio.fre", newFre}, {"radio.dat.save-new", newDat}}, "radio.dat.save-new", true},
      {"the old version stands; at the set-aside name, other bytes of its data file's checksum",
       {{"radio.dat", oldDat}, {"radio.fre", oldFre}, {"radio.dat.save-old", otherOldDat}}, "radio.dat.save-old",
       false},
      {"the old version stands; at the set-aside name, a copy of its data file",
       {{"radio.dat", oldDat}, {"radio.fre", oldFre}, {"radio.dat.save-old", oldDat}}, "radio.dat.save-old", true},
      {"the new version stands; at the set-aside name, the old side's checksum: the side that loses",
       {{"radio.dat", newDat}, {"radio.fre", newFre}, {"radio.dat.save-old", otherOldDat}}, "radio.dat.save-old",
       true},
      {"the old version stands; at the new name, the new side's checksum: the side that loses",
       {{"radio.dat", oldDat}, {"radio.fre", oldFre}, {"radio.dat.save-new", otherNewDat}}, "radio.dat.save-new",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::vector<GroupFile> group = {{dir.File(kNames[0]), 64}, {dir.File(kNames[1]), 64}};
    for (const auto& [name, bytes] : c.files) test::WriteBytes(dir.File(name), bytes);
    WriteJournal(dir);
    const Bytes leftover = c.files.at(c.leftover);
    const GroupRecovery recovery = FinishGroupWrite(group, Check);
    EXPECT_EQ(recovery.read, (std::vector<std::string>{group[0].path, group[1].path}));
    EXPECT_FALSE(fs::exists(dir.File(c.leftover)));
    // Where it is kept: the kept version holding its bytes, named.
    std::string keptAs;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
      const bool kept = entry.path().filename().string().find(" (kept ") != std::string::npos;
      if (kept && test::ReadBytes(entry.path().string()) == leftover) keptAs = entry.path().string();
    }
    if (c.goes) {
      EXPECT_EQ(keptAs, "") << "kept though it may go";
      EXPECT_TRUE(recovery.kept.empty());
      continue;
    }
    ASSERT_NE(keptAs, "") << "the content of " << c.leftover << " is lost";
    ASSERT_EQ(recovery.kept.size(), 1u);
    EXPECT_EQ(recovery.kept[0].files, std::vector<std::string>{keptAs});
  }
}

// Every temporary file a save or a recovery makes is in the one list of them (kTemporaryNames).
// A save, and a recovery that keeps a version, on a disk that makes no links (so they copy), are
// stopped right after each file they make: each made under a name that is neither a name of the
// group's versions nor one the journal or the save's new and set-aside files go by is a
// temporary. The look finds it among the temporaries, and the plan removes it, empty, before any
// other move. So it does with the name earlier versions copied a set-aside file to, which no save
// makes any more.
TEST(GroupPlan, EveryTemporaryASaveOrARecoveryMakesIsFoundAndGoesFirst) {
  struct Stopped {};
  test::TempDir dir;
  const std::vector<GroupFile> group = {{dir.File(kNames[0]), 64}, {dir.File(kNames[1]), 64}};
  const auto write = [&](Version rVersion) {
    std::string error;
    EXPECT_TRUE(WriteFilesTogether({{group[0].path, Content(0, rVersion)}, {group[1].path, Content(1, rVersion)}},
                                   error, group))
        << error;
  };
  const auto clear = [&] {
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
  };
  struct Run {
    const char* name;
    std::function<void()> arrange, run;
  };
  const Run runs[] = {
      {"a save", [&] { clear(), write(kOld); }, [&] { write(kNew); }},
      {"a recovery that keeps a version",
       [&] {
         clear(), write(kOld);
         for (int i = 0; i < 2; ++i) test::WriteBytes(OldFilePath(group[size_t(i)].path), Content(i, kOther));
       },
       [&] { FinishGroupWrite(group, Check); }},
  };
  // Runs rRun on a disk without links, stopped right after its call rStopAfter (0: never); the
  // files it makes, each with the number of its call.
  const auto madeBy = [&](const Run& rRun, int rStopAfter) {
    rRun.arrange();
    std::vector<std::pair<int, std::string>> made;
    int calls = 0;
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      if (LooksOrReads(rCall)) return 0;
      if (calls++ == rStopAfter && rStopAfter > 0) throw Stopped{};
      if (rCall == DiskCall::kCreate) made.emplace_back(calls, rPath);
      if (rCall == DiskCall::kLink) return EPERM;
      return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
    });
    try {
      rRun.run();
    } catch (const Stopped&) {
    }
    SetDiskCallHook(previous);
    return made;
  };
  std::set<std::string> versionNames = {GroupJournalPath(group[0].path)};
  for (const GroupFile& file : group) versionNames.insert({file.path, NewFilePath(file.path), OldFilePath(file.path)});
  // Each temporary, and the folder right after it was made.
  std::vector<std::pair<std::string, std::string>> found;  // the run and the temporary
  for (const Run& run : runs) {
    const std::vector<std::pair<int, std::string>> made = madeBy(run, 0);
    for (const auto& entry : fs::directory_iterator(dir.Path())) versionNames.insert(entry.path().string());
    for (const auto& [call, path] : made) {
      if (versionNames.count(path)) continue;
      SCOPED_TRACE(std::string(run.name) + " stopped after it made " + path);
      found.emplace_back(run.name, path);
      // (The same file of a run in another minute: a kept version's name carries the minute.)
      const std::string temporary = madeBy(run, call).back().second;
      ASSERT_TRUE(fs::is_regular_file(temporary));
      ASSERT_EQ(fs::file_size(temporary), 0u);
      group::Looker looker(group);
      const group::Look look = looker.Take();
      EXPECT_TRUE(std::any_of(look.temporaries.begin(), look.temporaries.end(),
                              [&](const group::Seen& s) { return s.path == temporary && s.IsFile(); }))
          << "not looked at as a temporary";
      const group::Plan plan = group::MakePlan(look, Check, {});
      const auto goes = std::find_if(plan.moves.begin(), plan.moves.end(), [&](const group::Move& m) {
        return m.kind == group::Move::kRemove && m.from == temporary;
      });
      ASSERT_NE(goes, plan.moves.end()) << "the empty temporary stays";
      for (auto before = plan.moves.begin(); before != goes; ++before)
        EXPECT_TRUE(before->kind == group::Move::kRemove &&
                    std::any_of(look.temporaries.begin(), look.temporaries.end(),
                                [&](const group::Seen& s) { return s.path == before->from; }))
            << "a move before the temporary goes: " << before->from;
    }
  }
  // The save's journal, its set-aside files' copies, and the kept version's copies.
  EXPECT_GE(found.size(), 5u);
  // Left by an earlier version, which copied a set-aside file under its new name.
  clear(), write(kOld);
  const std::string earlier = NewFilePath(OldFilePath(group[0].path));
  test::WriteBytes(earlier, {});
  group::Looker looker(group);
  const group::Plan plan = group::MakePlan(looker.Take(), Check, {});
  ASSERT_FALSE(plan.moves.empty()) << "the copy an earlier version made is not looked at";
  EXPECT_EQ(plan.moves[0].kind, group::Move::kRemove);
  EXPECT_EQ(plan.moves[0].from, earlier);
}

// A read that comes back with fewer bytes than the file held when it was looked at (another
// program cut it short meanwhile) never counts as the file's content: the name is unknown, and
// the recovery moves nothing. Each regular file of a stopped save's folder is cut short at its
// first read in turn.
TEST(GroupLook, AShortReadLeavesTheNameUnknownAndNothingMoves) {
  const std::map<std::string, Bytes> folder = {
      {"radio.dat", Content(0, kOld)},          {"radio.fre", Content(1, kOld)},
      {"radio.dat.save-new", Content(0, kNew)}, {"radio.fre.save-new", Content(1, kNew)},
      {"radio.dat.save-old", Content(0, kOld)}, {"radio.fre.save-old", Content(1, kOld)}};
  std::vector<std::string> names = {"radio.dat.save-journal"};
  for (const auto& [name, bytes] : folder) names.push_back(name);
  for (const std::string& cut : names) {
    SCOPED_TRACE(cut + " cut short at its read");
    test::TempDir dir;
    const std::vector<GroupFile> group = {{dir.File(kNames[0]), 64}, {dir.File(kNames[1]), 64}};
    for (const auto& [name, bytes] : folder) test::WriteBytes(dir.File(name), bytes);
    WriteJournal(dir);
    const std::string path = dir.File(cut);
    bool done = false;
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      if (rCall == DiskCall::kRead && rPath == path && !done) {
        done = true;
        EXPECT_EQ(::truncate(path.c_str(), off_t(fs::file_size(path) / 2)), 0);
      }
      return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
    });
    const GroupRecovery recovery = FinishGroupWrite(group, Check);
    SetDiskCallHook(previous);
    ASSERT_TRUE(done);
    EXPECT_EQ(recovery.unknown, std::vector<std::string>{path + ": Input/output error"});
    std::set<std::string> standing;
    for (const auto& entry : fs::directory_iterator(dir.Path())) standing.insert(entry.path().filename().string());
    EXPECT_EQ(standing, std::set<std::string>(names.begin(), names.end())) << "a name was moved";
  }
}

}  // namespace
}  // namespace tq
