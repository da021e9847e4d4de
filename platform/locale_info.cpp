/*
 * Turns the environment's locale name into a numeric locale id, unless SetFixedLocale has fixed
 * one, and finds the user's decimal separator once, keeping it in file-level state that
 * SetDecimalSeparator can overwrite.
 */
#include "platform/locale_info.h"

#include <clocale>
#include <cstdlib>
#include <map>

namespace tq {
namespace {

int32_t gLocaleOverride = 0;
bool gSeparatorKnown = false;
std::string gSeparator;

std::string EnvLocaleName() {
  // The first non-empty variable in this order wins; with all unset the empty name falls through
  // to English US.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
  }
  return "";
}

}  // namespace

int32_t LocaleIdOfName(const std::string& rName) {
  static const std::map<std::string, int32_t> ids = {
      {"zh_CN", 0x0804}, {"zh_SG", 0x1004}, {"zh_TW", 0x0404}, {"zh_HK", 0x0C04},
      {"zh_MO", 0x1404}, {"en_US", 0x0409}, {"en_GB", 0x0809}, {"de_DE", 0x0407},
      {"fr_FR", 0x040C}, {"ja_JP", 0x0411}};
  // Only the part before "." or "@" is looked up, so "zh_CN.UTF-8" matches "zh_CN".
  std::string base = rName.substr(0, rName.find_first_of(".@"));
  auto it = ids.find(base);
  if (it != ids.end()) return it->second;
  if (base == "zh") return 0x0804;
  return kLocaleEnglishUS;
}

int32_t GetSystemDefaultLCID() {
  return gLocaleOverride ? gLocaleOverride : LocaleIdOfName(EnvLocaleName());
}

int32_t GetUserDefaultLCID() { return GetSystemDefaultLCID(); }

void SetFixedLocale(int32_t rLcid) { gLocaleOverride = rLcid; }

std::string GetDecimalSeparator() {
  if (!gSeparatorKnown) {
    // The user's own numeric convention, read once without changing the process locale.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* user = std::setlocale(LC_NUMERIC, "");
    // A user locale that cannot be set gives ".".
    gSeparator = (user && std::localeconv()->decimal_point) ? std::localeconv()->decimal_point : ".";
    std::setlocale(LC_NUMERIC, previous.c_str());
    gSeparatorKnown = true;
  }
  return gSeparator;
}

void SetDecimalSeparator(const std::string& rSeparator) {
  gSeparator = rSeparator;
  gSeparatorKnown = true;
}

}  // namespace tq
