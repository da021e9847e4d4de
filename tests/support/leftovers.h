#pragma once
// What a stopped write, another program or a second fault may leave at a name a write needs,
// made there by a test, and found again afterwards at its own name or at the kept name that a
// message gives.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace tq::test {

enum class Leftover {
  kNothing,
  kEmptyFile,
  kStartOfThisWrite,  // the first half of the bytes the write writes
  kOtherContent,      // a whole settings text of other content, with CR LF line ends
  kLongerContent,     // the bytes the write writes and one more
  kLinkToFile,        // a symbolic link to a file beside it that holds a start of this write
  kDanglingLink,
  kFolder,            // with a file in it
  kFifo,
};

struct LeftoverKind {
  const char* name;
  Leftover kind;
};
inline constexpr LeftoverKind kLeftovers[] = {
    {"nothing", Leftover::kNothing},
    {"an empty file", Leftover::kEmptyFile},
    {"a start of this write", Leftover::kStartOfThisWrite},
    {"a file of other content", Leftover::kOtherContent},
    {"a file longer than this write", Leftover::kLongerContent},
    {"a link to a file", Leftover::kLinkToFile},
    {"a dangling link", Leftover::kDanglingLink},
    {"a folder with a file in it", Leftover::kFolder},
    {"a FIFO", Leftover::kFifo},
};

// The program may remove only what it can prove its own: nothing else is ever gone.
inline bool ProvablyOwn(Leftover rKind) {
  return rKind == Leftover::kEmptyFile || rKind == Leftover::kStartOfThisWrite;
}

inline std::vector<uint8_t> OtherSettingsText() {
  const std::string text = "[language]\r\nIsFirstRun=0\r\nSkin=1\r\ncomPort=5\r\nHandshaking=0\r\n";
  return {text.begin(), text.end()};
}

inline std::vector<uint8_t> StartOf(const std::vector<uint8_t>& rBytes) {
  return {rBytes.begin(), rBytes.begin() + long(rBytes.size() / 2)};
}

// Where a link of kLinkToFile at rPath points, and what stands in the folder of kFolder.
inline std::string LinkTargetOf(const std::string& rPath) { return rPath + ".target"; }
inline const std::vector<uint8_t> kInFolder = {7, 8, 9};

// Makes rKind at rPath, for a write of rNewBytes.
inline void MakeLeftover(Leftover rKind, const std::string& rPath, const std::vector<uint8_t>& rNewBytes) {
  namespace fs = std::filesystem;
  switch (rKind) {
    case Leftover::kNothing: return;
    case Leftover::kEmptyFile: WriteBytes(rPath, {}); return;
    case Leftover::kStartOfThisWrite: WriteBytes(rPath, StartOf(rNewBytes)); return;
    case Leftover::kOtherContent: WriteBytes(rPath, OtherSettingsText()); return;
    case Leftover::kLongerContent: {
      std::vector<uint8_t> longer = rNewBytes;
      longer.push_back('x');
      WriteBytes(rPath, longer);
      return;
    }
    case Leftover::kLinkToFile:
      WriteBytes(LinkTargetOf(rPath), StartOf(rNewBytes));
      fs::create_symlink(LinkTargetOf(rPath), rPath);
      return;
    case Leftover::kDanglingLink: fs::create_symlink(rPath + ".nowhere", rPath); return;
    case Leftover::kFolder:
      fs::create_directory(rPath);
      WriteBytes(rPath + "/inside", kInFolder);
      return;
    case Leftover::kFifo: ::mkfifo(rPath.c_str(), 0600); return;
  }
}

// Whether what stands at rAt is the rKind that MakeLeftover made at rMadeAt, of its kind and
// with its content (a link's target untouched too).
inline bool IsLeftover(Leftover rKind, const std::string& rAt, const std::string& rMadeAt,
                       const std::vector<uint8_t>& rNewBytes) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(rAt, error);
  std::vector<uint8_t> longer = rNewBytes;
  switch (rKind) {
    case Leftover::kNothing: return !fs::exists(status);
    case Leftover::kEmptyFile: return fs::is_regular_file(status) && ReadBytes(rAt).empty();
    case Leftover::kStartOfThisWrite: return fs::is_regular_file(status) && ReadBytes(rAt) == StartOf(rNewBytes);
    case Leftover::kOtherContent: return fs::is_regular_file(status) && ReadBytes(rAt) == OtherSettingsText();
    case Leftover::kLongerContent:
      longer.push_back('x');
      return fs::is_regular_file(status) && ReadBytes(rAt) == longer;
    case Leftover::kLinkToFile:
      return fs::is_symlink(status) && fs::read_symlink(rAt, error) == LinkTargetOf(rMadeAt) &&
             ReadBytes(LinkTargetOf(rMadeAt)) == StartOf(rNewBytes);
    case Leftover::kDanglingLink: return fs::is_symlink(status) && fs::read_symlink(rAt, error) == rMadeAt + ".nowhere";
    case Leftover::kFolder: return fs::is_directory(status) && ReadBytes(rAt + "/inside") == kInFolder;
    case Leftover::kFifo: return fs::is_fifo(status);
  }
  return false;
}

// The kept path of what the message rMessage says was moved aside from rPath: a line of the
// message starts with rPath, and the next one is the kept name, beside it. Empty when rMessage
// says no such thing.
inline std::string KeptPathIn(const std::string& rMessage, const std::string& rPath) {
  const std::string ownName = std::filesystem::path(rPath).filename().string();
  for (size_t line = 0; line != std::string::npos;) {
    const size_t next = rMessage.find("\r\n", line);
    if (next == std::string::npos) break;
    const size_t after = rMessage.find("\r\n", next + 2);
    const std::string name = rMessage.substr(next + 2, after == std::string::npos ? after : after - next - 2);
    if (rMessage.compare(line, rPath.size(), rPath) == 0 && name.rfind(ownName + " (kept ", 0) == 0 &&
        name.back() == ')')
      return std::filesystem::path(rPath).parent_path().string() + "/" + name;
    line = next + 2;
  }
  return "";
}

}  // namespace tq::test
