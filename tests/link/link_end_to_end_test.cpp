// Program Write and Program Read over a pseudo-terminal with the radio emulator: the data
// come back equal, and the radio holds the packed image.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <filesystem>

#include "core/data_file.h"
#include "core/ui/value_setters.h"
#include "core/view_hooks.h"
#include "function_settings/ui/frm_alert.h"
#include "function_settings/ui/frm_option.h"
#include "link/link_settings.h"
#include "link/pty_link.h"
#include "link/radio_image.h"
#include "platform/port_list.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

class LinkEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    gPassWord.clear();
    mViews = SetViewHooks({});
  }
  void TearDown() override { SetViewHooks(mViews); }

  ViewHooks mViews;
};

TEST_F(LinkEndToEnd, WrittenDataReadBackEqualAndTheRadioHoldsTheImage) {
  PtyLink link;
  UiScript ui;
  FillLinkFixture(false);
  const RadioData written = gRadioData;
  const ChannelList writtenChannels = gChannels;

  ASSERT_NO_FATAL_FAILURE(WriteToRadio(ui));
  {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    ASSERT_FALSE(link.radio.stats.writtenAddresses.empty());
    for (int a : link.radio.stats.writtenAddresses)
      ASSERT_TRUE(std::equal(gRadioImage.begin() + a, gRadioImage.begin() + a + 16,
                             link.radio.memory.begin() + a))
          << "block " << a;
    EXPECT_EQ(link.radio.stats.writtenAddresses.front(), 0x0100);
    EXPECT_EQ(link.radio.stats.writtenAddresses.back(), 0x7FF0);
  }

  // Fresh data, then the read brings the written data back.
  ASSERT_NO_FATAL_FAILURE(ReadIntoFreshData(ui));
  EXPECT_EQ(gRadioData.ChannelCount, written.ChannelCount);
  gFileData = written;
  gFileChannels = writtenChannels;
  EXPECT_TRUE(IsDataSaved()) << "the data read differ from the data written";
  for (int i = 0; i < written.ChannelCount; ++i)
    EXPECT_EQ(gChannels[size_t(i)], writtenChannels[size_t(i)]) << "channel " << i;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(gRadioData.CommBook[size_t(i)].ID.Str(), written.CommBook[size_t(i)].ID.Str());
    EXPECT_EQ(gRadioData.CommBook[size_t(i)].Name.Str(), written.CommBook[size_t(i)].Name.Str());
  }
  EXPECT_EQ(gRadioData.Signal.FiveTone.Codes[1].Code.Str(), "12345");
}

// A virtual port as socat or ser2net make it: a symbolic link in the device folder to a
// pseudo-terminal. It is listed under a stable number and a Program Read runs through it.
TEST_F(LinkEndToEnd, SymbolicLinkToAPseudoTerminalIsAPortAProgramReadCanUse) {
  namespace fs = std::filesystem;
  PtyLink link;
  UiScript ui;
  TempDir dev, ttyClass;
  fs::create_symlink(link.radio.DevicePath(), dev.File("ttyRadio"));
  WriteBytes(dev.File("notes.txt"), {1});
  fs::create_symlink(dev.File("notes.txt"), dev.File("ttyNotADevice"));  // a plain file
  auto scan = [&] { return ScanSerialPorts(ttyClass.Path(), dev.Path()); };

  const std::vector<SerialPortEntry> ports = scan();
  ASSERT_EQ(ports.size(), 1u);
  const SerialPortEntry virtualPort = ports[0];
  EXPECT_EQ(virtualPort.device, dev.File("ttyRadio"));
  EXPECT_GE(virtualPort.number, 129);
  EXPECT_LE(virtualPort.number, 255);
  EXPECT_EQ(virtualPort.name, "COM" + std::to_string(virtualPort.number));
  // Another link appearing later leaves the first at its number.
  fs::create_symlink(link.radio.DevicePath(), dev.File("ttyOther"));
  const std::vector<SerialPortEntry> again = scan();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_TRUE(again[0].number == virtualPort.number || again[1].number == virtualPort.number);
  EXPECT_NE(again[0].number, again[1].number);

  SetPortLister(scan);
  gComPort = virtualPort.number;
  ASSERT_NO_FATAL_FAILURE(ReadIntoFreshData(ui));
  std::lock_guard<std::mutex> guard(link.radio.lock);
  EXPECT_GT(link.radio.stats.reads, 100);  // the whole image came through the link
}

TEST_F(LinkEndToEnd, LostAndSplitAnswersOnTheWireStillEndWell) {
  PtyLink link;
  UiScript ui;
  NewRadioData();
  CopyDataToImage();
  {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    link.radio.splitAfter = 5;
    link.radio.splitPauseMs = 1;
    link.radio.dropCount = 2;
    link.radio.dropKind = RadioEmulator::kRead;
    link.radio.dropAddress = 0x0300;
  }
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("read from the radio successfully");
  ProgramRead();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_FALSE(link.port.IsOpen());
}

// The reply timer of these tests takes no answer for lost that the radio gave, however late it
// comes, so a list of commands is the same at any speed of the machine; an answer the radio
// leaves out still runs out as the link's timer does.
TEST_F(LinkEndToEnd, OnlyTheAnswersTheRadioLeavesOutRunOut) {
  PtyLink link;
  UiScript ui;
  NewRadioData();
  CopyDataToImage();
  {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    link.radio.delayMs = kWaitTimerMs + 100;  // every answer comes after the link's time-out
    link.radio.dropCount = 3;
    link.radio.dropKind = RadioEmulator::kRead;
    link.radio.dropAddress = 0x0030;
  }
  ui.ExpectMessage("Reading the embedded information failed");
  ReadRMGDataFromRadio();
  RunLinkUntilIdle();
  std::lock_guard<std::mutex> guard(link.radio.lock);
  EXPECT_EQ(link.radio.stats.commands,
            (std::vector<std::string>{"PROGRAM", "IDENT", "R 0060", "R 0020", "R 0030", "R 0030", "R 0030"}));
}

TEST_F(LinkEndToEnd, AnUnpluggedRadioEndsTheExchangeOnce) {
  PtyLink link;
  UiScript ui;
  NewRadioData();
  CopyDataToImage();
  {
    std::lock_guard<std::mutex> guard(link.radio.lock);
    // The radio answers nothing, so the link waits on it when the plug is pulled.
    link.radio.dropCount = 1000;
    link.radio.dropKind = RadioEmulator::kAnyKind;
  }
  ui.ExpectMessage("Read data from radio.");
  ui.ExpectMessage("cannot be opened");
  ui.ExpectMessage("Reading from the radio failed");
  LinkWindow window = CurrentLinkWindow();
  window.showProgress = [&link] {
    StartLinkFromProgress();
    link.radio.Unplug();
    RunLinkUntilIdle();
  };
  SetLinkWindow(window);
  ProgramRead();
  EXPECT_EQ(gCommMode, 0);
  EXPECT_TRUE(IsDataSaved());  // the data model is untouched
}

// Options and alert settings edited in their dialogs survive a Program Write and a Program
// Read unchanged.
TEST_F(LinkEndToEnd, EditedSettingsComeBackEqualFromTheRadio) {
  PtyLink link;
  UiScript ui;
  FillLinkFixture(false);
  {
    FrmOption options;
    const std::pair<int, int> picks[] = {{0, 1}, {18, 1}, {1, 7},  {2, 20}, {3, 1},  {6, 2},  {7, 30},
                                         {8, 3}, {9, 24}, {10, 3}, {11, 3}, {13, 1}, {17, 18}, {21, 5},
                                         {22, 4}, {24, 31}, {25, 12}, {28, 1}};
    for (const auto& [list, item] : picks) SetComboIndex(options.Combo1[list], item);
    for (int k : {0, 1, 6, 8, 9}) SetCheckValue(options.Check1[k], 1);
    SetCheckValue(options.Check2, 1);
    SetText(options.Text2, "2468");
    SetText(options.Text4[0], "1000");
    SetText(options.Text4[1], "321");
    SetText(options.Text1[0], "R");
    SetText(options.Text1[3], "9");
    options.CommandOK_Click();
  }
  {
    FrmAlert alert;
    SetComboIndex(alert.Combo1[0], 2);
    SetComboIndex(alert.Combo1[1], 1);  // DTMF: memory 1 is in use
    SetComboIndex(alert.Combo1[3], 9);
    SetComboIndex(alert.Combo1[4], 19);
    SetComboIndex(alert.Combo1[5], 254);
    SetComboIndex(alert.Combo1[8], 3);  // channel 100
    SetComboIndex(alert.Combo1[9], 5);
    alert.CommandOK_Click();
  }
  const RadioData written = gRadioData;
  ASSERT_EQ(written.Signal.Alert.EmergencyChannel, 99);
  ASSERT_EQ(written.Signal.Option.Scrambler1, 2731);

  ui.ExpectMessage("Write data to radio.");
  ui.ExpectMessage("written to the radio successfully");
  ProgramWrite();
  ASSERT_EQ(gCommMode, 0);

  ASSERT_NO_FATAL_FAILURE(ReadIntoFreshData(ui));
  // The radio ends the welcome text with a zero character where the dialog pads with
  // blanks; the text itself is the same.
  OptionData read = gRadioData.Signal.Option;
  EXPECT_EQ(read.WelcomeText.Str(), "Rel9ome");
  read.WelcomeText = written.Signal.Option.WelcomeText;
  EXPECT_EQ(read, written.Signal.Option);
  EXPECT_EQ(gRadioData.Signal.Alert, written.Signal.Alert);
  EXPECT_EQ(gRadioData.BeepTone, 1);
  EXPECT_EQ(gRadioData.ExtSpeaker, 1);
  EXPECT_EQ(gRadioData.RepPtt, 1);
  // Opened on the data read, the dialog stores exactly what was written.
  FrmOption options;
  options.CommandOK_Click();
  EXPECT_EQ(gRadioData.Signal.Option, written.Signal.Option);
}

}  // namespace
}  // namespace tq::test
