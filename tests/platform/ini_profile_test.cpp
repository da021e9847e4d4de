#include <gtest/gtest.h>

#include <string>

#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "support/test_env.h"

namespace tq {
namespace {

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
  SetWriteFaultHook([](const std::string&) { return true; });
  const bool written = WritePrivateProfileString("language", "comPort", "7", path);
  SetWriteFaultHook(nullptr);
  EXPECT_FALSE(written);
  EXPECT_EQ(Text(path), "[language]\r\ncomPort=1\r\n");
  EXPECT_FALSE(WritePrivateProfileString("language", "comPort", "7", dir.File("no/such/dir.ini")));
}

}  // namespace
}  // namespace tq
