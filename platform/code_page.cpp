#include "platform/code_page.h"

#include <iconv.h>

#include <cerrno>

namespace tq {

// The C library's converter does the work (its GBK table is the system's own); it is opened
// once per conversion, which only a read from the radio asks for.
std::string CodePageToUtf8(std::string_view rBytes) {
  std::string out;
  iconv_t converter = iconv_open("UTF-8", "GBK");
  if (converter == iconv_t(-1)) {  // no table on this system: keep ASCII, mark the rest
    for (char c : rBytes) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    return out;
  }
  char* in = const_cast<char*>(rBytes.data());
  size_t inLeft = rBytes.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, size_t(outPtr - buffer));
    if (result == size_t(-1) && errno != E2BIG) {  // no character here: mark it and go on
      out += '?';
      ++in;
      --inLeft;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(converter);
  return out;
}

}  // namespace tq
