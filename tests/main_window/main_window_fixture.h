#pragma once
// A main window over a clean data model for each test: its own program folder, a settings
// store in a temporary folder, English texts, no factory mode, default data, and one screen
// of 1920 x 1200 whose whole area windows may use (PlayScreens plays others).
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "app/composition_root.h"
#include "core/app_globals.h"
#include "core/data_file.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/radio_data.h"
#include "core/record_io.h"
#include "core/view_hooks.h"
#include "factory_test/factory_gate.h"
#include "core/ui/flex_grid.h"
#include "core/ui/frm_language.h"
#include "main_window/ui/frm_main.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_translations.h"
#include "platform/ui/screen_areas.h"
#include "support/test_env.h"

namespace tq::test {

// A channel at a frequency (MHz text), with the fields a row shows.
inline ChannelData MakeChannel(int rNo, const std::string& rRxMHz) {
  ChannelData ch;
  ch.No = int16_t(rNo);
  ch.Used = 1;
  ch.RxFre.Set(FreTextToStored(rRxMHz));
  ch.OffsetFre.Set("000000000");
  ch.Name.Set("CH" + std::to_string(rNo));
  ch.StepIndex = 7;
  ch.WN = 2;
  ch.Power = 3;
  return ch;
}

// Fills the normal list with channels 1..rCount spread over the VHF and UHF bands.
inline void FillChannels(int rCount) {
  for (int i = 0; i < rCount; ++i) {
    int no = i + 1;
    double mhz = no % 2 ? 136.0 + no * 0.025 : 400.0 + no * 0.0125;
    char text[16];
    std::snprintf(text, sizeof text, "%.5f", mhz);
    ChannelData ch = MakeChannel(no, text);
    ch.De_CTC_Type = int16_t(no % 3);
    ch.De_CTCSS = int16_t(no % 51);
    ch.De_CDCSS = int16_t(no % 512);
    ch.En_CTC_Type = int16_t((no + 1) % 3);
    ch.En_CTCSS = int16_t((no * 7) % 51);
    ch.En_CDCSS = int16_t((no * 5) % 512);
    ch.OptSig = int16_t(no % 4);
    ch.Group = int16_t(no % 11);
    ch.Power = int16_t(no % 4);
    gChannels[size_t(i)] = ch;
  }
  gRadioData.ChannelCount = int16_t(rCount);
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mProgram = std::make_unique<TempProgramFolder>();
    mStore = std::make_unique<TempDir>();
    SetSettingsStoreFolder(mStore->Path());
    gLanguage = 1;
    gLangFile = LangFileOf(1);
    gLangPath = LangPathOf(1);
    InitMessages();
    InitCloseCaptions();
    gBandType = 0;
    SetBandTexts(0);
    InitHyperBands();
    gEditType = 0;
    gTestDataOn = 0;
    gFactoryFres = 0;
    gInitFromMenu = 0;
    gScanMenuOn = false;
    gAlertMenuOn = true;
    gHelpReady = true;
    gProductName = "TQ_406N";
    gModelName = ModelNameOf(gProductName);
    NewRadioData();
    mScreens = SetScreenSource({[] { return QList<QRect>{QRect(0, 0, 1920, 1200)}; }, {}});
  }

  void TearDown() override {
    mWindow.reset();
    SetScreenSource(std::move(mScreens));
    SetSettingsStoreFolder("");
    if (mLanguageChosen || gLanguage != 1) {  // back to English, Qt's own texts too
      gLanguage = 1;
      gLangFile = LangFileOf(1);
      gLangPath = LangPathOf(1);
      UseQtTranslations("");
    }
  }

  // Screens with these available areas (the primary's first), whose window system draws
  // rFrame around every window.
  static void PlayScreens(QList<QRect> rAreas, QMargins rFrame) {
    SetScreenSource({[rAreas] { return rAreas; }, [rFrame](const QWidget*) { return rFrame; }});
  }

  // The language dialog, as the user uses it: choose the entry and OK.
  void ChooseLanguage(int rLanguage) {
    mLanguageChosen = true;
    QTimer::singleShot(0, [rLanguage] {
      if (auto* dialog = qobject_cast<FrmLanguage*>(QApplication::activeModalWidget())) {
        dialog->Combo1->setCurrentIndex(rLanguage - 1);
        dialog->CommandOK->click();
      }
    });
    Window().MnuSetLanguage_Click();
    ASSERT_EQ(gLanguage, rLanguage);
  }

  frmMain& Window() {
    if (!mWindow) mWindow = MakeMainWindow();
    return *mWindow;
  }
  void DropWindow() { mWindow.reset(); }
  FlexGrid& Grid(int rIndex = 0) { return *Window().MSFlexGrid1[size_t(rIndex)]; }
  std::string Cell(int rRow, int rCol, int rGrid = 0) {
    return Grid(rGrid).TextMatrix(rRow, rCol).toStdString();
  }
  const std::string& StorePath() const { return mStore->Path(); }
  const std::string& ProgramPath() const { return mProgram->Path(); }

 private:
  std::unique_ptr<TempProgramFolder> mProgram;
  std::unique_ptr<TempDir> mStore;
  std::unique_ptr<frmMain> mWindow;
  ScreenSource mScreens;
  bool mLanguageChosen = false;
};

}  // namespace tq::test
