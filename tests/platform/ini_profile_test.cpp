#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "platform/settings_write.h"
#include "support/fifo_watch.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// A reader of the settings file format of its own, written from the format and not from the
// program's parser, so that a fault in the program's rules does not pass as the expected answer:
// - the text is lines, each ended by LF; a CR right before the LF is part of the line end, a CR
//   anywhere else ends no line; a UTF-8 mark may open the text;
// - blank characters (space, tab, CR, vertical tab, form feed) around a line, a section name, a
//   key or a value are no part of them;
// - a line whose first character is ';' or '#' is a comment;
// - a line that starts with '[' and holds a ']' opens the section named between the two (what
//   follows the ']' is no part of it);
// - any other line that holds '=' gives the key before its first '=' the text after it, in the
//   section opened last; a line before every section belongs to none and is never found;
// - a value that starts and ends with a double quote (two of them at least) loses both;
// - a section may be opened again; of the lines of one key in sections of one name, the first
//   counts;
// - section and key names match whatever the case of their ASCII letters.
namespace format {

struct Entry {
  std::string section, key, value;  // as written, blanks around them dropped
  bool inSection = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Unblanked(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// Every key line of rText, in order.
std::vector<Entry> Entries(std::string_view rText) {
  if (rText.substr(0, 3) == "\xEF\xBB\xBF") rText.remove_prefix(3);
  std::vector<Entry> entries;
  std::string section;
  bool inSection = false;
  while (!rText.empty()) {
    const size_t lf = rText.find('\n');
    std::string_view raw = rText.substr(0, lf);
    rText.remove_prefix(lf == std::string_view::npos ? rText.size() : lf + 1);
    const std::string line = Unblanked(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    const size_t close = line.find(']');
    if (line[0] == '[' && close != std::string::npos) {
      section = Unblanked(std::string_view(line).substr(1, close - 1));
      inSection = true;
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    entries.push_back({section, Unblanked(std::string_view(line).substr(0, equals)),
                       Unblanked(std::string_view(line).substr(equals + 1)), inSection});
  }
  return entries;
}

std::string Get(const std::vector<Entry>& rEntries, const std::string& rSection, const std::string& rKey,
                const std::string& rDefault) {
  for (const Entry& entry : rEntries) {
    if (!entry.inSection || !SameName(entry.section, rSection) || !SameName(entry.key, rKey)) continue;
    const std::string& value = entry.value;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
  }
  return rDefault;
}

std::vector<Entry> EntriesOfFile(const std::string& rPath) {
  const std::vector<uint8_t> bytes = test::ReadBytes(rPath);
  return Entries(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace format

// A name in the cases a caller may write it in: as written, its ASCII letters all small, all
// capital, and each letter's case turned.
std::vector<std::string> CaseVariants(const std::string& rName) {
  std::string lower = rName, upper = rName, turned = rName;
  for (size_t i = 0; i < rName.size(); ++i) {
    const char c = rName[i];
    const bool small = c >= 'a' && c <= 'z', capital = c >= 'A' && c <= 'Z';
    if (capital) lower[i] = char(c - 'A' + 'a');
    if (small) upper[i] = char(c - 'a' + 'A');
    if (small || capital) turned[i] = small ? upper[i] : lower[i];
  }
  return {rName, lower, upper, turned};
}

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

// Odd files: the value each lookup gives ("dflt" is the default), checked against both the
// recorded value and the format's own reader, on the first lookup (file read) and a second one
// (from memory).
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
    EXPECT_EQ(format::Get(format::EntriesOfFile(path), c.section, c.key, "dflt"), c.expected) << "file " << n - 1;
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
    EXPECT_EQ(format::Get(format::EntriesOfFile(path), c.section, c.key, "dflt"), c.value) << "file " << n - 1;
  }
}

// Every key of both language files reads as the format's own reader reads it, its section and
// key written in any case, and the file is opened once for all of them.
TEST(IniProfile, LanguageFilesReadAsTheFormatSaysAndOpenOnce) {
  test::TempProgramFolder folder;
  for (const char* name : {"\\language\\english.ini", "\\language\\chinese.ini"}) {
    const std::string path = ProgramFile(name);
    SetAge(path, std::chrono::hours(1));
    ForgetParsedIniFiles();
    const size_t opens = IniFileOpenCount(path);
    const std::vector<format::Entry> entries = format::EntriesOfFile(path);
    ASSERT_GT(entries.size(), 400u) << name;
    for (const format::Entry& entry : entries)
      for (const std::string& section : CaseVariants(entry.section))
        for (const std::string& key : CaseVariants(entry.key))
          ASSERT_EQ(GetPrivateProfileString(section, key, "\x01", path), format::Get(entries, section, key, "\x01"))
              << name << " [" << section << "] " << key;
    EXPECT_EQ(IniFileOpenCount(path) - opens, 1u) << name;
  }
}

// Settings files made of every kind of line in every form, drawn with a fixed seed: section
// headers, keys, comments, blank lines and others; names in either case, blanks around
// everything, LF, CR LF or a CR more, with and without a UTF-8 mark and a last line end; values
// quoted, empty, holding "=" or non-ASCII text; sections and keys given twice. Every section
// and key any file uses, in each case, reads as the format's own reader reads it.
TEST(IniProfile, FilesOfEveryFormReadAsTheFormatSays) {
  const std::vector<std::string> sections = {"a", "Language", "OTHER", "my sec", ""};
  const std::vector<std::string> keys = {"k", "comPort", "1503", "my key", ""};
  const std::vector<std::string> values = {"1",     "v w",         "\"q r\"",  "\"",          "",
                                           "a=b",   "1 ; note",    "中文 text", "\"a\"b\"",  "\" v \"",
                                           "''",    "x\ty"};
  const std::vector<std::string> blanks = {"", " ", "\t", " \t  "};
  const std::vector<std::string> ends = {"\n", "\r\n", "\r\r\n"};
  std::mt19937 random(101);
  const auto pick = [&](const std::vector<std::string>& rFrom) {
    return rFrom[std::uniform_int_distribution<size_t>(0, rFrom.size() - 1)(random)];
  };
  // A name as a file may write it: each ASCII letter in either case.
  const auto anyCase = [&](std::string rName) {
    for (char& c : rName)
      if (std::isalpha(static_cast<unsigned char>(c)) && random() % 2) c = char(c ^ 0x20);
    return rName;
  };
  test::TempDir dir;
  size_t lookups = 0;
  for (int file = 0; file < 400; ++file) {
    std::string text = random() % 4 == 0 ? "\xEF\xBB\xBF" : "";
    const int lines = 1 + int(random() % 14);
    for (int n = 0; n < lines; ++n) {
      std::string line;
      switch (random() % 10) {
        case 0:
        case 1:  // a section header, at times with text after it
          line = "[" + pick(blanks) + anyCase(pick(sections)) + pick(blanks) + "]" + (random() % 4 ? "" : " ; x");
          break;
        case 2: line = pick(blanks) + (random() % 2 ? ";" : "#") + anyCase(pick(keys)) + "=c"; break;
        case 3: line = random() % 2 ? "" : pick(blanks); break;
        case 4: line = anyCase(pick(keys)); break;                              // no "="
        case 5: line = "[" + anyCase(pick(sections)) + "=" + pick(values); break;  // no "]": a key
        default: line = pick(blanks) + anyCase(pick(keys)) + pick(blanks) + "=" + pick(blanks) + pick(values) + pick(blanks);
      }
      text += pick(blanks) + line;
      if (n + 1 < lines || random() % 3) text += pick(ends);
    }
    const std::string path = dir.File("f" + std::to_string(file) + ".ini");
    WriteText(path, text);
    SetAge(path, std::chrono::hours(1));  // read once, then from memory
    const std::vector<format::Entry> entries = format::Entries(text);
    for (const std::string& section : sections)
      for (const std::string& key : keys)
        for (const std::string& sectionAs : CaseVariants(section))
          for (const std::string& keyAs : CaseVariants(key)) {
            ++lookups;
            ASSERT_EQ(GetPrivateProfileString(sectionAs, keyAs, "\x01", path), format::Get(entries, sectionAs, keyAs, "\x01"))
                << "[" << sectionAs << "] " << keyAs << " in:\n" << text;
          }
  }
  EXPECT_GT(lookups, 100000u);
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
// written over; no read waits on a FIFO (one that holds it open fires the watch, which lets it
// go, so the test ends).
TEST(IniProfile, NonRegularOrHugeFileReadsAsMissing) {
  test::TempDir dir;
  const std::string fifo = dir.File("fifo.ini");
  ASSERT_TRUE(test::MakeFifo(fifo));
  {
    test::FifoWatch watch({fifo});
    EXPECT_EQ(GetPrivateProfileString("s", "k", "dflt", fifo), "dflt");
    EXPECT_FALSE(WritePrivateProfileString("s", "k", "v", fifo));
    EXPECT_FALSE(watch.Fired()) << "a read waited on the FIFO";
  }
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
