#pragma once
// The ways a file of the program's own folder can be damaged, as a broken copy, a full disk or
// a bad download leaves it, made in place of a file; and a record of a folder's entries and
// bytes, to see that nothing in it changed.
#include <QString>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ini_profile.h"
#include "support/fifo_watch.h"
#include "support/link_loop.h"
#include "support/test_env.h"

namespace tq::test {

enum class Damage {
  kMissing,
  kEmpty,
  kFolder,
  kFifo,
  kLinkToNull,  // a link to /dev/null, made inside the test's own program folder
  kLinkToZero,  // a link to /dev/zero, the same
  kLinkLoop,
  kTooLarge,    // the file's own text, then a hole up to far beyond any settings file (sparse)
  kUtf16,       // the file's own text saved as UTF-16 with its byte order mark
  kUtf16NoMark, // the same, big-endian, without the mark
  kGarbled,     // bytes that hold no line of a settings file
  kLacksKeys,   // the file's own text without the lines of rDroppedKeys: the one damage a file serves with
};

inline const char* DamageName(Damage rDamage) {
  switch (rDamage) {
    case Damage::kMissing: return "missing";
    case Damage::kEmpty: return "empty";
    case Damage::kFolder: return "a folder";
    case Damage::kFifo: return "a FIFO";
    case Damage::kLinkToNull: return "a link to /dev/null";
    case Damage::kLinkToZero: return "a link to /dev/zero";
    case Damage::kLinkLoop: return "a link loop";
    case Damage::kTooLarge: return "too large";
    case Damage::kUtf16: return "saved as UTF-16";
    case Damage::kUtf16NoMark: return "saved as UTF-16 without a mark";
    case Damage::kGarbled: return "garbled";
    case Damage::kLacksKeys: return "lacking keys";
  }
  return "?";
}

// Every damage that keeps a language file from serving.
inline const std::vector<Damage>& RefusedDamages() {
  static const std::vector<Damage> all = {Damage::kMissing,  Damage::kEmpty,      Damage::kFolder,
                                          Damage::kFifo,     Damage::kLinkToNull, Damage::kLinkToZero,
                                          Damage::kLinkLoop, Damage::kTooLarge,   Damage::kUtf16,
                                          Damage::kUtf16NoMark, Damage::kGarbled};
  return all;
}

// Those and the file that lacks keys.
inline const std::vector<Damage>& AllDamages() {
  static const std::vector<Damage> all = [] {
    std::vector<Damage> damages = RefusedDamages();
    damages.push_back(Damage::kLacksKeys);
    return damages;
  }();
  return all;
}

// The key of section MSG whose words give the reason a damaged language file is named with
// (none for a file that serves).
inline const char* ReasonKeyOf(Damage rDamage) {
  switch (rDamage) {
    case Damage::kMissing: return "9220";
    case Damage::kFolder: return "9225";
    case Damage::kFifo:
    case Damage::kLinkToNull:
    case Damage::kLinkToZero: return "9213";
    case Damage::kLinkLoop: return "9226";
    case Damage::kEmpty: return "9240";
    case Damage::kTooLarge: return "9241";
    case Damage::kUtf16:
    case Damage::kUtf16NoMark: return "9263";
    case Damage::kGarbled: return "9264";
    case Damage::kLacksKeys: return "";
  }
  return "";
}

// Damages the regular file at rPath in the way rDamage names.
inline void DamageFile(const std::string& rPath, Damage rDamage, const std::vector<int>& rDroppedKeys = {}) {
  namespace fs = std::filesystem;
  const std::vector<uint8_t> own = ReadBytes(rPath);
  fs::remove(rPath);
  switch (rDamage) {
    case Damage::kMissing: break;
    case Damage::kEmpty: WriteBytes(rPath, {}); break;
    case Damage::kFolder: fs::create_directory(rPath); break;
    case Damage::kFifo: ASSERT_TRUE(MakeFifo(rPath)); break;
    case Damage::kLinkToNull: fs::create_symlink("/dev/null", rPath); break;
    case Damage::kLinkToZero: fs::create_symlink("/dev/zero", rPath); break;
    case Damage::kLinkLoop: ASSERT_TRUE(MakeLinkLoop(rPath)); break;
    case Damage::kTooLarge:
      WriteBytes(rPath, own);
      fs::resize_file(rPath, uintmax_t(kMaxIniFileBytes) * 256);
      break;
    case Damage::kUtf16:
    case Damage::kUtf16NoMark: {
      const bool mark = rDamage == Damage::kUtf16;
      std::vector<uint8_t> bytes;
      if (mark) bytes = {0xFF, 0xFE};
      const QString text = QString::fromUtf8(reinterpret_cast<const char*>(own.data()), qsizetype(own.size()));
      for (QChar c : text) {
        const uint8_t low = uint8_t(c.unicode() & 0xFF), high = uint8_t(c.unicode() >> 8);
        if (mark) bytes.insert(bytes.end(), {low, high});
        else bytes.insert(bytes.end(), {high, low});
      }
      WriteBytes(rPath, bytes);
      break;
    }
    case Damage::kGarbled: {
      std::vector<uint8_t> bytes(own.size());
      uint32_t state = 12345;
      for (uint8_t& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = uint8_t(1 + (state >> 16) % 255);  // no zero byte: not UTF-16
      }
      WriteBytes(rPath, bytes);
      break;
    }
    case Damage::kLacksKeys: {
      std::string kept;
      const std::string text(own.begin(), own.end());
      for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        bool dropped = false;
        for (int key : rDroppedKeys) dropped = dropped || line.rfind(std::to_string(key) + "=", 0) == 0;
        if (!dropped) kept += line;
        start = end;
      }
      WriteBytes(rPath, {kept.begin(), kept.end()});
      break;
    }
  }
}

// Every entry under rFolder, by its path: what it is (a link by its target, a FIFO, a folder)
// and, for a regular file, its size and, up to a megabyte, its bytes.
inline std::map<std::string, std::string> FolderState(const std::string& rFolder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> state;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(rFolder, error); it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const fs::path path = it->path();
    const fs::file_status status = fs::symlink_status(path, error);
    std::string& entry = state[path.string()];
    if (fs::is_symlink(status)) entry = "link to " + fs::read_symlink(path, error).string();
    else if (fs::is_fifo(status)) entry = "fifo";
    else if (fs::is_directory(status)) entry = "folder";
    else if (fs::is_regular_file(status)) {
      const uintmax_t size = fs::file_size(path, error);
      entry = "file of " + std::to_string(size) + " bytes: ";
      if (size <= (1u << 20)) {
        const std::vector<uint8_t> bytes = ReadBytes(path.string());
        entry.append(bytes.begin(), bytes.end());
      }
    } else entry = "other";
  }
  return state;
}

}  // namespace tq::test
