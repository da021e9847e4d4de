// The note character code the radio keeps notes in.
#include <gtest/gtest.h>

#include <string>

#include "function_settings/note_codes.h"

namespace tq {
namespace {

TEST(NoteCodes, CharacterToCode) {
  // Digits map to 0..9 and capitals to 10..35. Any other first character maps to 36, and so does
  // the empty string; only the first character counts, so B7 gives 11.
  const std::pair<std::string, int> cases[] = {{"0", 0}, {"9", 9}, {"A", 10}, {"Z", 35}, {"a", 36},
                                               {" ", 36}, {std::string(1, '\0'), 36}, {"#", 36},
                                               {"\xC3", 36}, {"", 36}, {"B7", 11}};
  for (const auto& [text, code] : cases) EXPECT_EQ(NoteCharCode(text), code) << text;
}

TEST(NoteCodes, CodeToCharacterAndBack) {
  // Codes outside 0..35 come back as one zero character.
  EXPECT_EQ(DigitChar(36), std::string(1, '\0'));
  EXPECT_EQ(DigitChar(255), std::string(1, '\0'));
  EXPECT_EQ(DigitChar(-1), std::string(1, '\0'));
  for (int code = 0; code <= 35; ++code) EXPECT_EQ(NoteCharCode(DigitChar(code)), code);
}

}  // namespace
}  // namespace tq
