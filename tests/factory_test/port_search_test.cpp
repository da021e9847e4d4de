// The serial port search against radio emulators on several pseudo-terminals: the order of
// the combinations, three unanswered sends per try, a port that does not open skipped, a
// radio of another model remembered as the fallback and the combination found written to
// the settings file.
#include <gtest/gtest.h>

#include "app/composition_root.h"
#include "core/data_file.h"
#include "core/startup.h"
#include "core/view_hooks.h"
#include "factory_test/port_search.h"
#include "factory_test/test_comm.h"
#include "link/link_settings.h"
#include "link/radio_image.h"
#include "link/pty_link.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/program_folder.h"
#include "support/data_model_reset.h"
#include "support/test_env.h"

namespace tq::test {
namespace {

// The Qt serial port, noting each combination it is opened with.
class RecordingPort : public CountingPort {
 public:
  using CountingPort::CountingPort;
  bool Open(PortError& rError) override {
    opened.push_back(std::to_string(CommPort()) + " " + Settings() + " h" + std::to_string(Handshaking()));
    return CountingPort::Open(rError);
  }
  std::vector<std::string> opened;
};

class PortSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDataModelBasics();
    InitMessages();
    gPassWord.clear();
    mViews = SetViewHooks({});
    mFactory = SetFactoryLink(FactoryLinkHooks());
    NewRadioData();
    CopyDataToImage();
    std::vector<SerialPortEntry> ports;
    for (int i = 0; i < 3; ++i) ports.push_back({5 + i, "COM" + std::to_string(5 + i), radios[i].DevicePath()});
    ports.push_back({9, "COM9", "/dev/no-such-tty"});  // listed, but does not open
    SetPortLister(FixedPortList(ports));
    port.SetOnComm([](int rEvent) { LinkOnComm(rEvent); });
    // Each radio answers on its own port; the reply timer waits for what any of them owes.
    waitTimer = std::make_unique<AnswerWaitTimer>([this] {
      for (int i = 0; i < 3; ++i)
        if (port.Owed(radios[i], 5 + i)) return true;
      return false;
    });
    waitTimer->SetCallback([] { LinkWaitTimerTick(); });
    AttachLink(&port, waitTimer.get());
    LinkWindow window = CurrentLinkWindow();
    window.showEmbeddedInfo = {};
    window.progressAfterSearch = [this](const std::string& rCaption) { captions.push_back(rCaption); };
    mWindow = SetLinkWindow(window);
    WritePrivateProfileString("language", "comPort", "1", ProgramFile(kSetupFile));
  }
  void TearDown() override {
    AttachLink(nullptr, nullptr);
    SetLinkWindow(mWindow);
    SetPortLister({});
    SetFactoryLink(mFactory);
    SetViewHooks(mViews);
  }

  // Starts a search as a caller would that wants the embedded information read on the port
  // found, and runs it to its end.
  void Search(const std::vector<int16_t>& rPorts) {
    for (RadioEmulator& radio : radios) radio.Start();
    gComPort = 5;
    gCommMode = kCommEmbedded;
    ASSERT_TRUE(InitComm());
    InitCommData();
    gSearchPortCount = int16_t(rPorts.size());
    std::copy(rPorts.begin(), rPorts.end(), gSearchPorts.begin());
    gSearchPos = 0;
    gSearchPort = rPorts.front();
    gSearchHandshaking = 0;
    gSearchStopBit = 1;
    gSearchFound = 0;
    gSearchReturnMode = kCommEmbedded;
    gSearchReturnCaption = "Reading";
    gCommMode = kCommPortSearch;
    port.opened.clear();
    TryNextPort(false);
    RunLinkUntilIdle();
  }
  std::vector<std::string> Commands(int rRadio) {
    std::lock_guard<std::mutex> guard(radios[rRadio].lock);
    return radios[rRadio].stats.commands;
  }
  std::string Setting(const char* rKey) {
    return GetPrivateProfileString("language", rKey, "", ProgramFile(kSetupFile));
  }

  TempProgramFolder folder;
  RadioEmulator radios[3];  // COM5, COM6, COM7
  RecordingPort port{[this](int rPortNumber) {
    return rPortNumber >= 5 && rPortNumber < 8 ? radios[rPortNumber - 5].BytesWritten() : 0;
  }};
  std::unique_ptr<Timer> waitTimer;
  UiScript ui;
  std::vector<std::string> captions;

 private:
  ViewHooks mViews;
  FactoryLink mFactory;
  LinkWindow mWindow;
};

// Every combination of a port, in order.
std::vector<std::string> CombinationsOf(int rPort) {
  std::vector<std::string> out;
  for (int stop = 1; stop <= 2; ++stop)
    for (int hand = 0; hand <= 3; ++hand)
      out.push_back(std::to_string(rPort) + " 9600,N,8," + std::to_string(stop) + " h" + std::to_string(hand));
  return out;
}

TEST_F(PortSearchTest, TriesEveryCombinationInOrderAndTakesTheFirstTQ406N) {
  {
    std::lock_guard<std::mutex> guard(radios[0].lock);
    radios[0].dropCount = 1000;  // COM5 hears everything and answers nothing
  }
  radios[1].model = "TQ-999X";  // COM6: another model
  ui.ExpectMessage("read from the radio successfully");  // the embedded read goes on on COM7
  Search({5, 6, 9, 7});

  std::vector<std::string> expected = CombinationsOf(5);
  for (const std::string& c : CombinationsOf(6)) expected.push_back(c);
  expected.push_back("9 9600,N,8,1 h0");  // does not open: its other combinations are skipped
  expected.push_back("7 9600,N,8,1 h0");
  ASSERT_GE(port.opened.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(port.opened.begin(), port.opened.begin() + long(expected.size())), expected);
  // Three unanswered sends a try on COM5; COM6 answers the identification as another model.
  EXPECT_EQ(Commands(0), std::vector<std::string>(24, "PROGRAM"));
  std::vector<std::string> other;
  for (int i = 0; i < 8; ++i) other.insert(other.end(), {"PROGRAM", "IDENT"});
  EXPECT_EQ(Commands(1), other);
  // The link goes on on COM7 from its step 1: identification again, then the password block.
  EXPECT_EQ(Commands(2).at(2), "IDENT");
  EXPECT_EQ(Commands(2).at(3), "R 0060");
  EXPECT_EQ(gSearchFound, -1);
  EXPECT_EQ(gFoundPort, 6);
  EXPECT_EQ(gFoundHandshaking, 0);
  EXPECT_EQ(gFoundStopBit, 1);
  EXPECT_EQ(gComPort, 7);
  EXPECT_EQ(Setting("comPort"), "7");
  EXPECT_EQ(Setting("Handshaking"), "0");
  EXPECT_EQ(Setting("StopBit"), "1");
  EXPECT_EQ(captions, std::vector<std::string>{"Reading"});
  EXPECT_EQ(gCommMode, kCommIdle);
}

// The port found is used even where the settings file cannot keep it: its three writes (the
// port, the handshaking, the stop bit) are told in one message naming the file and the reason.
TEST_F(PortSearchTest, APortFoundThatCannotBeStoredIsToldOnceAndUsed) {
  WritePrivateProfileString("language", "Handshaking", "3", ProgramFile(kSetupFile));
  WritePrivateProfileString("language", "StopBit", "2", ProgramFile(kSetupFile));
  InstallFileTellers();  // a new run
  ui.ExpectMessage("The settings file mysetup.ini cannot be written");
  ui.ExpectMessage("read from the radio successfully");
  SetWriteFaultHook([](const std::string& rPath) { return rPath.ends_with("mysetup.ini"); });
  Search({7});
  SetWriteFaultHook(nullptr);
  EXPECT_EQ(gComPort, 7);
  EXPECT_EQ(Setting("comPort"), "1");
  EXPECT_EQ(Setting("Handshaking"), "3");
  EXPECT_EQ(Setting("StopBit"), "2");
  ASSERT_FALSE(ui.Messages().empty());
  EXPECT_NE(ui.Messages()[0].find(ProgramFile(kSetupFile) + ": Input/output error"), std::string::npos)
      << ui.Messages()[0];
}

TEST_F(PortSearchTest, OnlyAnotherModelAnswering_IsTriedButNeverStoredAsFound) {
  radios[1].model = "TQ-999X";
  ui.ExpectMessage("Model type is wrong");
  ui.ExpectMessage("Reading the embedded information failed");
  WritePrivateProfileString("language", "StopBit", "3", ProgramFile(kSetupFile));
  Search({9, 6});
  EXPECT_EQ(gFoundPort, 6);
  EXPECT_EQ(Commands(1).size(), 8u * 2 + 2) << "every combination, then the link once more";
  EXPECT_EQ(Setting("comPort"), "1");
  EXPECT_EQ(Setting("StopBit"), "3");
  EXPECT_EQ(gComPort, 5);
}

TEST_F(PortSearchTest, NoPortThatOpensEndsAsFailure) {
  ui.ExpectMessage("Reading the embedded information failed");
  Search({9});
  EXPECT_EQ(port.opened, std::vector<std::string>{"9 9600,N,8,1 h0"});
  EXPECT_EQ(Setting("comPort"), "1");
  EXPECT_FALSE(port.IsOpen());
}

}  // namespace
}  // namespace tq::test
