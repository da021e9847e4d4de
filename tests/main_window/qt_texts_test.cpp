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
#include "main_window_fixture.h"
#include "platform/ui/qt_platform.h"
#include "platform/ui/qt_translations.h"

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
