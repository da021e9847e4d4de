// The choice of the language file, over every state the two language files can be in: the
// language asked for when its file serves, else the other when its file serves, else English on
// the built-in texts; one message naming each file that does not serve and why, in the words of
// the language the program goes on in (built-in English when neither file reads); no file
// waited on, nothing in the program folder changed.
#include <gtest/gtest.h>

#include <optional>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "support/damaged_files.h"
#include "support/language_scope.h"
#include "support/test_env.h"

namespace tq {
namespace {

using test::AllDamages;
using test::Damage;
using test::DamageName;
using test::FifoWatch;
using test::FolderState;
using test::LanguageScope;
using test::TempProgramFolder;
using test::UiScript;

// A few of the main window's texts stand for all of them here; the window's own list is
// checked with the window (tests/main_window/damaged_language_file_test.cpp).
const std::vector<BuiltInText> kTexts = {{1000, "&File"}, {1001, "&New"}, {5070, "Normal channels"}};
const std::vector<int> kDroppedKeys = {1001, 5070};

struct BuiltInTextsScope {
  BuiltInTextsScope() { SetBuiltInTexts(kTexts); }
  ~BuiltInTextsScope() { SetBuiltInTexts({}); }
};

std::string PathOf(int rLanguage) { return ProgramFile(LangPathOf(rLanguage)); }

// The words of key rKey of section MSG in the language file of rLanguage, "%1" filled.
std::string Words(int rLanguage, const char* rKey, const std::string& rValue) {
  return FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", rKey), {rValue});
}

TEST(LanguageChoice, EveryStateOfTheTwoFiles) {
  LanguageScope scope;
  BuiltInTextsScope texts;
  std::vector<std::optional<Damage>> states = {std::nullopt};
  for (Damage damage : AllDamages()) states.push_back(damage);
  for (int wanted : {1, 2}) {
    for (const std::optional<Damage>& english : states) {
      for (const std::optional<Damage>& chinese : states) {
        SCOPED_TRACE(std::string("wanted ") + (wanted == 2 ? "Chinese" : "English") + ", english.ini " +
                     (english ? DamageName(*english) : "whole") + ", chinese.ini " +
                     (chinese ? DamageName(*chinese) : "whole"));
        TempProgramFolder folder;
        if (english) test::DamageFile(PathOf(1), *english, kDroppedKeys);
        if (chinese) test::DamageFile(PathOf(2), *chinese, kDroppedKeys);
        const auto before = FolderState(folder.Path());
        const std::optional<Damage>& wantedState = wanted == 2 ? chinese : english;
        const std::optional<Damage>& otherState = wanted == 2 ? english : chinese;
        const int other = wanted == 2 ? 1 : 2;
        const int expected = !wantedState ? wanted : !otherState ? other : 1;

        UiScript ui;
        if (wantedState) ui.ExpectMessage(PathOf(wanted));
        FifoWatch watch({PathOf(1), PathOf(2)});
        EXPECT_EQ(UseServingLanguage(wanted), expected);
        EXPECT_FALSE(watch.Fired()) << "a language file was waited on";

        EXPECT_EQ(gLanguage, expected);
        EXPECT_EQ(gLangPath, LangPathOf(expected));
        EXPECT_EQ(gLangFile, LangFileOf(expected));
        EXPECT_EQ(FolderState(folder.Path()), before) << "the program folder changed";
        if (!wantedState) continue;
        ASSERT_EQ(ui.Messages().size(), 1u);
        const std::string& message = ui.Messages().front();
        if (!otherState) {
          // In the words of the file the program goes on with.
          EXPECT_NE(message.find(Words(other, test::ReasonKeyOf(*wantedState), PathOf(wanted))), std::string::npos)
              << message;
          EXPECT_NE(message.find(Words(other, "9401", PathOf(other))), std::string::npos) << message;
        } else {
          // Neither file serves: both named, in built-in English.
          EXPECT_NE(message.find(PathOf(other)), std::string::npos) << message;
          EXPECT_NE(message.find("The texts of the program cannot be read from:"), std::string::npos) << message;
          EXPECT_NE(message.find("built-in English names for the menus"), std::string::npos) << message;
        }
        if (*wantedState == Damage::kLacksKeys) {
          EXPECT_NE(message.find("1001, 5070"), std::string::npos) << message;
        }
        // The texts the window cannot do without are there whatever the files hold.
        for (const BuiltInText& text : kTexts) EXPECT_FALSE(GetLangText(text.key).empty()) << text.key;
      }
    }
  }
}

// A language file that reads, but whose text of a key is empty, lacks that key as one without
// it does; and a file that lacks many keys lists the first twenty of them.
TEST(LanguageChoice, EmptyTextsAreMissingAndLongListsAreCut) {
  LanguageScope scope;
  std::vector<BuiltInText> many;
  for (int key = 1; key <= 30; ++key) many.push_back({key, "x"});
  SetBuiltInTexts(many);
  TempProgramFolder folder;
  test::WriteBytes(PathOf(1), {'[', 'O', 'T', 'H', 'E', 'R', ']', '\n', '1', '=', '\n'});
  const LangFileFault fault = CheckLangFile(1);
  EXPECT_EQ(fault.why, PathOf(1) + ": " + kLacksTextsReason);
  ASSERT_EQ(fault.missing.size(), 30u);
  EXPECT_EQ(fault.missing.front(), 1) << "an empty text is a missing one";
  UiScript ui;
  ui.ExpectMessage("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, …");
  UseServingLanguage(1);
  SetBuiltInTexts({});
}

}  // namespace
}  // namespace tq
