// The watch the load tests put on the files a load must never wait on (support/fifo_watch.h):
// it fires for a FIFO that a reader holds open past its limit, and lets that reader go; it
// never fires for anything else a watched name may hold, however long the load takes, and
// never opens it: a regular file keeps its bytes and times.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/fifo_watch.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

// A reader that opens the FIFO at rPath as a load that waits on it does (a blocking open, then
// a read), rTimes times over; it ends only once a writer let each open go on.
std::thread WaitingReader(const std::string& rPath, int rTimes = 1) {
  return std::thread([rPath, rTimes] {
    for (int n = 0; n < rTimes; ++n) {
      const int fd = ::open(rPath.c_str(), O_RDONLY | O_CLOEXEC);
      ASSERT_GE(fd, 0) << rPath;
      char byte = 0;
      EXPECT_EQ(::read(fd, &byte, 1), 0) << "the writer wrote into the FIFO";
      ::close(fd);
    }
  });
}

struct StatTimes {
  int64_t modified = 0, changed = 0;
  bool operator==(const StatTimes&) const = default;
};
StatTimes TimesOf(const std::string& rPath) {
  struct stat st {};
  EXPECT_EQ(::stat(rPath.c_str(), &st), 0) << rPath;
  return {int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
          int64_t(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

// Names that hold no FIFO, each watched through a load that outlasts the limit: the load goes
// on until a further watch, made after those and with the same limit, has let its own reader go
// twice, so each of them has looked at its name more than once by then. None fires, and the
// regular files are as they were (bytes and times: they were not opened for writing). The
// names: a regular file, an empty one, a link to /dev/zero (a device any writer may open), a
// folder, a link to the regular file, a dangling link and nothing at all.
TEST(FifoWatch, NamesThatHoldNoFifoNeverFireThroughASlowLoad) {
  TempDir dir;
  const std::string regular = dir.File("english.ini"), empty = dir.File("empty.ini");
  const std::vector<uint8_t> bytes = {'[', 'a', ']', '\n', 'k', '=', 'v', '\n'};
  WriteBytes(regular, bytes);
  WriteBytes(empty, {});
  const std::pair<const char*, std::string> names[] = {
      {"a regular file", regular},
      {"an empty file", empty},
      {"a link to /dev/zero", dir.File("zero.ini")},
      {"a folder", dir.File("folder.ini")},
      {"a link to a regular file", dir.File("link.ini")},
      {"a dangling link", dir.File("dangling.ini")},
      {"nothing", dir.File("nothing.ini")},
  };
  fs::create_symlink("/dev/zero", names[2].second);
  fs::create_directory(names[3].second);
  fs::create_symlink(regular, names[4].second);
  fs::create_symlink(dir.File("none"), names[5].second);
  const StatTimes regularTimes = TimesOf(regular), emptyTimes = TimesOf(empty);
  const std::string sentinel = dir.File("sentinel.fifo");
  ASSERT_TRUE(MakeFifo(sentinel));

  for (auto limit : {std::chrono::milliseconds(0), std::chrono::milliseconds(100)}) {
    SCOPED_TRACE("limit " + std::to_string(limit.count()) + " ms");
    std::vector<std::unique_ptr<FifoWatch>> watches;
    for (const auto& name : names) watches.push_back(std::make_unique<FifoWatch>(std::vector{name.second}, limit));
    {
      // The slow load: it ends once the further watch has looked twice past the same limit.
      FifoWatch later({sentinel}, limit);
      WaitingReader(sentinel, 2).join();
      EXPECT_TRUE(later.Fired());
    }
    for (size_t i = 0; i < watches.size(); ++i) EXPECT_FALSE(watches[i]->Fired()) << names[i].first << " fired the watch";
  }
  EXPECT_EQ(ReadBytes(regular), bytes);
  EXPECT_EQ(TimesOf(regular), regularTimes) << "the regular file was opened for writing";
  EXPECT_EQ(TimesOf(empty), emptyTimes);
  EXPECT_TRUE(fs::is_symlink(names[2].second));
  EXPECT_TRUE(fs::is_directory(names[3].second));
}

// A FIFO that a reader holds open past the limit fires the watch, and the reader is let go: its
// open goes on and its read ends. So it is through a link to the FIFO, and with the reader's
// open made before the watch or after its limit. A FIFO no reader holds does not fire it.
TEST(FifoWatch, AFifoAReaderHoldsOpenFiresAndTheReaderIsLetGo) {
  TempDir dir;
  const std::string fifo = dir.File("chinese.ini"), link = dir.File("link.ini");
  ASSERT_TRUE(MakeFifo(fifo));
  fs::create_symlink(fifo, link);
  struct Case {
    const char* name;
    std::string watched;
    bool readerFirst;
  };
  const Case cases[] = {
      {"the FIFO, its reader waiting before the watch", fifo, true},
      {"the FIFO, its reader coming after the watch", fifo, false},
      {"a link to the FIFO", link, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::thread reader;
    if (c.readerFirst) reader = WaitingReader(fifo);
    FifoWatch watch({c.watched}, std::chrono::milliseconds(50));
    if (!c.readerFirst) reader = WaitingReader(fifo);
    reader.join();  // ends only once the watch has let it go
    EXPECT_TRUE(watch.Fired());
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
  FifoWatch unread({fifo}, std::chrono::milliseconds(0));
  {
    // As long as a load: until a second watch has let its own reader go twice.
    const std::string sentinel = dir.File("sentinel.fifo");
    ASSERT_TRUE(MakeFifo(sentinel));
    FifoWatch later({sentinel}, std::chrono::milliseconds(0));
    WaitingReader(sentinel, 2).join();
  }
  EXPECT_FALSE(unread.Fired()) << "a FIFO no reader holds fired the watch";
}

}  // namespace
}  // namespace tq::test
