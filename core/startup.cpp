#include "core/startup.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <vector>

#include "channel_editors/batch_flags.h"
#include "core/app_globals.h"
#include "core/defaults.h"
#include "core/frequency_texts.h"
#include "core/lang_texts.h"
#include "core/numbers.h"
#include "core/radio_data.h"
#include "factory_test/factory_gate.h"
#include "link/com_ports.h"
#include "platform/file_io.h"
#include "platform/ini_profile.h"
#include "platform/locale_info.h"
#include "platform/program_folder.h"
#include "platform/text_case.h"
#include "printing/print_texts.h"

namespace tq {
namespace {

constexpr size_t kFeatureRecordSize = 8;

bool gSeparatorChanged = false;
std::string gSavedNumericLocale;  // the C runtime's numeric locale before the change

std::string ReadSetting(const char* rKey) {
  return GetPrivateProfileString(kSetupSection, rKey, "", ProgramFile(kSetupFile));
}

bool WriteSetting(const char* rKey, const std::string& rValue) {
  return WritePrivateProfileString(kSetupSection, rKey, rValue, ProgramFile(kSetupFile));
}

// This platform never reports the one system version that keeps the configured port.
bool IsSystemVersion60() { return false; }

}  // namespace

bool SettingAsBool(const std::string& rText) {
  if (SameTextAnyCase(rText, "true")) return true;
  double value = 0;
  return ReadsAsNumber(rText, value) && value != 0;
}

int SettingAsInt(const std::string& rText) {
  int64_t value = ValOrDefault(rText, 0);
  return value < -32768 || value > 32767 ? 0 : static_cast<int>(value);  // a 16-bit setting
}

void InitStartFlags() {
  gScanMenuOn = false;
  gHelpReady = true;
  gAlertMenuOn = true;
}

void ResetGridState() {
  gClickRow = 0;
  gEditCol = 0;
  gTVRow = 0;
  gTVCol = 0;
}

void UseDotDecimalSeparator() {
  if (gSeparatorChanged) return;  // already "."; gUserDecimal still holds the user's own
  gUserLCID = GetUserDefaultLCID();
  gUserDecimal = GetDecimalSeparator();
  if (gUserDecimal == ".") return;
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  gSavedNumericLocale = current ? current : "C";
  std::setlocale(LC_NUMERIC, "C");
  SetDecimalSeparator(".");
  gSeparatorChanged = true;
}

void RestoreUserDecimalSeparator() {
  if (!gSeparatorChanged) return;
  std::setlocale(LC_NUMERIC, gSavedNumericLocale.c_str());
  SetDecimalSeparator(gUserDecimal);
  gSeparatorChanged = false;
}

void LoadFeatureFlags() {
  std::string path = ProgramFile("\\Setting.ini");
  std::string error;
  std::vector<uint8_t> bytes;
  bool ok = FileExists(path) ? ReadWholeFile(path, bytes, error)
                             : WriteWholeFile(path, bytes, error);  // created empty
  if (!ok) {
    gFunEnable = {1, 1, 1, 0};
    return;
  }
  // Record 1; the bytes a short file lacks read as zeros.
  bytes.resize(std::max(bytes.size(), kFeatureRecordSize), 0);
  for (size_t i = 0; i < gFunEnable.size(); ++i)
    gFunEnable[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

bool SaveFeatureFlags() {
  std::string path = ProgramFile("\\Setting.ini");
  std::vector<uint8_t> bytes;
  std::string error;
  // Only record 1 is ours; anything after it stays as it is.
  if (FileExists(path) && !ReadWholeFile(path, bytes, error)) return false;
  bytes.resize(std::max(bytes.size(), kFeatureRecordSize), 0);
  for (size_t i = 0; i < gFunEnable.size(); ++i) {
    uint16_t value = static_cast<uint16_t>(gFunEnable[i]);
    bytes[2 * i] = static_cast<uint8_t>(value & 0xFF);
    bytes[2 * i + 1] = static_cast<uint8_t>(value >> 8);
  }
  return WriteWholeFile(path, bytes, error);
}

void ShutDown() {
  SaveFeatureFlags();
  RestoreUserDecimalSeparator();
}

void Main(const std::function<void()>& rShowSplash) {
  gInitFromMenu = 0;
  gTreeHidden = 0;

  UseDotDecimalSeparator();

  gLanguage = GetSystemDefaultLCID() == kLocaleChineseMainland ? 2 : 1;
  gLangFile = LangFileOf(gLanguage);
  gLangPath = LangPathOf(gLanguage);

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

  // A settings file that cannot be written changes nothing for this run.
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
