#include "core/fixed_text.h"

namespace tq {

std::string TrimNullStr(std::string_view rText) {
  size_t end = rText.size();
  while (end > 0 && rText[end - 1] == ' ') --end;
  std::string_view kept = rText.substr(0, end);
  size_t zero = kept.find('\0');
  if (zero != std::string_view::npos) kept = kept.substr(0, zero);
  return std::string(kept);
}

}  // namespace tq
