#include "core/language_choice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "core/text_keys.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "platform/ui_seam.h"

namespace tq {
namespace {

const std::string kLineBreak = "\r\n";

LanguageChosenHook gLanguageChosenHook;

// The bytes looked at to tell a UTF-16 file.
constexpr size_t kEncodingProbeBytes = 512;

std::string Words(const char* rKey, std::initializer_list<std::string> rValues = {}) {
  return FillMarks(GetLangSectionText("MSG", rKey), rValues);
}

// The name of a language in the words of the language in use.
std::string LanguageName(int rLanguage) { return GetLangText(rLanguage == 2 ? 1502 : 1501); }

int OtherLanguage(int rLanguage) { return rLanguage == 2 ? 1 : 2; }

void Use(int rLanguage) {
  gLanguage = rLanguage;
  gLangFile = LangFileOf(rLanguage);
  gLangPath = LangPathOf(rLanguage);
}

// Whether a file's first bytes are UTF-16 text: a byte order mark, or zero bytes, which a
// UTF-8 file does not hold, mostly on one side of each pair (the high byte of the ASCII keys,
// marks and line ends that every language file is full of).
bool LooksUtf16(const std::vector<uint8_t>& rStart) {
  if (rStart.size() >= 2 && ((rStart[0] == 0xFF && rStart[1] == 0xFE) || (rStart[0] == 0xFE && rStart[1] == 0xFF)))
    return true;
  size_t zeros[2] = {0, 0};
  for (size_t i = 0; i < rStart.size(); ++i)
    if (rStart[i] == 0) ++zeros[i % 2];
  const size_t more = std::max(zeros[0], zeros[1]), fewer = std::min(zeros[0], zeros[1]);
  return more * 8 >= rStart.size() / 2 && fewer * 4 <= more;
}

// How many of the listed texts a file's values hold none for, where built-in English has one;
// and whether they hold any at all.
size_t MissingTexts(const IniValues& rValues, bool& rHoldsAny) {
  size_t missing = 0;
  rHoldsAny = false;
  for (const TextKey& key : ListedKeys()) {
    if (!LangTextIn(rValues, key.section, key.key).empty()) rHoldsAny = true;
    else if (!BuiltInEnglishText(key.section, key.key).empty()) ++missing;
  }
  return missing;
}

// The lines about a serving file that lacks texts: how many, and the language they are shown in.
std::string LacksLines(int rLanguage, size_t rMissing) {
  return Words("9260", {ProgramFile(LangPathOf(rLanguage)), std::to_string(rMissing)}) + kLineBreak +
         Words("9261", {LanguageName(1)});
}

}  // namespace

LanguageChosenHook SetLanguageChosenHook(LanguageChosenHook rHook) {
  return std::exchange(gLanguageChosenHook, std::move(rHook));
}

void TellLanguageChosen() {
  if (gLanguageChosenHook) gLanguageChosenHook();
}

LangFileFault CheckLangFile(int rLanguage) {
  LangFileFault fault;
  const std::string path = ProgramFile(LangPathOf(rLanguage));
  fault.why = IniFileProblem(path);
  if (!fault.why.empty()) return fault;
  // Read once here and parsed as the lookups parse it (a file checked just after it changed
  // would otherwise be read again for every key).
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileStart(path, kMaxIniFileBytes, bytes, error)) {
    fault.why = error;
  } else if (bytes.empty()) {
    fault.why = path + ": " + kEmptyFileReason;
  } else if (LooksUtf16({bytes.begin(), bytes.begin() + std::min(bytes.size(), kEncodingProbeBytes)})) {
    fault.why = path + ": " + kUtf16Reason;
  } else {
    bool holdsAny = false;
    fault.missing = MissingTexts(ParseIniText(std::string(bytes.begin(), bytes.end())), holdsAny);
    if (!holdsAny) fault.why = path + ": " + kNoTextsReason;
  }
  return fault;
}

int UseServingLanguage(int rWanted) {
  const LangFileFault wanted = CheckLangFile(rWanted);
  const int other = OtherLanguage(rWanted);
  const LangFileFault fallback = wanted.why.empty() ? LangFileFault{} : CheckLangFile(other);
  const int chosen = wanted.why.empty() ? rWanted : fallback.why.empty() ? other : 1;
  // The message is for the user who reads the language asked for, in the words its file holds;
  // the lookups give the rest in English.
  Use(rWanted);
  std::string text;
  if (wanted.why.empty()) {
    if (wanted.missing) text = LacksLines(rWanted, wanted.missing);
  } else if (fallback.why.empty()) {
    text = Words("9400") + kLineBreak + LocalReason(wanted.why) + kLineBreak + Words("9262", {LanguageName(other)});
    if (fallback.missing) text += kLineBreak + LacksLines(other, fallback.missing);
  } else {
    text = Words("9400") + kLineBreak + LocalReason(wanted.why) + kLineBreak + LocalReason(fallback.why) +
           kLineBreak + Words("9402");
  }
  Use(chosen);
  // The language stands before the first message the choice can bring: this one, or one of
  // the settings writes that follow at start-up.
  TellLanguageChosen();
  if (!text.empty()) MsgBox(text, kMsgOkOnly + kMsgExclamation);
  return chosen;
}

}  // namespace tq
