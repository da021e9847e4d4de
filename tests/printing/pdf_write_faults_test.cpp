// A printout to a PDF file reaches the disk through the program's own checked write, as a data
// file does: every disk call of the job, each failing or the program stopped right before it,
// leaves the file at the name as it was or the whole new printout, never a broken one, and
// nothing of the job beside it; a failure is told in the chosen language with the file and the
// system's reason, and what a stopped job left is dealt with by the next printout to that name.
// A write the kernel itself refuses (a file size limit) is told the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/startup.h"
#include "core/lang_texts.h"
#include "platform/disk_calls.h"
#include "platform/file_io.h"
#include "platform/ui/qt_printer.h"
#include "platform/ui_seam.h"
#include "print_fixture.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

// Stands for the program being stopped right before a disk call.
struct Stopped {};

const std::vector<uint8_t> kOld = {'o', 'l', 'd', ' ', 'p', 'd', 'f'};

// The files of a folder by name, with their bytes.
std::map<std::string, std::vector<uint8_t>> FolderFiles(const std::string& rFolder) {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::directory_iterator(rFolder))
    files[entry.path().filename().string()] = entry.is_regular_file() ? ReadBytes(entry.path().string()) : std::vector<uint8_t>{};
  return files;
}

// A whole PDF file: its header, and its end marker at its end.
bool WholePdf(const std::vector<uint8_t>& rBytes) {
  const std::string text(rBytes.begin(), rBytes.end());
  const size_t end = text.rfind("%%EOF");
  return text.rfind("%PDF-", 0) == 0 && end != std::string::npos && text.find_first_not_of("\r\n", end + 5) == std::string::npos;
}

// A line of the language file of the current language, its "%1" replaced by rMark.
std::string MsgLine(const char* rKey, const std::string& rMark) {
  return FillMarks(LangFileText(LangPathOf(gLanguage), "MSG", rKey), {rMark});
}

const char* ReasonKey(int rError) {
  switch (rError) {
    case ENOSPC: return "9223";
    case EIO: return "9224";
    case EDQUOT: return "9227";
    case EFBIG: return "9242";
    default: return "";
  }
}

// What one printout of the communication book to a PDF file did.
struct PrintRun {
  std::vector<std::pair<DiskCall, std::string>> calls;  // every disk call, in order
  std::vector<std::string> messages;
  bool stopped = false;
};

class PdfWriteFaultsTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    gPrintItem = {};
    gPrintItem[7] = 1;
  }

  // Prints to rPdf with every message answered OK and kept; the disk call in rPdf's folder
  // numbered rFaultAt, or every one of the kind rFaultKind, fails with rError, or with rError 0
  // the program stops right before it. Flushes that fail nothing are taken as made: what they
  // guard against, a power cut, no test can make.
  static PrintRun PrintTo(const std::string& rPdf, size_t rFaultAt = 0, int rError = 0,
                          std::optional<DiskCall> rFaultKind = std::nullopt) {
    PrintRun run;
    UiHandler handler;
    handler.message = [&run](const MessageRequest& rRequest) {
      run.messages.push_back(rRequest.text);
      return int(kAnswerOk);
    };
    handler.printerDialog = [&rPdf](const PrinterDialogRequest&) { return MakePdfPrinter(rPdf); };
    const UiHandler previousUi = SetUiHandler(handler);
    const std::string folder = disk::FolderOf(rPdf);
    const DiskCallHook previousHook = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      // The job's reads of the language file are no calls of its printout.
      if (rPath.rfind(folder, 0) != 0) return 0;
      run.calls.emplace_back(rCall, rPath);
      if (run.calls.size() == rFaultAt || rCall == rFaultKind) {
        if (rError == 0) throw Stopped{};
        return rError;
      }
      return rCall == DiskCall::kSyncFile || rCall == DiskCall::kSyncFolder ? kSkipFlush : 0;
    });
    try {
      PrintRadioData({});
    } catch (const Stopped&) {
      run.stopped = true;
    }
    SetDiskCallHook(previousHook);
    SetUiHandler(previousUi);
    return run;
  }
};

// Every disk call of a printout, with an old file at the name and with a new name, fails in turn
// with each reason a full or failing disk gives, or the program stops right before it; in English
// and in Chinese.
// - A failure before the printout took the name ends the job with the language file's lines:
//   that printing failed; that the name can no longer take the printout (before its write
//   began), or that it could not be written there (a file there as it was, or none made); and
//   the failing call's object with the system's reason. The file at the name is then the old
//   one, byte for byte (or none).
// - A folder flush that fails once the printout took the name cannot take it back: the job is
//   printed, and one message says the file was written but its folder not flushed, with the
//   folder and the reason, and no word of failure.
// - Either way nothing of the job is left beside the file.
// - A stop leaves the old file or the whole new printout, and at most the job's temporary file;
//   the next printout to the name goes through, and whatever else then stands beside the file
//   is a kept name a message gives.
TEST_F(PdfWriteFaultsTest, EveryDiskCallFailingOrStoppedLeavesTheOldFileOrTheWholeNewOne) {
  for (bool oldFile : {true, false}) {
    TempDir probe;
    const std::string probePdf = probe.File("print.pdf");
    if (oldFile) WriteBytes(probePdf, kOld);
    const PrintRun clean = PrintTo(probePdf);
    ASSERT_EQ(clean.messages, std::vector<std::string>{});
    ASSERT_EQ(gPrintDone, -1);
    ASSERT_TRUE(WholePdf(ReadBytes(probePdf)));
    ASSERT_GE(clean.calls.size(), 6u) << "the printout's write made too few disk calls";

    for (size_t at = 1; at <= clean.calls.size(); ++at)
      for (int error : {ENOSPC, EIO, EDQUOT, 0})
        for (int language : {1, 2}) {
          const DiskCall call = clean.calls[at - 1].first;
          SCOPED_TRACE(std::string(oldFile ? "old file" : "new name") + ", call " + std::to_string(at) + " (" +
                       std::to_string(int(call)) + " on " + clean.calls[at - 1].second + ") " +
                       (error ? disk::ErrorText(error) : "stopped") + (language == 2 ? ", Chinese" : ", English"));
          SetLanguage(language);
          TempDir dir;
          const std::string pdf = dir.File("print.pdf");
          if (oldFile) WriteBytes(pdf, kOld);
          const PrintRun run = PrintTo(pdf, at, error);
          ASSERT_GE(run.calls.size(), at);
          const std::string path = run.calls[at - 1].second;
          std::string probed = clean.calls[at - 1].second;
          if (probed.rfind(probe.Path(), 0) == 0) probed.replace(0, probe.Path().size(), dir.Path());
          ASSERT_EQ(std::pair(call, probed), run.calls[at - 1]) << "the printout's disk calls differ from run to run";
          std::map<std::string, std::vector<uint8_t>> files = FolderFiles(dir.Path());
          const bool oldStands = oldFile ? files.count("print.pdf") && files["print.pdf"] == kOld : !files.count("print.pdf");
          const bool newStands = files.count("print.pdf") && WholePdf(files["print.pdf"]);
          EXPECT_TRUE(oldStands || newStands) << "the file at the name is broken";

          if (error) {
            EXPECT_FALSE(run.stopped);
            // A disk that gives every file one mode refuses to set the mode the file already
            // has: that refusal alone changes nothing, and the printout goes through.
            if (call == DiskCall::kChmod && gPrintDone == -1) {
              EXPECT_EQ(run.messages, std::vector<std::string>{});
              EXPECT_TRUE(newStands);
              EXPECT_EQ(files.size(), 1u);
              continue;
            }
            if (newStands) {
              EXPECT_EQ(call, DiskCall::kSyncFolder);
              EXPECT_EQ(gPrintDone, -1) << "a printout that stands counts as printed";
              EXPECT_EQ(run.messages, std::vector<std::string>{MsgLine("9282", pdf) + "\r\n" +
                                                               MsgLine(ReasonKey(error), dir.Path())});
            } else {
              EXPECT_EQ(gPrintDone, 0);
              const bool writeBegan = std::any_of(run.calls.begin(), run.calls.end(), [&](const auto& rCall) {
                return rCall.second.find(".save-tmp") != std::string::npos;
              });
              const char* key = !writeBegan ? "9504" : oldFile ? "9505" : "9506";
              // The object whose call failed: a create that fails for want of room names the
              // folder, a rename the name it could not take.
              const std::string object =
                  call == DiskCall::kCreate ? disk::FolderOf(path) : call == DiskCall::kRename ? pdf : path;
              EXPECT_EQ(run.messages, std::vector<std::string>{LangPick(gPrtTextFailed) + "\r\n" + MsgLine(key, pdf) +
                                                               "\r\n" + MsgLine(ReasonKey(error), object)});
            }
            files.erase("print.pdf");
            EXPECT_EQ(files.size(), 0u) << "a file of the job was left: " << files.begin()->first;
            continue;
          }

          EXPECT_TRUE(run.stopped);
          EXPECT_EQ(run.messages, std::vector<std::string>{});
          files.erase("print.pdf");
          files.erase("print.pdf.save-tmp");
          EXPECT_EQ(files.size(), 0u) << "a stopped job left " << files.begin()->first;
          const PrintRun next = PrintTo(pdf);
          EXPECT_EQ(gPrintDone, -1);
          EXPECT_TRUE(WholePdf(ReadBytes(pdf))) << "the next printout";
          std::string told;
          for (const std::string& message : next.messages) told += message + "\n";
          for (const auto& [name, bytes] : FolderFiles(dir.Path()))
            if (name != "print.pdf") {
              EXPECT_NE(told.find(name), std::string::npos) << name << " was left untold";
            }
        }
  }
}

// What stood at the temporary name and was not the job's own is kept beside the file under a kept
// name before the write goes on; where the write then fails, the message of the failed printout
// says so as well: what was kept, under which name, and that the write did not go through.
TEST_F(PdfWriteFaultsTest, AFailedPrintoutTellsWhatItKeptBesideTheFile) {
  const std::vector<uint8_t> other = {'o', 't', 'h', 'e', 'r'};
  for (int language : {1, 2}) {
    SCOPED_TRACE(language == 2 ? "Chinese" : "English");
    SetLanguage(language);
    TempDir dir;
    const std::string pdf = dir.File("print.pdf"), temporary = pdf + ".save-tmp";
    WriteBytes(pdf, kOld);
    WriteBytes(temporary, other);
    // The create of the job's file fails for want of room, after the move aside.
    const PrintRun run = PrintTo(pdf, 0, ENOSPC, DiskCall::kCreate);
    EXPECT_EQ(gPrintDone, 0);
    std::map<std::string, std::vector<uint8_t>> files = FolderFiles(dir.Path());
    EXPECT_EQ(files["print.pdf"], kOld);
    files.erase("print.pdf");
    ASSERT_EQ(files.size(), 1u) << "the other content is not kept beside the file alone";
    const auto& [keptName, keptBytes] = *files.begin();
    EXPECT_EQ(keptBytes, other);
    EXPECT_EQ(run.messages, std::vector<std::string>{LangPick(gPrtTextFailed) + "\r\n" + MsgLine("9505", pdf) + "\r\n" +
                                                     MsgLine("9223", dir.Path()) + "\r\n" + MsgLine("9275", temporary) +
                                                     "\r\n" + keptName + "\r\n" + MsgLine("9279", pdf)});
  }
}

// The kernel refuses a write beyond the process's file size limit, as a full disk refuses one: no
// root is needed to make a real write fail. A child process starts as the program does (the
// signal the kernel sends for it at its default, which ends a process, then the program's own
// start), and prints with a limit far below a printout's size: the printout to a file that
// stands fails with the language file's lines, naming the file and, for the temporary file the
// write failed on, the system's reason; the file is left byte for byte, nothing is beside it,
// and the child goes on to its end.
TEST_F(PdfWriteFaultsTest, AWriteTheKernelRefusesIsToldAndKeepsTheOldFile) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language == 2 ? "Chinese" : "English");
    SetLanguage(language);
    TempDir dir;
    const std::string pdf = dir.File("print.pdf");
    WriteBytes(pdf, kOld);
    const std::string expected = LangPick(gPrtTextFailed) + "\r\n" + MsgLine("9505", pdf) + "\r\n" +
                                 MsgLine("9242", pdf + ".save-tmp");
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      std::signal(SIGXFSZ, SIG_DFL);  // as a process starts
      Main();
      SetLanguage(language);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 1024;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const PrintRun run = PrintTo(pdf);
      std::string said;
      for (const std::string& message : run.messages) said += message + '\0';
      said += gPrintDone == 0 ? "failed" : "printed";
      (void)!::write(report[1], said.data(), said.size());
      ::_exit(0);
    }
    ::close(report[1]);
    std::string said;
    char buffer[4096];
    // Every wait ends on its condition; the bound only ends a run where it never comes.
    pollfd ready{report[0], POLLIN, 0};
    for (ssize_t n = 1; n > 0 && ::poll(&ready, 1, 120000) == 1;) {
      n = ::read(report[0], buffer, sizeof buffer);
      if (n > 0) said.append(buffer, size_t(n));
    }
    ::close(report[0]);
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == 0) ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "the child was ended by signal " + std::to_string(WTERMSIG(status)) : "");
    EXPECT_EQ(said, expected + '\0' + "failed");
    EXPECT_EQ(FolderFiles(dir.Path()), (std::map<std::string, std::vector<uint8_t>>{{"print.pdf", kOld}}));
  }
}

}  // namespace
}  // namespace tq::test
