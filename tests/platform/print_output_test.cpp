// The names a print output may be written to, told from the name alone: a file or a new name in
// a folder that exists, a link counting as what it leads to (a link to nothing as a new name).
#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "platform/file_io.h"
#include "platform/name_text.h"
#include "platform/print_output.h"
#include "support/fifo_watch.h"
#include "support/open_watch.h"
#include "support/socket_entry.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

TEST(PrintOutput, OnlyAFileOrANewNameInAFolderMayTakeIt) {
  TempDir folder;
  WriteBytes(folder.File("file"), {'x'});
  fs::create_directory(folder.File("folder"));
  ASSERT_TRUE(MakeFifo(folder.File("fifo")));
  ASSERT_TRUE(MakeSocket(folder.File("socket")));
  fs::create_symlink("file", folder.File("to-file"));
  fs::create_symlink("fifo", folder.File("to-fifo"));
  fs::create_symlink("folder", folder.File("to-folder"));
  fs::create_symlink("new", folder.File("to-nothing"));
  fs::create_symlink("missing/new.pdf", folder.File("to-missing"));
  fs::create_symlink("to-nothing", folder.File("to-link-to-nothing"));
  fs::create_symlink("loop", folder.File("loop"));
  OpenWatch opens(folder.Path());

  const struct {
    const char* name;
    bool may;
  } cases[] = {
      {"file", true},     {"to-file", true},   {"new.pdf", true},   {"to-nothing", true},
      {"to-link-to-nothing", true},            {"to-missing", false},
      {"folder/new.pdf", true},                {"fifo", false},     {"to-fifo", false},
      {"folder", false},  {"to-folder", false}, {"socket", false},  {"loop", false},
      {"missing/new.pdf", false},              {"file/new.pdf", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MayTakePrintOutput(folder.File(c.name)), c.may) << c.name;
  EXPECT_EQ(opens.Opened(), std::set<std::string>{});
}

// The kind is told by the program's look, which the disk-call hook sees: a look that fails, at
// the name or at its folder, refuses the name and says why.
TEST(PrintOutput, ANameThatCannotBeLookedAtIsRefusedWithTheReason) {
  TempDir folder;
  WriteBytes(folder.File("file"), {'x'});
  for (const std::string& failing : {folder.File("file"), folder.Path()}) {
    SCOPED_TRACE("the look at " + failing + " fails");
    const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
      return rCall == DiskCall::kLook && rPath == failing ? EIO : 0;
    });
    const std::string name = failing == folder.Path() ? folder.File("new.pdf") : failing;
    std::string why = "left over";
    PrintOutputRefusedFor refusedFor = PrintOutputRefusedFor::kKind;
    EXPECT_FALSE(MayTakePrintOutput(name, &why, nullptr, &refusedFor));
    EXPECT_EQ(why, failing + ": Input/output error");
    EXPECT_EQ(refusedFor, PrintOutputRefusedFor::kNotFollowed);
    SetDiskCallHook(previous);
    EXPECT_TRUE(MayTakePrintOutput(name, &why));
    EXPECT_EQ(why, "");
  }
}

// A refused name says why, as the system would for a write there, naming the first folder on its
// way that is missing or is none; a name ending in "/" is taken for a folder. A link that cannot be
// followed is refused as one, with the system's reason; a name made of bytes that are not UTF-8
// text, or a link to one, as one that is not text, its bytes written "\xHH". The file the name
// means is given where the name is refused for its kind or its folder; the name itself else.
TEST(PrintOutput, ARefusedNameSaysWhy) {
  using enum PrintOutputRefusedFor;
  TempDir folder;
  WriteBytes(folder.File("file"), {'x'});
  WriteBytes(folder.File("\xc6\xb5\xb5\xc0.pdf"), {'x'});
  fs::create_directory(folder.File("folder"));
  fs::create_directory(folder.File("\xb9\xa4"));
  ASSERT_TRUE(MakeFifo(folder.File("fifo")));
  fs::create_symlink("missing/deeper/new.pdf", folder.File("to-missing"));
  fs::create_symlink("nowhere", folder.File("dangling"));
  fs::create_symlink("loop", folder.File("loop"));
  fs::create_symlink("\xc6\xb5\xb5\xc0.pdf", folder.File("to-gbk"));
  fs::create_symlink("\xb9\xa4/new.pdf", folder.File("to-gbk-folder"));
  // "chain<n>" is a chain of n links to the file; the system follows 40 in one name.
  fs::create_symlink("file", folder.File("chain1"));
  for (int links = 2; links <= 41; ++links)
    fs::create_symlink("chain" + std::to_string(links - 1), folder.File("chain" + std::to_string(links)));
  const struct {
    std::string name;
    bool may;
    std::string file;  // in the folder
    PrintOutputRefusedFor refusedFor;
    std::string why;  // in the folder; "" none
  } cases[] = {
      {"file", true, "file", kKind, ""},
      {"folder/new.pdf", true, "folder/new.pdf", kKind, ""},
      {"chain40", true, "file", kKind, ""},
      {"fifo", false, "fifo", kKind, ""},
      {"folder", false, "folder", kKind, ""},
      {"missing/deeper/new.pdf", false, "missing/deeper/new.pdf", kKind, "missing: No such file or directory"},
      {"to-missing", false, "missing/deeper/new.pdf", kKind, "missing: No such file or directory"},
      {"dangling/new.pdf", false, "dangling/new.pdf", kKind, "dangling: No such file or directory"},
      {"file/new.pdf", false, "file/new.pdf", kKind, "file: Not a directory"},
      {"file/deeper/new.pdf", false, "file/deeper/new.pdf", kKind, "file: Not a directory"},
      {"file/", false, "file/", kKind, "file: Not a directory"},
      {"new/", false, "new/", kKind, "new/: Is a directory"},
      {"missing/new/", false, "missing/new/", kKind, "missing: No such file or directory"},
      {"loop", false, "loop", kNotFollowed, "loop: Too many levels of symbolic links"},
      {"chain41", false, "chain41", kNotFollowed, "chain41: Too many levels of symbolic links"},
      {"\xc6\xb5\xb5\xc0.pdf", false, "\xc6\xb5\xb5\xc0.pdf", kNotText, "\\xC6\\xB5\\xB5\\xC0.pdf: not a name in UTF-8"},
      {"to-gbk", false, "to-gbk", kNotText, "\\xC6\\xB5\\xB5\\xC0.pdf: not a name in UTF-8"},
      {"\xb9\xa4/new.pdf", false, "\xb9\xa4/new.pdf", kNotText, "\\xB9\\xA4/new.pdf: not a name in UTF-8"},
      {"to-gbk-folder", false, "to-gbk-folder", kNotText, "\\xB9\\xA4/new.pdf: not a name in UTF-8"},
  };
  for (const auto& c : cases) {
    std::string why = "left over", file;
    PrintOutputRefusedFor refusedFor{-1};
    EXPECT_EQ(MayTakePrintOutput(folder.File(c.name), &why, &file, &refusedFor), c.may) << c.name;
    EXPECT_EQ(file, folder.File(c.file)) << c.name;
    if (!c.may) {
      EXPECT_EQ(refusedFor, c.refusedFor) << c.name;
    }
    EXPECT_EQ(why, c.why.empty() ? "" : folder.File(c.why)) << c.name;
    std::string oldFormWhy = "left over";
    EXPECT_EQ(MayTakePrintOutput(folder.File(c.name), &oldFormWhy), c.may) << c.name;
    EXPECT_EQ(oldFormWhy, why) << c.name;
  }
}

// A name is text exactly where Qt holds it unchanged (a box shows it, and Qt opens it, by its
// decoded text): every other name is refused as one that is not text, the reason showing each
// folder or file name in it that is not text by its bytes beyond ASCII, written "\xHH"; a name
// that is text is taken.
TEST(PrintOutput, ANameIsTextExactlyWhereQtKeepsItUnchanged) {
  TempDir folder;
  const struct {
    std::string name, shown;  // the name, and as the reason shows it where it is not text
  } cases[] = {
      {"\xe9\xa2\x91\xe9\x81\x93.pdf", ""},               // "频道.pdf" in UTF-8
      {"\xf0\x9f\x93\xbb.pdf", ""},                       // a character beyond the first plane
      {"\xef\xbf\xbe.pdf", ""},                           // U+FFFE, no character, but UTF-8
      {"\xc6\xb5\xb5\xc0.pdf", "\\xC6\\xB5\\xB5\\xC0.pdf"},  // "频道.pdf" in GBK
      {"\xc0\xaf.pdf", "\\xC0\\xAF.pdf"},                 // an overlong "/"
      {"\xed\xa0\x80.pdf", "\\xED\\xA0\\x80.pdf"},         // a surrogate
      {"\xf4\x90\x80\x80.pdf", "\\xF4\\x90\\x80\\x80.pdf"},  // beyond U+10FFFF
      {"\xe9\xa2.pdf", "\\xE9\\xA2.pdf"},                 // a character cut short
      {"a\x80\xe9\xa2\x91.pdf", "a\\x80\\xE9\\xA2\\x91.pdf"},  // a lone continuation byte before a character
      {"\xe9\xa2\x91/\xc6\xb5\xb5\xc0.pdf", "\xe9\xa2\x91/\\xC6\\xB5\\xB5\\xC0.pdf"},  // in a folder whose name is text
  };
  for (const auto& c : cases) {
    const QByteArray bytes = QByteArray::fromStdString(c.name);
    const bool text = QFile::encodeName(QFile::decodeName(bytes)) == bytes;
    std::string why;
    PrintOutputRefusedFor refusedFor{-1};
    EXPECT_EQ(MayTakePrintOutput(folder.File(c.name), &why, nullptr, &refusedFor), text) << c.shown;
    EXPECT_EQ(text, c.shown.empty()) << c.shown;
    if (!text) {
      EXPECT_EQ(refusedFor, PrintOutputRefusedFor::kNotText) << c.shown;
      EXPECT_EQ(why, folder.File(c.shown) + ": " + kNotUtf8NameReason);
    }
  }
}

// A name that is a link means the name at the end of its hops, each hop's text taken from the
// link's own folder, the folder named as the system names it; a name that is no link means
// itself. A link that loops, or whose hop cannot be looked at, leaves the name as it was, with
// the reason.
TEST(PrintOutput, ALinkMeansTheNameAtTheEndOfItsHops) {
  TempDir folder, other;
  WriteBytes(folder.File("file"), {'x'});
  fs::create_directory(folder.File("sub"));
  fs::create_symlink("file", folder.File("to-file"));
  fs::create_symlink("to-file", folder.File("chain"));
  fs::create_symlink("sub/new.pdf", folder.File("to-nothing"));
  fs::create_symlink(other.File("far.pdf"), folder.File("to-other"));
  fs::create_symlink(other.Path(), folder.File("linked"));
  fs::create_symlink("../file", folder.File("sub/up"));
  fs::create_symlink("linked/../file", folder.File("through-linked"));
  fs::create_symlink("loop", folder.File("loop"));
  const struct {
    std::string name, file, why;
  } cases[] = {
      {"file", folder.File("file"), ""},
      {"new.pdf", folder.File("new.pdf"), ""},
      {"to-file", folder.File("file"), ""},
      {"chain", folder.File("file"), ""},
      {"to-nothing", folder.File("sub/new.pdf"), ""},
      {"to-other", other.File("far.pdf"), ""},
      {"sub/up", folder.File("file"), ""},
      // ".." after a linked folder is the folder above the one it leads to, as the system takes it.
      {"through-linked", fs::path(other.Path()).parent_path().string() + "/file", ""},
      {"loop", folder.File("loop"), folder.File("loop") + ": Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    std::string why = "left over";
    EXPECT_EQ(PrintOutputFile(folder.File(c.name), why), c.file) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
  const DiskCallHook previous = SetDiskCallHook([&](DiskCall rCall, const std::string& rPath) {
    return rCall == DiskCall::kLook && rPath == folder.File("to-file") ? EIO : 0;
  });
  std::string why;
  EXPECT_EQ(PrintOutputFile(folder.File("chain"), why), folder.File("chain"));
  EXPECT_EQ(why, folder.File("to-file") + ": Input/output error");
  SetDiskCallHook(previous);
}

// A name without a folder means that name in the user's home folder, where Qt writes it.
TEST(PrintOutput, ANameWithoutAFolderMeansThatNameInTheHomeFolder) {
  TempHome home;
  const struct {
    std::string name, path;
  } cases[] = {
      {"", ""},
      {"radio.pdf", home.File("radio.pdf")},
      {"sub/radio.pdf", home.File("sub/radio.pdf")},
      {"./radio.pdf", home.File("./radio.pdf")},
      {"/else/radio.pdf", "/else/radio.pdf"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintOutputPath(c.name), c.path) << c.name;
}

}  // namespace
}  // namespace tq::test
