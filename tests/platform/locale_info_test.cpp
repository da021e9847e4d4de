/*
 * Checks that locale names map to numeric locale ids, and that the system and user default ids
 * follow LC_ALL unless a fixed locale is set. It also checks that changing the decimal separator
 * leaves number formatting and parsing on ".". EnvVar sets a variable for one scope, then restores
 * or removes it, so each block sees only its own LC_ALL.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/numbers.h"
#include "platform/locale_info.h"

namespace tq {
namespace {

TEST(LocaleInfo, IdsOfLocaleNames) {
  struct Case { const char* name; int32_t id; };
  const Case cases[] = {
      {"zh_CN.UTF-8", 0x0804}, {"zh_CN", 0x0804},      {"zh_CN.GB18030", 0x0804},
      {"zh", 0x0804},          {"zh_TW.UTF-8", 0x0404}, {"en_US.UTF-8", 0x0409},
      {"en_GB", 0x0809},       {"C", 0x0409},           {"POSIX", 0x0409},
      {"", 0x0409},            {"de_DE@euro", 0x0407},
  };
  // The quoted name is printed on failure so a mismatched case, even the empty name, can be
  // identified.
  for (const Case& c : cases) EXPECT_EQ(LocaleIdOfName(c.name), c.id) << '"' << c.name << '"';
}

// Sets an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* rName, const char* rValue) : mName(rName) {
    // The old value is copied into a string because the pointer getenv returns may not stay valid
    // after the setenv that follows.
    if (const char* old = std::getenv(rName)) mOld = old;
    setenv(rName, rValue, 1);
  }
  ~EnvVar() {
    if (mOld) setenv(mName, mOld->c_str(), 1);
    else unsetenv(mName);
  }

 private:
  const char* mName;
  std::optional<std::string> mOld;
};

TEST(LocaleInfo, SystemLocaleFromTheEnvironmentOrTheTestOverride) {
  {
    EnvVar all("LC_ALL", "zh_CN.UTF-8");
    EXPECT_EQ(GetSystemDefaultLCID(), kLocaleChineseMainland);
    EXPECT_EQ(GetUserDefaultLCID(), kLocaleChineseMainland);
  }
  {
    EnvVar all("LC_ALL", "en_US.UTF-8");
    EXPECT_EQ(GetSystemDefaultLCID(), kLocaleEnglishUS);
    SetFixedLocale(kLocaleChineseMainland);
    EXPECT_EQ(GetSystemDefaultLCID(), kLocaleChineseMainland);
    // Passing 0 clears the fixed locale, so the id follows LC_ALL again, as the next check
    // expects.
    SetFixedLocale(0);
    EXPECT_EQ(GetSystemDefaultLCID(), kLocaleEnglishUS);
  }
}

TEST(LocaleInfo, DecimalSeparatorChangesNoNumberText) {
  const std::string saved = GetDecimalSeparator();
  SetDecimalSeparator(",");
  EXPECT_EQ(GetDecimalSeparator(), ",");
  // Numbers are always written and read with ".".
  EXPECT_EQ(FormatNumber(145.125, "000.00000"), "145.12500");
  double value = 0;
  EXPECT_TRUE(ReadsAsNumber("145.125", value));
  EXPECT_DOUBLE_EQ(value, 145.125);
  EXPECT_FALSE(ReadsAsNumber("145,125"));
  SetDecimalSeparator(".");
  EXPECT_EQ(GetDecimalSeparator(), ".");
  // Puts back the separator found at the start so later tests see it unchanged.
  SetDecimalSeparator(saved);
}

}  // namespace
}  // namespace tq
