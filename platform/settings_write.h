#pragma once
// The program's own settings files (language/mysetup.ini, BatchFun.ini, Setting.ini and the
// window's store) are written here or through WritePrivateProfileString, and each of them tells
// its own failures through the one hook below: no caller can drop a failed settings write
// silently, and none tells it twice. A settings file that cannot be written is told once per
// run, naming the file and the reason; the settings of this run then go on in memory. A write
// that would leave a file reading as it does is not made at all.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tq {

// Told when the settings file rPath could not be written; rWhy is "<file>: <reason>", the file
// being rPath, what stood in its write's way, or the folder that could not take its new file.
// The program shows a message, which tells the moves aside the failed write made (they are
// held for it: TakeMovedAside, platform/move_aside.h); empty tells nobody. Installing a hook
// starts a run: from then on each file is told once, and again only where its write moved
// something aside. Returns the hook it replaces.
using SettingsWriteFailedHook = std::function<void(const std::string& rPath, const std::string& rWhy)>;
SettingsWriteFailedHook SetSettingsWriteFailedHook(SettingsWriteFailedHook rHook);

// The reason given for a settings file whose writer does not say why it failed.
inline constexpr const char* kCannotBeWrittenReason = "cannot be written";

// Tells the hook that the settings file rPath could not be written, unless this run told that
// file before and the failed write moved nothing aside.
void TellSettingsWriteFailed(const std::string& rPath, const std::string& rWhy);

// What a settings write does with a file that is there but cannot be read: write over it, or
// leave it as it is and tell that the settings file cannot be written, with the read's reason.
enum class UnreadableSettingsFile { kWritten, kRefused };

// WriteFileStart for a settings file whose record is read from its start, the bytes a short
// file lacks reading as zeros: true when written, or when the file reads as rBytes already
// (its first bytes are rBytes, or it is shorter and the bytes it lacks are zeros), which is
// then left alone, its time kept: a write that changes no setting is not made, so it cannot
// fail. The file is read for that with the safe reader (a regular file only, no more than the
// record); a missing file is written, and one that cannot be read as rUnreadable says. A
// failure is told as above.
bool WriteSettingsFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                            UnreadableSettingsFile rUnreadable = UnreadableSettingsFile::kWritten);

}  // namespace tq
