#pragma once
// FIFOs standing in for the files a load reads. A FIFO that is opened for reading waits for a
// writer, so a load that opens one would hang the test; FifoWatch lets the load run for its
// limit, then plays the writer (opens each FIFO for writing and closes it again, which ends a
// waiting open and gives the reader an end of file), so the load finishes and the test fails
// on Fired() instead of hanging. A writer's open that does not wait succeeds only while a reader
// has the FIFO open, so Fired() tells that the load held a FIFO open past the limit, not that
// it was slow: a load slowed by a loaded machine does not fire it.
//
// Only a FIFO is ever opened for writing. A watched path that holds anything else (a regular
// file, a folder, a link to a device, nothing) is never opened but as a place: its kind is
// taken from the descriptor of that place (O_PATH opens no device and reads nothing), and only
// a FIFO is opened again, for writing, through that same descriptor, so a name changed
// meanwhile is not followed to something else. Such a path never fires the watch, and a
// regular file's bytes and times stay as they are.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tq::test {

// Makes a FIFO at rPath (nothing may be there yet); true when it was made.
inline bool MakeFifo(const std::string& rPath) { return ::mkfifo(rPath.c_str(), 0600) == 0; }

class FifoWatch {
 public:
  explicit FifoWatch(std::vector<std::string> rFifos,
                     std::chrono::milliseconds rLimit = std::chrono::milliseconds(1000))
      : mFifos(std::move(rFifos)), mStart(std::chrono::steady_clock::now()) {
    mThread = std::thread([this, rLimit] {
      std::unique_lock lock(mMutex);
      if (mDone.wait_for(lock, rLimit, [this] { return mStop; })) return;
      while (!mStop) {  // a load may open its file more than once
        for (const std::string& fifo : mFifos)
          if (ReleaseReader(fifo)) mFired = true;
        mDone.wait_for(lock, std::chrono::milliseconds(50), [this] { return mStop; });
      }
    });
  }
  ~FifoWatch() { Stop(); }

  // Ends the watch; true when the load held a FIFO open past the limit.
  bool Stop() {
    {
      std::lock_guard lock(mMutex);
      mStop = true;
    }
    mDone.notify_all();
    if (mThread.joinable()) mThread.join();
    return mFired;
  }
  bool Fired() { return Stop(); }
  std::chrono::milliseconds Elapsed() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - mStart);
  }

 private:
  // Whether rPath is a FIFO that a reader holds open; if so the reader is let go: the writer's
  // end opened and closed again (a reader waiting in its open goes on once a writer has come,
  // gone or not, and then reads the end of the file).
  static bool ReleaseReader(const std::string& rPath) {
    const int place = ::open(rPath.c_str(), O_PATH | O_CLOEXEC);
    if (place < 0) return false;
    bool held = false;
    struct stat st {};
    if (::fstat(place, &st) == 0 && S_ISFIFO(st.st_mode)) {
      // The FIFO the place names, whatever stands at rPath by now.
      const std::string self = "/proc/self/fd/" + std::to_string(place);
      const int writer = ::open(self.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) {  // a reader has it open
        held = true;
        ::close(writer);
      }
    }
    ::close(place);
    return held;
  }

  std::vector<std::string> mFifos;
  std::chrono::steady_clock::time_point mStart;
  std::mutex mMutex;
  std::condition_variable mDone;
  bool mStop = false;
  std::atomic<bool> mFired{false};
  std::thread mThread;
};

}  // namespace tq::test
