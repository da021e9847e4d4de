// Where file dialogs start: a proposed path with a folder is kept; a bare name or none goes
// to the data file's folder, else the folder of the name last chosen, else the home folder;
// never the folder the program was started from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/file_dialog_start.h"
#include "core/radio_data.h"
#include "support/test_env.h"

namespace tq {
namespace {

namespace fs = std::filesystem;

class DialogStart : public ::testing::Test {
 protected:
  void SetUp() override {
    mUntitled = gFileUntitled;
    mName = gDataFileName;
  }
  void TearDown() override {
    gFileUntitled = mUntitled;
    gDataFileName = mName;
  }
  std::string In(const std::string& rFolder, const std::string& rName) {
    return (fs::path(rFolder) / rName).string();
  }
  test::TempHome mFakeHome;
  bool mUntitled = true;
  std::string mName;
};

TEST_F(DialogStart, TableOfProposalsAndStates) {
  const std::string home = mFakeHome.Path();
  struct Case {
    const char* name;
    bool untitled;
    std::string dataFile;
    std::string proposed;
    std::string lastChosen;
    std::string expected;
  } cases[] = {
      {"untitled, nothing proposed", true, "new.dat", "", "", home},
      {"untitled, bare name", true, "new.dat", "new.dat", "", In(home, "new.dat")},
      {"untitled, bare name, chosen before", true, "new.dat", "new.dat", "/srv/radio/a.dat", "/srv/radio/new.dat"},
      {"titled, nothing proposed", false, "/data/radio/x.dat", "", "", "/data/radio"},
      {"titled, bare book name", false, "/data/radio/x.dat", "new.cb", "/srv/other/b.cb", "/data/radio/new.cb"},
      {"a full path is kept", true, "new.dat", "/srv/radio/a.cb", "", "/srv/radio/a.cb"},
      {"a relative path keeps its name only", true, "new.dat", "sub/c.dat", "", In(home, "c.dat")},
      {"a relative last choice is no folder", true, "new.dat", "", "x/y.dat", home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gFileUntitled = c.untitled;
    gDataFileName = c.dataFile;
    EXPECT_EQ(DialogStartPath(c.proposed, c.lastChosen), c.expected);
  }
}

TEST_F(DialogStart, AHomeThatIsNoFolderFallsBackToTheAccount) {
  setenv("HOME", "/nonexistent/folder", 1);
  gFileUntitled = true;
  const std::string start = DialogStartPath("");
  EXPECT_NE(start, "/nonexistent/folder");
  EXPECT_TRUE(fs::path(start).is_absolute());
}

}  // namespace
}  // namespace tq
