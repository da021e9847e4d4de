// The choice of the language file, over every state the two language files can be in: the
// language asked for when its file serves (what it lacks shown in English), else the other when
// its file serves, else English on the built-in texts; one message naming each file that does
// not serve and why, or that lacks texts and how many, and the language the program goes on in,
// for the user of the language asked for; a whole file taken silently; no file waited on,
// nothing in the program folder changed.
#include <gtest/gtest.h>

#include <optional>

#include "core/app_globals.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "core/text_keys.h"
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

// A menu and a tree node of the main window, and a message.
const std::vector<int> kDroppedKeys = {1001, 5070, 9001};

std::string PathOf(int rLanguage) { return ProgramFile(LangPathOf(rLanguage)); }

// The words of key rKey of section MSG in the language file of rLanguage, marks filled.
std::string Words(int rLanguage, const char* rKey, std::initializer_list<std::string> rValues) {
  return FillMarks(LangFileText(LangPathOf(rLanguage), "MSG", rKey), rValues);
}
std::string NameIn(int rWordsOf, int rLanguage) {
  return LangFileText(LangPathOf(rWordsOf), "OTHER", rLanguage == 2 ? "1502" : "1501");
}

TEST(LanguageChoice, EveryStateOfTheTwoFiles) {
  LanguageScope scope;
  std::vector<std::optional<Damage>> states = {std::nullopt};
  for (Damage damage : AllDamages()) states.push_back(damage);
  for (int wanted : {1, 2}) {
    for (const std::optional<Damage>& english : states) {
      for (const std::optional<Damage>& chinese : states) {
        SCOPED_TRACE(std::string("wanted ") + (wanted == 2 ? "Chinese" : "English") + ", english.ini " +
                     (english ? DamageName(*english) : "whole") + ", chinese.ini " +
                     (chinese ? DamageName(*chinese) : "whole"));
        TempProgramFolder folder;
        const std::optional<Damage>& wantedState = wanted == 2 ? chinese : english;
        const std::optional<Damage>& otherState = wanted == 2 ? english : chinese;
        const int other = wanted == 2 ? 1 : 2;
        const bool wantedServes = !wantedState || wantedState == Damage::kLacksKeys;
        const bool otherServes = !otherState || otherState == Damage::kLacksKeys;
        // Read before the damage. The message is in the words of the asked-for file when it
        // serves, else in English (the English file's words, built in as well).
        const int wordsOf = wantedServes ? wanted : 1;
        const std::string lacks = Words(wordsOf, "9260", {PathOf(wanted), "3"}) + "\r\n" +
                                  Words(wordsOf, "9261", {NameIn(wordsOf, 1)});
        const std::string otherLacks = Words(wordsOf, "9260", {PathOf(other), "3"});
        const std::string reason =
            wantedServes ? "" : Words(wordsOf, test::ReasonKeyOf(*wantedState), {PathOf(wanted)});
        const std::string goesOn = Words(wordsOf, "9262", {NameIn(wordsOf, other)});
        if (english) test::DamageFile(PathOf(1), *english, kDroppedKeys);
        if (chinese) test::DamageFile(PathOf(2), *chinese, kDroppedKeys);
        const auto before = FolderState(folder.Path());
        const int expected = wantedServes ? wanted : otherServes ? other : 1;

        UiScript ui;
        if (wantedState) ui.ExpectMessage(PathOf(wanted));
        FifoWatch watch({PathOf(1), PathOf(2)});
        EXPECT_EQ(UseServingLanguage(wanted), expected);
        EXPECT_FALSE(watch.Fired()) << "a language file was waited on";

        EXPECT_EQ(gLanguage, expected);
        EXPECT_EQ(gLangPath, LangPathOf(expected));
        EXPECT_EQ(gLangFile, LangFileOf(expected));
        EXPECT_EQ(FolderState(folder.Path()), before) << "the program folder changed";
        // The listed texts are there whatever the files hold (every 16th of them, and those
        // the damaged files lack).
        for (size_t i = 0; i < ListedKeys().size(); i += 16) {
          const TextKey& key = ListedKeys()[i];
          EXPECT_FALSE(GetLangSectionText(key.section, key.key).empty()) << key.section << " " << key.key;
        }
        for (int key : kDroppedKeys) {
          const std::string section = key == 9001 ? "MSG" : "OTHER";
          EXPECT_FALSE(GetLangSectionText(section, std::to_string(key)).empty()) << key;
        }
        if (!wantedState) continue;
        ASSERT_EQ(ui.Messages().size(), 1u);
        const std::string& message = ui.Messages().front();
        if (wantedServes) {
          EXPECT_EQ(message, lacks);
        } else if (otherServes) {
          EXPECT_NE(message.find(reason), std::string::npos) << message;
          EXPECT_NE(message.find(goesOn), std::string::npos) << message;
          EXPECT_EQ(message.find(otherLacks) != std::string::npos, otherState.has_value()) << message;
        } else {
          // Neither file serves: both named, in built-in English.
          EXPECT_NE(message.find(reason), std::string::npos) << message;
          EXPECT_NE(message.find(PathOf(other)), std::string::npos) << message;
          EXPECT_NE(message.find("The texts of the program cannot be read from:"), std::string::npos) << message;
          EXPECT_NE(message.find("The program goes on with its built-in English texts."), std::string::npos)
              << message;
        }
      }
    }
  }
}

// What a file lacks is counted over the whole list: a key with an empty text is lacking as one
// without a line is, a file with a single text serves, and one with none does not.
TEST(LanguageChoice, MissingTextsAreCountedOverTheWholeList) {
  LanguageScope scope;
  const size_t listed = ListedKeys().size();
  struct Row {
    const char* what;
    std::string text;
    size_t missing;
    bool serves;
  } rows[] = {
      {"one text", "[OTHER]\n1000=&File\n", listed - 1, true},
      {"one text and an empty one", "[OTHER]\n1000=&File\n1001=\n", listed - 1, true},
      {"a listed key in the wrong section", "[MSG]\n1000=&File\n", listed, false},
      {"only keys the list does not hold", "[OTHER]\n1=one\n[MSG]\n2=two\n", listed, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    TempProgramFolder folder;
    test::WriteBytes(PathOf(1), {r.text.begin(), r.text.end()});
    const LangFileFault fault = CheckLangFile(1);
    EXPECT_EQ(fault.why.empty(), r.serves) << fault.why;
    if (r.serves) { EXPECT_EQ(fault.missing, r.missing); }
    if (!r.serves) { EXPECT_EQ(fault.why, PathOf(1) + ": " + kNoTextsReason); }
  }
}

}  // namespace
}  // namespace tq
