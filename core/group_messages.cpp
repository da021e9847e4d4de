/*
 * Builds the messages about a data group's files in the current language. OpenRecoveryMessage
 * joins the others: the notice that versions of the data path were found, the read files that
 * still exist named on one line, any reason something was not read, then each kept and
 * left-in-place version with its files one per line. Lines break with CR LF, and files show by
 * name only.
 */
#include "core/group_messages.h"

#include <filesystem>
#include <vector>

#include "core/lang_texts.h"

namespace tq {
namespace {

const std::string kLineBreak = "\r\n";

// Only the last path component is shown: a/b/ch.dat gives ch.dat.
std::string NameOf(const std::string& rPath) { return std::filesystem::path(rPath).filename().string(); }

// The names of the files (all in the group's folder), in the current language's list form.
std::string NameList(const std::vector<std::string>& rFiles) {
  std::string list;
  for (const std::string& file : rFiles) {
    if (file.empty()) continue;
    if (!list.empty()) list += LangPick(gMsgNameSeparator);
    list += NameOf(file);
  }
  return list;
}

}  // namespace

std::string FileErrorMessage(const std::string& rWhy) {
  return rWhy.empty() ? LangPick(gMsgFileError) : LangPick(gMsgFileError) + kLineBreak + rWhy;
}

std::string VersionsFoundMessage(const std::string& rDataPath) {
  std::string text = LangPick(gMsgVersionsFound);
  // Only the first "%1" is replaced; a text without one comes back without the path.
  const size_t at = text.find("%1");
  if (at != std::string::npos) text.replace(at, 2, rDataPath);
  return text;
}

std::string OtherVersionLines(const GroupRecovery& rRecovery) {
  std::string lines;
  // Kept versions come before those left in place; the intro is picked by comparing the address of
  // the list being walked.
  for (const auto* versions : {&rRecovery.kept, &rRecovery.leftInPlace}) {
    const LangTable& intro = versions == &rRecovery.kept ? gMsgKeptVersion : gMsgLeftVersion;
    for (const GroupRecovery::Version& version : *versions) {
      // One file a line: the kept names are long, and a line break inside one would hide it.
      lines += kLineBreak + LangPick(intro) + (version.whole ? "" : LangPick(gMsgNotWhole)) + LangPick(gMsgListIntro);
      for (const std::string& file : version.files) lines += kLineBreak + "    " + NameOf(file);
    }
  }
  return lines;
}

std::string OpenRecoveryMessage(const std::string& rDataPath, const GroupRecovery& rRecovery) {
  std::vector<std::string> opened;
  std::error_code unknown;
  for (const std::string& file : rRecovery.read)
    if (std::filesystem::exists(std::filesystem::symlink_status(file, unknown))) opened.push_back(file);
  std::string text = VersionsFoundMessage(rDataPath) + kLineBreak + LangPick(gMsgOpenedFiles) + NameList(opened);
  if (!rRecovery.why.empty()) text += kLineBreak + LangPick(gMsgNotRead) + rRecovery.why;
  return text + OtherVersionLines(rRecovery);
}

}  // namespace tq
