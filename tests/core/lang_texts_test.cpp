// Language texts: the numbered lookup and its English, the built-in two-language tables, and the
// language files against the program's list of keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/text_keys.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "printing/print_texts.h"
#include "support/language_scope.h"
#include "support/test_env.h"

namespace tq {
namespace {

using test::TempProgramFolder;
using test::LanguageScope;
using test::WriteBytes;

size_t CharCount(const std::string& rText) {
  size_t n = 0;
  for (unsigned char c : rText) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(GetLangText, LookupCases) {
  TempProgramFolder folder;
  LanguageScope scope;
  std::string longAscii(300, 'a');
  std::string longChinese;
  for (int i = 0; i < 300; ++i) longChinese += "频";
  std::string text = "[OTHER]\n1000=plain\n1001=   leading blanks\n1002=" + longAscii + "\n1003=" +
                     longChinese + "\n1004=\n[MSG]\n9001=question\n";
  WriteBytes(folder.File("\\language\\test.ini"), {text.begin(), text.end()});
  const auto english = [](int rKey) { return LangFileText(LangPathOf(1), "OTHER", std::to_string(rKey)); };
  gLangPath = "\\language\\test.ini";
  EXPECT_EQ(GetLangText(1000), "plain");
  EXPECT_EQ(GetLangText(1001), "leading blanks");
  EXPECT_EQ(GetLangText(1002), std::string(254, 'a'));
  EXPECT_EQ(CharCount(GetLangText(1003)), 254u) << "cut by characters, never inside one";
  EXPECT_EQ(GetLangText(1003).substr(0, 6), "频频");
  EXPECT_EQ(GetLangText(1004), english(1004)) << "an empty text comes from English";
  EXPECT_EQ(GetLangText(1005), english(1005)) << "a missing key comes from English";
  EXPECT_EQ(GetLangSectionText("MSG", "9001"), "question");
  EXPECT_THROW(GetLangText(1), std::logic_error) << "a key the program's list does not hold";
  EXPECT_THROW(GetLangText(9001), std::logic_error) << "a listed key of another section";
  EXPECT_THROW(GetLangSectionText("MSG", "1000"), std::logic_error);
  gLangPath = "\\language\\missing.ini";
  EXPECT_EQ(GetLangText(1000), english(1000)) << "missing file";
}

// The English file built into the program is the English language file, and it is what stands
// in where neither that file nor the chosen one has a text.
TEST(GetLangText, BuiltInEnglishIsTheEnglishFile) {
  TempProgramFolder folder;
  LanguageScope scope(2);
  for (const TextKey& key : ListedKeys())
    EXPECT_EQ(BuiltInEnglishText(key.section, key.key), LangFileText(LangPathOf(1), key.section, key.key))
        << key.section << " " << key.key;
  for (int language : {1, 2}) WriteBytes(ProgramFile(LangPathOf(language)), {});
  for (const TextKey& key : ListedKeys()) {
    EXPECT_EQ(GetLangSectionText(key.section, key.key), BuiltInEnglishText(key.section, key.key));
    EXPECT_FALSE(GetLangSectionText(key.section, key.key).empty()) << key.section << " " << key.key;
  }
}

// Marks are filled in one pass: a value holding a mark (a path or a system text with "%2")
// is never read as one, and a mark without a value stays.
TEST(GetLangText, FillMarks) {
  EXPECT_EQ(FillMarks("%1 is not present.", {"COM3"}), "COM3 is not present.");
  EXPECT_EQ(FillMarks("%1: %2", {"/a%2b", "x%1"}), "/a%2b: x%1");
  EXPECT_EQ(FillMarks("%2 then %1, 100%", {"one", "two"}), "two then one, 100%");
  EXPECT_EQ(FillMarks("%1 and %3", {"one"}), "one and %3");
}

TEST(BuiltInTexts, ExactTextsInBothLanguages) {
  LanguageScope scope;
  InitMessages();
  InitCloseCaptions();
  struct Row {
    const LangTable* table;
    const char* english;
    const char* chinese;
  } rows[] = {
      {&gMsgLinkCaption[1], "Read data from radio", "从对讲机读取数据"},
      {&gMsgLinkCaption[2], "Write data to radio", "向对讲机写入数据"},
      {&gMsgPercent, "Completion percentage:", "完成进度:"},
      {&gMsgReadPrompt, "Read data from radio.\r\nDo you wish continue?",
       "从对讲机读取数据。\r\n是否继续？"},
      {&gMsgWritePrompt, "Write data to radio.\r\nDo you wish continue?",
       "向对讲机写入数据。\r\n是否继续？"},
      {&gMsgModelWrong, "Model type is wrong. Overwrite?", "机型类型错误。"},
      {&gMsgRadioKilled, "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"},
      {&gMsgRadioFainted, "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"},
      {&gMsgVersionWrong, "Version is wrong. Overwrite?", "版本错误。"},
      {&gMsgBandWrong, "Frequencys is wrong!", "频段类型错误！"},
      {&gMsgClearAll, "All data will be cleared.", "所有数据将被清空。"},
      {&gMsgFileError, "file error.", "文件错误。"},
      {&gMsgOverwrite, "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"},
      {&gMsgFileModified, "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"},
      {&gMsgDataFile, "Data File", "数据文件"},
      {&gMsgFreqCleared, "Frequency data will be cleared.", "频率数据将被清除。"},
      {&gMsgWarning, "Warning", "警告"},
      {&gMsgNameSeparator, ", ", "、"},
      {&gCloseCaption, "&Close", "关闭(&C)"},
      {&gHelpCaption, "&Help", "帮助(&H)"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ((*r.table)[0], "");
    EXPECT_EQ((*r.table)[1], r.english);
    EXPECT_EQ((*r.table)[2], r.chinese);
  }
  gLanguage = 2;
  EXPECT_EQ(LangPick(gMsgWarning), "警告");
  gLanguage = 1;
  EXPECT_EQ(LangPick(gMsgWarning), "Warning");
}

TEST(BuiltInTexts, PrintTexts) {
  InitPrintText();
  EXPECT_EQ(gPrtTextTitle[1], "TQ_406N Radio Programming Information");
  EXPECT_EQ(gPrtTextTitle[2], "TQ_406N 对讲机编程信息");
  EXPECT_EQ(gPrtTextItem0[1], "Channel Infomation");
  EXPECT_EQ(gPrtTextItem7[2], "通信簿");
  EXPECT_EQ(gPrtTextSelectPrompt[2], "请选择打印项目。");
  EXPECT_EQ(gPrtTextOK[1], "&OK");
  // ON/OFF by stored value (index value + 1): only 0 and 1 have texts.
  EXPECT_EQ(gPrtTextOnOff[1][1], "OFF");
  EXPECT_EQ(gPrtTextOnOff[2][1], "ON");
  EXPECT_EQ(gPrtTextOnOff[1][2], "关");
  EXPECT_EQ(gPrtTextOnOff[2][2], "开");
  EXPECT_EQ(gPrtTextOnOff[0][1], "");
  EXPECT_EQ(gPrtTextOnOff[2][0], "");
}

// The program's list of keys and the two language files hold the same keys, each with a text,
// and the two files really are in two languages.
TEST(LanguageFiles, HoldExactlyTheListedKeys) {
  std::set<std::pair<std::string, std::string>> listed;
  for (const TextKey& key : ListedKeys()) EXPECT_TRUE(listed.insert({key.section, key.key}).second) << key.key;
  for (int language : {1, 2}) {
    SCOPED_TRACE(LangFileOf(language));
    const std::vector<uint8_t> bytes = test::ReadBytes(std::string(TQ_DATA_DIR) + "/language/" + LangFileOf(language));
    std::set<std::pair<std::string, std::string>> held;
    for (const auto& [section, keys] : ParseIniText(std::string(bytes.begin(), bytes.end())))
      for (const auto& [key, text] : keys) {
        std::string upper = section;
        for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
        held.insert({upper, key == "900c" ? "900C" : key});
        EXPECT_FALSE(text.empty()) << section << " " << key;
      }
    EXPECT_EQ(held, listed);
  }
  LanguageScope scope;
  for (int key : {101, 1001, 1503, 2001, 2200}) {
    EXPECT_NE(LangFileText(LangPathOf(1), "OTHER", std::to_string(key)),
              LangFileText(LangPathOf(2), "OTHER", std::to_string(key)))
        << key;
  }
  EXPECT_EQ(ProgramFile(LangPathOf(2)), ProgramFile("\\language\\chinese.ini"));
}

// The messages the program adds of its own (about its files and writes, its printouts, the
// language files, the help file and the serial port: section MSG from 9200 on) stand in Chinese
// in the Chinese file: none of its lines there is the English one.
TEST(LanguageFiles, TheProgramsOwnMessagesAreChineseInTheChineseFile) {
  LanguageScope scope;
  int compared = 0;
  for (const TextKey& key : ListedKeys()) {
    if (key.section != "MSG" || std::atoi(key.key.c_str()) < 9200) continue;
    ++compared;
    EXPECT_NE(LangFileText(LangPathOf(1), "MSG", key.key), LangFileText(LangPathOf(2), "MSG", key.key)) << key.key;
  }
  EXPECT_GT(compared, 50);
}

// Every key the sources name as a number in a lookup is listed (a key made by arithmetic is
// refused by the lookup itself when a window asks for it, and every window is opened by
// tests/main_window/cut_language_file_test.cpp).
TEST(LanguageFiles, KeysNamedInTheSourcesAreListed) {
  namespace fs = std::filesystem;
  using Key = std::pair<std::string, std::string>;
  const std::regex other(R"re((?:GetLangText|LangText|WithSuffix)\((\d+)[,)])re");
  const std::regex tag(R"re(kTagProperty, "(\d+)"\))re");
  const std::regex section(R"re(GetLangSectionText\("(\w+)", "(\w+)"\))re");
  const std::regex message(R"re((?:MsgText|Words)\("(\w+)")re");
  size_t found = 0;
  for (const auto& entry : fs::recursive_directory_iterator(TQ_SOURCE_DIR)) {
    const std::string file = fs::relative(entry.path(), TQ_SOURCE_DIR).string();
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    if (file.starts_with("tests/") || file.starts_with("build") || file.starts_with(".")) continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto check = [&](const std::regex& rPattern, const std::function<Key(const std::smatch&)>& rKeyOf) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), rPattern); it != std::sregex_iterator(); ++it) {
        const Key key = rKeyOf(*it);
        EXPECT_TRUE(IsListedKey(key.first, key.second)) << file << ": " << key.first << " " << key.second;
        ++found;
      }
    };
    check(other, [](const std::smatch& m) { return Key("OTHER", m[1]); });
    check(tag, [](const std::smatch& m) { return Key("OTHER", m[1]); });
    check(section, [](const std::smatch& m) { return Key(m[1], m[2]); });
    check(message, [](const std::smatch& m) { return Key("MSG", m[1]); });
  }
  EXPECT_GT(found, 150u) << "the patterns no longer find the lookups";
}

TEST(LanguageFiles, DefaultSettings) {
  std::string path = ProgramFile("\\language\\mysetup.ini");
  EXPECT_EQ(GetPrivateProfileString("language", "IsFirstRun", "", path), "1");
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", path), "1");
  for (const char* key : {"Skin", "Handshaking", "StopBit", "FactoryFres"})
    EXPECT_NE(GetPrivateProfileString("language", key, "<none>", path), "<none>") << key;
}

}  // namespace
}  // namespace tq
