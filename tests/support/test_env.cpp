/*
 * Sets up what every test shares and the helpers tests build on. The global environment installs
 * the program's timers, file tellers and language follower, switches the program folder to a fresh
 * copy, and points the port folders at two empty temporary folders, undoing the folders at the
 * end. UiScript takes over the user interface seam with a queue of expected steps: each message,
 * prompt, file dialog, help call or printer dialog takes the front step, checks its kind and text,
 * and answers from it. Its destructor puts the earlier handler back and fails for steps still
 * queued. The temporary folder, home and file dialog classes each put back on destruction what
 * they changed.
 */
#include "support/test_env.h"

#include <QCoreApplication>
#include <filesystem>
#include <fstream>

#include "app/composition_root.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui/qt_translations.h"

namespace fs = std::filesystem;

namespace tq::test {

namespace {

// Every test starts with Qt's own texts in English, whatever language an earlier test chose:
// the program's follower of the language (installed below) loads Qt's Chinese catalogue with
// each choice of Chinese.
class QtTextsInEnglish : public ::testing::EmptyTestEventListener {
  // Runs before each test, so Qt's texts begin in English even when an earlier test left Chinese
  // chosen.
  void OnTestStart(const ::testing::TestInfo&) override { UseQtTranslations(""); }
};

}  // namespace

GlobalEnvironment::GlobalEnvironment() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new QtTextsInEnglish);
}
GlobalEnvironment::~GlobalEnvironment() = default;

void GlobalEnvironment::SetUp() {
  InstallQtTimers();
  // The program's own tellers of the file layer: what a write moves aside and a settings file
  // that cannot be written come as message boxes through the seam, as in the program, so a
  // test's script fails on one it did not expect.
  InstallFileTellers();
  // Qt's own texts follow each choice of the language, as in the program.
  InstallLanguageFollower();
  // The program folder is replaced before the port folders are set up, and TearDown removes them
  // in the reverse order.
  mProgram = std::make_unique<TempProgramFolder>();
  mPortFolders = std::make_unique<TempDir>();
  fs::create_directory(mPortFolders->File("tty"));
  fs::create_directory(mPortFolders->File("dev"));
  // Both port folders start empty, so no port is listed until a test puts an entry in one.
  SetPortFolders({mPortFolders->File("tty"), mPortFolders->File("dev")});
}

void GlobalEnvironment::TearDown() {
  // The port folders are unset before their folder is removed, so nothing keeps naming folders
  // that are gone.
  SetPortFolders({});
  mPortFolders.reset();
  mProgram.reset();
}

UiScript::UiScript() {
  UiHandler handler;
  // Each request is recorded before it is checked against the queue, so unexpected boxes also
  // appear in the record.
  handler.message = [this](const MessageRequest& r) {
    mShown.push_back(r.text);
    mRequests.push_back(r);
    mButtons.push_back(MessageBoxButtonTexts(r));
    if (mQueue.empty() || mQueue.front().kind != Step::kMessage) {
      ADD_FAILURE() << "Unexpected message box: \"" << r.text << "\"";
      // An unexpected box is answered OK when the low four bits of its style equal kMsgOkOnly, and
      // Cancel otherwise.
      return (r.style & 15) == kMsgOkOnly ? int(kAnswerOk) : int(kAnswerCancel);
    }
    Step step = mQueue.front();
    mQueue.pop_front();
    EXPECT_NE(r.text.find(step.part), std::string::npos)
        << "Message \"" << r.text << "\" does not contain \"" << step.part << "\"";
    // Steps from ExpectMessageShown hand the request on to the earlier handler and return that
    // handler's answer instead of the step's.
    if (step.passOn && mPrevious.message) return mPrevious.message(r);
    return step.answer;
  };
  handler.input = [this](const InputRequest& r) -> std::optional<std::string> {
    if (mQueue.empty() || mQueue.front().kind != Step::kInput) {
      ADD_FAILURE() << "Unexpected input prompt: \"" << r.prompt << "\"";
      return std::nullopt;
    }
    Step step = mQueue.front();
    mQueue.pop_front();
    EXPECT_NE(r.prompt.find(step.part), std::string::npos) << "Prompt \"" << r.prompt << "\"";
    return step.text;
  };
  handler.fileDialog = [this](const FileDialogRequest& r) -> std::optional<std::string> {
    if (mQueue.empty() || mQueue.front().kind != Step::kFile) {
      ADD_FAILURE() << "Unexpected file dialog: \"" << r.title << "\"";
      return std::nullopt;
    }
    Step step = mQueue.front();
    mQueue.pop_front();
    EXPECT_EQ(r.save, step.save) << "File dialog \"" << r.title << "\"";
    return step.text;
  };
  handler.help = [this](const HelpRequest& r) {
    if (mQueue.empty() || mQueue.front().kind != Step::kHelp) {
      ADD_FAILURE() << "Unexpected help call: " << r.file << " topic " << r.topic;
      return;
    }
    Step step = mQueue.front();
    mQueue.pop_front();
    EXPECT_NE(r.file.find(step.part), std::string::npos) << "Help file " << r.file;
    // For help steps the answer field holds the expected topic number.
    EXPECT_EQ(r.topic, step.answer);
    if (step.passOn && mPrevious.help) mPrevious.help(r);
  };
  handler.printerDialog = [this](const PrinterDialogRequest& r) -> std::unique_ptr<Printer> {
    if (mQueue.empty() || mQueue.front().kind != Step::kPrinter) {
      ADD_FAILURE() << "Unexpected printer dialog" << (r.setup ? " (set-up)" : "");
      return nullptr;
    }
    Step step = mQueue.front();
    mQueue.pop_front();
    // For printer steps the save field holds the expected set-up flag; with no maker, no printer
    // is returned.
    EXPECT_EQ(r.setup, step.save) << "Printer dialog variant";
    return step.printer ? step.printer() : nullptr;
  };
  mPrevious = SetUiHandler(std::move(handler));
}

UiScript::~UiScript() {
  // The handler is restored first, so failures below go through the earlier handler.
  SetUiHandler(std::move(mPrevious));
  for (const Step& step : mQueue)
    ADD_FAILURE() << "Expected dialog never came: \"" << step.part << "\"";
}

void UiScript::ExpectMessage(const std::string& rTextPart, int rAnswer) {
  // The fields in order are kind, text part, answer, text, save flag, printer maker and pass-on
  // flag.
  mQueue.push_back({Step::kMessage, rTextPart, rAnswer, std::nullopt, false});
}
void UiScript::ExpectMessageShown(const std::string& rTextPart) {
  mQueue.push_back({Step::kMessage, rTextPart, kAnswerOk, std::nullopt, false, {}, true});
}
void UiScript::ExpectInput(const std::string& rPromptPart, std::optional<std::string> rAnswer) {
  mQueue.push_back({Step::kInput, rPromptPart, 0, std::move(rAnswer), false});
}
void UiScript::ExpectFileDialog(std::optional<std::string> rAnswer, bool rSave) {
  mQueue.push_back({Step::kFile, "file dialog", 0, std::move(rAnswer), rSave});
}
void UiScript::ExpectHelp(const std::string& rFilePart, int rTopic) {
  mQueue.push_back({Step::kHelp, rFilePart, rTopic, std::nullopt, false});
}

void UiScript::ExpectHelpShown(const std::string& rFilePart, int rTopic) {
  mQueue.push_back({Step::kHelp, rFilePart, rTopic, std::nullopt, false, {}, true});
}

void UiScript::ExpectPrinterDialog(std::function<std::unique_ptr<Printer>()> rMake, bool rSetup) {
  mQueue.push_back({Step::kPrinter, "printer dialog", 0, std::nullopt, rSetup, std::move(rMake)});
}

static std::string MakeTempDir() {
  // mkdtemp replaces the six X's with unique characters and creates the folder with mode 0700.
  std::string pattern = (fs::temp_directory_path() / "tq406n-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  if (!made) throw std::runtime_error("cannot make a temporary folder");
  return made;
}

// The earlier program folder is kept for the destructor. The generated folder is copied after the
// data folder, so its files overwrite same-named ones.
TempProgramFolder::TempProgramFolder() : mPath(MakeTempDir()), mPrevious(ProgramFolder()) {
  for (const char* source : {TQ_DATA_DIR, TQ_GENERATED_DIR})
    fs::copy(source, mPath, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  SetProgramFolder(mPath);
}

TempProgramFolder::~TempProgramFolder() {
  SetProgramFolder(mPrevious);
  std::error_code ec;
  // The error_code form keeps the destructor from throwing; a removal that fails is ignored.
  fs::remove_all(mPath, ec);
}

std::string TempProgramFolder::File(const std::string& rRelative) const {
  return ProgramFile(rRelative);
}

TempDir::TempDir() : mPath(MakeTempDir()) {}
TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(mPath, ec);
}

TempHome::TempHome() {
  // An unset HOME is remembered as no value, so the destructor unsets it again.
  if (const char* home = std::getenv("HOME")) mPrevious = home;
  setenv("HOME", Path().c_str(), 1);
}
TempHome::~TempHome() {
  if (mPrevious) setenv("HOME", mPrevious->c_str(), 1);
  else unsetenv("HOME");
}

FileDialogRecorder::FileDialogRecorder(UiHandler rOthers) {
  // Each file dialog request is recorded and answered with whatever answer holds at that moment;
  // the other handlers come from rOthers.
  rOthers.fileDialog = [this](const FileDialogRequest& rRequest) {
    asked.push_back(rRequest);
    return answer;
  };
  mPrevious = SetUiHandler(std::move(rOthers));
}
FileDialogRecorder::~FileDialogRecorder() { SetUiHandler(std::move(mPrevious)); }

std::vector<uint8_t> ReadBytes(const std::string& rPath) {
  std::ifstream in(rPath, std::ios::binary);
  // A file that cannot be opened reads as no bytes.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& rPath, const std::vector<uint8_t>& rBytes) {
  // The file is truncated first, so shorter content never leaves old bytes behind.
  std::ofstream out(rPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(rBytes.data()), static_cast<long>(rBytes.size()));
}

}  // namespace tq::test
