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
// LANG), unless a fixed locale is set.
int32_t GetSystemDefaultLCID();
int32_t GetUserDefaultLCID();
// Makes both defaults rLcid whatever the environment says (tests set the locale this way);
// 0 goes back to the environment.
void SetFixedLocale(int32_t rLcid);

// The decimal separator of the user's locale as this process sees it.
std::string GetDecimalSeparator();
// Sets the separator this process uses (tests set the user's own this way).
void SetDecimalSeparator(const std::string& rSeparator);

}  // namespace tq
