#include "platform/disk_calls.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

#include "platform/file_io.h"
#include "platform/group_write.h"

namespace tq {
namespace {

DiskCallHook gDiskCallHook;
WriteFaultHook gWriteFault;

// Shows the call to the test hook: 0 to make it, kSkipFlush to take a flush as made, else the
// errno value it fails with.
int Verdict(DiskCall rCall, const std::string& rPath) { return gDiskCallHook ? gDiskCallHook(rCall, rPath) : 0; }

// False with errno set when the hook makes the call fail.
bool Allowed(DiskCall rCall, const std::string& rPath) {
  const int verdict = Verdict(rCall, rPath);
  if (verdict > 0) errno = verdict;
  return verdict <= 0;
}

bool WriteAll(int rFd, const uint8_t* rBytes, size_t rCount) {
  size_t done = 0;
  while (done < rCount) {
    ssize_t n = ::write(rFd, rBytes + done, rCount - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// The process's umask, read where reading leaves it alone (the system's status of the
// process); else set and put back at once.
mode_t CurrentUmask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return mode_t(mask & 0777);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

// Opens rPath anew for writing: never an existing file, never through a link.
int CreateNew(const std::string& rPath, mode_t rMode) {
  if (!Allowed(DiskCall::kCreate, rPath)) return -1;
  return ::open(rPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, rMode);
}

// Gives the open file rFd the permissions rMode. A disk that gives every file one fixed mode (a
// FAT stick) refuses any change, even to the mode the file already has, so a refused call fails
// only when rKeep (the file must keep an old file's permissions) and the file has others; a file
// with no old one keeps the mode the disk gave it. False with the call's errno otherwise.
bool SetMode(int rFd, const std::string& rPath, mode_t rMode, bool rKeep) {
  if (Allowed(DiskCall::kChmod, rPath) && ::fchmod(rFd, rMode) == 0) return true;
  const int error = errno;
  struct stat st {};
  if (!rKeep || (::fstat(rFd, &st) == 0 && (st.st_mode & 07777) == rMode)) return true;
  errno = error;
  return false;
}

// Copies the file at rFrom to rTo, made anew and flushed; no rTo is left on failure, and rError
// names the object whose call failed (rFrom for its reads, rTo or its folder for the rest).
bool CopyFile(const std::string& rFrom, const std::string& rTo, std::string& rError) {
  int in = ::open(rFrom.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (in < 0) {
    rError = disk::Reason(rFrom);
    return false;
  }
  if (::fstat(in, &st) != 0) {
    rError = disk::Reason(rFrom);
    disk::CloseKeepingError(in);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    rError = rFrom + ": not a regular file";
    ::close(in);
    errno = EINVAL;
    return false;
  }
  int out = CreateNew(rTo, st.st_mode & 07777);
  if (out < 0) {
    rError = disk::CreateReason(rTo);
    disk::CloseKeepingError(in);
    return false;
  }
  std::array<uint8_t, 65536> buffer;
  bool ok = true;
  while (ok) {
    ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) rError = disk::Reason(rFrom);
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    ok = Allowed(DiskCall::kWrite, rTo) && WriteAll(out, buffer.data(), size_t(n));
    if (!ok) rError = disk::Reason(rTo);
  }
  disk::CloseKeepingError(in);
  if (ok && !disk::SyncAndClose(out, rTo)) {
    rError = disk::Reason(rTo);
    ok = false;
  } else if (!ok) {
    disk::CloseKeepingError(out);
  }
  if (!ok) {
    const int error = errno;
    ::unlink(rTo.c_str());
    errno = error;
  }
  return ok;
}

}  // namespace

DiskCallHook SetDiskCallHook(DiskCallHook rHook) { return std::exchange(gDiskCallHook, std::move(rHook)); }

WriteFaultHook SetWriteFaultHook(WriteFaultHook rFails) { return std::exchange(gWriteFault, std::move(rFails)); }

namespace disk {

bool Allow(DiskCall rCall, const std::string& rPath) { return Allowed(rCall, rPath); }

int OpenToWrite(const std::string& rPath) {
  if (!Allowed(DiskCall::kOpenToWrite, rPath)) return -1;
  return ::open(rPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

bool LookAtOpen(int rFd, const std::string& rPath, struct stat& rStat) {
  return Allowed(DiskCall::kLook, rPath) && ::fstat(rFd, &rStat) == 0;
}

bool Write(int rFd, const std::string& rPath, const std::vector<uint8_t>& rBytes) {
  return Allowed(DiskCall::kWrite, rPath) && WriteAll(rFd, rBytes.data(), rBytes.size());
}

bool SyncAndClose(int rFd, const std::string& rPath) {
  const int verdict = Verdict(DiskCall::kSyncFile, rPath);
  if (verdict > 0) errno = verdict;
  if (verdict > 0 || (verdict == 0 && ::fsync(rFd) != 0)) {
    CloseKeepingError(rFd);
    return false;
  }
  return ::close(rFd) == 0;
}

void CloseKeepingError(int rFd) {
  const int error = errno;
  ::close(rFd);
  errno = error;
}

std::string CreateReason(const std::string& rNew) {
  switch (errno) {
    case EEXIST:
    case ELOOP:
    case EISDIR:
    case ENAMETOOLONG:
    case ETXTBSY: return Reason(rNew);
    default: return Reason(FolderOf(rNew));
  }
}

std::string Reason(const std::string& rPath) { return rPath + ": " + ErrorText(errno); }

std::string ErrorText(int rError) {
  // The system's own wording of the error number, the same under every locale, so that the
  // language files can word it in the language the user chose.
  if (const char* text = ::strerrordesc_np(rError)) return text;
  return "Unknown error " + std::to_string(rError);
}

std::string FolderOf(const std::string& rPath) {
  size_t slash = rPath.find_last_of('/');
  return slash == std::string::npos ? "." : rPath.substr(0, slash == 0 ? 1 : slash);
}

std::string NameOf(const std::string& rPath) {
  size_t slash = rPath.find_last_of('/');
  return slash == std::string::npos ? rPath : rPath.substr(slash + 1);
}

bool Rename(const std::string& rFrom, const std::string& rTo) {
  return Allowed(DiskCall::kRename, rFrom) && std::rename(rFrom.c_str(), rTo.c_str()) == 0;
}

bool Link(const std::string& rFrom, const std::string& rTo) {
  return Allowed(DiskCall::kLink, rFrom) && ::link(rFrom.c_str(), rTo.c_str()) == 0;
}

bool Remove(const std::string& rPath) { return Allowed(DiskCall::kRemove, rPath) && ::unlink(rPath.c_str()) == 0; }

bool SyncFolder(const std::string& rPath) {
  const std::string folder = FolderOf(rPath);
  const int verdict = Verdict(DiskCall::kSyncFolder, folder);
  if (verdict == kSkipFlush) return true;
  int fd = -1;
  if (verdict > 0) errno = verdict;
  else fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder the system will not open for this user (one the user may write and enter but not
  // read, such as a shared drop box) cannot be flushed by any program the user runs: what was
  // done in it reaches the disk when the system writes it out, and no write fails for it.
  if (fd < 0) return errno == EACCES;
  // A file system that cannot sync a folder at all says EINVAL: nothing there to wait for.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int error = errno;
  ::close(fd);
  errno = error;
  return synced;
}

mode_t NewFileMode() { return 0666 & ~CurrentUmask(); }

namespace {
// The permissions of the file at rModel into rMode, or no mode where nothing stands there (no
// such file, or a link to nothing). Any other failure to look is no answer: false, with errno
// set, for the caller to fail on, never to take as "no old file" and widen the permissions.
bool ModeOf(const std::string& rModel, std::optional<mode_t>& rMode) {
  rMode.reset();
  struct stat old {};
  if (Allowed(DiskCall::kLook, rModel) && ::stat(rModel.c_str(), &old) == 0) {
    rMode = mode_t(old.st_mode & 07777);
    return true;
  }
  return errno == ENOENT || errno == ENOTDIR;
}
}  // namespace

bool WriteNewFile(const std::string& rModel, const std::string& rNew, const std::vector<uint8_t>& rBytes,
                  std::string& rError) {
  // Keep the permissions the old file had; a new file gets the usual ones. The file is made with
  // them as far as the umask lets it (never with the set-id bits while it is written), and then
  // given them whole.
  std::optional<mode_t> oldMode;
  if (!ModeOf(rModel, oldMode)) {
    rError = Reason(rModel);
    return false;
  }
  const mode_t mode = oldMode.value_or(NewFileMode());
  int fd = CreateNew(rNew, mode & 0777);
  if (fd < 0) {
    rError = CreateReason(rNew);
    return false;
  }
  bool ok = Write(fd, rNew, rBytes);
  // A file that cannot keep the old one's permissions is not put in its place.
  if (ok) ok = SetMode(fd, rNew, mode, oldMode.has_value());
  if (ok) ok = SyncAndClose(fd, rNew);
  else CloseKeepingError(fd);
  if (!ok) {
    rError = Reason(rNew);
    ::unlink(rNew.c_str());
  }
  return ok;
}

bool LinkOrCopy(const std::string& rFrom, const std::string& rTo, std::string& rError) {
  if (Link(rFrom, rTo)) return true;
  // Disks without hard links (or with a file at its limit of them) get a copy instead, made
  // under its temporary name, so a copy cut short never stands under rTo.
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != ENOSYS && errno != EXDEV) {
    rError = Reason(errno == EEXIST ? rTo : rFrom);
    return false;
  }
  const std::string temporary = CopyFilePath(rTo);
  if (!CopyFile(rFrom, temporary, rError)) return false;
  if (Rename(temporary, rTo)) return true;
  rError = Reason(rTo);
  const int error = errno;
  ::unlink(temporary.c_str());
  errno = error;
  return false;
}

bool LinkOrCopy(const std::string& rFrom, const std::string& rTo) {
  std::string error;
  return LinkOrCopy(rFrom, rTo, error);
}

bool CheckReplaceable(const std::string& rPath, std::string& rError) {
  struct stat st {};
  if (gWriteFault && gWriteFault(rPath)) {
    errno = EIO;
  } else if (!Allowed(DiskCall::kLook, rPath) || ::stat(rPath.c_str(), &st) != 0) {
    // Nothing there may be made; an entry that cannot be examined (a link loop) is refused,
    // never replaced.
    if (errno == ENOENT || errno == ENOTDIR) return true;
  } else if (!Allowed(DiskCall::kAccess, rPath) || ::access(rPath.c_str(), W_OK) != 0) {
    // A read-only file counts as a failure, as writing it in place would; the reason is the
    // system's (a read-only disk says so, a file the user may not write is denied).
  } else if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;  // a folder or device cannot be renamed over
  } else {
    return true;
  }
  rError = Reason(rPath);
  return false;
}

PathState Look(const std::string& rPath) {
  PathState state;
  // Nothing there (or a link to nothing): known; any other failure leaves it unknown.
  const auto unknownUnlessMissing = [&](bool rAfterLink) {
    if (errno == ENOENT || errno == ENOTDIR || (rAfterLink && errno == ELOOP)) return;
    state.present = false;
    state.error = errno;
  };
  if (!Allowed(DiskCall::kLook, rPath) || ::lstat(rPath.c_str(), &state.st) != 0) {
    unknownUnlessMissing(false);
    return state;
  }
  state.present = true;
  state.link = S_ISLNK(state.st.st_mode);
  if (state.link) {
    std::array<char, 4096> target{};
    const ssize_t length = ::readlink(rPath.c_str(), target.data(), target.size());
    if (length > 0 && size_t(length) < target.size()) state.linkTarget.assign(target.data(), size_t(length));
  }
  if (S_ISLNK(state.st.st_mode) && (!Allowed(DiskCall::kLook, rPath) || ::stat(rPath.c_str(), &state.st) != 0)) {
    unknownUnlessMissing(true);  // a link that leads nowhere or loops is there, and no regular file
    return state;
  }
  state.regular = S_ISREG(state.st.st_mode);
  return state;
}

bool ListFolder(const std::string& rFolder, std::vector<std::string>& rNames) {
  rNames.clear();
  if (!Allowed(DiskCall::kLook, rFolder)) return false;
  DIR* folder = ::opendir(rFolder.c_str());
  if (!folder) return false;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(folder);
    if (!entry) break;
    const std::string name = entry->d_name;
    if (name != "." && name != "..") rNames.push_back(name);
  }
  const int error = errno;
  ::closedir(folder);
  errno = error;
  return error == 0;
}

}  // namespace disk
}  // namespace tq
