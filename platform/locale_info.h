#pragma once
// Locale services: the locale identifiers the program chooses its language by, and the
// decimal separator of the user's locale. Changing the separator changes this process only.
#include <cstdint>
#include <string>

namespace tq {

constexpr int32_t kLocaleChineseMainland = 0x0804;
constexpr int32_t kLocaleEnglishUS = 0x0409;

// The identifier of a POSIX locale name such as "zh_CN.UTF-8" (0x0804) or "en_US" (0x0409).
int32_t LocaleIdOfName(const std::string& rName);

// The system and user default locales, from the process environment (LC_ALL, LC_MESSAGES,
// LANG), unless a test has set an override.
int32_t GetSystemDefaultLCID();
int32_t GetUserDefaultLCID();
void SetLocaleOverrideForTests(int32_t rLcid);  // 0 removes the override

// The decimal separator of the user's locale as this process sees it.
std::string GetDecimalSeparator();
void SetDecimalSeparator(const std::string& rSeparator);
void SetUserDecimalSeparatorForTests(const std::string& rSeparator);

}  // namespace tq
