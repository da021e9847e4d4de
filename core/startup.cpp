#include "core/startup.h"

#include <cctype>
#include <clocale>
#include <vector>

#include "core/app_globals.h"
#include "core/numbers.h"
#include "platform/file_io.h"
#include "platform/locale_info.h"
#include "platform/program_folder.h"
#include "platform/settings_write.h"
#include "platform/text_case.h"

namespace tq {
namespace {

constexpr size_t kFeatureRecordSize = 8;

bool gSeparatorChanged = false;
std::string gSavedNumericLocale;  // the C runtime's numeric locale before the change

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
  // Only a missing file is created; anything else that cannot be read (a folder, a FIFO, a
  // link loop) is left as it is.
  bool ok = FileMissing(path) ? WriteSettingsFileStart(path, bytes)  // created empty
                              : ReadFileStart(path, kFeatureRecordSize, bytes, error);
  if (!ok) {
    gFunEnable = {1, 1, 1, 0};
    return;
  }
  // Record 1; the bytes a short file lacks read as zeros.
  bytes.resize(kFeatureRecordSize, 0);
  for (size_t i = 0; i < gFunEnable.size(); ++i)
    gFunEnable[i] = static_cast<int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
}

bool SaveFeatureFlags() {
  std::vector<uint8_t> record(kFeatureRecordSize, 0);
  for (size_t i = 0; i < gFunEnable.size(); ++i) {
    uint16_t value = static_cast<uint16_t>(gFunEnable[i]);
    record[2 * i] = static_cast<uint8_t>(value & 0xFF);
    record[2 * i + 1] = static_cast<uint8_t>(value >> 8);
  }
  // Only record 1 is ours and only its bytes are read: whatever follows it, however long,
  // stays as it is, unread. A file that reads as this record already (a short one whose
  // missing bytes are zeros too) is left alone: no write, no flush, its time kept. A file that
  // is there but cannot be read is not written either.
  return WriteSettingsFileStart(ProgramFile("\\Setting.ini"), record, UnreadableSettingsFile::kRefused);
}

void ShutDown() {
  SaveFeatureFlags();
  RestoreUserDecimalSeparator();
}

}  // namespace tq
