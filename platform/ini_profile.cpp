#include "platform/ini_profile.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <ctime>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/settings_write.h"

namespace tq {
namespace {

// A file modified less than this before it was read may change again unseen within the
// same tick of its file system's clock (one second on some, two on FAT); until it is this
// old, each lookup reads it again.
constexpr int64_t kUnsettledNs = 2'000'000'000;

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

// Letters in one case, so that names equal without regard to case have one form.
std::string Folded(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The lines of a file's text: split at "\n", a "\r" before it removed, a UTF-8 mark at the
// start removed; text after the last "\n" is a line, the empty rest after it is not.
std::vector<std::string> SplitLines(const std::string& rText) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < rText.size()) {
    size_t end = rText.find('\n', start);
    if (end == std::string::npos) end = rText.size();
    std::string line = rText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lines.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);  // UTF-8 mark
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Section name of a "[name]" line, or false when the line is no section header.
bool SectionOf(const std::string& rLine, std::string& rName) {
  std::string t = Trim(rLine);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  rName = Trim(t.substr(1, close - 1));
  return true;
}

// Key of a "key=value" line, or false for comments and other lines.
bool KeyOf(const std::string& rLine, std::string& rKey, std::string& rValue) {
  std::string t = Trim(rLine);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  rKey = Trim(t.substr(0, eq));
  rValue = Trim(t.substr(eq + 1));
  return true;
}

int64_t Nanoseconds(const timespec& rTime) {
  return int64_t(rTime.tv_sec) * 1'000'000'000 + rTime.tv_nsec;
}

// What tells one state of a file from another without reading it.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t modified = 0;
  int64_t changed = 0;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& rStat) {
  return {rStat.st_dev, rStat.st_ino, rStat.st_size, Nanoseconds(rStat.st_mtim),
          Nanoseconds(rStat.st_ctim)};
}

// Per section, the first value of each key (both names folded).
IniValues ValuesOf(const std::vector<std::string>& rLines) {
  IniValues values;
  std::unordered_map<std::string, std::string>* section = nullptr;  // none before a header
  for (const std::string& line : rLines) {
    std::string name, key, value;
    if (SectionOf(line, name)) section = &values[Folded(name)];
    else if (section && KeyOf(line, key, value)) section->emplace(Folded(key), value);  // first wins
  }
  return values;
}

// A file as parsed: its lines (for writes) and its values.
struct ParsedFile {
  FileIdentity identity;
  bool unsettled = false;  // modified shortly before it was read: read again next time
  std::string text;        // the file's bytes
  std::vector<std::string> lines;
  IniValues values;
};

std::shared_ptr<ParsedFile> Parse(std::string rText) {
  auto parsed = std::make_shared<ParsedFile>();
  parsed->lines = SplitLines(rText);
  parsed->text = std::move(rText);
  parsed->values = ValuesOf(parsed->lines);
  return parsed;
}

enum class FileState { kParsed, kMissing, kRefused };

// The reasons of a refusal that are no system error, as the file layer words its own.
constexpr const char* kNotRegularReason = "not a regular file";

std::mutex gMutex;
std::unordered_map<std::string, std::shared_ptr<ParsedFile>> gParsed;
std::unordered_map<std::string, size_t> gOpens;

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

// Whether a file last modified at rModified, read from the moment rReadAt on, may still
// change without its times showing it.
bool Unsettled(int64_t rModified, int64_t rReadAt) { return rModified > rReadAt - kUnsettledNs; }

// Reads and parses the file that rStat describes, through the reader that takes regular files
// only and never waits on anything else. Should the file change between that look and the
// read, its identity differs from rStat's at the next look and it is read again.
std::shared_ptr<ParsedFile> ReadAndParse(const std::string& rPath, const struct stat& rStat,
                                         FileState& rState, std::string& rWhy) {
  const int64_t readAt = Now();
  ++gOpens[rPath];
  std::vector<uint8_t> bytes;
  if (!ReadFileStart(rPath, kMaxIniFileBytes + 1, bytes, rWhy) || bytes.size() > kMaxIniFileBytes) {
    if (rWhy.empty()) rWhy = rPath + ": " + kTooLargeReason;
    rState = FileState::kRefused;
    return nullptr;
  }
  auto parsed = Parse(std::string(bytes.begin(), bytes.end()));
  parsed->identity = IdentityOf(rStat);
  parsed->unsettled = Unsettled(parsed->identity.modified, readAt);
  rState = FileState::kParsed;
  return parsed;
}

// The file as it is now: from memory when its identity is unchanged, else read again.
// Null for a missing or refused file, with rWhy saying why ("<path>: <reason>"). Call with
// gMutex held.
std::shared_ptr<const ParsedFile> Current(const std::string& rPath, FileState& rState,
                                          std::string& rWhy) {
  struct stat st {};
  if (::stat(rPath.c_str(), &st) != 0) {
    gParsed.erase(rPath);
    rState = errno == ENOENT || errno == ENOTDIR ? FileState::kMissing : FileState::kRefused;
    rWhy = disk::Reason(rPath);
    return nullptr;
  }
  if (!S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > kMaxIniFileBytes) {
    gParsed.erase(rPath);
    rState = FileState::kRefused;
    rWhy = rPath + ": " + (S_ISDIR(st.st_mode)   ? disk::ErrorText(EISDIR)
                           : !S_ISREG(st.st_mode) ? std::string(kNotRegularReason)
                                                  : std::string(kTooLargeReason));
    return nullptr;
  }
  auto known = gParsed.find(rPath);
  if (known != gParsed.end() && !known->second->unsettled &&
      known->second->identity == IdentityOf(st)) {
    rState = FileState::kParsed;
    return known->second;
  }
  std::shared_ptr<ParsedFile> parsed = ReadAndParse(rPath, st, rState, rWhy);
  if (parsed) gParsed[rPath] = parsed;
  else gParsed.erase(rPath);
  return parsed;
}

}  // namespace

std::string GetPrivateProfileString(const std::string& rSection, const std::string& rKey,
                                    const std::string& rDefault, const std::string& rPath) {
  std::lock_guard<std::mutex> lock(gMutex);
  FileState state;
  std::string why;
  std::shared_ptr<const ParsedFile> parsed = Current(rPath, state, why);
  if (!parsed) return rDefault;  // missing or not a file we read
  return IniValue(parsed->values, rSection, rKey, rDefault);
}

IniValues ParseIniText(const std::string& rText) { return ValuesOf(SplitLines(rText)); }

std::string IniValue(const IniValues& rValues, const std::string& rSection, const std::string& rKey,
                     const std::string& rDefault) {
  auto section = rValues.find(Folded(rSection));
  if (section == rValues.end()) return rDefault;
  auto entry = section->second.find(Folded(rKey));
  if (entry == section->second.end()) return rDefault;
  std::string value = entry->second;
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return value;
}

namespace {
// Writes are made one at a time, so that no two of them read the same file and each write back
// only their own key. The file is written outside gMutex: what the write moves out of its way is
// told at once, and that message reads the language file. The same thread may write again while
// the message is shown.
std::recursive_mutex gWriteMutex;

// The text of a file of these lines with rKey in rSection set to rValue, every other line kept.
std::string TextWithKey(std::vector<std::string> lines, const std::string& rSection, const std::string& rKey,
                        const std::string& rValue) {
  bool inSection = false, sectionSeen = false;
  size_t insertAt = lines.size();
  bool written = false;
  for (size_t i = 0; i < lines.size() && !written; ++i) {
    std::string name, key, value;
    if (SectionOf(lines[i], name)) {
      if (inSection) break;  // end of our section: insert before the next one
      inSection = Folded(name) == Folded(rSection);
      if (inSection) {
        sectionSeen = true;
        insertAt = i + 1;
      }
    } else if (inSection) {
      if (KeyOf(lines[i], key, value) && Folded(key) == Folded(rKey)) {
        lines[i] = key + "=" + rValue;
        written = true;
      } else if (!Trim(lines[i]).empty()) {
        insertAt = i + 1;
      }
    }
  }
  if (!written) {
    if (!sectionSeen) {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
      lines.push_back("[" + rSection + "]");
      insertAt = lines.size();
    }
    lines.insert(lines.begin() + static_cast<long>(insertAt), rKey + "=" + rValue);
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Whether rKey of rSection reads as rValue in rValues, as GetPrivateProfileString reads it.
bool HoldsValue(const IniValues& rValues, const std::string& rSection, const std::string& rKey,
                const std::string& rValue) {
  auto section = rValues.find(Folded(rSection));
  return section != rValues.end() && section->second.count(Folded(rKey)) != 0 &&
         IniValue(rValues, rSection, rKey, "") == rValue;
}

// The write of WritePrivateProfileString, false with rWhy saying why. Call with gWriteMutex held.
bool WriteKey(const std::string& rSection, const std::string& rKey, const std::string& rValue,
              const std::string& rPath, std::string& rWhy) {
  std::string text;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    FileState state;
    std::shared_ptr<const ParsedFile> current = Current(rPath, state, rWhy);
    // Rewriting something we could not read would lose its content.
    if (state == FileState::kRefused) return false;
    // A file whose key reads as this value already is left alone, however its lines are
    // written (other line ends, blanks around the "=", quotes): the write would change no
    // setting, so it is not made, cannot fail and tells nothing. So is one that holds the
    // text the write makes. A file that cannot be read holds nothing: it is refused above, and
    // the refusal told.
    if (current && HoldsValue(current->values, rSection, rKey, rValue)) return true;
    text = TextWithKey(current ? current->lines : std::vector<std::string>(), rSection, rKey, rValue);
    if (current && current->text == text) return true;
  }
  const int64_t writeAt = Now();
  const bool written = WriteWholeFile(rPath, std::vector<uint8_t>(text.begin(), text.end()), rWhy);
  std::lock_guard<std::mutex> lock(gMutex);
  if (!written) {
    gParsed.erase(rPath);
    return false;
  }
  // The memory takes what was written; the new file's identity tells later reads whether
  // someone changed it since.
  struct stat st {};
  if (::stat(rPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    gParsed.erase(rPath);
    return true;
  }
  auto parsed = Parse(std::move(text));
  parsed->identity = IdentityOf(st);
  parsed->unsettled = Unsettled(parsed->identity.modified, writeAt);
  gParsed[rPath] = parsed;
  return true;
}
}  // namespace

bool WritePrivateProfileString(const std::string& rSection, const std::string& rKey,
                               const std::string& rValue, const std::string& rPath) {
  std::string why;
  std::lock_guard<std::recursive_mutex> lock(gWriteMutex);
  if (WriteKey(rSection, rKey, rValue, rPath, why)) return true;
  TellSettingsWriteFailed(rPath, why);
  return false;
}

std::string IniFileProblem(const std::string& rPath) {
  std::lock_guard<std::mutex> lock(gMutex);
  FileState state;
  std::string why;
  return Current(rPath, state, why) ? std::string() : why;
}

size_t IniFileOpenCount(const std::string& rPath) {
  std::lock_guard<std::mutex> lock(gMutex);
  auto count = gOpens.find(rPath);
  return count == gOpens.end() ? 0 : count->second;
}

void ForgetParsedIniFiles() {
  std::lock_guard<std::mutex> lock(gMutex);
  gParsed.clear();
}

}  // namespace tq
