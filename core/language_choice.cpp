#include "core/language_choice.h"

#include <filesystem>

#include "core/app_globals.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

const std::string kLineBreak = "\r\n";

// The most keys a message lists; a file that lacks more lacks them all in practice.
constexpr size_t kListedKeys = 20;

// The message's own texts: a key of section MSG of the language file in use, and its built-in
// English for when that file has none.
struct MsgWords {
  const char* key;
  const char* english;
};
constexpr MsgWords kCannotBeRead{"9400", "The texts of the program cannot be read from:"};
constexpr MsgWords kMissingKeys{"9403", "Missing texts (keys): %1"};
constexpr MsgWords kGoesOnWith{"9401", "The program goes on with the texts of %1."};
constexpr MsgWords kGoesOnBuiltIn{
    "9402", "The program goes on with its built-in English names for the menus, column headings and tree."};

std::string Words(const MsgWords& rWords, const std::string& rValue = "") {
  const std::string text = GetLangSectionText("MSG", rWords.key);
  return FillMarks(text.empty() ? rWords.english : text, {rValue});
}

int OtherLanguage(int rLanguage) { return rLanguage == 2 ? 1 : 2; }

void Use(int rLanguage) {
  gLanguage = rLanguage;
  gLangFile = LangFileOf(rLanguage);
  gLangPath = LangPathOf(rLanguage);
}

std::string FaultLines(const LangFileFault& rFault) {
  std::string lines = kLineBreak + LocalReason(rFault.why);
  if (rFault.missing.empty()) return lines;
  std::string keys;
  for (size_t i = 0; i < rFault.missing.size() && i < kListedKeys; ++i)
    keys += (i ? ", " : "") + std::to_string(rFault.missing[i]);
  if (rFault.missing.size() > kListedKeys) keys += ", …";
  return lines + kLineBreak + Words(kMissingKeys, keys);
}

}  // namespace

LangFileFault CheckLangFile(int rLanguage) {
  LangFileFault fault;
  const std::string path = ProgramFile(LangPathOf(rLanguage));
  fault.why = IniFileProblem(path);
  if (!fault.why.empty()) return fault;
  std::error_code unknown;
  if (std::filesystem::file_size(path, unknown) == 0) {
    fault.why = path + ": " + kEmptyFileReason;
    return fault;
  }
  for (const BuiltInText& text : BuiltInTexts())
    if (LangFileText(LangPathOf(rLanguage), "OTHER", std::to_string(text.key)).empty())
      fault.missing.push_back(text.key);
  if (!fault.missing.empty()) fault.why = path + ": " + kLacksTextsReason;
  return fault;
}

int UseServingLanguage(int rWanted) {
  const LangFileFault wanted = CheckLangFile(rWanted);
  if (wanted.why.empty()) {
    Use(rWanted);
    return rWanted;
  }
  const int other = OtherLanguage(rWanted);
  const LangFileFault fallback = CheckLangFile(other);
  const bool otherServes = fallback.why.empty();
  // The message speaks the language the program goes on in.
  Use(otherServes ? other : 1);
  std::string text = Words(kCannotBeRead) + FaultLines(wanted);
  if (otherServes) {
    text += kLineBreak + Words(kGoesOnWith, ProgramFile(gLangPath));
  } else {
    text += FaultLines(fallback) + kLineBreak + Words(kGoesOnBuiltIn);
  }
  MsgBox(text, kMsgOkOnly + kMsgExclamation);
  return gLanguage;
}

}  // namespace tq
