#pragma once
// The program's single-file writes (its settings files, a communication-book export, a channel
// file written alone, a test-data file), each through the path the program takes, for the tests
// that walk them all; and a recorder of the messages they show.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "channel_editors/batch_flags.h"
#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/factory_data.h"
#include "core/radio_data.h"
#include "core/record_io.h"
#include "core/startup.h"
#include "dtmf_two_tone_book/comm_book_file.h"
#include "dtmf_two_tone_book/ui/frm_commu_book.h"
#include "factory_test/test_data_file.h"
#include "platform/ini_profile.h"
#include "platform/ui_seam.h"
#include "support/test_env.h"

namespace tq::test {

inline std::vector<uint8_t> Bytes(const std::string& rText) { return {rText.begin(), rText.end()}; }

inline std::vector<uint8_t> FeatureRecord() {
  std::vector<uint8_t> record;
  for (int16_t flag : gFunEnable) {
    record.push_back(uint8_t(uint16_t(flag) & 0xFF));
    record.push_back(uint8_t(uint16_t(flag) >> 8));
  }
  return record;
}

// Records every message box, answered OK, in place of the handler before it.
struct MessageRecorder {
  std::vector<std::string> shown;
  UiHandler previous;
  MessageRecorder() {
    UiHandler handler;
    handler.message = [this](const MessageRequest& rRequest) {
      shown.push_back(rRequest.text);
      return int(kAnswerOk);
    };
    previous = SetUiHandler(std::move(handler));
  }
  ~MessageRecorder() { SetUiHandler(std::move(previous)); }
};

// A single write of the program, made in rFolder (its program folder for the run): false when it
// failed, with rError set where the caller hands the failure on to be shown rather than showing
// it itself.
struct Caller {
  const char* name;
  const char* file;
  std::vector<uint8_t> oldBytes;
  std::vector<uint8_t> newBytes;
  std::function<bool(const std::string& rFolder, std::string& rError)> write;
};

inline std::vector<Caller> SingleWriteCallers(FrmCommuBook& rBook) {
  gBatchFun.fill(0);
  gBatchFun[2] = gBatchFun[21] = 1;
  gFunEnable = {1, 0, 1, 0};
  const TestBytes testBytes{5, 6, 7};
  return {
      {"the settings file", "mysetup.ini", Bytes("[language]\r\ncomPort=1\r\n"), Bytes("[language]\r\ncomPort=4\r\n"),
       [](const std::string& rFolder, std::string&) {
         return WritePrivateProfileString("language", "comPort", "4", rFolder + "/mysetup.ini");
       }},
      {"the batch items", "BatchFun.ini", {1, 1, 1}, std::vector<uint8_t>(gBatchFun.begin(), gBatchFun.end()),
       [](const std::string&, std::string&) { return SaveBatchFun(); }},
      {"the feature switches", "Setting.ini", {1, 2}, FeatureRecord(),
       [](const std::string&, std::string&) { return SaveFeatureFlags(); }},
      {"a communication book export", "book.cb", std::vector<uint8_t>(kCommBookFileSize, 0x33), BookFileBytes(gBookEdit),
       [&rBook](const std::string& rFolder, std::string&) { return rBook.FreSaveBookFile(rFolder + "/book.cb"); }},
      {"a channel file written alone", "list.fre", {9, 9}, ChannelFileBytes(3),
       [](const std::string& rFolder, std::string& rError) { return WriteChannelFile(rFolder + "/list.dat", 3, rError); }},
      {"a test-data file", "bench.ted", {8}, std::vector<uint8_t>(testBytes.begin(), testBytes.end()),
       [testBytes](const std::string& rFolder, std::string&) { return SaveTestDataFile(rFolder + "/bench.ted", testBytes); }},
  };
}

inline std::set<std::string> NamesIn(const std::string& rFolder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(rFolder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace tq::test
