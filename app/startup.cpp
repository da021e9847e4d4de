#include "app/startup.h"

#include <string>

#include "channel_editors/batch_flags.h"
#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/language_choice.h"
#include "core/radio_data.h"
#include "core/startup.h"
#include "factory_test/factory_gate.h"
#include "link/com_ports.h"
#include "link/link_settings.h"
#include "main_window/grid_state.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/locale_info.h"
#include "platform/program_folder.h"
#include "printing/print_texts.h"

namespace tq {
namespace {

std::string ReadSetting(const char* rKey) {
  return GetPrivateProfileString(kSetupSection, rKey, "", ProgramFile(kSetupFile));
}

bool WriteSetting(const char* rKey, const std::string& rValue) {
  return WritePrivateProfileString(kSetupSection, rKey, rValue, ProgramFile(kSetupFile));
}

// This platform never reports the one system version that keeps the configured port.
bool IsSystemVersion60() { return false; }

}  // namespace

void Main(const std::function<void()>& rShowSplash) {
  // Before anything is written: a file size limit fails a write, which is told, rather than
  // ending the program.
  LetFileSizeLimitFailWrites();

  gInitFromMenu = 0;

  UseDotDecimalSeparator();

  // The language of the locale, unless its language file cannot serve: then the other one, or
  // English on the built-in texts; a file that cannot serve or lacks texts is named to the user.
  UseServingLanguage(GetSystemDefaultLCID() == kLocaleChineseMainland ? 2 : 1);

  gEditRow = 0;
  gPassWord.clear();
  gTVFreLow = 10.0;
  gTVFreHigh = 999.0;

  gProductName = "TQ_406N";
  gModelName = ModelNameOf(gProductName);
  gDataVersion = "V200";
  gEditType = 0;
  gBandType = 0;
  SetBandTexts(0);

  gEchoLen = 0;
  gReadBlockSize = 16;
  gWriteBlockSize = 16;

  gIsVista = IsSystemVersion60() ? 1 : 0;

  gIsFirstRun = SettingAsBool(ReadSetting("IsFirstRun"));
  ReadSetting("Skin");
  gComPort = SettingAsInt(ReadSetting("comPort"));
  gHandshaking = SettingAsInt(ReadSetting("Handshaking"));
  gStopBit = SettingAsInt(ReadSetting("StopBit"));
  gFactoryFres = SettingAsInt(ReadSetting("FactoryFres"));

  if (gIsVista != 1 && !IsComPortPresent(gComPort)) gComPort = GetFirstComPort();

  // A settings file that cannot be written is told by the write, once in the run; the values
  // read hold for this run all the same.
  if (gIsFirstRun) WriteSetting("IsFirstRun", "0");
  WriteSetting("comPort", std::to_string(gComPort));

  InitHyperBands();
  ResetGridState();
  NewRadioData();
  InitEmbeddedMessage();
  InitMessages();
  InitCloseCaptions();
  InitPrintText();
  InitStartFlags();

  if (rShowSplash) rShowSplash();

  CheckFactoryMode();

  if (gHelpReady) gHelpFile = HelpFileOf(gLanguage);

  LoadBatchFun();

  LoadFeatureFlags();
}

}  // namespace tq
