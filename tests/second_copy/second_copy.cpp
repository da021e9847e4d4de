// A second copy of the program for the tests of the lock between running copies: it opens or
// saves a data group as the program does, and tells on its standard output what happens, a line
// each.
//   second_copy <program folder> open <data file> <wait in ms>
//     "waiting" once it finds the group locked; then "opened <channels> <test byte>" or
//     "refused"; each message shown as "message: <text>".
//   second_copy <program folder> save <data file> <call kind> <nth>
//     saves the new version of the tests' data; right before the nth disk call of the kind it
//     prints "held" and waits for a line on its standard input; then "saved" or "failed".
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/lang_texts.h"
#include "platform/file_io.h"
#include "platform/group_lock.h"
#include "platform/program_folder.h"
#include "platform/ui_seam.h"
#include "support/data_model_reset.h"
#include "support/group_versions.h"

namespace {

void Say(const std::string& rLine) { std::cout << rLine << std::endl; }

std::string OneLine(std::string rText) {
  for (size_t at; (at = rText.find("\r\n")) != std::string::npos;) rText.replace(at, 2, " | ");
  return rText;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tq;
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: second_copy <program folder> open <data file> <wait ms>\n"
                 "       second_copy <program folder> save <data file> <call kind> <nth>\n";
    return 2;
  }
  SetProgramFolder(argv[1]);
  test::ResetDataModelBasics();
  gLangPath = LangPathOf(gLanguage);
  NewRadioData();
  gTestDataOn = -1;
  UiHandler handler;
  handler.message = [](const MessageRequest& rRequest) {
    Say("message: " + OneLine(rRequest.text));
    return int(kAnswerOk);
  };
  SetUiHandler(handler);
  const std::string command = argv[2], data = argv[3];

  if (command == "open" && argc == 5) {
    SetGroupLockWait(std::chrono::milliseconds(std::stoi(argv[4])));
    SetGroupLockBusyHook([] { Say("waiting"); });
    if (!OpenDataFile(data)) {
      Say("refused");
      return 0;
    }
    Say("opened " + std::to_string(gRadioData.ChannelCount) + " " + std::to_string(gTestData[0]));
    return 0;
  }
  if (command == "save" && argc == 6) {
    const std::map<std::string, DiskCall> kinds = {
        {"create", DiskCall::kCreate}, {"write", DiskCall::kWrite},          {"chmod", DiskCall::kChmod},
        {"sync-file", DiskCall::kSyncFile}, {"sync-folder", DiskCall::kSyncFolder}, {"link", DiskCall::kLink},
        {"rename", DiskCall::kRename}, {"remove", DiskCall::kRemove}};
    const auto kind = kinds.find(argv[4]);
    if (kind == kinds.end()) return 2;
    const int nth = std::stoi(argv[5]);
    int seen = 0;
    SetDiskCallHook([&](DiskCall rCall, const std::string&) {
      if (rCall == kind->second && ++seen == nth) {
        Say("held");
        std::string line;
        std::getline(std::cin, line);
      }
      return 0;
    });
    MakeVersionData(Version::kNew);
    Say(SaveDataFile(data) ? "saved" : "failed");
    return 0;
  }
  return 2;
}
