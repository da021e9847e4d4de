// Every message box speaks the chosen language from the first one on: Qt's own buttons too, not
// only the program's words. A start in Chinese past each thing that brings a message before the
// main window (a stale temporary of the settings file, a program folder that cannot be written,
// a language file that lacks a text) shows 确定 on every box, a start in English "OK"; a switch
// of the language to a file that lacks a text tells it in the new language, buttons included.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "app/composition_root.h"
#include "app/startup.h"
#include "core/startup.h"
#include "main_window_fixture.h"
#include "platform/file_io.h"
#include "platform/locale_info.h"
#include "platform/port_list.h"
#include "platform/program_folder.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui/qt_translations.h"
#include "support/damaged_files.h"
#include "support/leftovers.h"
#include "support/real_box.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

std::string PathOf(int rLanguage) { return ProgramFile(LangPathOf(rLanguage)); }
std::string SetupPath() { return ProgramFile("\\language\\mysetup.ini"); }
int32_t LocaleOf(int rLanguage) { return rLanguage == 2 ? 0x0804 : 0x0409; }

// The one button of a box with OK alone, as Qt words it in each language.
const std::vector<std::string>& OkButtonOf(int rLanguage) {
  static const std::vector<std::string> english{"OK"}, chinese{"确定"};
  return rLanguage == 2 ? chinese : english;
}

// The words of key rKey of section MSG in the language file of rLanguage, marks left.
std::string WordsOf(int rLanguage, const char* rKey) { return LangFileText(LangPathOf(rLanguage), "MSG", rKey); }

// The things that bring messages at start-up, before any window: each makes its case in the
// program folder (a fresh one, with none of the files a run leaves beside the program) and
// returns the parts of the messages it brings, in order.
enum class Cause { kStaleTemporary, kReadOnlyFolder, kLanguageFileLacksAText };
struct StartCause {
  const char* name;
  Cause cause;
};
constexpr StartCause kCauses[] = {
    {"a stale temporary of mysetup.ini with other content", Cause::kStaleTemporary},
    {"a program folder that cannot be written", Cause::kReadOnlyFolder},
    {"the language file lacks a text", Cause::kLanguageFileLacksAText},
};

std::vector<std::string> MakeCause(Cause rCause, int rLanguage) {
  for (const char* name : {"\\Setting.ini", "\\BatchFun.ini", "\\TestData.ini"}) fs::remove(ProgramFile(name));
  switch (rCause) {
    case Cause::kStaleTemporary:
      WriteBytes(SetupPath() + ".save-tmp", OtherSettingsText());
      return {SetupPath() + ".save-tmp"};
    case Cause::kReadOnlyFolder:
      // The first run's three settings files, in the order start-up writes them.
      return {"mysetup.ini", "BatchFun.ini", "Setting.ini"};
    case Cause::kLanguageFileLacksAText:
      DamageFile(PathOf(rLanguage), Damage::kLacksKeys, {1001});
      return {PathOf(rLanguage)};
  }
  return {};
}

class MessageLanguage : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetPortLister(FixedPortList({FakePort(1)}));
  }
  void TearDown() override {
    SetDiskCallHook({});
    MainWindowTest::TearDown();
    SetPortLister({});
    SetFixedLocale(0);
    RestoreUserDecimalSeparator();
  }

  // A start in the language of rLanguage's locale past rCause, and its exit: every message the
  // run shows, with the buttons its real box would have had.
  void StartAndExitPast(Cause rCause, int rLanguage) {
    TempProgramFolder folder;
    const std::vector<std::string> parts = MakeCause(rCause, rLanguage);
    UiScript ui;
    InstallFileTellers();  // a new run
    for (const std::string& part : parts) ui.ExpectMessage(part);
    if (rCause == Cause::kReadOnlyFolder)
      SetDiskCallHook([](DiskCall rCall, const std::string&) { return LooksOrReads(rCall) ? 0 : EROFS; });
    SetFixedLocale(LocaleOf(rLanguage));
    Main();
    ShutDown();
    SetDiskCallHook({});
    EXPECT_EQ(gLanguage, rLanguage);
    ASSERT_EQ(ui.MessageButtons().size(), parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
      EXPECT_EQ(ui.MessageButtons()[i], OkButtonOf(rLanguage)) << ui.Messages()[i];
  }
};

TEST_F(MessageLanguage, EveryMessageOfAStartHasTheButtonsOfTheChosenLanguage) {
  for (int language : {2, 1}) {
    for (const StartCause& c : kCauses) {
      SCOPED_TRACE(std::string(c.name) + (language == 2 ? ", in Chinese" : ", in English"));
      StartAndExitPast(c.cause, language);
    }
  }
}

// A switch to a language whose file lacks a text: the message names the file in the words of
// the language chosen, on a box with that language's buttons; and back.
TEST_F(MessageLanguage, ASwitchToAFileThatLacksATextTellsItInTheNewLanguage) {
  for (int to : {2, 1}) {
    SCOPED_TRACE(to == 2 ? "English to Chinese" : "Chinese to English");
    TempProgramFolder folder;
    const int from = to == 2 ? 1 : 2;
    SetFixedLocale(LocaleOf(from));
    Main();
    Window().show();
    ASSERT_EQ(gLanguage, from);
    const std::string lacks = FillMarks(WordsOf(to, "9260"), {PathOf(to), "1"});
    DamageFile(PathOf(to), Damage::kLacksKeys, {1001});
    UiScript ui;
    ui.ExpectMessage(lacks);
    ChooseLanguage(to);
    ASSERT_EQ(ui.MessageButtons().size(), 1u);
    EXPECT_EQ(ui.MessageButtons()[0], OkButtonOf(to)) << ui.Messages()[0];
    DropWindow();
  }
}

// The real boxes, as the user sees them: the first message of a start in Chinese past a stale
// temporary, and the message of a switch to Chinese, with Qt's own buttons in Chinese; and in
// English. Their pictures are saved for looking at them.
TEST_F(MessageLanguage, TheRealBoxesReadInTheChosenLanguage) {
  const UiHandler before = SetUiHandler({});
  InstallQtUiHandler();
  // Shows the message rAct brings on the program's real box, saves its picture as rName and
  // returns the texts of its buttons.
  auto shown = [](const QString& rName, const std::string& rPart, const std::function<void()>& rAct) {
    UiScript ui;
    ui.ExpectMessageShown(rPart);
    std::vector<std::string> buttons;
    AnswerNextRealBox([&](QMessageBox* rBox) {
      for (QAbstractButton* button : rBox->buttons()) buttons.push_back(button->text().toStdString());
      ShotAsShown(rBox, rName);
    });
    rAct();
    return buttons;
  };
  for (int language : {2, 1}) {
    SCOPED_TRACE(language);
    const QString suffix = language == 2 ? "chinese" : "english";
    TempProgramFolder folder;
    const std::vector<std::string> parts = MakeCause(Cause::kStaleTemporary, language);
    InstallFileTellers();
    SetFixedLocale(LocaleOf(language));
    EXPECT_EQ(shown("start_message_" + suffix, parts[0], [] { Main(); }), OkButtonOf(language));

    const int other = language == 2 ? 1 : 2;
    SetFixedLocale(LocaleOf(other));
    Main();
    Window().show();
    DamageFile(PathOf(language), Damage::kLacksKeys, {1001});
    EXPECT_EQ(shown("switch_message_" + suffix, PathOf(language), [&] { ChooseLanguage(language); }),
              OkButtonOf(language));
    DropWindow();
  }
  SetUiHandler(before);
}

}  // namespace
}  // namespace tq::test
