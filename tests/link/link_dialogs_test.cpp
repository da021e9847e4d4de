// The progress, password, serial port and band-variant dialogs.
#include <QComboBox>
#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/view_hooks.h"
#include "link/link_session.h"
#include "link/link_settings.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_model.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "platform/ini_profile.h"
#include "platform/port_list.h"
#include "support/screenshot.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// Starts each test in English on band type 0 with the view hooks replaced by empty ones; TearDown
// restores the saved hooks and resets the port lister and link flags the tests change.
class LinkDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    gLanguage = 1;
    gLangPath = "\\language\\english.ini";
    InitMessages();
    gBandType = 0;
    SetBandTexts(0);
    // SetViewHooks returns the hooks it replaces; TearDown puts them back.
    mViews = SetViewHooks({});
  }
  void TearDown() override {
    SetViewHooks(mViews);
    SetPortLister({});
    gCommMode = 0;
    gCommAbort = 0;
    SetBandTexts(0);
    gBandType = 0;
  }
  // A temporary program folder, so the setup file written by the port dialog lands there.
  TempProgramFolder folder;
  ViewHooks mViews;
};

// The title depends on gCommMode: 1 for a read and 2 for a write. Cancel, Esc and the close box
// each only set gCommAbort to -1 and leave the dialog open; only CloseByLink hides it.
TEST_F(LinkDialogs, ProgressShowsThePercentageAndCancelOnlyAsksTheLinkToStop) {
  for (int mode : {1, 2}) {
    gCommMode = mode;
    FrmProgress dialog(nullptr, false);
    EXPECT_EQ(dialog.windowTitle().toStdString(),
              mode == 1 ? "Read data from radio" : "Write data to radio");
    EXPECT_EQ(dialog.Label1->text().toStdString(), "Completion percentage:");
    EXPECT_EQ(dialog.Label2->text().toStdString(), "0%");
    EXPECT_EQ(dialog.Command1->text().toStdString(), "&Cancel");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowSystemMenuHint);
    dialog.SetProgressValue(37);
    EXPECT_EQ(dialog.ProgressBar1->value(), 37);
    EXPECT_EQ(dialog.Label2->text().toStdString(), "37%");
    dialog.show();
    if (mode == 1) Shot(&dialog, "FrmProgress");
    dialog.Command1->click();
    EXPECT_EQ(gCommAbort, -1);
    EXPECT_TRUE(dialog.isVisible());
    // Reset so the next check proves reject sets the flag again.
    gCommAbort = 0;
    dialog.reject();  // Esc works as Cancel and leaves the dialog open
    EXPECT_EQ(gCommAbort, -1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FrmProgress::Current(), &dialog);
    // A close box that a window manager shows all the same works as Cancel.
    gCommAbort = 0;
    // close() returns false because the close is refused.
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(gCommAbort, -1);
    EXPECT_TRUE(dialog.isVisible());
    dialog.CloseByLink();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.ClosedByLink());
    gCommAbort = 0;
  }
  // Current() returns nullptr once the dialog of the last round is destroyed.
  EXPECT_EQ(FrmProgress::Current(), nullptr);
}

// The field shows the stored password in password echo mode and holds at most four characters;
// Cancel keeps gPassWord and leaves gPassWordEntered at 0, while OK stores the trimmed text and
// sets it to -1.
TEST_F(LinkDialogs, PassWordKeepsFourCharactersAndCancelKeepsTheOldOne) {
  gPassWord = "ab";
  {
    FrmPassWord dialog;
    EXPECT_EQ(gPassWordEntered, 0);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Password");
    EXPECT_EQ(dialog.Text1->text().toStdString(), "ab");
    EXPECT_EQ(dialog.Text1->echoMode(), QLineEdit::Password);
    dialog.Text1->setText("wxyz5");  // a fifth character is refused
    EXPECT_EQ(dialog.Text1->text().toStdString(), "wxyz");
    dialog.CommandCancel->click();
    EXPECT_EQ(gPassWord, "ab");
    EXPECT_EQ(gPassWordEntered, 0);
  }
  FrmPassWord dialog;
  dialog.Text1->setText("Q1  ");
  dialog.show();
  Shot(&dialog, "FrmPassWord");
  dialog.CommandOK->click();
  EXPECT_EQ(gPassWord, "Q1");  // trailing blanks removed
  EXPECT_EQ(gPassWordEntered, -1);
}

// The combo box texts in list order.
std::vector<std::string> Items(const QComboBox* rCombo) {
  std::vector<std::string> items;
  for (int i = 0; i < rCombo->count(); ++i) items.push_back(rCombo->itemText(i).toStdString());
  return items;
}

// Ports are listed in the order the lister gives, not by number, each as its name plus the last
// part of its device path. A configured port that is present is selected; a missing one, such as
// 5, falls back to the first listed.
TEST_F(LinkDialogs, PortDialogListsThePresentPortsAndStoresTheChoice) {
  const std::string setup = folder.File("\\language\\mysetup.ini");
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{3, "COM3", "/dev/ttyUSB0"},
                                                   {1, "COM1", "/dev/ttyS0"},
                                                   {105, "COM105", "/dev/ttyACM9"}}));
  struct Case {
    int configured;
    std::string selected;
  } cases[] = {{1, "COM1 (ttyS0)"}, {5, "COM3 (ttyUSB0)"}, {105, "COM105 (ttyACM9)"}};
  for (const Case& c : cases) {
    gComPort = c.configured;
    FrmComSet dialog;
    EXPECT_EQ(Items(dialog.Combo1),
              (std::vector<std::string>{"COM3 (ttyUSB0)", "COM1 (ttyS0)", "COM105 (ttyACM9)"}));
    EXPECT_EQ(dialog.Combo1->currentText().toStdString(), c.selected) << c.configured;
  }

  // OK stores the port shown; Cancel changes nothing.
  gComPort = 5;
  {
    FrmComSet dialog;
    dialog.show();
    Shot(&dialog, "FrmComSet");
    dialog.CommandOK->click();
  }
  // The dialog showed COM3 for the missing port 5, and OK stored 3 both in gComPort and under
  // comPort in the setup file.
  EXPECT_EQ(gComPort, 3);
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", setup), "3");
  {
    FrmComSet dialog;
    dialog.Combo1->setCurrentIndex(1);
    dialog.CommandCancel->click();
  }
  EXPECT_EQ(gComPort, 3);
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", setup), "3");

  // The chosen port is unplugged while the dialog is open: the first one left is chosen.
  gComPort = 1;
  FrmComSet dialog;
  // Port 1 is present, so it is taken as configured.
  EXPECT_EQ(dialog.PortID, 1);
  // While the ports stay the same, the refresh leaves an open drop-down as it is.
  dialog.show();
  dialog.Combo1->showPopup();
  dialog.Combo1->view()->setCurrentIndex(dialog.Combo1->model()->index(2, 0));
  dialog.ReShowComPortTimer_Timer();
  EXPECT_EQ(dialog.Combo1->view()->currentIndex().row(), 2);
  EXPECT_EQ(dialog.PortID, 1);
  dialog.Combo1->hidePopup();
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{3, "COM3", "/dev/ttyUSB0"}}));
  // Port 1 is no longer listed, so the refresh moves to port 3, the one left.
  dialog.ReShowComPortTimer_Timer();
  EXPECT_EQ(Items(dialog.Combo1), std::vector<std::string>{"COM3 (ttyUSB0)"});
  EXPECT_EQ(dialog.PortID, 3);
  // Every port gone: nothing selected, and OK leaves no port and writes nothing.
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{}));
  dialog.ReShowComPortTimer_Timer();
  EXPECT_EQ(dialog.PortID, 0);
  EXPECT_EQ(dialog.Combo1->currentIndex(), -1);
  dialog.CommandOK->click();
  EXPECT_EQ(gComPort, 0);
  // OK with no port sets gComPort to 0 but leaves the setup file at the last stored port.
  EXPECT_EQ(GetPrivateProfileString("language", "comPort", "", setup), "3");
}

// With the variant unchanged, OK asks nothing and keeps the data. After a change, OK asks first:
// Cancel keeps the band and the data, while OK makes new data for the new band type, redraws the
// list and leaves nothing marked changed.
TEST_F(LinkDialogs, BandVariantChangeAsksAndMakesTheDataNew) {
  UiScript ui;
  NewRadioData();
  MakeDefaultChannel(5, "145.0000", 0, 0);
  // The image is filled from the data before the dialog opens.
  CopyDataToImage();
  const int channels = gRadioData.ChannelCount;
  int redraws = 0;
  ViewHooks views;
  // Counts list redraws so the test can check that new data are shown at once.
  views.reShowListByData = [&] { ++redraws; };
  SetViewHooks(views);

  {  // OK without a change: no question, data kept.
    FrmModel dialog;
    EXPECT_EQ(dialog.Combo1[0]->currentText().toStdString(), "TQ-406N");
    EXPECT_FALSE(dialog.Combo1[0]->isEnabled());
    EXPECT_EQ(dialog.Combo1[1]->currentIndex(), 0);
    EXPECT_FALSE(dialog.Text1->toPlainText().isEmpty());
    dialog.show();
    Shot(&dialog, "FrmModel");
    dialog.CommandOK->click();
  }
  EXPECT_EQ(gRadioData.ChannelCount, channels);

  {  // Another variant, the question cancelled: nothing changes.
    FrmModel dialog;
    const QString plan0 = dialog.Text1->toPlainText();
    dialog.Combo1[1]->setCurrentIndex(1);
    // Combo1_Click is called by hand so the plan text can be compared after the change.
    dialog.Combo1_Click(1);
    EXPECT_NE(dialog.Text1->toPlainText(), plan0);
    // The queued answer is given to the next message, which must carry this text.
    ui.ExpectMessage("Frequency data will be cleared.", kAnswerCancel);
    dialog.CommandOK->click();
  }
  EXPECT_EQ(gBandType, 0);
  EXPECT_EQ(gRadioData.ChannelCount, channels);
  EXPECT_EQ(ui.MessageRequests().back().title, "Warning");

  {  // Confirmed: new data for the new variant, shown at once.
    FrmModel dialog;
    dialog.Combo1[1]->setCurrentIndex(1);
    ui.ExpectMessage("Frequency data will be cleared.", kAnswerOk);
    dialog.CommandOK->click();
  }
  EXPECT_EQ(gBandType, 1);
  EXPECT_EQ(gRadioData.BandType, 1);
  EXPECT_GE(redraws, 1);
  EXPECT_FALSE(IsDataChanged());
  // A new dialog shows the stored variant, 1.
  FrmModel reopened;
  EXPECT_EQ(reopened.Combo1[1]->currentIndex(), 1);
}

}  // namespace
}  // namespace tq::test

namespace tq::test {
namespace {

// No label or button is cut, in either language.
TEST_F(LinkDialogs, TextsFitInBothLanguages) {
  // One port is listed so the port dialog has an entry to show.
  SetPortLister(FixedPortList(std::vector<SerialPortEntry>{{33, "COM33", "/dev/ttyUSB0"}}));
  for (int language : {1, 2}) {
    gLanguage = language;
    gLangPath = LangPathOf(language);
    // Mode 1 gives the progress dialog its read title.
    gCommMode = 1;
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<FrmProgress>(nullptr, false));
    dialogs.push_back(std::make_unique<FrmPassWord>());
    dialogs.push_back(std::make_unique<FrmComSet>());
    dialogs.push_back(std::make_unique<FrmModel>());
    for (auto& dialog : dialogs) {
      dialog->show();
      // adjustSize lays out each dialog before the widths are compared with the size hints.
      dialog->adjustSize();
      EXPECT_FALSE(dialog->windowTitle().isEmpty()) << dialog->objectName().toStdString();
      // Only the second language is shot, under the dialog's object name with a _zh suffix.
      if (language == 2)
        Shot(dialog.get(), (dialog->objectName() + "_zh").toUtf8().constData());
      for (QLabel* label : dialog->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
      }
      for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
        EXPECT_GE(button->width(), button->sizeHint().width())
            << button->objectName().toStdString();
      }
    }
    gCommMode = 0;
  }
  // The first language is restored, since TearDown does not reset gLanguage or gLangPath.
  gLanguage = 1;
  gLangPath = LangPathOf(1);
}

}  // namespace
}  // namespace tq::test
