// The messages about a refused file: the reason the file layer gives ("<file>: <reason>") is
// shown in the chosen language, and a reason it does not know is shown as it stands.
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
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

}  // namespace
}  // namespace tq
