#pragma once
// The calls that change or look at the disk, shared by the single-file and the group writes and
// the recovery. Each one is shown to the test hook (SetDiskCallHook, platform/file_io.h) right
// before it is made, so a test can make any of them fail or stop the program there. All of them
// return false with errno set when they fail.
#include <cstdint>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/file_io.h"

namespace tq::disk {

// "path: system's reason" for the errno of the call that just failed, the reason always in the
// system's English words (ErrorText), whatever the locale.
std::string Reason(const std::string& rPath);
std::string ErrorText(int rError);
std::string FolderOf(const std::string& rPath);
std::string NameOf(const std::string& rPath);

// Shows a call to the test hook: false, with errno set, when the hook makes it fail.
bool Allow(DiskCall rCall, const std::string& rPath);

bool Rename(const std::string& rFrom, const std::string& rTo);
bool Link(const std::string& rFrom, const std::string& rTo);
bool Remove(const std::string& rPath);
// Makes the renames, links and removals in the folder of rPath last through a power cut.
bool SyncFolder(const std::string& rPath);

// The permissions of any new file: read and write for whom the umask allows.
mode_t NewFileMode();
// The permissions of a file written to stand in place of rModel: those rModel has, or where
// nothing stands there, those of any new file; none when rModel cannot be looked at (errno
// set), so that a failed look never widens them.
std::optional<mode_t> ModeInPlaceOf(const std::string& rModel);

// Writes rBytes whole to rNew (made anew, never through a link, never over anything) and
// flushes it to the disk, with the permissions rModel has (the usual ones when nothing stands
// there; a look at rModel that fails otherwise fails the write).
// A refused permission call fails the write only when rNew would end with other permissions
// than rModel's. On failure rError names rModel and says why, and no rNew is left.
bool WriteNewFile(const std::string& rModel, const std::string& rNew, const std::vector<uint8_t>& rBytes,
                  std::string& rError);

// A second name for the file at rFrom: a hard link, or where the disk cannot make links, a
// copy flushed to the disk (made as CopyFilePath(rTo) first). rTo must name nothing.
bool LinkOrCopy(const std::string& rFrom, const std::string& rTo);

// False, with rError saying why (the system's reason where the system refused), when a file at
// rPath exists but cannot be replaced (it is read-only, a folder or a device, an entry that cannot be examined such as a link loop, or
// the write fault hook fails writes to it).
bool CheckReplaceable(const std::string& rPath, std::string& rError);

// lstat and stat in one: whether anything is at rPath, whether it is a symbolic link, and
// whether it is (or leads to) a regular file, with that file's status. Only "no such file"
// (ENOENT, or ENOTDIR on the way) counts as nothing there: any other failure leaves what stands
// there unknown (error holds its errno, present and regular are false). A link that leads
// nowhere or loops is something other than a regular file.
struct PathState {
  bool present = false;
  bool link = false;
  bool regular = false;
  int error = 0;
  struct stat st {};
  bool Unknown() const { return error != 0; }
};
PathState Look(const std::string& rPath);

// The names in the folder rFolder (without "." and ".."); false, with errno set, when it cannot
// be listed whole.
bool ListFolder(const std::string& rFolder, std::vector<std::string>& rNames);

}  // namespace tq::disk
