#include "core/file_messages.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "platform/ini_profile.h"
#include "platform/kept_versions.h"
#include "platform/move_aside.h"
#include "platform/name_text.h"
#include "platform/printer.h"
#include "platform/settings_write.h"

namespace tq {
namespace {

// Lines are joined with CR LF; MovedAsideMessage strips exactly this length from the front.
const std::string kLineBreak = "\r\n";

// A text of section MSG of the language file with its "%1" replaced by rValue.
std::string MsgText(const char* rKey, const std::string& rValue = "") {
  // With no value given, "%1" is filled with the empty text.
  return FillMarks(GetLangSectionText("MSG", rKey), {rValue});
}

// The reasons the file layer and the loaders give, "<file>: <reason>", in the words of the
// language file ("%1" the file). The file layer words them in English, and the system's error
// texts always in their English words (disk::ErrorText); a reason not listed here is shown as
// it stands.
struct ReasonKey {
  const char* reason;
  const char* key;
};
// A reason matches only by whole, exact text, so one worded otherwise or in another case is shown
// unchanged.
constexpr ReasonKey kReasonKeys[] = {
    {"holds fewer channels than the data file counts", "9210"},
    {"not a data file (of neither known size)", "9211"},
    {"channel count out of range", "9212"},
    {"not a regular file", "9213"},
    {"another version of the group lies beside it", "9214"},
    {"in the way of the save", "9215"},
    {"cannot be read", "9216"},
    {"files of an earlier save cannot be settled", "9217"},
    {"not one group of files in one folder", "9218"},
    {"holds fewer than 32 test bytes", "9219"},
    {"No such file or directory", "9220"},
    {"Permission denied", "9221"},
    {"Read-only file system", "9222"},
    {"No space left on device", "9223"},
    {"Input/output error", "9224"},
    {"Is a directory", "9225"},
    {"Too many levels of symbolic links", "9226"},
    {"Disk quota exceeded", "9227"},
    {"shorter than a communication book file", "9228"},
    {"in use by another copy of the program", "9229"},
    {"File name too long", "9230"},
    {"from another save than the files beside it", "9231"},
    {"Operation not permitted", "9232"},
    {"Not a directory", "9233"},
    {"Stale file handle", "9234"},
    {"Too many open files", "9235"},
    {"Cannot allocate memory", "9236"},
    {"Resource temporarily unavailable", "9237"},
    {"Invalid argument", "9238"},
    {"Value too large for defined data type", "9239"},
    {"File too large", "9242"},
    {kEmptyFileReason, "9240"},
    {kTooLargeReason, "9241"},
    {kUtf16Reason, "9263"},
    {kNoTextsReason, "9264"},
    {kCannotBeWrittenReason, "9277"},
    {kNoKeptNameLeftReason, "9280"},
    {"File exists", "9281"},
    {kNotUtf8NameReason, "9248"},
};

std::string NameOf(const std::string& rPath) { return std::filesystem::path(rPath).filename().string(); }

// Something stands at rPath (a link counts as itself, wherever it leads).
bool Stands(const std::string& rPath) {
  // The error code keeps symlink_status from throwing; a status that cannot be read counts as
  // nothing standing.
  std::error_code unknown;
  return std::filesystem::exists(std::filesystem::symlink_status(rPath, unknown));
}

// The names of the files (all in the group's folder), in the current language's list form.
std::string NameList(const std::vector<std::string>& rFiles) {
  std::string list;
  for (const std::string& file : rFiles) {
    // Empty entries are skipped, and the separator goes only between names.
    if (file.empty()) continue;
    if (!list.empty()) list += LangPick(gMsgNameSeparator);
    list += NameOf(file);
  }
  return list;
}

}  // namespace

std::string LocalReason(const std::string& rWhy) {
  // The split is at the last ": ", so a path that itself holds ": " stays whole: "a: b.dat: cannot
  // be read" gives the file "a: b.dat" and the reason "cannot be read".
  const size_t colon = rWhy.rfind(": ");
  if (colon == std::string::npos) return rWhy;
  const std::string reason = rWhy.substr(colon + 2);
  for (const ReasonKey& r : kReasonKeys) {
    if (reason != r.reason) continue;
    const std::string text = MsgText(r.key, rWhy.substr(0, colon));
    // When the language file has no text for the key, the English line is kept.
    return text.empty() ? rWhy : text;
  }
  return rWhy;
}

std::string RefusalMessage(const std::string& rLead, const std::string& rWhy) {
  // An empty reason leaves the lead alone, with no line break after it.
  return rWhy.empty() ? rLead : rLead + kLineBreak + LocalReason(rWhy);
}

std::string FileErrorMessage(const std::string& rWhy) { return RefusalMessage(LangPick(gMsgFileError), rWhy); }

std::string MovedAsideLines(const std::vector<MovedAside>& rMoved) {
  std::string lines;
  for (size_t i = 0; i < rMoved.size(); ++i) {
    const MovedAside& move = rMoved[i];
    // Each move gives two lines: the moved path in text 9275, then the name it was kept as.
    lines += kLineBreak + MsgText("9275", move.path) + kLineBreak + NameOf(move.keptAs);
    // Whether the write went through, once after the moves it made.
    const bool lastOfItsWrite = i + 1 == rMoved.size() || rMoved[i + 1].write != move.write ||
                                rMoved[i + 1].wentThrough != move.wentThrough;
    if (lastOfItsWrite) lines += kLineBreak + MsgText(move.wentThrough ? "9278" : "9279", move.write);
  }
  return lines;
}

std::string MovedAsideMessage(const std::vector<MovedAside>& rMoved) {
  const std::string lines = MovedAsideLines(rMoved);
  // An empty text stays empty; otherwise the message starts with its first line, not a break.
  return lines.empty() ? lines : lines.substr(kLineBreak.size());
}

std::string WriteErrorMessage(const std::string& rWhy) {
  // The error line comes first, then the lines of the moves made during the failed write.
  return FileErrorMessage(rWhy) + MovedAsideLines(TakeMovedAside());
}

std::string SettingsNotWrittenMessage(const std::string& rPath, const std::string& rWhy) {
  return RefusalMessage(MsgText("9276", NameOf(rPath)), rWhy) + MovedAsideLines(TakeMovedAside());
}

std::string FolderNotFlushedMessage(const std::string& rPath, const std::string& rWhy) {
  return RefusalMessage(MsgText("9282", rPath), rWhy) + MovedAsideLines(TakeMovedAside());
}

std::string HelpFileMessage(const std::string& rFile) { return MsgText("9265") + "\n" + rFile; }

std::string PrintOutputRefusedMessage(const std::string& rPath, const std::string& rWhy, PrintOutputRefusedFor rFor) {
  const char* key = "";
  // Each case takes its own lead text, filled with the path; the reason follows it.
  switch (rFor) {
    case PrintOutputRefusedFor::kKind: key = "9287"; break;
    case PrintOutputRefusedFor::kNotFollowed: key = "9288"; break;
    case PrintOutputRefusedFor::kNotText: key = "9289"; break;
  }
  return RefusalMessage(MsgText(key, rPath), rWhy);
}

std::string NameNotTextMessage(const std::string& rShownName) { return MsgText("9290", rShownName); }

std::string PrintFailureReason(const std::exception& rError) {
  // Only a PrintError is worded by its fault; any other exception gives its what() text unchanged.
  const auto* fault = dynamic_cast<const PrintError*>(&rError);
  if (!fault) return rError.what();
  const char* key = "";
  switch (fault->fault) {
    case PrintFault::kDocumentEnded: key = "9500"; break;
    case PrintFault::kSheetNotStarted: key = "9501"; break;
    case PrintFault::kDocumentNotStarted: key = "9502"; break;
    case PrintFault::kDocumentNotAccepted: key = "9503"; break;
    case PrintFault::kOutputRefusedNow: key = "9504"; break;
    case PrintFault::kNotWrittenOldKept: key = "9505"; break;
    case PrintFault::kNotWritten: key = "9506"; break;
    case PrintFault::kStoppedOnSheet: key = "9507"; break;
  }
  // The subject fills the lead's mark, and the fault's reason follows in local words.
  return RefusalMessage(MsgText(key, fault->subject), fault->why);
}

std::string VersionsFoundMessage(const std::string& rDataPath) { return MsgText("9200", rDataPath); }

std::string OtherVersionLines(const GroupRecovery& rRecovery) {
  std::string lines;
  // A journal that blocks recovery is named before any version.
  if (!rRecovery.blockingJournal.empty())
    lines += kLineBreak + MsgText("9246", NameOf(rRecovery.blockingJournal));
  // At most kMostVersionsNamed versions are named, then how many more there are.
  constexpr size_t kMostVersionsNamed = 10;
  // Example: with 12 versions, ten are named, then text 9247 with "2" for the rest.
  size_t named = 0;
  const size_t all = rRecovery.kept.size() + rRecovery.leftInPlace.size();
  // Kept versions come before those left in place, and the cap counts both lists together.
  for (const auto* versions : {&rRecovery.kept, &rRecovery.leftInPlace}) {
    const bool kept = versions == &rRecovery.kept;
    for (const GroupRecovery::Version& version : *versions) {
      // The count is compared before it is raised, so the eleventh version ends the list.
      if (named++ == kMostVersionsNamed) {
        lines += kLineBreak + MsgText("9247", std::to_string(all - kMostVersionsNamed));
        return lines;
      }
      // One file a line: the kept names are long, and a line break inside one would hide it.
      const bool known = version.verifiedAndPasses;  // told as known to be whole
      // Four intros: kept or left in place, each either known to be whole or not.
      const char* intro = kept ? (known ? "9203" : "9204") : (known ? "9205" : "9206");
      lines += kLineBreak + MsgText(intro);
      for (const std::string& file : version.files) lines += kLineBreak + "    " + NameOf(file);
    }
  }
  return lines;
}

std::string UnknownLines(const GroupRecovery& rRecovery, const std::string& rExcept) {
  std::string lines;
  // rExcept lets a caller skip a reason it has shown already, as OpenRecoveryMessage does with its
  // why.
  for (const std::string& unknown : rRecovery.unknown)
    if (unknown != rExcept) lines += kLineBreak + MsgText("9202", LocalReason(unknown));
  return lines;
}

std::string SaveNameLines(const GroupRecovery& rRecovery) {
  std::vector<std::string> standing;
  // Only the save names where something stands now are listed; with none there is no heading
  // either.
  for (const std::string& path : rRecovery.atSaveNames)
    if (Stands(path)) standing.push_back(path);
  if (standing.empty()) return "";
  std::string lines = kLineBreak + MsgText("9285");
  for (const std::string& path : standing) lines += kLineBreak + "    " + NameOf(path);
  return lines;
}

std::set<std::string> OtherVersionFiles(const GroupRecovery& rRecovery) {
  // Every file the version lines can name, the blocking journal included, so FinishedSinceMessage
  // can leave out files already told.
  std::set<std::string> files;
  if (!rRecovery.blockingJournal.empty()) files.insert(rRecovery.blockingJournal);
  for (const auto* versions : {&rRecovery.kept, &rRecovery.leftInPlace})
    for (const GroupRecovery::Version& version : *versions) files.insert(version.files.begin(), version.files.end());
  return files;
}

std::string FinishedSinceMessage(const std::string& rDataPath, const GroupRecovery& rFinish,
                                 const std::set<std::string>& rTold, bool rOpened) {
  // The versions kept with a file not named yet. (What a finish leaves where it lies, it could
  // not move: its trace stays for the next open to tell.)
  GroupRecovery untold;
  // A kept version is told again when any one of its files is missing from rTold; versions left in
  // place are not carried over.
  for (const GroupRecovery::Version& version : rFinish.kept)
    if (std::any_of(version.files.begin(), version.files.end(), [&](auto& f) { return !rTold.count(f); }))
      untold.kept.push_back(version);
  const std::string lines = OtherVersionLines(untold);
  // An unfinished run says something only when untold versions remain; a completed one always
  // gives text 9295, plus 9296 when the data were opened.
  if (!rFinish.completed) return lines.empty() ? "" : VersionsFoundMessage(rDataPath) + lines;
  return MsgText("9295", rDataPath) + (rOpened ? kLineBreak + MsgText("9296") : "") + lines;
}

std::string InitNotReadMessage(const std::string& rDataPath, const std::string& rWhy) {
  return RefusalMessage(MsgText("9297", rDataPath), rWhy);
}

std::string InitMayMixMessage(const std::string& rDataPath) { return MsgText("9298", rDataPath); }

std::string OpenRecoveryMessage(const std::string& rDataPath, const GroupRecovery& rRecovery) {
  std::vector<std::string> opened;
  // Only the files read that still stand are named as opened.
  for (const std::string& file : rRecovery.read)
    if (Stands(file)) opened.push_back(file);
  // A completed save, or a kept version, read with nothing else to tell: it is told as such.
  const bool alone = rRecovery.why.empty() && rRecovery.unknown.empty() && rRecovery.kept.empty() &&
                     rRecovery.leftInPlace.empty();
  // The short text is used only for a completed save read alone with no possible mix; it still
  // lists what stands at the save's names.
  if (alone && rRecovery.completed && !rRecovery.mayMix) return MsgText("9244", rDataPath) + SaveNameLines(rRecovery);
  // Nothing else to tell, and the file read was at a kept version's path.
  const bool keptAlone = alone && kept::IsKeptPath(rRecovery.readAs);
  // Nothing to tell of the versions: only what stands at the save's names.
  const bool besideAlone = rRecovery.Quiet() && !keptAlone;
  // The lead is chosen in order: a kept version read alone, named; the quiet case; else the
  // general versions-found text. The list of opened files follows.
  std::string text = (keptAlone     ? MsgText("9243", NameOf(rRecovery.readAs))
                      : besideAlone ? MsgText("9286", rDataPath)
                                    : VersionsFoundMessage(rDataPath)) +
                     kLineBreak + MsgText("9201", NameList(opened));
  if (rRecovery.completed) text += kLineBreak + MsgText("9245");
  if (!rRecovery.why.empty()) text += kLineBreak + MsgText("9202", LocalReason(rRecovery.why));
  // The why line was added just above, so an equal unknown entry is skipped.
  text += UnknownLines(rRecovery, rRecovery.why);
  if (rRecovery.mayMix) text += kLineBreak + MsgText("9207");
  // The version lines and the files at the save's names always close the text.
  return text + OtherVersionLines(rRecovery) + SaveNameLines(rRecovery);
}

}  // namespace tq
