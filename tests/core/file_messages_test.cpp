// The messages about a refused file: the reason the file layer gives ("<file>: <reason>") is
// shown in the chosen language, and a reason it does not know is shown as it stands.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "data_model_fixture.h"
#include "support/language_scope.h"

namespace tq {
namespace {

TEST(GroupMessages, TheReasonIsGivenInTheChosenLanguage) {
  test::LanguageScope scope;
  InitMessages();
  struct Row {
    std::string why, english, chinese;
  } rows[] = {
      {"/d/radio.fre: holds fewer channels than the data file counts",
       "/d/radio.fre: holds fewer channels than the data file counts", "/d/radio.fre：其中的信道少于数据文件记录的数目"},
      {"/d/radio.dat: Read-only file system", "/d/radio.dat: Read-only file system", "/d/radio.dat：文件系统为只读"},
      {"/d/radio.ted: Too many levels of symbolic links", "/d/radio.ted: Too many levels of symbolic links",
       "/d/radio.ted：符号链接层数过多（可能是循环链接）"},
      {"/d/new.cb: shorter than a communication book file", "/d/new.cb: shorter than a communication book file",
       "/d/new.cb：比通讯录文件短，不是完整的通讯录文件"},
      // Only the last ": " ends the file's name; a folder may hold one.
      {"/a: b/radio.dat: not a regular file", "/a: b/radio.dat: not a regular file", "/a: b/radio.dat：不是普通文件"},
      // A reason the layer does not word itself (a rare system error) stays as it is.
      {"/d/radio.dat: Stale file handle", "/d/radio.dat: Stale file handle", "/d/radio.dat: Stale file handle"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    for (int l : {1, 2}) {
      test::LanguageScope::Use(l);
      EXPECT_EQ(FileErrorMessage(r.why), LangPick(gMsgFileError) + "\r\n" + (l == 1 ? r.english : r.chinese));
    }
  }
  EXPECT_EQ(FileErrorMessage(""), LangPick(gMsgFileError));
}

// The system's error texts follow the system's locale; the reason line follows the language
// chosen in the program all the same: English under a Chinese system, Chinese under the C
// locale.
class SystemLocale : public test::DataModelTest {
 protected:
  void TearDown() override {
    std::setlocale(LC_ALL, mBefore.c_str());
    DataModelTest::TearDown();
  }
  std::string mBefore = std::setlocale(LC_ALL, nullptr);
};

TEST_F(SystemLocale, TheReasonLineIsInTheChosenLanguageWhateverTheSystemsLocale) {
  test::LanguageScope scope;
  test::TempDir dir;
  NewRadioData();
  ASSERT_TRUE(SaveDataFile(dir.File("radio.dat")));
  std::filesystem::remove(dir.File("radio.fre"));
  struct Row {
    const char* locale;
    int language;
    const char* reason;
  } rows[] = {
      {"zh_CN.UTF-8", 1, "radio.fre: No such file or directory"},
      {"C", 2, "radio.fre：文件或文件夹不存在"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.locale);
    ASSERT_NE(std::setlocale(LC_ALL, r.locale), nullptr) << "the locale is not generated (scripts/setup.sh makes it)";
    test::LanguageScope::Use(r.language);
    InitMessages();
    test::UiScript ui;
    ui.ExpectMessage(LangPick(gMsgFileError) + "\r\n" + dir.File(r.reason));
    EXPECT_FALSE(OpenDataFile(dir.File("radio.dat")));
  }
}

}  // namespace
}  // namespace tq
