#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "platform/settings_write.h"
#include "platform/text_case.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// The reader as it was before files were kept in memory: every lookup opens the file and
// walks its lines. The new reader must give the same answer for every key of every file.
namespace reference {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::vector<std::string> ReadLines(const std::string& rPath) {
  std::vector<std::string> lines;
  std::ifstream in(rPath, std::ios::binary);
  if (!in) return lines;
  std::string line;
  bool first = true;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    first = false;
    lines.push_back(line);
  }
  return lines;
}

bool SectionOf(const std::string& rLine, std::string& rName) {
  std::string t = Trim(rLine);
  if (t.size() < 2 || t.front() != '[') return false;
  size_t close = t.find(']');
  if (close == std::string::npos) return false;
  rName = Trim(t.substr(1, close - 1));
  return true;
}

bool KeyOf(const std::string& rLine, std::string& rKey, std::string& rValue) {
  std::string t = Trim(rLine);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  rKey = Trim(t.substr(0, eq));
  rValue = Trim(t.substr(eq + 1));
  return true;
}

std::string Get(const std::string& rSection, const std::string& rKey, const std::string& rDefault,
                const std::string& rPath) {
  bool inSection = false;
  for (const std::string& line : ReadLines(rPath)) {
    std::string name, key, value;
    if (SectionOf(line, name)) {
      inSection = SameTextAnyCase(name, rSection);
    } else if (inSection && KeyOf(line, key, value) && SameTextAnyCase(key, rKey)) {
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
      return value;
    }
  }
  return rDefault;
}

// Every (section, key) pair named in the file, in the order of its lines.
std::vector<std::pair<std::string, std::string>> KeysOf(const std::string& rPath) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::string section;
  for (const std::string& line : ReadLines(rPath)) {
    std::string name, key, value;
    if (SectionOf(line, name)) section = name;
    else if (KeyOf(line, key, value)) keys.emplace_back(section, key);
  }
  return keys;
}

}  // namespace reference

// Makes the file's modification time rAgo in the past, so the reader may keep it in memory.
void SetAge(const std::string& rPath, std::chrono::seconds rAgo) {
  fs::last_write_time(rPath, fs::file_time_type::clock::now() - rAgo);
}

std::string Text(const std::string& rPath) {
  std::vector<uint8_t> bytes = test::ReadBytes(rPath);
  return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& rPath, const std::string& rText) {
  test::WriteBytes(rPath, std::vector<uint8_t>(rText.begin(), rText.end()));
}

TEST(IniProfile, ReadsValuesWithDefaults) {
  test::TempDir dir;
  const std::string path = dir.File("mysetup.ini");
  WriteText(path,
            "\xEF\xBB\xBF[language]\r\n"
            "IsFirstRun=1\r\n"
            "  comPort =  3  \r\n"
            "; comPort=9\r\n"
            "Skin=\"blue sky\"\r\n"
            "Empty=\r\n"
            "[OTHER]\r\n"
            "101=OK\n"
            "1503=中文 text\n");
  struct Case { const char *section, *key, *expected; };
  const Case cases[] = {
      {"language", "IsFirstRun", "1"},   // after a UTF-8 mark
      {"LANGUAGE", "COMPORT", "3"},      // sections and keys without regard to case
      {"language", "Skin", "blue sky"},  // quotes removed
      {"language", "Empty", ""},         // present but empty: not the default
      {"other", "101", "OK"},
      {"OTHER", "1503", "中文 text"},     // UTF-8 text as it stands
      {"language", "101", "dflt"},       // key of another section
      {"language", "Handshaking", "dflt"},
      {"missing", "comPort", "dflt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", path), c.expected)
        << c.section << "/" << c.key;
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "dflt", dir.File("none.ini")), "dflt");
}

TEST(IniProfile, WriteCreatesFileAndSectionAndKeepsOtherLines) {
  test::TempDir dir;
  const std::string path = dir.File("new.ini");
  ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "2", path));
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", path), "2");

  WriteText(path,
            "; settings\r\n"
            "[Language]\r\n"
            "IsFirstRun=1\r\n"
            "ComPort=1\r\n"
            "\r\n"
            "[Other]\r\n"
            "x=y\r\n");
  ASSERT_TRUE(WritePrivateProfileString("language", "comport", "4", path));      // replaced in place
  ASSERT_TRUE(WritePrivateProfileString("LANGUAGE", "StopBit", "1", path));      // added to its section
  ASSERT_TRUE(WritePrivateProfileString("Setting", "Name", "中文", path));        // new section
  EXPECT_EQ(Text(path),
            "; settings\r\n"
            "[Language]\r\n"
            "IsFirstRun=1\r\n"
            "ComPort=4\r\n"
            "StopBit=1\r\n"
            "\r\n"
            "[Other]\r\n"
            "x=y\r\n"
            "\r\n"
            "[Setting]\r\n"
            "Name=中文\r\n");
  EXPECT_EQ(GetPrivateProfileString("setting", "name", "", path), "中文");
  EXPECT_EQ(GetPrivateProfileString("other", "x", "", path), "y");
}

TEST(IniProfile, FailedWriteReportsAndKeepsTheFile) {
  test::TempDir dir;
  const std::string path = dir.File("mysetup.ini");
  WriteText(path, "[language]\r\ncomPort=1\r\n");
  std::vector<std::string> told;
  const SettingsWriteFailedHook teller = SetSettingsWriteFailedHook(
      [&](const std::string&, const std::string& rWhy) { told.push_back(rWhy); });
  SetWriteFaultHook([](const std::string&) { return true; });
  const bool written = WritePrivateProfileString("language", "comPort", "7", path);
  SetWriteFaultHook(nullptr);
  EXPECT_FALSE(written);
  EXPECT_EQ(Text(path), "[language]\r\ncomPort=1\r\n");
  EXPECT_FALSE(WritePrivateProfileString("language", "comPort", "7", dir.File("no/such/dir.ini")));
  SetSettingsWriteFailedHook(teller);
  // The folder that is not there is named: the new file could not be made in it.
  EXPECT_EQ(told, (std::vector<std::string>{path + ": Input/output error",
                                            dir.File("no/such") + ": No such file or directory"}));
}

// Odd files: the value each lookup gave before files were kept in memory ("dflt" is the
// default), checked against both the recorded value and the old reader, on the first lookup
// (file read) and a second one (from memory).
TEST(IniProfile, OddFilesReadAsBefore) {
  using namespace std::string_literals;
  struct Case { std::string text, section, key, expected; };
  const Case cases[] = {
      {"[a]\nk=1\n", "b", "k", "dflt"},                          // missing section
      {"[a]\nk=1\n", "a", "x", "dflt"},                          // missing key
      {"", "a", "k", "dflt"},                                    // empty file
      {"  [ a ]  \n  k  =  v w  \n", "a", "k", "v w"},           // blanks around everything
      {"[a]\n\tk\t=\tv\t\n", "a", "k", "v"},                     // tabs
      {"[a]\nmy key = v\n", "a", "my key", "v"},                 // blank inside a key
      {"[a]\n;k=1\nk=2\n", "a", "k", "2"},                       // comment
      {"[a]\n   #k=1\n", "a", "k", "dflt"},                      // indented comment
      {"[a]\nk=1 ; note\n", "a", "k", "1 ; note"},               // no comments after a value
      {"[a] ; note\nk=v\n", "a", "k", "v"},                      // text after a header
      {"[a]]\nk=v\n", "a", "k", "v"},
      {"[a]\nk=1\nk=2\n", "a", "k", "1"},                        // duplicate key: the first
      {"[a]\nk=\nk=2\n", "a", "k", ""},                          // the first, though empty
      {"[a]\nx=1\n[b]\nk=b\n[A]\nk=2\nx=9\n", "a", "k", "2"},    // duplicate section: both count
      {"[a]\nx=1\n[b]\nk=b\n[A]\nk=2\nx=9\n", "a", "x", "1"},    // ... the first key wins
      {"[a]\nx=1\n[b]\nk=b\n[A]\nk=2\nx=9\n", "B", "K", "b"},
      {"[a]\nq=\"v w\"\n", "a", "q", "v w"},                      // quotes
      {"[a]\nq=\"\"\n", "a", "q", ""},
      {"[a]\nq=\"\n", "a", "q", "\""},
      {"[a]\nq=\"v\n", "a", "q", "\"v"},
      {"[a]\nq='v'\n", "a", "q", "'v'"},
      {"[a]\nq=\"a\"b\"\n", "a", "q", "a\"b"},
      {"[a]\nq= \" v \" \n", "a", "q", " v "},
      {"[SeCtIoN]\nKeY=v\n", "section", "KEY", "v"},             // case
      {"[a]\r\nk=v\r\n", "a", "k", "v"},                         // CRLF
      {"[a]\r\nk=v\r\r\n", "a", "k", "v"},
      {"[a]\rk=v\r", "a", "k", "dflt"},                          // CR alone ends no line
      {"\xEF\xBB\xBF[a]\nk=v\n", "a", "k", "v"},                  // UTF-8 mark
      {"\n\xEF\xBB\xBF[a]\nk=v\n", "a", "k", "dflt"},             // mark not at the start
      {"[a]\nk=\n", "a", "k", ""},                               // empty value
      {"[a]\nk=\n", "a", "K", ""},
      {"[a]\n=v\n", "a", "", "v"},                               // empty key
      {"[a]\nk=a=b\n", "a", "k", "a=b"},                         // "=" in the value
      {"[a]\njunk\nk=v\n", "a", "junk", "dflt"},                 // line without "="
      {"[a]\njunk\nk=v\n", "a", "k", "v"},
      {"[a]\n[b\nk=v\n", "a", "k", "v"},                         // unclosed header: no header
      {"[a]\n[b=c\n", "a", "[b", "c"},                           // ... but a key when it has "="
      {"k=v\n[a]\n", "", "k", "dflt"},                           // key before any section
      {"k=v\n[a]\n", "a", "k", "dflt"},
      {"[]\nk=v\n", "", "k", "v"},                               // empty section name
      {"[a]\nk=v", "a", "k", "v"},                               // no newline at the end
      {"[a]\nk=v\0w\n"s, "a", "k", "v\0w"s},                     // a zero byte stays
      {"[OTHER]\n1503=中文 text\n", "other", "1503", "中文 text"},
  };
  test::TempDir dir;
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = dir.File("odd" + std::to_string(n++) + ".ini");
    WriteText(path, c.text);
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", path), c.expected)
          << "file " << n - 1 << " [" << c.section << "] " << c.key << " pass " << pass;
    }
    EXPECT_EQ(reference::Get(c.section, c.key, "dflt", path), c.expected) << "file " << n - 1;
  }
  EXPECT_EQ(GetPrivateProfileString("a", "k", "dflt", dir.File("none.ini")), "dflt");
}

// Writes into odd files give the file text the old reader and writer gave, and read back.
TEST(IniProfile, WritesIntoOddFilesKeepTheirLines) {
  struct Case { std::string text, section, key, value, expected; };
  const Case cases[] = {
      {"[a]\nk=1\nk=2\n", "A", "K", "9", "[a]\r\nk=9\r\nk=2\r\n"},           // the first one
      {"[a]\nx=1\n\n[b]\ny=2\n", "a", "z", "3", "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n"},
      {"\xEF\xBB\xBF; c\r\n[a]\r\n", "b", "k", "v", "; c\r\n[a]\r\n\r\n[b]\r\nk=v\r\n"},
      {"k=v\n", "a", "k", "w", "k=v\r\n\r\n[a]\r\nk=w\r\n"},                   // key before a header
      {"[a]\n;k=1\n", "a", "k", "2", "[a]\r\n;k=1\r\nk=2\r\n"},
  };
  test::TempDir dir;
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = dir.File("w" + std::to_string(n++) + ".ini");
    WriteText(path, c.text);
    EXPECT_EQ(GetPrivateProfileString(c.section, "none", "dflt", path), "dflt");  // now in memory
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, path));
    EXPECT_EQ(Text(path), c.expected) << "file " << n - 1;
    EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "dflt", path), c.value) << "file " << n - 1;
  }
}

// Every key of both language files reads the same through the reader as through the old one,
// and the file is opened once for all of them.
TEST(IniProfile, LanguageFilesReadAsBeforeAndOpenOnce) {
  test::TempProgramFolder folder;
  for (const char* name : {"\\language\\english.ini", "\\language\\chinese.ini"}) {
    const std::string path = ProgramFile(name);
    SetAge(path, std::chrono::hours(1));
    ForgetParsedIniFiles();
    const size_t opens = IniFileOpenCount(path);
    const auto keys = reference::KeysOf(path);
    ASSERT_GT(keys.size(), 400u) << name;
    for (const auto& [section, key] : keys)
      ASSERT_EQ(GetPrivateProfileString(section, key, "\x01", path),
                reference::Get(section, key, "\x01", path))
          << name << " [" << section << "] " << key;
    EXPECT_EQ(IniFileOpenCount(path) - opens, 1u) << name;
  }
}

// A file changed on disk between two reads gives its new values: same size, in place, with a
// new modification time; with the modification time put back as it was; replaced by another.
TEST(IniProfile, FileChangedOnDiskIsReadAgain) {
  test::TempDir dir;
  const std::string path = dir.File("setup.ini");
  WriteText(path, "[s]\nk=aaa\n");
  SetAge(path, std::chrono::hours(2));
  const fs::file_time_type first = fs::last_write_time(path);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "aaa");
  const size_t opens = IniFileOpenCount(path);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "aaa");
  EXPECT_EQ(IniFileOpenCount(path), opens) << "unchanged file read from memory";

  {  // same size, same inode, a newer time
    std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out << "[s]\nk=bbb\n";
  }
  SetAge(path, std::chrono::hours(1));
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "bbb");

  {  // same size, same inode, the modification time put back to the first read's
    std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out << "[s]\nk=ccc\n";
  }
  fs::last_write_time(path, first);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "ccc");

  // Replaced by another file of the same size and time.
  const std::string other = dir.File("other.ini");
  WriteText(other, "[s]\nk=ddd\n");
  fs::last_write_time(other, first);
  fs::rename(other, path);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "ddd");

  // Just written, in place, keeping size and time: a change within the file system's clock
  // tick; read anew while the file is that recent.
  WriteText(path, "[s]\nk=eee\n");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "eee");
  {
    std::ofstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out << "[s]\nk=fff\n";
  }
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "fff");

  fs::remove(path);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "gone", path), "gone");
}

// A write through the program is seen by the next read without the file being parsed from
// scratch being needed, and a later change by someone else is seen too.
TEST(IniProfile, WriteUpdatesMemoryAndLaterChangesAreSeen) {
  test::TempDir dir;
  const std::string path = dir.File("setup.ini");
  WriteText(path, "[s]\nk=1\n");
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "1");
  ASSERT_TRUE(WritePrivateProfileString("s", "k", "2", path));
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "2");
  WriteText(path, "[s]\r\nk=3\r\n");  // same size as the program's text
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", path), "3");
}

// Writing the value a key has already leaves the file alone (no write, its time kept), in the
// program's own form or another (LF line ends): the write would change no setting.
TEST(IniProfile, WriteOfAnUnchangedValueLeavesTheFileAlone) {
  test::TempDir dir;
  const std::string path = dir.File("setup.ini");
  WriteText(path, "[language]\r\ncomPort=3\r\n");
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(path, old);
  ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "3", path));
  EXPECT_EQ(fs::last_write_time(path), old);
  ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "4", path));
  EXPECT_NE(fs::last_write_time(path), old);
  EXPECT_EQ(Text(path), "[language]\r\ncomPort=4\r\n");

  WriteText(path, "[language]\ncomPort=4\n");
  fs::last_write_time(path, old);
  ASSERT_TRUE(WritePrivateProfileString("language", "comPort", "4", path));
  EXPECT_EQ(fs::last_write_time(path), old);
  EXPECT_EQ(Text(path), "[language]\ncomPort=4\n");
}

// A FIFO, a folder or an over-large file at the path reads as a missing file and is never
// written over; no read waits on a FIFO (a read that hangs fails the test).
TEST(IniProfile, NonRegularOrHugeFileReadsAsMissing) {
  test::TempDir dir;
  const std::string fifo = dir.File("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto read = std::async(std::launch::async, [&] {
    return GetPrivateProfileString("s", "k", "dflt", fifo) + "|" +
           (WritePrivateProfileString("s", "k", "v", fifo) ? "written" : "refused");
  });
  if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the read waits on a FIFO";
    // Let each blocked open go on, so the test ends.
    while (read.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  EXPECT_EQ(read.get(), "dflt|refused");
  EXPECT_TRUE(fs::is_fifo(fifo));

  const std::string folder = dir.File("folder.ini");
  fs::create_directory(folder);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", folder), "dflt");
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", folder));
  EXPECT_TRUE(fs::is_directory(folder));

  const std::string huge = dir.File("huge.ini");
  std::string text = "[s]\r\nk=v\r\n";
  EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", (WriteText(huge, text), huge)), "v");
  text += std::string(kMaxIniFileBytes, ';');
  WriteText(huge, text);
  EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", huge), "dflt");
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "w", huge));
  EXPECT_EQ(fs::file_size(huge), text.size());
}

// Why a file cannot be read as a settings file names the file and says why in the file layer's
// words, without waiting on a FIFO; a file that reads, empty or not, has no problem.
TEST(IniProfile, ProblemNamesTheFileAndTheReason) {
  test::TempDir dir;
  const std::string regular = dir.File("regular.ini");
  const std::string empty = dir.File("empty.ini");
  const std::string folder = dir.File("folder.ini");
  const std::string fifo = dir.File("fifo.ini");
  const std::string loop = dir.File("loop.ini");
  const std::string huge = dir.File("huge.ini");
  WriteText(regular, "[s]\nk=v\n");
  WriteText(empty, "");
  fs::create_directory(folder);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("loop.ini", loop);
  WriteText(huge, "[s]\nk=v\n");
  fs::resize_file(huge, kMaxIniFileBytes + 1);
  const std::pair<std::string, std::string> cases[] = {
      {regular, ""},
      {empty, ""},
      {dir.File("missing.ini"), dir.File("missing.ini") + ": No such file or directory"},
      {folder, folder + ": Is a directory"},
      {fifo, fifo + ": not a regular file"},
      {loop, loop + ": Too many levels of symbolic links"},
      {huge, huge + ": " + kTooLargeReason},
  };
  for (const auto& [path, problem] : cases) EXPECT_EQ(IniFileProblem(path), problem);
}

}  // namespace
}  // namespace tq
