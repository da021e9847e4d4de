#pragma once
// Test support shared by every test executable:
// - UiScript answers message boxes, questions, prompts and file dialogs from a script; any
//   box the test did not expect fails the test with its text.
// - TempProgramFolder gives each test its own program folder, made from data/ and the files
//   the build generates (init data, help files), never from the built program folder, which
//   a run of the program may have changed. The global environment gives every test process
//   one such folder, so no test reads the build folder's files, and empty port folders in
//   place of /sys/class/tty and /dev, so no test lists the machine's serial ports. It installs
//   the program's tellers of the file layer (app/composition_root.h), so a write that moves
//   something aside or a settings file that cannot be written shows its message box; a test
//   calls InstallFileTellers again to start a new run, whose settings files are told anew.
//   It installs the program's follower of the language as well (Qt's own texts follow each
//   choice of the language), and every test starts with Qt's texts in English.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui_seam.h"

namespace tq::test {

class TempProgramFolder;
class TempDir;

class GlobalEnvironment : public ::testing::Environment {
 public:
  GlobalEnvironment();
  ~GlobalEnvironment() override;
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<TempProgramFolder> mProgram;
  std::unique_ptr<TempDir> mPortFolders;
};

// Scripted answers. Expect… calls queue answers in order; each dialog takes the next one and
// must match it (its text contains the expected part). A dialog with no queued answer fails
// the test and is answered cautiously (Cancel / nothing chosen).
class UiScript {
 public:
  UiScript();   // installs itself as the UI handler
  ~UiScript();  // restores the previous handler; fails for answers left unused

  void ExpectMessage(const std::string& rTextPart, int rAnswer = kAnswerOk);
  // The next message box must contain rTextPart; it is shown by the handler that was in place
  // before this script (the program's real box, which the test then answers as a user does).
  void ExpectMessageShown(const std::string& rTextPart);
  void ExpectInput(const std::string& rPromptPart, std::optional<std::string> rAnswer);
  void ExpectFileDialog(std::optional<std::string> rAnswer, bool rSave = false);
  void ExpectHelp(const std::string& rFilePart, int rTopic);
  // As ExpectHelp, and the help is shown by the handler in place before this script.
  void ExpectHelpShown(const std::string& rFilePart, int rTopic);
  // The next printer dialog (its set-up variant when rSetup) is answered with the printer
  // that rMake makes; an empty rMake cancels it.
  void ExpectPrinterDialog(std::function<std::unique_ptr<Printer>()> rMake, bool rSetup = false);

  // Every message shown so far, in order.
  const std::vector<std::string>& Messages() const { return mShown; }
  const std::vector<MessageRequest>& MessageRequests() const { return mRequests; }
  // The captions of the buttons the program's real box would have shown for each of them, in
  // the language of Qt's translations at the moment it was asked for ("OK" or "确定").
  const std::vector<std::vector<std::string>>& MessageButtons() const { return mButtons; }
  bool Empty() const { return mQueue.empty(); }

 private:
  struct Step {
    enum Kind { kMessage, kInput, kFile, kHelp, kPrinter } kind;
    std::string part;
    int answer = 0;
    std::optional<std::string> text;
    bool save = false;
    std::function<std::unique_ptr<Printer>()> printer;
    bool passOn = false;  // shown by the handler in place before the script
  };
  std::deque<Step> mQueue;
  std::vector<std::string> mShown;
  std::vector<MessageRequest> mRequests;
  std::vector<std::vector<std::string>> mButtons;
  UiHandler mPrevious;
};

// A fresh program folder in a temporary directory (data/ and the generated files), made the
// program folder for the object's lifetime.
class TempProgramFolder {
 public:
  TempProgramFolder();
  ~TempProgramFolder();
  const std::string& Path() const { return mPath; }
  std::string File(const std::string& rRelative) const;

 private:
  std::string mPath;
  std::string mPrevious;
};

// A temporary empty folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& Path() const { return mPath; }
  std::string File(const std::string& rName) const { return mPath + "/" + rName; }

 private:
  std::string mPath;
};

// A temporary empty folder made the user's home ($HOME) for the object's lifetime.
class TempHome : public TempDir {
 public:
  TempHome();
  ~TempHome();

 private:
  std::optional<std::string> mPrevious;
};

// Records every file dialog's request and answers it with `answer` (nothing chosen unless a
// test sets one); the other dialogs go to rOthers. The previous handler comes back at the end.
class FileDialogRecorder {
 public:
  explicit FileDialogRecorder(UiHandler rOthers = {});
  ~FileDialogRecorder();
  std::vector<FileDialogRequest> asked;
  std::optional<std::string> answer;

 private:
  UiHandler mPrevious;
};

std::vector<uint8_t> ReadBytes(const std::string& rPath);
void WriteBytes(const std::string& rPath, const std::vector<uint8_t>& rBytes);

}  // namespace tq::test
