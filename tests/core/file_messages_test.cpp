// The messages about a refused file: the reason the file layer gives ("<file>: <reason>") is
// shown in the chosen language, and a reason it does not know is shown as it stands.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <filesystem>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/file_messages.h"
#include "core/lang_texts.h"
#include "data_model_fixture.h"
#include "platform/disk_calls.h"
#include "platform/group_write.h"
#include "platform/move_aside.h"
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
      {"/d/new.cb: shorter than a communication book file", "/d/new.cb: shorter than a communication book file",
       "/d/new.cb：比通讯录文件短，不是完整的通讯录文件"},
      // Only the last ": " ends the file's name; a folder may hold one.
      {"/a: b/radio.dat: not a regular file", "/a: b/radio.dat: not a regular file", "/a: b/radio.dat：不是普通文件"},
      // Something in a write's way that cannot be kept, as every kept name of the minute is taken.
      {"/d/x.book.save-tmp: " + std::string(kNoKeptNameLeftReason),
       "/d/x.book.save-tmp: stands in the way of the write, and every name it could be kept under beside it is taken "
       "this minute; try again in a minute",
       "/d/x.book.save-tmp：妨碍了写入，而本分钟内旁边可用来保留它的名称已全部被占用；请一分钟后再试"},
      // A reason the layer does not word itself (a system error no file call gives) stays as it is.
      {"/d/radio.dat: Exec format error", "/d/radio.dat: Exec format error", "/d/radio.dat: Exec format error"},
  };
  // The system's reasons a file call can give, by error number, as the file layer words them
  // (in the system's English words) and in Chinese.
  const struct {
    int error;
    const char* chinese;
  } errors[] = {
      {ENOENT, "文件或文件夹不存在"},
      {EACCES, "没有访问权限"},
      {EROFS, "文件系统为只读"},
      {ENOSPC, "磁盘空间不足"},
      {EIO, "输入/输出错误"},
      {EISDIR, "这是一个文件夹"},
      {ELOOP, "符号链接层数过多（可能是循环链接）"},
      {EDQUOT, "超出磁盘配额"},
      {ENAMETOOLONG, "文件名太长"},
      {EPERM, "不允许此操作"},
      {ENOTDIR, "路径中有一项不是文件夹"},
      {ESTALE, "文件句柄已失效（文件可能已在别处被移走或替换）"},
      {EMFILE, "打开的文件过多"},
      {ENOMEM, "内存不足"},
      {EAGAIN, "资源暂时不可用，请稍后再试"},
      {EINVAL, "参数无效"},
      {EOVERFLOW, "数值过大，超出数据类型的范围"},
      {EEXIST, "此名称下已有文件或文件夹"},
  };
  std::vector<Row> all(std::begin(rows), std::end(rows));
  for (const auto& e : errors) {
    errno = e.error;
    const std::string why = disk::Reason("/d/radio.dat");
    all.push_back({why, why, std::string("/d/radio.dat：") + e.chinese});
  }
  for (const Row& r : all) {
    SCOPED_TRACE(r.why);
    for (int l : {1, 2}) {
      test::LanguageScope::Use(l);
      EXPECT_EQ(FileErrorMessage(r.why), LangPick(gMsgFileError) + "\r\n" + (l == 1 ? r.english : r.chinese));
    }
  }
  EXPECT_EQ(FileErrorMessage(""), LangPick(gMsgFileError));
}

// An open that reads the group quietly but leaves something at a name of its saves says so in
// the chosen language, naming what still stands there (and nothing that has gone since).
TEST(GroupMessages, WhatAnOpenLeavesAtANameOfTheSavesIsNamedInTheChosenLanguage) {
  test::LanguageScope scope;
  test::TempDir dir;
  const std::string data = dir.File("radio.dat");
  test::WriteBytes(data, {1});
  std::filesystem::create_directory(GroupJournalPath(data));
  GroupRecovery recovery;
  recovery.read = {data};
  recovery.readAs = data;
  recovery.atSaveNames = {NewFilePath(data), GroupJournalPath(data)};  // the first one gone since
  ASSERT_TRUE(recovery.Quiet());
  for (int language : {1, 2}) {
    test::LanguageScope::Use(language);
    InitMessages();
    const std::string lines = language == 1
        ? "\r\nLeft as it is, at a name the program's saves use (the next save moves it aside under a kept "
          "name):\r\n    radio.dat.save-journal"
        : "\r\n以下对象位于本程序保存时使用的名称上，已原样保留（下次保存时会将其移到旁边的保留名称下）："
          "\r\n    radio.dat.save-journal";
    EXPECT_EQ(SaveNameLines(recovery), lines);
    const std::string lead =
        language == 1 ? "Something the program cannot tell as its own stands beside \"" + data + "\".\r\nOpened: radio.dat"
                      : "“" + data + "”旁边有本程序无法确认是自己生成的对象。\r\n已打开：radio.dat";
    EXPECT_EQ(OpenRecoveryMessage(data, recovery), lead + lines);
  }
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

// The message of moves aside, in the chosen language: each object's place and its kept name,
// and after the moves of each write whether that write went through, naming what it wrote.
TEST(GroupMessages, TheMessageOfMovesAsideSaysAfterEachWriteWhetherItWentThrough) {
  test::LanguageScope scope;
  const std::vector<MovedAside> moves = {
      {"/d/radio.dat.save-new", "/d/radio.dat.save-new (kept 1)", "/d/radio.dat", true},
      {"/d/radio.fre.save-old", "/d/radio.fre.save-old (kept 1)", "/d/radio.dat", true},
      {"/d/book.cb.save-tmp", "/d/book.cb.save-tmp (kept 1)", "/d/book.cb", false},
  };
  const struct {
    int language;
    std::string text;
  } rows[] = {
      {1,
       "/d/radio.dat.save-new stood in the way of a write; it is kept, unchanged, beside it under the name:\r\n"
       "radio.dat.save-new (kept 1)\r\n"
       "/d/radio.fre.save-old stood in the way of a write; it is kept, unchanged, beside it under the name:\r\n"
       "radio.fre.save-old (kept 1)\r\n"
       "The write of /d/radio.dat then went through.\r\n"
       "/d/book.cb.save-tmp stood in the way of a write; it is kept, unchanged, beside it under the name:\r\n"
       "book.cb.save-tmp (kept 1)\r\n"
       "The write of /d/book.cb did not go through."},
      {2,
       "/d/radio.dat.save-new 妨碍了文件的写入，已原样保留在同一文件夹中，名称为：\r\n"
       "radio.dat.save-new (kept 1)\r\n"
       "/d/radio.fre.save-old 妨碍了文件的写入，已原样保留在同一文件夹中，名称为：\r\n"
       "radio.fre.save-old (kept 1)\r\n"
       "随后，/d/radio.dat 已成功写入。\r\n"
       "/d/book.cb.save-tmp 妨碍了文件的写入，已原样保留在同一文件夹中，名称为：\r\n"
       "book.cb.save-tmp (kept 1)\r\n"
       "/d/book.cb 未能写入。"},
  };
  for (const auto& r : rows) {
    test::LanguageScope::Use(r.language);
    EXPECT_EQ(MovedAsideMessage(moves), r.text);
    EXPECT_EQ(MovedAsideLines(moves), "\r\n" + r.text);
  }
  EXPECT_EQ(MovedAsideMessage({}), "");
}

}  // namespace
}  // namespace tq
