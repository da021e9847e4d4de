#pragma once
// Lets go a writer that would wait on a FIFO for good. A writer's open of a FIFO waits until a
// reader comes, so code that opens one to write would hang the test; after a limit that only a
// hung test reaches, a reader opens the FIFO and holds it open to the end, so the writer's open
// returns and the test fails on what it asserts instead of hanging. The reader opens the FIFO
// through a second name of it (a hard link) in a folder of its own, and never waits (its open
// does not block): an OpenWatch on the FIFO's own folder tells the opens made through the names
// there alone, so it never counts the reader's.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "support/test_env.h"

namespace tq::test {

class FifoWriterRelease {
 public:
  explicit FifoWriterRelease(const std::string& rFifo, std::chrono::milliseconds rLimit = std::chrono::seconds(20))
      : mSecondName(mFolder.File("fifo")) {
    if (::link(rFifo.c_str(), mSecondName.c_str()) != 0) ADD_FAILURE() << "cannot link " << rFifo;
    mThread = std::thread([this, rLimit] {
      std::unique_lock lock(mMutex);
      if (mDone.wait_for(lock, rLimit, [this] { return mStop; })) return;
      mReader = ::open(mSecondName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      mDone.wait(lock, [this] { return mStop; });
    });
  }
  ~FifoWriterRelease() {
    {
      std::lock_guard lock(mMutex);
      mStop = true;
    }
    mDone.notify_all();
    mThread.join();
    if (mReader >= 0) ::close(mReader);
  }
  FifoWriterRelease(const FifoWriterRelease&) = delete;
  FifoWriterRelease& operator=(const FifoWriterRelease&) = delete;

 private:
  TempDir mFolder;
  std::string mSecondName;
  std::mutex mMutex;
  std::condition_variable mDone;
  bool mStop = false;
  int mReader = -1;
  std::thread mThread;
};

}  // namespace tq::test
