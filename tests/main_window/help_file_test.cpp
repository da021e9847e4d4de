// A help file that is no regular file (a FIFO would make the help library's open wait for a
// writer) is reported as a help file that cannot be opened, at once; so is a help file cut
// short, whose pages the library gives as zeros or not at all.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include <QListWidget>

#include "main_window/ui/help_contents.h"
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
// and a FIFO as fast as it goes) is never opened. The opens go on until each kind of file was
// met at the name a number of times, however long that takes.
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
  constexpr int kEach = 20;
  constexpr long kMostOpens = 10'000'000;  // a bound no run comes near: a guard against a loop
  int opened = 0, refused = 0;
  FifoWatch watch({fifo}, std::chrono::seconds(5));
  for (long n = 0; (opened < kEach || refused < kEach) && n < kMostOpens; ++n) {
    ChmFile file;
    (file.Open(link) ? opened : refused) += 1;
  }
  const bool waited = watch.Fired();
  stop = true;
  swapper.join();
  EXPECT_FALSE(waited) << "an open waited on the FIFO";
  EXPECT_GE(opened, kEach) << "the help file itself opens";
  EXPECT_GE(refused, kEach) << "the FIFO was never met at the name";
}

// Text a help window may show: no control characters but line breaks and tabs, and no
// replacement characters of bytes that did not decode.
bool ReadsAsText(const QString& rText) {
  for (QChar c : rText)
    if ((c.unicode() < 0x20 && c != '\n' && c != '\t') || c == QChar::ReplacementCharacter) return false;
  return true;
}

// The help file cut to rPercent of its size, in place.
void CutHelpFile(const std::string& rPath, int rPercent) {
  std::vector<uint8_t> bytes = ReadBytes(rPath);
  bytes.resize(bytes.size() * size_t(rPercent) / 100);
  WriteBytes(rPath, bytes);
}

// Help > Contents with the help file of each language cut to 10 %, 50 % and 90 % of its size:
// the message, in that language, names the file, and no help window shows.
TEST_F(MainWindowTest, HelpContentsOfAHelpFileCutShortSaysItCannotBeOpened) {
  Window();  // its help window answers the help requests the script passes on
  for (int language : {1, 2}) {
    for (int percent : {10, 50, 90}) {
      SCOPED_TRACE(std::to_string(percent) + " % of the help file of language " + std::to_string(language));
      gLanguage = language;
      gLangPath = LangPathOf(language);
      const std::string file = HelpFileOf(language);
      const std::vector<uint8_t> whole = ReadBytes(file);
      CutHelpFile(file, percent);
      {
        UiScript script;
        script.ExpectHelpShown(file, 0);
        script.ExpectMessage(LangFileText(LangPathOf(language), "MSG", "9265") + "\n" + file);
        Window().MnuHelpContent_Click();
        EXPECT_EQ(script.Messages().back().starts_with("无法打开帮助文件"), language == 2) << script.Messages().back();
      }
      HelpWindow* help = OpenHelpWindow();
      EXPECT_TRUE(!help || !help->isVisible()) << "a help window shows the damaged file";
      WriteBytes(file, whole);
    }
  }
  gLanguage = 1;
  gLangPath = LangPathOf(1);
  // The whole file opens, lists its contents and shows its first page as text.
  UiScript script;
  script.ExpectHelpShown(HelpFileOf(1), 0);
  Window().MnuHelpContent_Click();
  ASSERT_NE(OpenHelpWindow(), nullptr);
  EXPECT_TRUE(OpenHelpWindow()->isVisible());
  EXPECT_GE(OpenHelpWindow()->Contents()->count(), 6);
  EXPECT_TRUE(ReadsAsText(OpenHelpWindow()->Browser()->toPlainText()));
  OpenHelpWindow()->close();
}

// Every cut of each help file, one percent apart: the help either says the file cannot be
// opened, or shows a contents list and a page that read as text. It never shows the zeros a
// cut file yields as box characters.
TEST_F(MainWindowTest, NoCutOfAHelpFileShowsUndecodedBytes) {
  for (const char* name : {"\\TQ_406NE.chm", "\\TQ_406NC.chm"}) {
    const std::string file = ProgramFile(name);
    const std::vector<uint8_t> whole = ReadBytes(file);
    for (int percent = 1; percent < 100; ++percent) {
      SCOPED_TRACE(std::to_string(percent) + " % of " + file);
      CutHelpFile(file, percent);
      std::vector<std::string> messages;
      UiHandler before = SetUiHandler({[&](const MessageRequest& rBox) {
        messages.push_back(rBox.text);
        return int(kAnswerOk);
      }});
      HelpWindow help;
      const bool shown = help.ShowTopic(file, 0);
      SetUiHandler(std::move(before));
      if (shown) {
        EXPECT_TRUE(messages.empty());
        EXPECT_GT(help.Contents()->count(), 0);
        EXPECT_TRUE(ReadsAsText(help.Browser()->toPlainText()));
        for (int i = 0; i < help.Contents()->count(); ++i) EXPECT_TRUE(ReadsAsText(help.Contents()->item(i)->text()));
      } else {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages.front(), "The help file cannot be opened:\n" + file);
      }
      WriteBytes(file, whole);
    }
  }
}

// What decodes as help text: UTF-8 without control characters but tabs and breaks.
TEST(HelpText, DecodesOnlyText) {
  EXPECT_EQ(HelpText("<p>Caf\xC3\xA9\r\n\t</p>"), QString::fromUtf8("<p>Caf\xC3\xA9\r\n\t</p>"));
  EXPECT_TRUE(HelpText(QByteArray(1599, '\0')).isNull()) << "the zeros of a cut file";
  EXPECT_TRUE(HelpText("abc\x01").isNull());
  EXPECT_TRUE(HelpText("\xC3(").isNull()) << "no UTF-8";
  EXPECT_TRUE(HelpText(QByteArray()).isNull());
}

}  // namespace
}  // namespace tq::test
