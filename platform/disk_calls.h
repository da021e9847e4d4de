#pragma once
// The calls that change or look at the disk, shared by the single-file and the group writes and
// the recovery. Each one is shown to the test hook (SetDiskCallHook, platform/file_io.h) right
// before it is made, so a test can make any of them fail or stop the program there. All of them
// return false with errno set when they fail.
#include <cstdint>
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
// Makes the renames, links and removals in the folder of rPath last through a power cut. A
// folder the system will not open for this user (EACCES: it may be written and entered, not
// read) cannot be flushed by any of the user's programs; it passes as flushed.
bool SyncFolder(const std::string& rPath);

// The permissions of any new file: read and write for whom the umask allows.
mode_t NewFileMode();

// Opens the existing file at rPath to write it in place (following a link to it, never
// waiting on a FIFO or a device): the descriptor, or -1 with errno set.
int OpenToWrite(const std::string& rPath);
// The status of the file rFd, opened from rPath: false with errno set when it cannot be had.
bool LookAtOpen(int rFd, const std::string& rPath, struct stat& rStat);
// Writes rBytes whole to rFd (at its place, the start for a file just opened), which holds the
// file rPath: false with errno set when a write fails; rFd stays open.
bool Write(int rFd, const std::string& rPath, const std::vector<uint8_t>& rBytes);
// Flushes the file rFd (opened from rPath) to the disk and closes it; false, with errno set,
// when either fails. rFd is closed in every case.
bool SyncAndClose(int rFd, const std::string& rPath);
// Closes rFd after a failure, errno kept as the failure set it.
void CloseKeepingError(int rFd);

// The reason "<object>: <system's reason>" for a create of rNew that failed with errno: where
// the name itself is the cause (something stands there, a link, a name too long) it names rNew;
// otherwise it is the folder that could not take a new file (not writable, full, read-only, or
// not there), and the folder is named.
std::string CreateReason(const std::string& rNew);

// Writes rBytes whole to rNew (made anew, never through a link, never over anything) and
// flushes it to the disk, with the permissions rModel has (the usual ones when nothing stands
// there; a look at rModel that fails otherwise fails the write).
// A refused permission call fails the write only when rNew would end with other permissions
// than rModel's. On failure no rNew is left, and rError names the object whose call failed and
// gives that call's reason: rModel for the look at it, CreateReason for the create, rNew for
// its write, permissions and flush.
bool WriteNewFile(const std::string& rModel, const std::string& rNew, const std::vector<uint8_t>& rBytes,
                  std::string& rError);

// A second name for the file at rFrom: a hard link, or where the disk cannot make links, a
// copy flushed to the disk (made as CopyFilePath(rTo) first). rTo must name nothing. On failure
// rError names the object whose call failed (rFrom for the link and the read of the copy, the
// copy's temporary or its folder as WriteNewFile names them, rTo for the copy's rename) and
// gives that call's reason.
bool LinkOrCopy(const std::string& rFrom, const std::string& rTo, std::string& rError);
bool LinkOrCopy(const std::string& rFrom, const std::string& rTo);

// False, with rError saying why (the system's reason where the system refused), when a file at
// rPath exists but cannot be replaced (it is read-only, a folder or a device, an entry that cannot be examined such as a link loop, or
// the write fault hook fails writes to it).
bool CheckReplaceable(const std::string& rPath, std::string& rError);

// lstat and stat in one: whether anything is at rPath, whether it is a symbolic link, and
// whether it is (or leads to) a regular file, with that file's status. Only "no such file"
// (ENOENT, or ENOTDIR on the way) counts as nothing there: any other failure leaves what stands
// there unknown (error holds its errno, present and regular are false). A link that leads
// nowhere or loops is something other than a regular file. A link's own text, the name it leads
// to, is read with it (empty where that read fails).
struct PathState {
  bool present = false;
  bool link = false;
  bool regular = false;
  int error = 0;
  struct stat st {};
  std::string linkTarget;
  bool Unknown() const { return error != 0; }
};
PathState Look(const std::string& rPath);

// The names in the folder rFolder (without "." and ".."); false, with errno set, when it cannot
// be listed whole.
bool ListFolder(const std::string& rFolder, std::vector<std::string>& rNames);

}  // namespace tq::disk
