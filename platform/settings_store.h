#pragma once
// The per-user settings store: small values kept between runs under an application name,
// a section and a key (the main window keeps its position there). Each application name is
// one settings file in the user's configuration folder; tests move that folder to a
// temporary one so they never touch the user's own settings.
#include <string>

namespace tq {

// The value of key in section of the application's store; rDefault when it is missing.
std::string GetSetting(const std::string& rAppName, const std::string& rSection,
                       const std::string& rKey, const std::string& rDefault);

// Stores the value at once; a store that holds it already is not written. Returns false when
// the store could not be written, which is told once per run (platform/settings_write.h).
bool SaveSetting(const std::string& rAppName, const std::string& rSection,
                 const std::string& rKey, const std::string& rValue);

// Keeps the stores in this folder instead of the user's configuration folder; the empty
// text goes back to the user's folder.
void SetSettingsStoreFolder(const std::string& rFolder);

}  // namespace tq
