#pragma once
// The steps of start-up and shut-down that belong to the data model: start flags, the
// decimal separator, the feature flags, the settings file's name and how its texts read.
// The start-up sequence itself (Main) is in app/startup.h.
#include <string>

namespace tq {

// The scan dialog stays hidden, the help menu is shown, the alert dialog is offered.
void InitStartFlags();

// Makes this process read and write numbers with "." (nothing outside the process changes);
// the user's separator is kept in gUserDecimal.
void UseDotDecimalSeparator();
// Puts the user's decimal separator back into this process; harmless when called again.
void RestoreUserDecimalSeparator();

// "\Setting.ini": the four feature flags gFunEnable as one 8-byte record.
void LoadFeatureFlags();   // missing: created empty, four zeros; unreadable: 1, 1, 1, 0 (left as it is)
// Writes record 1 over the file's first 8 bytes, reading no more than those: nothing is
// written when the file holds the record already. False when it could not be written, or when
// something unreadable stands at the path (a folder, a link loop), which is left as it is;
// either is told once per run (platform/settings_write.h).
bool SaveFeatureFlags();

// Shut-down: writes "\Setting.ini" (only when its content changed) and restores the decimal
// separator. Safe to run twice.
void ShutDown();

// Restores the decimal separator when it goes out of scope, so an error exit that skips
// the normal shut-down still leaves the process as it found it.
class DecimalSeparatorGuard {
 public:
  DecimalSeparatorGuard() = default;
  ~DecimalSeparatorGuard() { RestoreUserDecimalSeparator(); }
  DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
  DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;
};

// The settings file "\language\mysetup.ini" and its section.
inline constexpr const char* kSetupFile = "\\language\\mysetup.ini";
inline constexpr const char* kSetupSection = "language";

// How a settings text reads as a switch and as a number: the empty text and any text that
// is no number give false / 0 (the settings file may be missing or hand-edited).
bool SettingAsBool(const std::string& rText);
int SettingAsInt(const std::string& rText);

}  // namespace tq
