#include "platform/file_io.h"

#include <utility>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq {
namespace {

WriteFaultHook gWriteFault;

std::string Reason(const std::string& rPath) { return rPath + ": " + std::strerror(errno); }

// Writes rBytes to a fresh temporary file beside rPath; returns its name or "" on failure.
std::string WriteTemporary(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                           std::string& rError) {
  std::string temp = rPath + ".tmp-XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) {
    rError = Reason(rPath);
    return "";
  }
  size_t done = 0;
  while (done < rBytes.size()) {
    ssize_t n = ::write(fd, rBytes.data() + done, rBytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      rError = Reason(rPath);
      ::close(fd);
      ::unlink(temp.c_str());
      return "";
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    rError = Reason(rPath);
    ::unlink(temp.c_str());
    return "";
  }
  // Keep the permissions the old file had; a new file gets the usual ones.
  struct stat old {};
  mode_t mode = 0644;
  if (::stat(rPath.c_str(), &old) == 0) mode = old.st_mode & 07777;
  ::chmod(temp.c_str(), mode);
  return temp;
}

}  // namespace

WriteFaultHook SetWriteFaultHook(WriteFaultHook rFails) { return std::exchange(gWriteFault, std::move(rFails)); }

bool FileExists(const std::string& rPath) {
  struct stat st {};
  return ::stat(rPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadWholeFile(const std::string& rPath, std::vector<uint8_t>& rBytes, std::string& rError) {
  return ReadFileStart(rPath, SIZE_MAX, rBytes, rError);
}

bool ReadFileStart(const std::string& rPath, size_t rMaxBytes, std::vector<uint8_t>& rBytes,
                   std::string& rError) {
  rBytes.clear();
  FILE* f = std::fopen(rPath.c_str(), "rb");
  if (!f) {
    rError = Reason(rPath);
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  size_t n;
  while (bytes.size() < rMaxBytes &&
         (n = std::fread(buffer, 1, std::min(sizeof buffer, rMaxBytes - bytes.size()), f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    rError = Reason(rPath);
    return false;
  }
  rBytes = std::move(bytes);
  return true;
}

bool WriteWholeFile(const std::string& rPath, const std::vector<uint8_t>& rBytes,
                    std::string& rError) {
  return WriteFilesTogether({{rPath, rBytes}}, rError);
}

bool WriteFilesTogether(const std::vector<FileToWrite>& rFiles, std::string& rError) {
  std::vector<std::string> temps;
  for (const FileToWrite& file : rFiles) {
    // A target that exists but cannot be replaced (read-only file) counts as a failure,
    // as writing it in place would.
    if (gWriteFault && gWriteFault(file.path)) {
      errno = EIO;
      rError = Reason(file.path);
    } else if (::access(file.path.c_str(), F_OK) == 0 && ::access(file.path.c_str(), W_OK) != 0) {
      errno = EACCES;
      rError = Reason(file.path);
    } else if (struct stat st {}; ::stat(file.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      // A folder (or device) at the path could not be renamed over: found before any file
      // of the group is replaced, so the others stay as they were.
      errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      rError = Reason(file.path);
    } else {
      std::string temp = WriteTemporary(file.path, file.bytes, rError);
      if (!temp.empty()) {
        temps.push_back(temp);
        continue;
      }
    }
    for (const std::string& t : temps) ::unlink(t.c_str());
    return false;
  }
  for (size_t i = 0; i < rFiles.size(); ++i) {
    if (std::rename(temps[i].c_str(), rFiles[i].path.c_str()) != 0) {
      rError = Reason(rFiles[i].path);
      for (size_t j = i; j < temps.size(); ++j) ::unlink(temps[j].c_str());
      return false;
    }
  }
  return true;
}

}  // namespace tq
