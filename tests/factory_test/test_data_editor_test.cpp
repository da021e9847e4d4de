// The test-data dialog and the test-data files: key rules of the boxes, Load and Save through
// the file dialog, OK and Cancel, the companion file of each data file, and the ways in.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

#include "factory_test/test_data_file.h"
#include "factory_test/ui/frm_test_data.h"
#include "main_window/cell_editing_support.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

namespace fs = std::filesystem;

TestBytes Counting(uint8_t rFirst) {
  TestBytes bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(rFirst + i);
  return bytes;
}

std::vector<uint8_t> AsVector(const TestBytes& rBytes) { return {rBytes.begin(), rBytes.end()}; }

class TestDataEditor : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    gTestDataOn = -1;
    gTedFileName.clear();
    gTestData = Counting(0x10);
    gTedData = gTestData;
  }
  void TearDown() override {
    SetWriteFaultHook({});
    gTestDataOn = 0;
    MainWindowTest::TearDown();
  }
  // A box as the user leaves it: emptied, then typed into.
  void Enter(FrmTestData& rDialog, int rByte, const QString& rKeys) {
    rDialog.Text1[size_t(rByte)]->clear();
    TypeText(rDialog.Text1[size_t(rByte)], rKeys);
  }

  TempDir dir;
  UiScript ui;
};

TEST_F(TestDataEditor, BoxesTakeTwoHexDigitsInUpperCase) {
  FrmTestData dialog;
  EXPECT_EQ(dialog.Text1[5]->text(), "15");  // shown as two upper-case digits
  EXPECT_EQ(dialog.Text1[0]->text(), "10");
  struct Case {
    QString typed;
    QString shown;
  } cases[] = {{"a", "A"}, {"g", ""}, {"-", ""}, {" ", ""}, {"7", "7"}, {"fFe", "FF"}, {"1g2", "12"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    Enter(dialog, 3, c.typed);
    EXPECT_EQ(dialog.Text1[3]->text(), c.shown);
  }
  PressKey(dialog.Text1[3], Qt::Key_Backspace, Qt::NoModifier, "\b");
  EXPECT_EQ(dialog.Text1[3]->text(), "1");
  Enter(dialog, 3, "7");
  Enter(dialog, 0, "fe");  // byte 0 lies outside the shown area, but is read all the same
  dialog.CommandOK_Click();
  EXPECT_EQ(gTestData[3], 0x07);
  EXPECT_EQ(gTestData[0], 0xFE);
  EXPECT_EQ(gTestData[4], 0x14);
}

TEST_F(TestDataEditor, OkKeepsTheEditsCancelDropsThemAndAnEmptyBoxKeepsTheDialogOpen) {
  {
    FrmTestData dialog;
    Enter(dialog, 2, "AB");
    dialog.CommandCancel_Click();
  }
  EXPECT_EQ(gTestData, Counting(0x10));
  {
    FrmTestData dialog;
    dialog.show();
    Enter(dialog, 2, "AB");
    Enter(dialog, 9, "");
    dialog.CommandOK_Click();
    EXPECT_TRUE(dialog.isVisible()) << "a box without a digit stores nothing";
    EXPECT_EQ(gTestData, Counting(0x10));
    Enter(dialog, 9, "C");
    dialog.CommandOK_Click();
    EXPECT_FALSE(dialog.isVisible());
  }
  EXPECT_EQ(gTestData[2], 0xAB);
  EXPECT_EQ(gTestData[9], 0x0C);
  FrmTestData again;
  EXPECT_EQ(again.Text1[2]->text(), "AB");
}

TEST_F(TestDataEditor, LoadReadsTheFirst32BytesAndRefusesAShortOrMissingFile) {
  std::vector<uint8_t> longer = AsVector(Counting(0x40));
  longer.insert(longer.end(), 10, 0xEE);
  WriteBytes(dir.File("long.ted"), longer);
  WriteBytes(dir.File("short.ted"), std::vector<uint8_t>(31, 0x55));

  FrmTestData dialog;
  ui.ExpectFileDialog(dir.File("long.ted"));
  dialog.Command1_Click(0);
  EXPECT_EQ(dialog.Copy(), Counting(0x40));
  EXPECT_EQ(dialog.Text1[31]->text(), "5F");
  EXPECT_EQ(gTedFileName, dir.File("long.ted"));
  EXPECT_EQ(gTestData, Counting(0x10)) << "only OK changes the test bytes";

  for (const char* bad : {"short.ted", "missing.ted"}) {
    SCOPED_TRACE(bad);
    Enter(dialog, 4, "1");  // typed and not saved: the boxes show the copy again
    ui.ExpectFileDialog(dir.File(bad));
    ui.ExpectMessage("file");
    dialog.Command1_Click(0);
    EXPECT_EQ(dialog.Copy(), Counting(0x40));
    EXPECT_EQ(dialog.Text1[4]->text(), "44");
    EXPECT_EQ(gTedFileName, dir.File("long.ted"));
  }
  ui.ExpectFileDialog(std::nullopt);  // cancelled: nothing read
  dialog.Command1_Click(0);
  EXPECT_EQ(dialog.Copy(), Counting(0x40));
}

// Load and Save start in the data file's folder, else in the home folder; Save proposes the
// test-data file last read or written.
TEST_F(TestDataEditor, LoadAndSaveStartInTheDataFolderOrTheHomeFolder) {
  TempHome home;
  FileDialogRecorder dialogs;
  {
    FrmTestData dialog;
    dialog.Command1_Click(0);  // untitled data, no test-data file: home
    gFileUntitled = false;
    gDataFileName = dir.File("radio.dat");
    dialog.Command1_Click(0);  // the data file's folder
    gTedFileName = dir.File("radio.ted");
    dialog.Command1_Click(1);  // the test-data file
  }
  std::vector<std::string> asked;
  for (const auto& request : dialogs.asked) asked.push_back(request.initialPath);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], home.Path());
  EXPECT_EQ(fs::path(asked[1]), fs::path(dir.Path()));
  EXPECT_EQ(asked[2], dir.File("radio.ted"));
}

TEST_F(TestDataEditor, SaveWritesTheBoxesKeepsTheRestOfALongerFileAndReportsAFailure) {
  std::vector<uint8_t> longer(40, 0xEE);
  WriteBytes(dir.File("long.ted"), longer);
  FrmTestData dialog;
  Enter(dialog, 31, "9");
  ui.ExpectFileDialog(dir.File("long.ted"), true);
  dialog.Command1_Click(1);
  TestBytes expected = Counting(0x10);
  expected[31] = 0x09;
  std::vector<uint8_t> file = AsVector(expected);
  file.insert(file.end(), 8, 0xEE);
  EXPECT_EQ(ReadBytes(dir.File("long.ted")), file);
  EXPECT_EQ(gTedFileName, dir.File("long.ted"));
  EXPECT_EQ(gTestData, Counting(0x10)) << "Save leaves the test bytes alone";

  // A write that fails: the message, the old file and the name stay.
  SetWriteFaultHook([](const std::string&) { return true; });
  Enter(dialog, 31, "8");
  ui.ExpectFileDialog(dir.File("new.ted"), true);
  ui.ExpectMessage("file");
  dialog.Command1_Click(1);
  SetWriteFaultHook({});
  EXPECT_FALSE(fs::exists(dir.File("new.ted")));
  EXPECT_EQ(gTedFileName, dir.File("long.ted"));

  // A box without a digit: no dialog, no file.
  Enter(dialog, 12, "");
  dialog.Command1_Click(1);
}

TEST_F(TestDataEditor, CompanionFileTravelsWithTheDataFile) {
  const std::string data = dir.File("my.dat");
  EXPECT_EQ(CompanionPath(data, "ted"), dir.File("my.ted"));
  ASSERT_TRUE(SaveDataFile(data));
  EXPECT_EQ(ReadBytes(dir.File("my.ted")), AsVector(Counting(0x10)));
  EXPECT_EQ(gTedFileName, dir.File("my.ted"));

  // A changed test byte counts as a change only in factory mode.
  gTestData[7] = 0;
  EXPECT_TRUE(IsDataChanged());
  gTestDataOn = 0;
  EXPECT_FALSE(IsDataChanged());
  gTestDataOn = -1;

  // Opening brings the companion's bytes back.
  ASSERT_TRUE(OpenDataFile(data));
  EXPECT_EQ(gTestData, Counting(0x10));

  // A short or unreadable companion: the file-error message, and nothing changes.
  const RadioData before = gRadioData;
  for (bool shortFile : {true, false}) {
    SCOPED_TRACE(shortFile ? "short" : "unreadable");
    fs::remove_all(dir.File("my.ted"));
    if (shortFile)
      WriteBytes(dir.File("my.ted"), std::vector<uint8_t>(20, 1));
    else
      fs::create_directory(dir.File("my.ted"));
    gTestData[0] = 0x99;
    ui.ExpectMessage("file");
    EXPECT_FALSE(OpenDataFile(data));
    EXPECT_EQ(gTestData[0], 0x99);
    EXPECT_EQ(gRadioData.ChannelCount, before.ChannelCount);
  }

  // A failed companion save leaves the data unsaved.
  fs::remove_all(dir.File("my.ted"));
  gTestData[0] = 0x77;
  SetWriteFaultHook([](const std::string& rPath) { return rPath.find(".ted") != std::string::npos; });
  ui.ExpectMessage("file");
  EXPECT_FALSE(SaveDataFile(data));
  SetWriteFaultHook({});
  EXPECT_TRUE(IsDataChanged());
}

// In both languages every label ends before its box and clears the column to its left; the
// dialog is rendered for a look by eye (TQ_SCREENSHOT_DIR names the folder, else a temporary one).
TEST_F(TestDataEditor, LabelsFitBesideTheirBoxesInBothLanguages) {
  for (int language : {1, 2}) {
    SCOPED_TRACE(language);
    gLanguage = language;
    gLangPath = LangPathOf(language);
    FrmTestData dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), language == 1 ? "Test Data" : "测试数据");
    EXPECT_EQ(QApplication::focusWidget(), dialog.Text1[2]) << "the first box that can be seen";
    EXPECT_FALSE(dialog.CommandOK->text().isEmpty());
    for (int i = 2; i < 32; ++i) {
      const QRect label = dialog.Label1[size_t(i)]->geometry();
      const QRect box = dialog.Text1[size_t(i)]->geometry();
      EXPECT_LT(label.right(), box.left()) << i;
      EXPECT_GE(label.width(), dialog.Label1[size_t(i)]->sizeHint().width()) << i;
      const bool rightColumn = i >= 16 && i != 30;
      const int leftEdge = rightColumn ? dialog.Text1[2]->geometry().right() : 0;
      EXPECT_GT(label.left(), leftEdge) << "label " << i << " overlaps what lies left of it";
    }
    const std::string name = language == 1 ? "test_data_english.png" : "test_data_chinese.png";
    ASSERT_TRUE(dialog.grab().save(QString::fromStdString(PicturePath(name))));
  }
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

TEST_F(TestDataEditor, F1OpensTheTestDataTopicOfTheLanguagesHelpFile) {
  for (int language : {1, 2}) {
    gLanguage = language;
    FrmTestData dialog;
    ui.ExpectHelp(language == 1 ? "TQ_406NE.chm" : "TQ_406NC.chm", kTestDataHelpContext);
    PressKey(dialog.Text1[7], Qt::Key_F1);
  }
  gLanguage = 1;
  // The topic is in both help files' context maps.
  for (const char* map : {"/help/english/context.map", "/help/chinese/context.map"}) {
    const std::vector<uint8_t> bytes = ReadBytes(ProgramFolder() + map);
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("900 test_data.html"), std::string::npos) << map;
  }
}

// The menu item and tree node N14 open the dialog; each opening shows gTestData afresh.
TEST_F(TestDataEditor, MenuItemAndTreeNodeOpenTheDialog) {
  frmMain& w = Window();
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "menu" : "tree node N14");
    std::string shown;
    QTimer::singleShot(0, [&shown] {
      auto* dialog = qobject_cast<FrmTestData*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = dialog->Text1[2]->text().toStdString();
      dialog->CommandCancel_Click();
    });
    gTestData[2] = uint8_t(0xA0 + way);
    if (way == 0)
      w.mnuTestData->trigger();
    else
      w.tvTreeView_NodeClick("N14");
    EXPECT_EQ(shown, way == 0 ? "A0" : "A1");
  }
}

}  // namespace
}  // namespace tq::test
