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
// being rPath or what stood in its write's way. The program shows a message; empty tells nobody.
// Installing a hook starts a run: from then on each file is told once. Returns the hook it
// replaces.
using SettingsWriteFailedHook = std::function<void(const std::string& rPath, const std::string& rWhy)>;
SettingsWriteFailedHook SetSettingsWriteFailedHook(SettingsWriteFailedHook rHook);

// The reason given for a settings file whose writer does not say why it failed.
inline constexpr const char* kCannotBeWrittenReason = "cannot be written";

// Tells the hook that the settings file rPath could not be written, unless this run told that
// file before.
void TellSettingsWriteFailed(const std::string& rPath, const std::string& rWhy);

// Whether the regular file at rPath reads as rBytes at its start: its first bytes are rBytes,
// or it is shorter and the bytes it lacks are zeros, which the readers of these record files
// take for the missing bytes. False for a missing file and one that cannot be read.
bool SettingsFileStartHolds(const std::string& rPath, const std::vector<uint8_t>& rBytes);

// WriteFileStart for a settings file: true when written, or when the file reads as rBytes
// already (SettingsFileStartHolds), which is then left alone, its time kept: a write that
// changes no setting is not made, so it cannot fail. A failure is told as above.
bool WriteSettingsFileStart(const std::string& rPath, const std::vector<uint8_t>& rBytes);

}  // namespace tq
