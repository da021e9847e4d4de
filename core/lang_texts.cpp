/*
 * Supplies the program's user-interface texts. GetLangSectionText looks a listed key up in the
 * current language file, then in the English file on disk when another language is in use, then in
 * the English text compiled into the program; each source passes through Cleaned first. The
 * two-language tables are filled by InitMessages and InitCloseCaptions, and LangPick picks their
 * entry from gLanguage. FillMarks fills numbered marks, and the path helpers name the language and
 * help files of each language.
 */
#include "core/lang_texts.h"

#include <stdexcept>

#include "core/app_globals.h"
#include "core/built_in_english.h"
#include "core/text_keys.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"

namespace tq {
namespace {

// Longest text a lookup returns, in characters (UTF-8 sequences are never split).
constexpr size_t kMaxLangTextChars = 254;

// Counts characters as bytes that are not UTF-8 continuation bytes (10xxxxxx), so a cut always
// falls before a lead byte: with a limit of 2, "aéb" (a, C3 A9, b) keeps "aé", three bytes.
std::string CutToChars(const std::string& rText, size_t rMaxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < rText.size(); ++i) {
    if ((static_cast<unsigned char>(rText[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (chars == rMaxChars) return rText.substr(0, i);
    ++chars;
  }
  return rText;
}

// A value as a lookup gives it: cut at a zero character, leading blanks removed unless kept,
// at most kMaxLangTextChars characters.
std::string Cleaned(std::string rValue, LeadingBlanks rBlanks) {
  size_t zero = rValue.find('\0');
  if (zero != std::string::npos) rValue.resize(zero);
  if (rBlanks == LeadingBlanks::kRemoved) {
    // Only spaces count as blanks here; a value of blanks alone becomes empty, which the lookups
    // read as no text.
    size_t first = rValue.find_first_not_of(' ');
    rValue = first == std::string::npos ? std::string() : rValue.substr(first);
  }
  return CutToChars(rValue, kMaxLangTextChars);
}

}  // namespace

std::array<LangTable, 3> gMsgLinkCaption;
LangTable gMsgPercent;
LangTable gMsgReadPrompt;
LangTable gMsgWritePrompt;
LangTable gMsgModelWrong;
LangTable gMsgRadioKilled;
LangTable gMsgRadioFainted;
LangTable gMsgVersionWrong;
LangTable gMsgBandWrong;
LangTable gMsgClearAll;
LangTable gMsgFileError;
LangTable gMsgOverwrite;
LangTable gMsgFileModified;
LangTable gMsgDataFile;
LangTable gMsgFreqCleared;
LangTable gMsgWarning;
LangTable gMsgNameSeparator;
LangTable gCloseCaption;
LangTable gHelpCaption;

std::string GetLangSectionText(const std::string& rSection, const std::string& rKey, LeadingBlanks rBlanks) {
  // An unlisted key is raised before any file is read.
  if (!IsListedKey(rSection, rKey))
    throw std::logic_error("the language key " + rSection + " " + rKey + " is not in the program's list");
  std::string text = LangFileText(gLangPath, rSection, rKey, rBlanks);
  // The English file on disk is tried only when the current path is another one; the test compares
  // paths as gLangPath names them.
  if (text.empty() && gLangPath != LangPathOf(1)) text = LangFileText(LangPathOf(1), rSection, rKey, rBlanks);
  // Empty means no text at every stage, so a key blank in both files still gets the built-in
  // English.
  return text.empty() ? BuiltInEnglishText(rSection, rKey, rBlanks) : text;
}

std::string GetLangText(int rKey) { return GetLangSectionText("OTHER", std::to_string(rKey)); }

std::string LangFileText(const std::string& rLangPath, const std::string& rSection, const std::string& rKey,
                         LeadingBlanks rBlanks) {
  // The empty default lets an absent key fall through to the next source.
  return Cleaned(GetPrivateProfileString(rSection, rKey, "", ProgramFile(rLangPath)), rBlanks);
}

std::string LangTextIn(const IniValues& rValues, const std::string& rSection, const std::string& rKey,
                       LeadingBlanks rBlanks) {
  return Cleaned(IniValue(rValues, rSection, rKey, ""), rBlanks);
}

std::string BuiltInEnglishText(const std::string& rSection, const std::string& rKey, LeadingBlanks rBlanks) {
  // Parsed on the first call and kept for the program's life; a function-local static is
  // initialised once even with concurrent callers.
  static const IniValues english = ParseIniText(std::string(BuiltInEnglishIni()));
  return LangTextIn(english, rSection, rKey, rBlanks);
}

std::string FillMarks(std::string_view rText, std::initializer_list<std::string> rValues) {
  std::string text;
  for (size_t i = 0; i < rText.size(); ++i) {
    // A mark is "%" and one digit; 0 means no mark. "%2 of %1" with {"a","b"} gives "b of a"; "%3"
    // with two values, "%0" and a final "%" stay as written, and "%12" reads as mark 1 followed by
    // "2".
    const size_t number = i + 1 < rText.size() && rText[i] == '%' ? size_t(rText[i + 1] - '0') : 0;
    if (number >= 1 && number <= rValues.size()) {
      text += rValues.begin()[number - 1];
      ++i;
    } else {
      text += rText[i];
    }
  }
  return text;
}

const std::string& LangPick(const LangTable& rTable) {
  // Any gLanguage but 2 takes index 1, so index 0, empty in every table, is never returned.
  return rTable[gLanguage == 2 ? 2 : 1];
}

void InitMessages() {
  const std::string crlf = "\r\n";
  // Index 0 of gMsgLinkCaption stays empty; only modes 1 and 2 are filled.
  gMsgLinkCaption[1] = {"", "Read data from radio", "从对讲机读取数据"};
  gMsgLinkCaption[2] = {"", "Write data to radio", "向对讲机写入数据"};
  gMsgPercent = {"", "Completion percentage:", "完成进度:"};
  gMsgReadPrompt = {"", "Read data from radio." + crlf + "Do you wish continue?",
                    "从对讲机读取数据。" + crlf + "是否继续？"};
  gMsgWritePrompt = {"", "Write data to radio." + crlf + "Do you wish continue?",
                     "向对讲机写入数据。" + crlf + "是否继续？"};
  gMsgModelWrong = {"", "Model type is wrong. Overwrite?", "机型类型错误。"};
  gMsgRadioKilled = {"", "Radio is killed,can't be written!", "对讲机被遥毙，不能写入！"};
  gMsgRadioFainted = {"", "Radio is fainted,can't be written!", "对讲机被遥晕，不能写入！"};
  gMsgVersionWrong = {"", "Version is wrong. Overwrite?", "版本错误。"};
  gMsgBandWrong = {"", "Frequencys is wrong!", "频段类型错误！"};
  gMsgClearAll = {"", "All data will be cleared.", "所有数据将被清空。"};
  gMsgFileError = {"", "file error.", "文件错误。"};
  gMsgOverwrite = {"", "file will be Overwrite,Continue?", "文件将被覆盖，是否继续？"};
  gMsgFileModified = {"", "File has been modify,save it now?", "当前文件已被修改，是否现在保存？"};
  gMsgDataFile = {"", "Data File", "数据文件"};
  gMsgFreqCleared = {"", "Frequency data will be cleared.", "频率数据将被清除。"};
  gMsgWarning = {"", "Warning", "警告"};
  // Between the file names a message lists on one line.
  gMsgNameSeparator = {"", ", ", "、"};
}

void InitCloseCaptions() {
  gCloseCaption = {"", "&Close", "关闭(&C)"};
  gHelpCaption = {"", "&Help", "帮助(&H)"};
}

// Any language other than 2 maps to English, as in LangPick.
std::string LangFileOf(int rLanguage) { return rLanguage == 2 ? "chinese.ini" : "english.ini"; }

std::string LangPathOf(int rLanguage) { return "\\language\\" + LangFileOf(rLanguage); }

std::string HelpFileOf(int rLanguage) {
  // Help files are named inside the program folder with a leading backslash, as LangPathOf's paths
  // are.
  return ProgramFile(rLanguage == 2 ? "\\TQ_406NC.chm" : "\\TQ_406NE.chm");
}

}  // namespace tq
