// Language texts: the numbered lookup, the built-in two-language tables and the language files.
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "core/lang_texts.h"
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
  std::string text = "[OTHER]\n1=plain\n2=   leading blanks\n3=" + longAscii + "\n4=" +
                     longChinese + "\n5=\n[MSG]\n9001=question\n";
  WriteBytes(folder.File("\\language\\test.ini"), {text.begin(), text.end()});
  gLangPath = "\\language\\test.ini";
  EXPECT_EQ(GetLangText(1), "plain");
  EXPECT_EQ(GetLangText(2), "leading blanks");
  EXPECT_EQ(GetLangText(3), std::string(254, 'a'));
  EXPECT_EQ(CharCount(GetLangText(4)), 254u) << "cut by characters, never inside one";
  EXPECT_EQ(GetLangText(4).substr(0, 6), "频频");
  EXPECT_EQ(GetLangText(5), "");
  EXPECT_EQ(GetLangText(6), "") << "missing key";
  EXPECT_EQ(GetLangText(9001), "") << "another section";
  EXPECT_EQ(GetLangSectionText("MSG", "9001"), "question");
  gLangPath = "\\language\\missing.ini";
  EXPECT_EQ(GetLangText(1), "") << "missing file";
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

// Every key the program's windows name has a text in both language files, and the two files
// really are in two languages.
TEST(LanguageFiles, BothFilesHoldEveryKey) {
  const int keys[] = {20,   21,   101,  102,  1000, 1001, 1002, 1003, 1004, 1005, 1006, 1010,
                      1011, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030,
                      1031, 1032, 1033, 1036, 1040, 1041, 1042, 1043, 1050, 1051, 1052, 1060,
                      1061, 1070, 1071, 1072, 1073, 1101, 1103, 1104, 1106, 1107, 1108, 1109,
                      1110, 1112, 1113, 1117, 1140, 1200, 1201, 1204, 1205, 1206, 1221, 1401,
                      1402, 1501, 1502, 1503, 1755, 1804, 2001, 2002, 2003, 2004, 2005, 2006,
                      2007, 2008, 2012, 2100, 2101, 2200, 2300, 2301, 2302, 2400, 2401, 2600,
                      2601, 3006, 3100, 3101, 3300, 3301, 4031, 4032, 5021, 5023, 5024, 5025,
                      5028, 5070, 5071, 5072, 5073, 5804, 7060, 8000, 8001};
  std::vector<int> all(std::begin(keys), std::end(keys));
  // The hyper settings frame: row captions, check boxes and list items.
  for (auto [first, last] : {std::pair{7001, 7010}, {7020, 7038}, {7050, 7057}, {7060, 7063},
                             {7070, 7073}, {1750, 1752}})
    for (int key = first; key <= last; ++key) all.push_back(key);
  LanguageScope scope;
  for (int key : all) {
    gLangPath = LangPathOf(1);
    std::string english = GetLangText(key);
    gLangPath = LangPathOf(2);
    std::string chinese = GetLangText(key);
    EXPECT_FALSE(english.empty()) << "english.ini lacks key " << key;
    EXPECT_FALSE(chinese.empty()) << "chinese.ini lacks key " << key;
  }
  for (int key : {101, 1001, 1503, 2001, 2200}) {
    gLangPath = LangPathOf(1);
    std::string english = GetLangText(key);
    gLangPath = LangPathOf(2);
    EXPECT_NE(english, GetLangText(key)) << key;
  }
  for (int language : {1, 2}) {
    std::string path = ProgramFile(LangPathOf(language));
    EXPECT_FALSE(GetPrivateProfileString("MSG", "9001", "", path).empty());
  }
  EXPECT_EQ(ProgramFile(LangPathOf(2)), ProgramFile("\\language\\chinese.ini"));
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
