// Qt's own texts follow the language chosen in the program: the buttons of the message boxes
// and the file and print dialogs the program really shows read in Chinese after the language dialog
// chose Chinese, and in English again after it chose English.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/ui/frm_language.h"
#include <filesystem>

#include "main_window_fixture.h"
#include "platform/file_io.h"
#include "platform/group_write.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui/qt_translations.h"
#include "support/screenshot.h"

namespace tq::test {
namespace {

// The texts of a dialog's buttons, sorted.
std::vector<std::string> ButtonTexts(QWidget* rDialog) {
  std::vector<std::string> texts;
  for (QAbstractButton* button : rDialog->findChildren<QAbstractButton*>())
    if (qobject_cast<QPushButton*>(button) && button->isVisible()) texts.push_back(button->text().toStdString());
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Runs rShow, which opens a modal dialog, and returns its button texts (closed again at once).
template <class Show>
std::vector<std::string> ButtonsOfDialogShownBy(Show rShow) {
  std::vector<std::string> texts;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      texts = ButtonTexts(dialog);
      dialog->reject();
    }
  });
  rShow();
  return texts;
}

class QtTexts : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    mPrevious = SetUiHandler({});
    InstallQtUiHandler();  // the program's real message boxes and file dialogs
  }
  void TearDown() override {
    SetUiHandler(mPrevious);
    MainWindowTest::TearDown();
  }
  std::vector<std::string> MessageButtons() {
    return ButtonsOfDialogShownBy([] { MsgBox("?", kMsgYesNoCancel | kMsgQuestion); });
  }
  std::vector<std::string> OkCancelButtons() {
    return ButtonsOfDialogShownBy([] { MsgBox("?", kMsgOkCancel); });
  }
  std::vector<std::string> FileDialogButtons(bool rSave) {
    FileDialogRequest request;
    request.save = rSave;
    request.initialPath = mFolder.Path();
    return ButtonsOfDialogShownBy([&] { AskFileName(request); });
  }

  UiHandler mPrevious;
  TempDir mFolder;
};

TEST_F(QtTexts, MessageBoxAndFileDialogButtonsFollowTheChosenLanguage) {
  Window().show();
  EXPECT_EQ(MessageButtons(), (std::vector<std::string>{"&No", "&Yes", "Cancel"}));
  EXPECT_EQ(FileDialogButtons(false), (std::vector<std::string>{"&Open", "Cancel"}));

  ChooseLanguage(2);
  EXPECT_EQ(QtTranslationsLocale(), "zh_CN");
  EXPECT_EQ(MessageButtons(), (std::vector<std::string>{"取消", "否(&N)", "是(&Y)"}));
  EXPECT_EQ(OkCancelButtons(), (std::vector<std::string>{"取消", "确定"}));
  EXPECT_EQ(FileDialogButtons(false), (std::vector<std::string>{"取消", "打开(&O)"}));
  EXPECT_EQ(FileDialogButtons(true), (std::vector<std::string>{"保存(&S)", "取消"}));

  // The print dialog is Qt's own as well.
  const std::vector<std::string> print =
      ButtonsOfDialogShownBy([] { ShowPrinterDialog(PrinterDialogRequest{}); });
  EXPECT_NE(std::find(print.begin(), print.end(), "取消"), print.end());
  EXPECT_EQ(std::find(print.begin(), print.end(), "Cancel"), print.end());

  ChooseLanguage(1);
  EXPECT_EQ(QtTranslationsLocale(), "");
  EXPECT_EQ(MessageButtons(), (std::vector<std::string>{"&No", "&Yes", "Cancel"}));
  EXPECT_EQ(FileDialogButtons(true), (std::vector<std::string>{"&Save", "Cancel"}));
}

// The text of the message box rShow opens, whose picture is saved as rPicture (closed at once).
template <class Show>
std::string MessageShownBy(const QString& rPicture, Show rShow) {
  std::string text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text().toStdString();
      ShotAsShown(box, rPicture);
      box->accept();
    }
  });
  rShow();
  return text;
}

// The messages about a data group, as the program's real message boxes show them in either
// language: another version kept beside the group, one left where it lies on a folder that
// cannot be changed (each with the warning that the files opened, with no journal to tell, may
// be of two saves), and a refusal naming the file and the reason.
TEST_F(QtTexts, DataGroupMessagesReadInTheChosenLanguage) {
  struct Language {
    int number;
    const char* versions;
    const char* kept;
    const char* left;
    const char* mayMix;
    const char* error;
    const char* reason;
  } languages[] = {
      {1, "More than one version of", "Another version, not known to be whole, was kept beside it:",
       "Another version, not known to be whole, was left where it lies:",
       "The files opened may be from two different saves.", "file error.\r\n", "radio.fre: holds fewer channels"},
      {2, "有不止一个版本", "另一个未能确认完整的版本已保留在旁边：", "另一个未能确认完整的版本留在原处：",
       "打开的文件可能来自两次不同的保存。", "文件错误。\r\n", "radio.fre：其中的信道少于数据文件记录的数目"},
  };
  for (const Language& l : languages) {
    SCOPED_TRACE(l.number);
    gLanguage = l.number;
    gLangPath = LangPathOf(l.number);
    const QString suffix = l.number == 1 ? "english" : "chinese";
    for (bool readOnly : {false, true}) {
      // A group saved, and beside it the files of another whole version set aside.
      TempDir dir;
      const std::string data = dir.File("radio.dat");
      FillChannels(4);
      ASSERT_TRUE(SaveDataFile(data));
      FillChannels(2);
      TempDir other;
      ASSERT_TRUE(SaveDataFile(other.File("radio.dat")));
      for (const char* name : {"radio.dat", "radio.fre"})
        std::filesystem::copy_file(other.File(name), OldFilePath(dir.File(name)));
      DiskCallHook previous;
      if (readOnly)
        previous = SetDiskCallHook([](DiskCall rCall, const std::string&) { return LooksOrReads(rCall) ? 0 : EROFS; });
      const std::string text = MessageShownBy(
          "data_group_" + QString(readOnly ? "left_" : "kept_") + suffix, [&] { EXPECT_TRUE(OpenDataFile(data)); });
      if (readOnly) SetDiskCallHook(previous);
      EXPECT_NE(text.find(l.versions), std::string::npos) << text;
      EXPECT_NE(text.find(readOnly ? l.left : l.kept), std::string::npos) << text;
      EXPECT_NE(text.find(l.mayMix), std::string::npos) << text;
      EXPECT_EQ(gRadioData.ChannelCount, 4);
    }
    TempDir dir;
    const std::string data = dir.File("radio.dat");
    ASSERT_TRUE(SaveDataFile(data));
    std::filesystem::resize_file(dir.File("radio.fre"), 91);
    gRadioData.ChannelCount = 7;
    const std::string text =
        MessageShownBy("data_group_refused_" + suffix, [&] { EXPECT_FALSE(OpenDataFile(data)); });
    EXPECT_TRUE(text.starts_with(l.error)) << text;
    EXPECT_NE(text.find(l.reason), std::string::npos) << text;
    EXPECT_EQ(gRadioData.ChannelCount, 7);
  }
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

// A main window made while Chinese is the language (as at start on a Chinese system) loads
// the catalogue at once.
TEST_F(QtTexts, AWindowMadeInChineseLoadsTheCatalogue) {
  gLanguage = 2;
  gLangPath = LangPathOf(2);
  Window();
  EXPECT_EQ(QtTranslationsLocale(), "zh_CN");
  EXPECT_EQ(OkCancelButtons(), (std::vector<std::string>{"取消", "确定"}));
}

}  // namespace
}  // namespace tq::test
