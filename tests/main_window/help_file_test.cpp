// A help file that is no regular file (a FIFO would make the help library's open wait for a
// writer) is reported as a help file that cannot be opened, at once.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "main_window/ui/help_window.h"
#include "main_window_fixture.h"
#include "platform/program_folder.h"
#include "support/fifo_watch.h"

namespace tq::test {
namespace {

TEST_F(MainWindowTest, AHelpFileThatIsAFifoIsReportedWithoutWaiting) {
  const std::string fifo = ProgramFile("\\fifo.chm");
  ASSERT_TRUE(MakeFifo(fifo));
  HelpWindow help;
  UiScript script;
  script.ExpectMessage("help file cannot be opened");
  FifoWatch watch({fifo});
  EXPECT_FALSE(help.ShowTopic(fifo, 0));
  EXPECT_FALSE(watch.Fired()) << "the help window waited on the FIFO";
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// The library is handed the very file found regular, never the name again: a FIFO put at the
// name between that look and the library's open (here a link switched between the help file
// and a FIFO as fast as it goes) is never opened.
TEST_F(MainWindowTest, AHelpFileSwappedForAFifoWhileOpeningIsNeverWaitedOn) {
  const std::string fifo = ProgramFile("\\swap.fifo");
  ASSERT_TRUE(MakeFifo(fifo));
  const std::string help = ProgramFile("\\TQ_406NE.chm");
  const std::string link = ProgramFile("\\swap.chm");
  ASSERT_EQ(::symlink(help.c_str(), link.c_str()), 0);
  std::atomic<bool> stop{false};
  std::thread swapper([&] {
    const std::string next = link + ".next";
    for (bool toFifo = true; !stop; toFifo = !toFifo) {
      ::unlink(next.c_str());
      if (::symlink((toFifo ? fifo : help).c_str(), next.c_str()) == 0) ::rename(next.c_str(), link.c_str());
    }
  });
  int opened = 0;
  FifoWatch watch({fifo}, std::chrono::seconds(5));
  for (auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
       std::chrono::steady_clock::now() < end;) {
    ChmFile file;
    opened += file.Open(link) ? 1 : 0;
  }
  const bool waited = watch.Fired();
  stop = true;
  swapper.join();
  EXPECT_FALSE(waited) << "an open waited on the FIFO";
  EXPECT_GT(opened, 0) << "the help file itself opens";
}

}  // namespace
}  // namespace tq::test
