#pragma once
// Looks at a group built in memory, as the looker would see a folder holding them, for tests of
// the plan that walk many states and every move of each without a disk: each name holds nothing,
// a regular file of given bytes (an inode of its own, unless it shares one), a symbolic link to
// another name, or cannot be looked at. The journal records the group's old and new contents.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/group_journal.h"
#include "platform/group_look.h"
#include "platform/group_write.h"
#include "platform/kept_versions.h"

namespace tq::test {

using Bytes = std::vector<uint8_t>;

class MemoryLook {
 public:
  // A group of the files rNames in the folder rFolder (which need not exist: nothing is read).
  MemoryLook(const std::string& rFolder, const std::vector<std::string>& rNames) {
    for (const std::string& name : rNames) mOwn.push_back(rFolder + "/" + name);
    for (const std::string& path : mOwn) {
      mLook.own.push_back({group::Seen::kNothing, path});
      mLook.made.push_back({group::Seen::kNothing, NewFilePath(path)});
      mLook.aside.push_back({group::Seen::kNothing, OldFilePath(path)});
    }
    mLook.journal = {group::Seen::kNothing, GroupJournalPath(mOwn[0])};
  }

  const std::vector<std::string>& Own() const { return mOwn; }

  // rBytes at rSeen's name, a file of its own (or of the inode rSharesWith holds).
  void Put(group::Seen& rSeen, const Bytes& rBytes, const group::Seen* rSharesWith = nullptr) {
    rSeen.kind = group::Seen::kFile;
    rSeen.size = rBytes.size();
    rSeen.bytes = std::make_shared<const Bytes>(rBytes);
    rSeen.sum = {rBytes.size(), journal::SumOf(rBytes).crc};
    rSeen.id = rSharesWith ? rSharesWith->id : group::FileId{1, ++mInodes, rBytes.size(), 0, 0};
  }
  // A symbolic link at rSeen's name (an own name) leading to the name of rTarget, read through to
  // the file there as the looker reads an own name's link.
  void LinkTo(group::Seen& rSeen, const group::Seen& rTarget) {
    rSeen = {group::Seen::kOther, rSeen.path};
    rSeen.link = true;
    rSeen.leadsTo = rTarget.path;
    rSeen.leadsNowhere = !rTarget.IsFile();
    rSeen.size = rTarget.size;
    rSeen.id = rTarget.id;
    rSeen.bytes = rTarget.bytes;
    rSeen.sum = rTarget.sum;
  }
  // A temporary file at rPath holding rBytes, as the looker lists one it found.
  group::Seen& Temporary(const std::string& rPath, const Bytes& rBytes) {
    mLook.temporaries.push_back({group::Seen::kNothing, rPath});
    Put(mLook.temporaries.back(), rBytes);
    return mLook.temporaries.back();
  }
  void Unknown(group::Seen& rSeen) {
    rSeen.kind = group::Seen::kUnknown;
    rSeen.why = rSeen.path + ": Input/output error";
  }
  group::Seen& OwnName(size_t i) { return mLook.own[i]; }
  group::Seen& NewName(size_t i) { return mLook.made[i]; }
  group::Seen& AsideName(size_t i) { return mLook.aside[i]; }

  // A whole journal of a save of rNew over rOld (none: the group had no such file).
  void Journal(const std::vector<std::optional<Bytes>>& rOld, const std::vector<Bytes>& rNew) {
    std::vector<journal::Entry> entries;
    std::vector<std::string> names;
    for (size_t i = 0; i < mOwn.size(); ++i) {
      names.push_back(mOwn[i].substr(mOwn[i].rfind('/') + 1));
      entries.push_back({names.back(), true, rOld[i].has_value(), rOld[i] ? journal::SumOf(*rOld[i]) : journal::FileSum{},
                         journal::SumOf(rNew[i])});
    }
    const Bytes bytes = journal::Bytes(entries);
    Put(mLook.journal, bytes);
    mLook.journalIntact = journal::Parse(bytes, names, mLook.entries);
  }

  // A kept version with rFiles (none: no such file) under the mark rMark, after those put before.
  void Kept(const std::string& rMark, const std::vector<std::optional<Bytes>>& rFiles) {
    group::KeptSeen set{rMark, {}};
    for (size_t i = 0; i < mOwn.size(); ++i) {
      set.files.push_back({group::Seen::kNothing, kept::KeptPath(mOwn[i], mOwn[0], rMark)});
      if (rFiles[i]) Put(set.files.back(), *rFiles[i]);
    }
    mLook.kept.push_back(std::move(set));
  }

  const group::Look& Look() const { return mLook; }

 private:
  std::vector<std::string> mOwn;
  group::Look mLook;
  uint64_t mInodes = 0;
};

}  // namespace tq::test
