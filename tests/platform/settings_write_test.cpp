// The settings files' writes tell every failure themselves, once per run and file, with the file
// and the reason, so that no caller can drop one.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/settings_write.h"
#include "support/link_loop.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

// Records what the settings writes tell, in place of the program's message; each one starts a
// new run. The teller before it comes back at the end.
struct ToldFailures {
  std::vector<std::pair<std::string, std::string>> told;
  SettingsWriteFailedHook previous = SetSettingsWriteFailedHook(
      [this](const std::string& rPath, const std::string& rWhy) { told.push_back({rPath, rWhy}); });
  ~ToldFailures() { SetSettingsWriteFailedHook(std::move(previous)); }
};

// Every way a settings write fails is told by the write itself, naming the file and the reason:
// something at its name that is no settings file (left as it is), a refused write, a disk call
// that fails. A write that succeeds, or finds the text there already, tells nothing.
TEST(SettingsWrite, EveryFailureOfAWriteIsToldWithTheFileAndTheReason) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> make;  // what stands at the path
    DiskCall failing;
    int error;  // 0: no disk call fails
    const char* reason;  // empty: written
  } rows[] = {
      {"a settings file", [](const std::string& rPath) { test::WriteBytes(rPath, {'[', 's', ']', '\n'}); },
       DiskCall::kLook, 0, ""},
      {"nothing", [](const std::string&) {}, DiskCall::kLook, 0, ""},
      {"a folder", [](const std::string& rPath) { fs::create_directory(rPath); }, DiskCall::kLook, 0,
       ": Is a directory"},
      {"a link loop", [](const std::string& rPath) { test::MakeLinkLoop(rPath); }, DiskCall::kLook, 0,
       ": Too many levels of symbolic links"},
      // The write of the new file beside it fails: that file is named.
      {"a full disk", [](const std::string&) {}, DiskCall::kWrite, ENOSPC, ".save-tmp: No space left on device"},
      {"a read-only disk", [](const std::string& rPath) { test::WriteBytes(rPath, {'\n'}); }, DiskCall::kAccess, EROFS,
       ": Read-only file system"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    for (const bool ini : {true, false}) {
      SCOPED_TRACE(ini ? "WritePrivateProfileString" : "WriteSettingsFileStart");
      test::TempDir dir;
      const std::string path = dir.File("settings.ini");
      r.make(path);
      ToldFailures failures;
      const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string&) {
        return rCall == r.failing ? r.error : 0;
      });
      const bool written = ini ? WritePrivateProfileString("s", "k", "v", path) : WriteSettingsFileStart(path, {'x'});
      SetDiskCallHook(previous);
      EXPECT_EQ(written, *r.reason == 0);
      if (written) {
        EXPECT_TRUE(failures.told.empty());
        continue;
      }
      ASSERT_EQ(failures.told.size(), 1u);
      EXPECT_EQ(failures.told[0].first, path);
      EXPECT_EQ(failures.told[0].second, path + r.reason);
    }
  }
}

// However often a file fails in one run, it is told once; each other file is told once of its
// own; installing the teller starts a new run, in which each is told again.
TEST(SettingsWrite, EachFileIsToldOncePerRun) {
  test::TempDir dir;
  const std::string first = dir.File("first.ini"), second = dir.File("second.ini");
  fs::create_directory(first);
  fs::create_directory(second);
  ToldFailures failures;
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", first));
  EXPECT_FALSE(WritePrivateProfileString("s", "j", "2", first));
  EXPECT_FALSE(WriteSettingsFileStart(first, {1}));
  EXPECT_FALSE(WriteSettingsFileStart(second, {1}));
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", second));
  ASSERT_EQ(failures.told.size(), 2u);
  EXPECT_EQ(failures.told[0].first, first);
  EXPECT_EQ(failures.told[1].first, second);

  SetSettingsWriteFailedHook(
      [&](const std::string& rPath, const std::string& rWhy) { failures.told.push_back({rPath, rWhy}); });
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", first));
  EXPECT_FALSE(WritePrivateProfileString("s", "k", "1", first));
  ASSERT_EQ(failures.told.size(), 3u);
  EXPECT_EQ(failures.told[2].first, first);
}

}  // namespace
}  // namespace tq
