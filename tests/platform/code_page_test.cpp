// Texts in the radio's code page (GBK) read as UTF-8.
#include <gtest/gtest.h>

#include "core/char_text.h"
#include "platform/code_page.h"

namespace tq {
namespace {

TEST(CodePage, GbkBytesBecomeUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"V2.00 abc", "V2.00 abc"},                      // ASCII stays as it is
      {"\xD6\xD0\xCE\xC4", "中文"},
      {"A\xBE\xAD\xCF\xFA\xC9\xCC" "1", "A经销商1"},
      {"\xFF" "A", "?A"},                               // no character: marked, the rest kept
      {"AB\xD6", "AB?"},                                // a character cut off at the end
      {"", ""},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(CodePageToUtf8(bytes), text) << bytes;
}

TEST(CodePage, CharTextCountsCharactersNotBytes) {
  CharText<4> field;
  EXPECT_EQ(field.Raw(), std::string(4, '\0'));
  field.Set("中文");
  EXPECT_EQ(field.Raw(), "中文  ");
  field.Set("中文字符号");  // cut after four characters, never inside one
  EXPECT_EQ(field.Raw(), "中文字符");
  field.Set("");
  EXPECT_EQ(field.Raw(), std::string("\0   ", 4));
  field.Set(std::string("中\0", 4));
  EXPECT_EQ(field.Str(), "中");
  EXPECT_EQ(Utf8Length("a中\xFF"), 3u);
}

}  // namespace
}  // namespace tq
