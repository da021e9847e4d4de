// A help file that is no regular file (a FIFO would make the help library's open wait for a
// writer) is reported as a help file that cannot be opened, at once.
#include <filesystem>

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

}  // namespace
}  // namespace tq::test
